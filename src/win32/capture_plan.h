// How copies of the screen are cut. Under Wine every copy from the screen is
// a request to the X server, and its cost is far from its size alone
// (measured on Xvfb, processor time of the copying process):
// - one copy of more than about 640 KB costs many times the same pixels in
//   smaller copies: 848 x 600 in one copy 16.4 ms, in bands of 60 to 100
//   rows 0.8 ms; 1696 x 1200 64 ms against 4 ms. A step copies the game's
//   area about once a second, so it goes in bands of at most kBandBytes.
// - a copy of one pixel costs as much as one of a few dozen (34 us), and
//   asking which monitor shows a point another 72 us. A fresh look before a
//   click reads a few device pixels for each probe (four at scale 2, nine
//   at scale 3, side by side), so the pixels are copied in small blocks of
//   neighbours, and the monitors are asked for once a look.
// Plain arithmetic, free of windows.h, so the native tests can hold it
// against a table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/types.h"

namespace quill::win32 {

inline constexpr std::int64_t kBandBytes = 256 * 1024;

// Rows in each band of a copy `width` pixels of four bytes wide: as many as
// fit in kBandBytes, and at least one.
constexpr std::int32_t BandRows(std::int32_t width) {
    const std::int64_t rowBytes = std::max<std::int64_t>(width, 1) * 4;
    return static_cast<std::int32_t>(std::max<std::int64_t>(kBandBytes / rowBytes, 1));
}

// The side of the largest block of pixels copied at once for a look.
inline constexpr std::int32_t kBlockSide = 8;

// One block of a look: the points [first, end) of the look's list, which
// all lie in `box`, a rectangle of at most kBlockSide x kBlockSide.
struct PixelBlock {
    Rect box;
    std::size_t first = 0;
    std::size_t end = 0;
};

// The block that starts at points[first]: it takes the points that follow
// for as long as the rectangle around them stays within kBlockSide on each
// side. `first` must be a point of the list.
constexpr PixelBlock BlockFrom(std::span<const Point> points, std::size_t first) {
    const Point start = points[first];
    PixelBlock block{Rect{start.x, start.y, start.x + 1, start.y + 1}, first, first + 1};
    for (; block.end < points.size(); ++block.end) {
        const Point p = points[block.end];
        const Rect grown{std::min(block.box.left, p.x), std::min(block.box.top, p.y),
                         std::max(block.box.right, p.x + 1), std::max(block.box.bottom, p.y + 1)};
        if (grown.Width() > kBlockSide || grown.Height() > kBlockSide) break;
        block.box = grown;
    }
    return block;
}

}  // namespace quill::win32
