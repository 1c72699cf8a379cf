// A word on its way into the game. The game keeps every tile clicked picked
// until Submit and adds any tile clicked later to them, so an entry cut
// short must be finished, never taken for the start of another word.
#pragma once

#include <cstddef>

#include "board/tile_grid.h"

namespace quill {

struct WordEntry {
    TracedWord word;
    TileGrid board;           // the board the word was traced on
    std::size_t tilesIn = 0;  // its first tiles, clicked into the game
    friend bool operator==(const WordEntry&, const WordEntry&) = default;
};

}  // namespace quill
