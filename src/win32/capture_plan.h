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
//   at scale 3, side by side) of every probe the step read, so the pixels
//   are copied in blocks of neighbours, and the monitors are asked for once
//   a look.
// Plain arithmetic, free of windows.h, so the native tests can hold it
// against a table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"

namespace quill::win32 {

inline constexpr std::int64_t kBandBytes = 256 * 1024;

// Rows in each band of a copy `width` pixels of four bytes wide: as many as
// fit in kBandBytes, and at least one.
constexpr std::int32_t BandRows(std::int32_t width) {
    const std::int64_t rowBytes = std::max<std::int64_t>(width, 1) * 4;
    return static_cast<std::int32_t>(std::max<std::int64_t>(kBandBytes / rowBytes, 1));
}

// The side of the largest block of pixels copied at once for a look: 64 KB.
// Copying a block costs about as much as copying two single pixels, so two
// probes this close share one copy.
inline constexpr std::int32_t kBlockSide = 128;

// One block of a look: the points order[first, end) of a plan, which all
// lie in `box`, a rectangle of at most kBlockSide x kBlockSide.
struct PixelBlock {
    Rect box;
    std::size_t first = 0;
    std::size_t end = 0;
};

// Cuts a look's points into blocks of neighbours, wherever they stand in the
// list (a step reads the probes of many screens, one screen's beside
// another's): `order` gets the points' indices, each block's side by side,
// and `blocks` the blocks. Greedy, from the leftmost point not yet taken:
// each block takes every point after it, left to right, that keeps its box
// within kBlockSide on each side. Both vectors are kept by the caller, so
// that a look allocates nothing once they have grown.
inline void PlanBlocks(std::span<const Point> points, std::vector<std::size_t>& order,
                       std::vector<PixelBlock>& blocks) {
    order.resize(points.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [points](std::size_t a, std::size_t b) {
        return points[a].x != points[b].x ? points[a].x < points[b].x : points[a].y < points[b].y;
    });
    blocks.clear();
    // order[0, taken) holds the blocks made so far; the rest stays sorted.
    for (std::size_t taken = 0; taken < order.size();) {
        const Point start = points[order[taken]];
        PixelBlock block{Rect{start.x, start.y, start.x + 1, start.y + 1}, taken, taken + 1};
        for (std::size_t i = taken + 1; i < order.size(); ++i) {
            const Point p = points[order[i]];
            if (p.x - start.x >= kBlockSide) break;  // every point from here on lies further right
            const Rect grown{block.box.left, std::min(block.box.top, p.y), std::max(block.box.right, p.x + 1),
                             std::max(block.box.bottom, p.y + 1)};
            if (grown.Height() > kBlockSide) continue;
            block.box = grown;
            // Into the block, the sorted rest shifted on by one.
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(block.end),
                        order.begin() + static_cast<std::ptrdiff_t>(i),
                        order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            ++block.end;
        }
        taken = block.end;
        blocks.push_back(block);
    }
}

}  // namespace quill::win32
