// The render child's picture: the 800 x 600 game area showing the model's
// screen, and the 48-pixel strip of page right of it.
#pragma once

#include "platform/types.h"
#include "standin/game_model.h"

namespace quill::standin {

// Paints the 848 x 600 picture with its top-left corner at `origin` of
// `target`, leaving out whatever falls outside the target.
void PaintGame(const GameModel& model, Bitmap& target, Point origin);

// Paints a render child of any size, given as a rectangle of `target`: the
// picture at its top-left corner, the page's colour in the rest of it.
void PaintRenderChild(const GameModel& model, Bitmap& target, Rect area);

// The 848 x 600 picture on its own.
Bitmap RenderGame(const GameModel& model);

}  // namespace quill::standin
