// The program's hand on the game: clicks that ask the one judge first, have
// the view look again at what the step read, and hand the cursor back to the
// user (also from the late echoes of a click), the cursor parked out of the
// game's way, and the one rule about the user's own mouse.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "screen/game_window.h"
#include "screen/obstacle.h"
#include "screen/play_events.h"
#include "screen/sight.h"

namespace quill {

// What became of a click.
enum class ClickOutcome {
    Clicked,
    Paused,   // play is paused: nothing was clicked
    Blocked,  // the game was not there to take it: nothing was clicked, the status says why
};

class Hand {
public:
    // Under Wine a late echo of a click's move, from the program that owns
    // the window under the target, can put the cursor back on the game:
    // measured up to 195 ms after the click, and the input queue adds a few
    // milliseconds of its own. By this long after a click every echo has come.
    static constexpr std::int32_t kEchoWindowMs = 250;

    // The hand clicks through the step's sight: the game where the main tick
    // found it for the step, whose drawing area's top-left corner is the
    // board origin, from which every click point of the game is measured;
    // and its view, which before each click looks again at just the pixels
    // of the probes the step read: the hand clicks only while every one of
    // them answers as it did.
    Hand(Desktop& desktop, Random& random, Control& control, StatusLine& status, PlayEvents& events,
         const Sight& sight);

    // Clicks the game pixel (dx, dy) from the board origin (at the centre of
    // the device pixels the browser shows it as), puts the cursor back, then settles. Does
    // nothing at all while play is paused. Right before the click the judge
    // looks again: the game must still be where the step found it, the point
    // must be on a monitor and show its drawing area, no other window may lie
    // over the game, the user's cursor must not be on the game, and the page
    // must still answer the step's probes alike. When not, nothing is clicked
    // and the status line says why (a page that changed is left for the next
    // step to name). A settle of kEchoWindowMs or more reads the cursor back
    // once that much of it has passed, so that an echo of the click is sent
    // home before the program waits any longer.
    ClickOutcome ClickAt(std::int32_t dx, std::int32_t dy, std::int32_t settle);
    // Clicks a random point of a rectangle relative to the board origin
    // (r1 for the column, then r2 for the row), then settles as ClickAt.
    ClickOutcome ClickInRect(const Rect& rect, std::int32_t settle);

    // The one mouse rule, at the start of a step as before every click:
    // while the user's cursor is over the game, the program keeps its hands
    // off, says "Mouse off game!" and answers true.
    bool GuardMouse();
    // Puts the cursor in the strip right of `game`, out of the game's way,
    // or beside the game elsewhere where that strip is off the screen.
    void ParkCursor(const GameWindow& game);
    // Whether the cursor is at `p` because the program parked it there and
    // the user has not moved it since.
    bool ParkedAt(Point p) const { return parkedAt_ && *parkedAt_ == p; }
    // How far from the game the cursor is parked when not in the strip.
    static constexpr std::int32_t kParkGap = 24;
    // Whether the echoes of the last click may still come unread: play was
    // paused within its echo window.
    bool EchoesUnread() const { return unreadClick_.has_value(); }
    // While paused: reads the cursor back, which sends an echo home, once
    // the last click's echo window has passed; before that, nothing.
    void ReadBackOnceEchoesAreOver();

private:
    // Says why a click is not made; the step stands still from here, so the
    // cursor is read back once the echoes of the last click are over.
    ClickOutcome Blocked(Obstacle obstacle);
    void Settle(std::int32_t settle);
    // Reads the cursor through the desktop, which sends it home from an
    // echo, once the last click's echo window has passed (waiting the rest
    // of it first, unless play is paused).
    void ReadBackAfterEchoes();
    bool OverGame(Point p) const;
    // Whether the user's cursor is on the game. A cursor that is only there
    // because the game moved under the point where the program parked it is
    // parked beside the game again instead: waiting for the user to move it
    // would wait forever.
    bool MouseOnGame();

    Desktop& desktop_;
    Random& random_;
    Control& control_;
    StatusLine& status_;
    PlayEvents& events_;
    const Sight& sight_;
    // Where the program last parked the cursor, until the cursor is seen elsewhere.
    std::optional<Point> parkedAt_;
    // When the last click was made, while its echoes may still come unread.
    std::optional<Tick> unreadClick_;
};

}  // namespace quill
