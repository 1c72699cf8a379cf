// Which colours a step looks for. The monitor that shows the game is asked
// each tick, with its display scale, what it does to colours: with a
// profile the browser uses, the game's colours are expected as the browser
// draws them there; without one, or with HDR on, as they are. A game
// dragged to another monitor, or a profile the user changed, is followed at
// the next tick, and the play log says the colours once each time they
// change.
//
// Recognition decides in one set of colours at a time. A browser may draw
// the game in sRGB on a monitor with a profile (the user forced its colour
// profile to sRGB, or the browser did not take the profile): when a step
// has recognised nothing for a while in the profile's colours but would in
// sRGB's, the steps after it look in sRGB's, and back the same way.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/status_line.h"
#include "screen/expected_colours.h"
#include "screen/game_view.h"
#include "screen/obstacle.h"
#include "screen/play_events.h"

namespace quill {

class ColourWatch {
public:
    // The view is told the colours to expect whenever they change.
    explicit ColourWatch(GameView& view);
    ColourWatch(const ColourWatch&) = delete;
    ColourWatch& operator=(const ColourWatch&) = delete;

    // The colours of the monitor that shows the game, as the main tick
    // finds them.
    void Follow(const MonitorColours& monitor, PlayEvents& events);

    // Play starts afresh: the next Follow reads the monitor's colours anew
    // and says them, and looks in the profile's colours first again.
    void Forget() { monitor_.reset(); }

    const ExpectedColours& expected() const { return *expected_; }

    // A step recognised a menu, a dialog or a level in the expected colours.
    void Recognised() {
        unrecognised_ = 0;
        trouble_.reset();
    }
    // A step recognised nothing in the view. Whether the step ends here:
    // after kPatience such steps, when the other colours recognise the
    // game, the next steps look in those; when none do but the board's
    // letters read and its gate's colours show shifted, or the monitor has
    // HDR on, the status line and the play log say what is wrong and how to
    // mend it, and nothing is played.
    // Read in the other colours, the view is told its own again.
    bool Unrecognised(GameView& view, StatusLine& status, Control& control, PlayEvents& events);

    // Steps without anything recognised before the other colours are tried,
    // and between tries: a moment longer than a screen of the game takes to
    // change.
    static constexpr std::int32_t kPatience = 30;

private:
    // The other colours there are to try: sRGB's for the profile's, the
    // profile's for sRGB's; none without a profile the browser uses.
    const ExpectedColours* Other() const;
    bool RecognisedIn(const ExpectedColours& colours, GameView& view) const;
    void LookIn(const ExpectedColours& colours, PlayEvents& events);
    // After kPatience steps without anything recognised: switches to the
    // other colours when they recognise the game, else says what is wrong.
    std::optional<Obstacle> Judge(GameView& view, PlayEvents& events);

    GameView& view_;
    std::optional<MonitorColours> monitor_;
    std::optional<ExpectedColours> profile_;  // the browser's colours for the monitor's profile
    const ExpectedColours* expected_;
    std::int32_t unrecognised_ = 0;
    std::optional<Obstacle> trouble_;  // what the last judgement found wrong, said at each step until the next
};

}  // namespace quill
