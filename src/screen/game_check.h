// The one judge of whether the game can be read and clicked here and now,
// and if not, why. The main tick asks it before a step of play, the hand
// before every click: both look the game up the same way, in the same order.
#pragma once

#include <optional>
#include <span>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "screen/game_window.h"
#include "screen/obstacle.h"
#include "screen/play_events.h"

namespace quill {

struct GameCheck {
    std::optional<Obstacle> obstacle;  // nothing: the game can be read and clicked
    // The game as found and measured, as far as the check got; its window
    // and rectangles are what a resize works from.
    GameWindow game;
};

// Looks the game up: its browser window, not minimized, its drawing area,
// both with a size, the drawing area at the size the game is laid out for
// at its scale (the display scale of the drawing area's monitor times the
// page's `zoom`), at a scale that can be read and clicked exactly, the
// whole game area on monitors, each point of `mustShow`
// (game pixels from the board origin) showing the drawing area, and no
// other window over any part of the game area. With `since`, the game must still be that
// one, where it was when the step began and at the same scale.
GameCheck CheckGame(Desktop& desktop, const GameWindow* since, std::span<const Point> mustShow, double zoom);

// Says what stands in the way: on the status line (blinking when it is the
// user's mouse, which the user is meant to notice), then to the play log.
void ReportObstacle(Obstacle obstacle, StatusLine& status, Control& control, PlayEvents& events);

}  // namespace quill
