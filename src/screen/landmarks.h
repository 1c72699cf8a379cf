// Landmarks of a screen: points where the game's picture changes sharply
// from one flat colour to another, in game pixels from the board origin. A
// menu known by large fields of one colour matches its probes at
// neighbouring scales too, and right after the page is zoomed its probes
// may still match at the old scale; its landmarks, seen as they were at a
// click that moved the game on, show only at the scale the game is drawn at.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"
#include "screen/game_view.h"
#include "screen/screen_table.h"

namespace quill {

struct Landmark {
    std::int32_t dx = 0;  // the edge's pixel; its two sides are read two pixels away
    std::int32_t dy = 0;
    bool across = true;  // the colours change from left to right; else from top to bottom
    Color before = 0;    // left of the edge (or above it)
    Color after = 0;     // right of it (or below)
    friend bool operator==(const Landmark&, const Landmark&) = default;
};

// The most landmarks kept of a screen, and the fewest that tell anything.
inline constexpr std::size_t kMostLandmarks = 32;
inline constexpr std::size_t kFewestLandmarks = 6;

// The part of the game a screen row's landmarks are taken from: the box of
// its probes and its button, which lies on the screen itself, not on the
// board under a dialog.
Rect LandmarkRegion(const ScreenRow& row);

// The landmarks the view shows within `region`, at most kMostLandmarks,
// spread over it.
std::vector<Landmark> FindLandmarks(const GameView& view, const Rect& region);

// Whether the view shows at least half of `marks` as they were, reading each
// through the view's probes (so that a look before a click sees them again).
// Too few marks to tell anything show.
bool ShowsLandmarks(const GameView& view, std::span<const Landmark> marks);

}  // namespace quill
