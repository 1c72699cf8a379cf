// Keeping track of the game's browser window at each main tick: finding it,
// sizing its drawing area for the scale the game is shown at, moving it back
// onto its monitor when that sizing pushed part of the game off, and looking
// for the game at a larger scale, with room for it, when the page was zoomed
// in under play.
#pragma once

#include <optional>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "play/colour_watch.h"
#include "screen/game_view.h"
#include "screen/game_window.h"
#include "screen/hand.h"
#include "screen/play_events.h"
#include "screen/scale_finder.h"
#include "screen/sight.h"

namespace quill {

class GameTracker {
public:
    // `view` is looked through at other scales and sizes, in the colours
    // `colours` follows for the game's monitor; `sight` says where the game
    // was last played.
    GameTracker(Desktop& desktop, Control& control, StatusLine& status, PlayEvents& events, GameView& view,
                ColourWatch& colours, const Sight& sight, const Hand& hand, ScaleFinder& scales)
        : desktop_(desktop),
          control_(control),
          status_(status),
          events_(events),
          view_(view),
          colours_(colours),
          sight_(sight),
          hand_(hand),
          scales_(scales) {}

    // Finds and sizes the game window and checks the game can be read and
    // clicked: the game, found where a step of play may run, its drawing
    // area's corner the board origin; or nothing. The status line and the
    // play log say what stands in the way then.
    std::optional<GameWindow> Track();

private:
    // After the browser was sized: moves it, once, so the game shows whole
    // on `monitor` (the work area it was on) again, when sizing alone pushed
    // part of it off. `before` is the game at the scale sized for, in the
    // browser as it was; `shownBefore` what showed of it on the screen then,
    // at the scale it was played at.
    void KeepGameOnMonitor(const GameWindow& before, const Rect& shownBefore, const Rect& monitor);
    // Makes the drawing area, for a moment, as large as the monitor holds
    // for a scale the page can be zoomed to, looks there for the game at
    // every scale, and puts the browser back as it was. Whether the game
    // was found at another scale, which the next tick sizes the area for.
    bool LookWithRoom(const GameWindow& game);

    Desktop& desktop_;
    Control& control_;
    StatusLine& status_;
    PlayEvents& events_;
    GameView& view_;
    ColourWatch& colours_;
    const Sight& sight_;
    const Hand& hand_;
    ScaleFinder& scales_;
};

}  // namespace quill
