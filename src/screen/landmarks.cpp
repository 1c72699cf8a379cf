#include "screen/landmarks.h"

#include <algorithm>

#include "screen/game_window.h"

namespace quill {
namespace {

// Rows and columns of the region looked along for edges.
constexpr std::int32_t kLineStep = 4;
// Two sides of an edge differ by this much or more in some channel; each
// side is flat within kFlat over two pixels.
constexpr std::int32_t kEdgeContrast = 48;
constexpr std::int32_t kFlat = 8;
// Seen at another scale, a side is an average of device pixels near the
// edge, blended with the edge's and a thin border's beside it; the more so
// on a narrow-gamut display, whose browser draws the game's colours farther
// apart. A side still matches whatever is nearer to it than the other side
// can be. With 32, seven screens drawn for a narrow panel, their landmarks
// taken at 100 %, showed fewer than half of them at 110 % or 150 %.
constexpr std::int32_t kSideTolerance = kEdgeContrast;
constexpr std::int32_t kSideOffset = 2;

// Walks one line of the region (a row when `across`), noting its clean
// edges: two pixels of one colour, at most three between, two of another.
// Its sides are read two pixels from the edge, where the game drawn at
// another scale and smoothed still shows them unblended.
void AddEdges(const GameView& view, Point from, bool across, std::int32_t length, std::vector<Landmark>& into) {
    const auto at = [&](std::int32_t i) {
        return across ? view.PixelAt(from.x + i, from.y) : view.PixelAt(from.x, from.y + i);
    };
    for (std::int32_t i = kSideOffset + 1; i + kSideOffset + 1 < length; ++i) {
        const Color before = at(i - kSideOffset);
        const Color after = at(i + kSideOffset);
        if (before == kFailedRead || after == kFailedRead || ColorsMatch(before, after, kEdgeContrast)) continue;
        // Flat away from the edge; the pixels next to it may be blended.
        if (!ColorsMatch(at(i - kSideOffset - 1), before, kFlat) ||
            !ColorsMatch(at(i + kSideOffset + 1), after, kFlat)) {
            continue;
        }
        const Point p = across ? Point{from.x + i, from.y} : Point{from.x, from.y + i};
        into.push_back({p.x, p.y, across, before, after});
        i += 2 * kSideOffset + 1;  // one landmark an edge
    }
}

}  // namespace

Rect LandmarkRegion(const ScreenRow& row) {
    const Rect& b = row.button;
    const std::int32_t left = std::min({b.left, row.first.dx, row.second.dx});
    const std::int32_t top = std::min({b.top, row.first.dy, row.second.dy});
    const std::int32_t right = std::max({b.right, row.first.dx + 1, row.second.dx + 1});
    const std::int32_t bottom = std::max({b.bottom, row.first.dy + 1, row.second.dy + 1});
    return Rect{left, top, right, bottom}.Intersection(Rect{0, 0, kGameWidth, kGameHeight});
}

std::vector<Landmark> FindLandmarks(const GameView& view, const Rect& region) {
    std::vector<Landmark> found;
    for (std::int32_t y = region.top; y < region.bottom; y += kLineStep) {
        AddEdges(view, {region.left, y}, true, region.Width(), found);
    }
    for (std::int32_t x = region.left; x < region.right; x += kLineStep) {
        AddEdges(view, {x, region.top}, false, region.Height(), found);
    }
    if (found.size() <= kMostLandmarks) return found;
    // Spread over the region: every so many of them, rows and columns alike.
    std::vector<Landmark> spread;
    for (std::size_t i = 0; i < kMostLandmarks; ++i) spread.push_back(found[i * found.size() / kMostLandmarks]);
    return spread;
}

bool ShowsLandmarks(const GameView& view, std::span<const Landmark> marks) {
    if (marks.size() < kFewestLandmarks) return true;
    std::size_t shown = 0;
    for (const Landmark& m : marks) {
        const std::int32_t sx = m.across ? kSideOffset : 0;
        const std::int32_t sy = m.across ? 0 : kSideOffset;
        // Both sides read, whatever the first answers: the look before a
        // click sees every one again.
        const bool before = view.ProbeMatches(m.dx - sx, m.dy - sy, m.before, kSideTolerance);
        const bool after = view.ProbeMatches(m.dx + sx, m.dy + sy, m.after, kSideTolerance);
        if (before && after) ++shown;
    }
    return shown * 2 >= marks.size();
}

}  // namespace quill
