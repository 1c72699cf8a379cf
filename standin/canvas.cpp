/*
 * Draws into a target bitmap through a local origin; the constructor cuts the clip to the target
 * once, so each call only clamps against clip_.
 */
#include "standin/canvas.h"

#include <algorithm>

namespace quill::standin {

Canvas::Canvas(Bitmap& target, Point origin, Rect clip) : target_(target), origin_(origin) {
    // The target's bounds in local terms: origin (10, 5) on a 100 x 80 target gives (-10, -5) to
    // (90, 75).
    const Rect targetLocal{-origin.x, -origin.y, target.width - origin.x, target.height - origin.y};
    clip_ = Rect{std::max(clip.left, targetLocal.left), std::max(clip.top, targetLocal.top),
                 std::min(clip.right, targetLocal.right), std::min(clip.bottom, targetLocal.bottom)};
}

void Canvas::Fill(Rect local, Color color) {
    const Pixel pixel = PixelOf(color);
    const std::int32_t left = std::max(local.left, clip_.left);
    const std::int32_t right = std::min(local.right, clip_.right);
    for (std::int32_t y = std::max(local.top, clip_.top); y < std::min(local.bottom, clip_.bottom); ++y) {
        // A rectangle wholly beside the clip leaves right <= left, which must draw nothing.
        if (right > left) std::fill_n(&target_.At(origin_.x + left, origin_.y + y), right - left, pixel);
    }
}

void Canvas::Set(std::int32_t x, std::int32_t y, Color color) {
    if (clip_.Contains({x, y})) target_.At(origin_.x + x, origin_.y + y) = PixelOf(color);
}

void Canvas::Framed(Rect local, Color fill, Color border) {
    Fill(local, border);
    // The fill drawn one pixel inside leaves only a border ring; a 2-pixel-wide rectangle is all
    // border.
    Fill(Rect{local.left + 1, local.top + 1, local.right - 1, local.bottom - 1}, fill);
}

}  // namespace quill::standin
