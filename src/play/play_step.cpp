#include "play/play_step.h"

#include <cmath>

#include "screen/screen_table.h"

namespace quill {

void PlayStep(const StepParts& step, const Settings& settings, BoardPlayer& board, PendingWord& pendingWord,
              ScaleFinder& scales) {
    Control& control = step.control;
    Hand& hand = step.hand;
    if (!control.IsRunning()) return;

    const StepOptions options{settings.Value(Option::Speed), settings.Value(Option::ThinkTime),
                              settings.Value(Option::MaxLength)};
    hand.DrawStepDelay(options.speed);
    step.view.Capture(hand.game());
    if (hand.GuardMouse()) return;
    step.events.PlayGoesOn(step.view.scale());

    const ScreenRow* row = MatchScreenRow(step.view);
    if (row == nullptr) {
        if (scales.FoundAnother(step.view)) return;
        if (scales.TooSmall()) {
            step.status.Write(kPageZoomTooSmall);
            return;
        }
        board.PlayBoard(options);
        return;
    }
    step.status.Write(row->caption);
    step.events.ScreenShows(row->ends);
    // Half the step's delay before the click, halves rounded to even.
    control.Wait(static_cast<std::int64_t>(std::nearbyint(hand.stepDelay() / 2.0)));
    if (!control.IsRunning()) return;
    if (hand.ClickInRect(row->button.left, row->button.top, row->button.Width(), row->button.Height(),
                         row->settleAddend) == ClickOutcome::Blocked) {
        pendingWord.reset();
        return;
    }
    switch (row->after) {
        case AfterClick::Nothing:
            break;
        case AfterClick::ClearWord:
            pendingWord.reset();
            break;
        case AfterClick::ClearWordUnlessPaused:
            if (control.IsRunning()) pendingWord.reset();
            break;
    }
}

}  // namespace quill
