// What a saved desktop picture shows, as the program would see it in one
// step: which menu or dialog matches, whether the board gate passes, the
// letters of the 52 tiles, and the longest word they hold.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/longest_word.h"
#include "board/tile_grid.h"
#include "platform/types.h"
#include "screen/expected_colours.h"
#include "screen/game_scale.h"
#include "screen/game_view.h"
#include "screen/screen_table.h"

namespace quill {

struct BoardInspection {
    std::optional<GameScale> scale;               // the scale the game was found at
    std::string colours = "sRGB";                 // the display colours it was read in
    const ScreenRow* screenRow = nullptr;         // the first matching row of the screen table
    std::optional<std::string_view> gateFailure;  // the first failing gate probe's status text
    TileGrid grid;
    std::optional<FoundWord> longest;
};

BoardInspection InspectBoard(const GameView& view, const LongestWordFinder& finder);

// One JSON object: {"scale", "screen", "row", "gate", "board", "longest",
// "colours"}; "colours" as the play log says them (ColorModel::Description).
// The scale is device pixels a game pixel, null when no scale showed the
// game. The board is seven strings, columns from the left, each from the top
// tile down.
std::string InspectionJson(const BoardInspection& inspection);

struct InspectOutcome {
    bool ok = false;
    std::string text;  // the JSON object, or why the picture could not be read
};

// Reads a Windows bitmap file's bytes, the game area's top-left corner at
// `origin`, at `scale` device pixels a game pixel, or at the scale found in
// the picture (FindPictureScale) when none is given, in the colours
// `expected` for the display the picture was taken on.
InspectOutcome InspectPicture(std::span<const std::uint8_t> bytes, Point origin, std::optional<double> scale,
                              const ExpectedColours& expected, const LongestWordFinder& finder);

}  // namespace quill
