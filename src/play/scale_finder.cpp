#include "play/scale_finder.h"

#include "board/board_gate.h"
#include "screen/game_scale.h"
#include "screen/screen_table.h"

namespace quill {
namespace {

// The level's own background is in sight, whether or not the board is ready.
bool InLevel(const GameView& view) {
    const std::optional<std::string_view> failure = GateFailure(view);
    return !failure || *failure != kBoardGate.front().failure;
}

// A menu, a dialog or a board ready for a word: two or more probes agree,
// which a picture read at the wrong scale hardly ever does.
bool Shows(const GameView& view) { return MatchScreenRow(view) != nullptr || !GateFailure(view); }

}  // namespace

bool ScaleFinder::FoundAnother(GameView& view) {
    if (InLevel(view)) {
        unrecognised_ = 0;
        return false;
    }
    if (++unrecognised_ < kStepsBeforeSearch) return false;
    unrecognised_ = 0;
    const GameScale tried = view.scale();
    for (const GameScale& scale : ScalesAt(tried.Display())) {
        if (scale == tried) continue;
        view.ReadAt(scale);
        if (Shows(view)) {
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
