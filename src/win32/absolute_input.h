// Screen points as SendInput's absolute mouse moves want them: 0 to 65535
// across the virtual screen (every monitor). Plain arithmetic, free of
// windows.h, so the native tests can hold it against a table.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/types.h"

namespace quill::win32 {

// One coordinate: `pixel` on a virtual screen that starts at `origin` (it is
// negative when a monitor lies left of or above the primary one) and is
// `extent` pixels long. Windows maps a normalised n back to the pixel
// origin + floor(n * extent / 65536), so aim at the middle of the pixel;
// points beyond the screen go to its nearest edge, where Windows would clamp
// the cursor anyway.
constexpr std::int32_t NormalisedCoordinate(std::int32_t pixel, std::int32_t origin, std::int32_t extent) {
    if (extent <= 0) return 0;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{pixel} - origin, 0, extent - 1);
    const std::int64_t n = (offset * 65536 + 32768) / extent;
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, 65535));
}

// The pixel a normalised coordinate lands on, as Windows computes it.
constexpr std::int32_t PixelOfNormalised(std::int32_t n, std::int32_t origin, std::int32_t extent) {
    return static_cast<std::int32_t>(origin + (std::int64_t{n} * extent) / 65536);
}

constexpr Point NormalisedPoint(Point p, Rect virtualScreen) {
    return Point{NormalisedCoordinate(p.x, virtualScreen.left, virtualScreen.Width()),
                 NormalisedCoordinate(p.y, virtualScreen.top, virtualScreen.Height())};
}

}  // namespace quill::win32
