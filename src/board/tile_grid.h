// The board's letters, the geometry of its tiles, and a word traced through
// them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quill {

// Tiles sit in columns 1 to 7; odd columns hold rows 1 to 7 and sit half a
// tile lower, even columns hold rows 1 to 8: 52 tiles, a grid of hexagon-like cells.
inline constexpr int kGridColumns = 9;  // 0 and 8 are border
inline constexpr int kGridRows = 10;    // 0 and 9 are border
inline constexpr int kTileCount = 52;
inline constexpr char kBlank = '.';

constexpr int RowsInColumn(int col) { return col % 2 == 1 ? 7 : 8; }

struct TilePosition {
    std::int32_t col = 0;
    std::int32_t row = 0;
    friend bool operator==(const TilePosition&, const TilePosition&) = default;
};

// The 52 tiles, column by column from the left, each column from the top.
constexpr std::array<TilePosition, kTileCount> AllTiles() {
    std::array<TilePosition, kTileCount> tiles{};
    std::size_t n = 0;
    for (int col = 1; col <= 7; ++col) {
        for (int row = 1; row <= RowsInColumn(col); ++row) tiles[n++] = TilePosition{col, row};
    }
    return tiles;
}

// One character a tile: a capital letter, or "." for a blank tile and for
// the border. The game's Qu tile is held as the single letter 'Q', the way
// the dictionary spells it, so one tile is one character everywhere.
class TileGrid {
public:
    TileGrid() { cells_.fill(kBlank); }
    char At(int col, int row) const { return cells_.at(Index(col, row)); }
    void Set(int col, int row, char letter) { cells_.at(Index(col, row)) = letter; }
    char At(TilePosition p) const { return At(p.col, p.row); }
    void Set(TilePosition p, char letter) { Set(p.col, p.row, letter); }
    friend bool operator==(const TileGrid&, const TileGrid&) = default;

private:
    static std::size_t Index(int col, int row) {
        return static_cast<std::size_t>(col) * kGridRows + static_cast<std::size_t>(row);
    }
    std::array<char, kGridColumns * kGridRows> cells_{};
};

// The sampling box of a tile, relative to the board origin: 24 x 30 pixels.
inline constexpr std::int32_t kTileBoxWidth = 24;
inline constexpr std::int32_t kTileBoxHeight = 30;
constexpr Point TileBoxTopLeft(int col, int row) {
    return Point{(col - 1) * 71 + 317, (row - 1) * 71 + 36 + (col % 2 == 1 ? 36 : 0)};
}
constexpr Point TileBoxTopLeft(TilePosition tile) { return TileBoxTopLeft(tile.col, tile.row); }

// The game's Submit button, relative to the board origin.
inline constexpr Rect kSubmitButton{21, 166, 21 + 243, 166 + 33};

// The most tiles a word's path has room for; play never chooses a longer word.
inline constexpr int kLongestPath = 8;

// A word traced through neighbouring tiles: its letters, one a tile, and
// its tiles in the order they are clicked.
struct TracedWord {
    std::string text;
    std::vector<TilePosition> path;
    friend bool operator==(const TracedWord&, const TracedWord&) = default;
};

// A word as the user reads it: the Qu tile spelled out as "QU".
std::string DisplayWord(const std::string& tiles);

// The middle dot (U+00B7, here in UTF-8) the status line shows a word between.
inline constexpr char kMiddleDot[] = "\xC2\xB7";

}  // namespace quill
