// What a step of play has of the game: the browser's window where the main
// tick found it, with its one mapping from game pixels to the screen
// (GameWindow::ToScreen and Area), and the view, copied there once. The step
// decides on the view, and the hand clicks through the sight: each click is
// held against the game where it was found, and the view looks again at
// just what the step read.
#pragma once

#include "screen/game_view.h"
#include "screen/game_window.h"

namespace quill {

class Sight {
public:
    explicit Sight(GameView& view) : view_(view) {}
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    // The look of a step: the game where the main tick found it, and the
    // view copied there.
    void Look(const GameWindow& game) {
        game_ = game;
        view_.Capture(game);
    }
    // Where the last step found the game: where its clicks go, and the scale
    // the game was last played at.
    const GameWindow& game() const { return game_; }
    GameView& view() { return view_; }
    const GameView& view() const { return view_; }

private:
    GameWindow game_;
    GameView& view_;
};

}  // namespace quill
