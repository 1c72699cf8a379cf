// The hand and the view of one step on a simulated world, and what the step
// tells of play, for tests of how the hand clicks and looks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/status_line.h"
#include "screen/game_view.h"
#include "screen/hand.h"
#include "screen/play_events.h"
#include "screen/sight.h"
#include "sim/scripted_random.h"
#include "sim/sim_world.h"

namespace quill::testing {

// What a step told of play, in order.
class HeardEvents final : public PlayEvents {
public:
    std::vector<Obstacle> obstacles;
    void ObstacleMet(Obstacle obstacle) override { obstacles.push_back(obstacle); }
    void ColoursSeen(std::string_view) override {}
    void PlayGoesOn(const GameScale&) override {}
    void BrowserMoved(Point, bool) override {}
    void ScreenShows(Ending) override {}
    void WordEntered(std::string_view, std::int32_t, std::string_view) override {}
};

// The game where the browser shows it now.
inline GameWindow GameOf(sim::SimWorld& world, const sim::SimBrowser& browser) {
    return GameWindow{browser.window, browser.child, world.desktop.WindowRect(browser.window),
                      world.desktop.WindowRect(browser.child), GameScale{}};
}

// The hand and the view of a step on a world. ControlT is how the test lets
// the program's waits pass: it is made from the world, and the test reads
// back what it was asked.
template <class ControlT>
struct HandRig {
    explicit HandRig(sim::SimWorld& world)
        : control{world}, status{world.shell, control}, view{world.desktop}, sight{view}, hand{world.desktop, random,
                                                                                               control,       status,
                                                                                               events,        sight} {}

    sim::ScriptedRandom random;
    ControlT control;
    StatusLine status;
    HeardEvents events;
    GameView view;
    Sight sight;
    Hand hand;
};

}  // namespace quill::testing
