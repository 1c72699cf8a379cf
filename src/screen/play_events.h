// What the parts of a step tell of play as it goes, for the play log to
// hear. They never write the log themselves.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"
#include "screen/game_scale.h"
#include "screen/obstacle.h"

namespace quill {

// What a screen of the game says about play: a level or a whole game has
// ended, or neither.
enum class Ending { None, Level, Game };

class PlayEvents {
public:
    virtual ~PlayEvents() = default;
    // Something stands between the program and the game (said on the status line already).
    virtual void ObstacleMet(Obstacle obstacle) = 0;
    // The colours a step looks for changed: `said` names them (the display
    // profile's, or sRGB's) and why, in a few words.
    virtual void ColoursSeen(std::string_view said) = 0;
    // A step got past every obstacle (the one in the way, if any, has
    // cleared) and reads the game at `scale`.
    virtual void PlayGoesOn(const GameScale& scale) = 0;
    // The program moved the browser by `by` screen pixels, because sizing it
    // had left part of the game beyond its monitor, or (`offTheMouse`) the
    // game under the mouse where the user had left it.
    virtual void BrowserMoved(Point by, bool offTheMouse) = 0;
    // A menu or dialog of the game that a step recognised.
    virtual void ScreenShows(Ending ending) = 0;
    // A word clicked in and submitted, as the user reads it; its letter
    // values added up; its tiles in click order, each "column,row".
    virtual void WordEntered(std::string_view word, std::int32_t points, std::string_view tiles) = 0;
};

}  // namespace quill
