// One letter tile: its face in the tile's colour, the letter in pure black
// inside the letter box, soft grey edges around the strokes.
#pragma once

#include "standin/canvas.h"
#include "standin/game_facts.h"
#include "standin/level_board.h"

namespace quill::standin {

Color FaceColor(TileKind kind, bool selected);
void PaintTile(Canvas& canvas, TilePlace position, const Tile& tile, bool selected);

}  // namespace quill::standin
