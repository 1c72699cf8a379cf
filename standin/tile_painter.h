// One letter tile: its face in the tile's colour, the letter in pure black
// inside the letter box, soft grey edges around the strokes.
#pragma once

#include "board/tile_grid.h"
#include "standin/canvas.h"
#include "standin/level_board.h"

namespace quill::standin {

Color FaceColor(TileKind kind, bool selected);
void PaintTile(Canvas& canvas, TilePosition position, const Tile& tile, bool selected);

}  // namespace quill::standin
