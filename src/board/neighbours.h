// Which tiles touch which. Odd columns sit half a tile lower than even ones,
// so a tile's neighbours in the columns either side depend on its column.
#pragma once

#include <array>

#include "board/tile_grid.h"

namespace quill {

// The six neighbour cells of a tile, in the order the search examines them:
// above, below, the right column's upper and lower, the left column's upper
// and lower. Cells off the board are border cells of the grid.
constexpr std::array<TilePosition, 6> NeighboursOf(TilePosition t) {
    const int upper = t.col % 2 == 1 ? t.row : t.row - 1;  // the upper of the two side neighbours
    return {{{t.col, t.row - 1},
             {t.col, t.row + 1},
             {t.col + 1, upper},
             {t.col + 1, upper + 1},
             {t.col - 1, upper},
             {t.col - 1, upper + 1}}};
}

// The neighbours of `t` that hold a letter in `grid`, in that order; answers
// how many were written to `out`.
inline int LetterNeighbours(const TileGrid& grid, TilePosition t, std::array<TilePosition, 6>& out) {
    int count = 0;
    for (const TilePosition& n : NeighboursOf(t)) {
        if (grid.At(n) != kBlank) out[static_cast<std::size_t>(count++)] = n;
    }
    return count;
}

}  // namespace quill
