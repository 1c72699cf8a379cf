// The program's eyes on the stand-in: the stand-in's picture placed on a
// screen and read through the program's own view of the game, and a model with a
// dictionary that takes every word, for walking through games.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "board/tile_grid.h"
#include "screen/board_gate.h"
#include "screen/game_view.h"
#include "screen/screen_table.h"
#include "standin/game_facts.h"
#include "standin/game_model.h"
#include "standin/renderer.h"

namespace quill::standin_test {

// The stand-in's own board geometry: tests drive the stand-in with it and
// check the program against it.
using standin::AllTilePlaces;
using standin::kSubmitButton;
using standin::TilePlace;

// The same tile as the program names it.
inline TilePosition ProgramTile(TilePlace t) { return TilePosition{t.col, t.row}; }

// The stand-in's picture somewhere on a screen, as one step of play sees it.
class ProgramEyes {
public:
    // Not at the screen's corner, so that every read must add the origin.
    static constexpr Point kOrigin{37, 53};

    explicit ProgramEyes(const standin::GameModel& model) : eyes_(Picture(model), kOrigin) {}

    const GameView& view() const { return eyes_; }
    // The row the program recognises, 0 for none.
    int Row() const {
        const ScreenRow* row = MatchScreenRow(view());
        return row == nullptr ? 0 : row->row;
    }
    std::optional<std::string_view> Gate() const { return GateFailure(view()); }

private:
    static Bitmap Picture(const standin::GameModel& model) {
        Bitmap picture(1024, 768, PixelOf(Rgb(0, 128, 128)));
        PaintGame(model, picture, kOrigin);
        return picture;
    }
    GameView eyes_;
};

inline standin::GameModel::IsWord AnyWord() {
    return [](std::string_view) { return true; };
}

// A random point of a rectangle.
inline Point PointIn(const Rect& r, std::mt19937& rng) {
    return Point{std::uniform_int_distribution<std::int32_t>(r.left, r.right - 1)(rng),
                 std::uniform_int_distribution<std::int32_t>(r.top, r.bottom - 1)(rng)};
}

// Centre of a tile's letter box, where the program clicks.
inline Point TileCentre(TilePlace t) {
    const Point box = standin::LetterBoxTopLeft(t);
    return Point{box.x + 12, box.y + 15};
}

// Traces three tiles down the first column and submits them.
inline void PlayWord(standin::GameModel& model) {
    for (int row = 1; row <= 3; ++row) model.Click(TileCentre({1, row}));
    model.Click(Point{kSubmitButton.left + 5, kSubmitButton.top + 5});
}

}  // namespace quill::standin_test
