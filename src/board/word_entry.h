// A word on its way into the game: chosen by the search, being clicked in,
// or cut short. The game keeps every tile clicked picked until Submit and
// adds any tile clicked later to them, so an entry cut short must be
// finished, never taken for the start of another word.
#pragma once

#include <cstddef>
#include <optional>

#include "board/tile_grid.h"

namespace quill {

struct WordEntry {
    TracedWord word;
    TileGrid board;           // the board the word was traced on
    std::size_t tilesIn = 0;  // its first tiles, clicked into the game
    friend bool operator==(const WordEntry&, const WordEntry&) = default;
};

// The word waiting to be entered, or whose entry is under way; none while
// nothing is chosen.
using PendingWord = std::optional<WordEntry>;

// Whether two readings show the same board: more than half of the tiles
// read alike. A picked tile is drawn lighter but keeps its black letter, so
// it reads as before; a window over part of the game at either reading
// changes only the tiles under it, while a new level's board agrees with
// the old one in a few tiles, by chance.
bool SameBoard(const TileGrid& a, const TileGrid& b);

}  // namespace quill
