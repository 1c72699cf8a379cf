#include "play/play_step.h"

#include <cmath>

#include "platform/checked.h"
#include "screen/board_gate.h"
#include "screen/game_check.h"
#include "screen/screen_table.h"

namespace quill {

void PlayStep(const StepParts& step, const StepOptions& options, BoardPlayer& board, ScaleFinder& scales,
              ColourWatch& colours) {
    Control& control = step.control;
    Hand& hand = step.hand;
    GameView& view = step.sight.view();
    if (!control.IsRunning()) return;

    if (hand.GuardMouse()) return;

    const ScaleFinder::Recognition seen = scales.Recognise(view);
    const ScreenRow* row = seen.row;
    if (row == nullptr) {
        // Read once a step: the scale search and the board both go by it.
        // A screen that matched without its landmarks is no level either:
        // the board may show under a dialog.
        const std::optional<std::string_view> gate =
            seen.unsure ? std::optional(kBoardGate.front().failure) : GateFailure(view);
        if (scales.FoundAnother(view, gate)) return;
        if (scales.TooSmall()) {
            ReportObstacle(Obstacle::PageZoomTooSmall, step.status, control, step.events);
            return;
        }
        if (seen.unsure || InLevel(gate)) {
            colours.Recognised();
        } else if (colours.Unrecognised(view, step.status, control, step.events)) {
            return;
        }
        step.events.PlayGoesOn(view.scale());
        board.PlayBoard(options, gate);
        return;
    }
    scales.Recognised();
    colours.Recognised();
    if (scales.DoubtsTheZoom(*row, view.scale())) return;
    step.events.PlayGoesOn(view.scale());
    step.status.Write(row->caption);
    step.events.ScreenShows(row->ends);
    // Half the step's delay before the click, halves rounded to even.
    control.Wait(static_cast<std::int64_t>(std::nearbyint(options.stepDelay / 2.0)));
    if (!control.IsRunning()) return;
    scales.ClickingOn(*row, view);
    const ClickOutcome clicked = hand.ClickInRect(row->button, CheckedAdd(options.stepDelay, row->settleAddend));
    if (clicked == ClickOutcome::Blocked) {
        board.Forget();
        return;
    }
    if (clicked == ClickOutcome::Clicked) scales.ClickedOn(*row);
    switch (row->after) {
        case AfterClick::Nothing:
            break;
        case AfterClick::ClearWord:
            board.Forget();
            break;
        case AfterClick::ClearWordUnlessPaused:
            if (control.IsRunning()) board.Forget();
            break;
    }
}

}  // namespace quill
