// What can stand between the program and the game at a moment of play.
#pragma once

#include <string_view>

namespace quill {

enum class Obstacle {
    GameNotFound,      // no browser shows the game, or it closed since the step began
    GameMinimized,     // the game's browser is minimized
    NoChildFound,      // the browser has no drawing area, or another one than the step's
    ResizingBrowser,   // the drawing area is not the size the game is laid out for
    CornerHidden,      // something covers the game where it must be seen
    GameOffScreen,     // part of the game, where it must be seen, lies on no monitor
    GameCovered,       // another window lies over part of the game
    MouseOffGame,      // the user's cursor is over the game
    PageZoomTooSmall,  // the game is seen only at a scale too small to read and click exactly
    GameMoved,         // the game only moved: the next main tick finds it where it is now
    PageChanged,       // the page no longer shows what the step read: the next step reads it afresh
    HdrOn,             // the game's monitor has HDR on, and its colours are not the game's
    ColoursUnmatched,  // the board shows, but in colours the program expects on no display
};

// What the status line and the play log say of it. A game that only moved,
// or a page that changed, is not worth a word: the next tick goes on with
// it and says what it shows, so this is "".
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
        case Obstacle::GameOffScreen:
            return "Game off screen";
        case Obstacle::GameCovered:
            return "Game covered";
        case Obstacle::MouseOffGame:
            return "Mouse off game!";
        case Obstacle::PageZoomTooSmall:
            return "Page zoom too small: press Ctrl+0 in the browser";
        case Obstacle::HdrOn:
            return "HDR is on: turn HDR off for this display";
        case Obstacle::ColoursUnmatched:
            return "Colours don't match: force the browser's colour profile to sRGB";
        case Obstacle::GameMoved:
        case Obstacle::PageChanged:
            return "";
    }
    return "";
}

}  // namespace quill
