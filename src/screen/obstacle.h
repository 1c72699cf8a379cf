// What can stand between the program and the game at a moment of play.
#pragma once

#include <string_view>

namespace quill {

enum class Obstacle {
    GameNotFound,     // no browser shows the game, or it closed since the step began
    GameMinimized,    // the game's browser is minimized
    NoChildFound,     // the browser has no drawing area, or another one than the step's
    ResizingBrowser,  // the drawing area is not the size the game is laid out for
    CornerHidden,     // something covers the game where it must be seen
    MouseOffGame,     // the user's cursor is over the game
    GameMoved,        // the game only moved: the next main tick finds it where it is now
};

// What the status line and the play log say of it. A game that only moved
// is not worth a word: the next tick goes on with it, so this is "".
constexpr std::string_view ObstacleText(Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::GameNotFound:
            return "Game not found";
        case Obstacle::GameMinimized:
            return "Game minimized";
        case Obstacle::NoChildFound:
            return "No child found";
        case Obstacle::ResizingBrowser:
            return "Resizing browser";
        case Obstacle::CornerHidden:
            return "Corner hidden";
        case Obstacle::MouseOffGame:
            return "Mouse off game!";
        case Obstacle::GameMoved:
            return "";
    }
    return "";
}

}  // namespace quill
