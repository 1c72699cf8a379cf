/*
 * Works out at which game scale a view shows the game. FindPictureScale tries every distinct
 * scale, likeliest first, against a saved picture. ScaleFinder works step by step on the live
 * view: after enough consecutive steps away from the level, it tries the other scales of the
 * current display scale. Both judge a scale by reading the view at it with GameView::ReadAt and
 * then checking ShowsTheGame.
 */
#include "board/scale_finder.h"

#include <algorithm>
#include <cmath>

#include "board/board_gate.h"
#include "screen/game_scale.h"
#include "screen/screen_table.h"

namespace quill {
namespace {

// The level's own background is in sight, whether or not the board is ready.
bool InLevel(const GameView& view) {
    // Only a failure of the first gate means the level's background is missing; a failure at any
    // later gate still counts as being in the level.
    const std::optional<std::string_view> failure = GateFailure(view);
    return !failure || *failure != kBoardGate.front().failure;
}

}  // namespace

bool ShowsTheGame(const GameView& view) { return MatchScreenRow(view) != nullptr || !GateFailure(view); }

std::optional<GameScale> FindPictureScale(GameView& view, Size extent) {
    std::vector<GameScale> scales;
    for (const double display : kDisplayScales) {
        for (const GameScale& scale : ScalesAt(display)) {
            // A scale offered by several display scales is kept once, with values compared within
            // 1e-9.
            const bool seen = std::any_of(scales.begin(), scales.end(), [&scale](const GameScale& s) {
                return std::abs(s.Value() - scale.Value()) < 1e-9;
            });
            if (!seen) scales.push_back(scale);
        }
    }
    const auto fits = [extent](const GameScale& scale) {
        const Size area = scale.DrawingArea();
        return std::abs(area.width - extent.width) <= 1 && std::abs(area.height - extent.height) <= 1;
    };
    // Scales whose drawing area fits the extent come first. Among those alike, the one nearest 1
    // comes first: 0.9 gives |log| 0.105 and 1.25 gives 0.223, so 0.9 is tried earlier. Exact ties
    // keep their collection order.
    std::stable_sort(scales.begin(), scales.end(), [&fits](const GameScale& a, const GameScale& b) {
        if (fits(a) != fits(b)) return fits(a);
        return std::abs(std::log(a.Value())) < std::abs(std::log(b.Value()));
    });
    for (const GameScale& scale : scales) {
        view.ReadAt(scale);
        if (ShowsTheGame(view)) return scale;
    }
    // When no scale matches, the view is left read at the likeliest scale.
    view.ReadAt(scales.front());
    return std::nullopt;
}

bool ScaleFinder::FoundAnother(GameView& view) {
    if (InLevel(view)) {
        unrecognised_ = 0;
        return false;
    }
    // The search runs only on the kStepsBeforeSearch-th consecutive step out of the level. The
    // count then restarts, so after a failed search the next one waits just as long.
    if (++unrecognised_ < kStepsBeforeSearch) return false;
    unrecognised_ = 0;
    const GameScale tried = view.scale();
    for (const GameScale& scale : ScalesAt(tried.Display())) {
        if (scale == tried) continue;
        view.ReadAt(scale);
        if (ShowsTheGame(view)) {
            zoom_ = scale.Zoom();
            return true;
        }
    }
    // Read as before, with the probes the step has read noted again.
    view.ReadAt(tried);
    MatchScreenRow(view);
    InLevel(view);
    return false;
}

}  // namespace quill
