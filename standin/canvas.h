// Drawing into part of a bitmap: a local origin and a clip, so the render
// child can be painted anywhere on a larger screen, partly off its edges.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace quill::standin {

class Canvas {
public:
    // Local (0, 0) lands on target pixel `origin`; nothing is drawn outside
    // `clip` (local coordinates) or outside the target.
    Canvas(Bitmap& target, Point origin, Rect clip);

    void Fill(Rect local, Color color);
    void Set(std::int32_t x, std::int32_t y, Color color);
    // A filled rectangle with a one-pixel border inside its edges.
    void Framed(Rect local, Color fill, Color border);

private:
    Bitmap& target_;
    Point origin_;
    Rect clip_;  // local coordinates, already cut to the target
};

}  // namespace quill::standin
