#include "play/play_step.h"

#include <cmath>

#include "screen/screen_table.h"

namespace quill {

void PlayStep(Screen& screen, Control& control, const Settings& settings, BoardPlayer& board, PendingWord& pendingWord,
              PlayLog& log) {
    if (!control.IsRunning()) return;

    const StepOptions options{settings.Value(Option::Speed), settings.Value(Option::ThinkTime),
                              settings.Value(Option::MaxLength)};
    screen.DrawStepDelay(options.speed);
    screen.CaptureScreen();
    if (screen.GuardMouse()) {
        log.Obstacle(kMouseOffGame);
        return;
    }
    log.PlayGoesOn();

    const ScreenRow* row = MatchScreenRow(screen);
    if (row == nullptr) {
        board.PlayBoard(options);
        return;
    }
    screen.WriteStatus(row->caption);
    log.ScreenShows(row->ends);
    // Half the step's delay before the click, halves rounded to even.
    control.Wait(static_cast<std::int64_t>(std::nearbyint(screen.stepDelay() / 2.0)));
    if (!control.IsRunning()) return;
    if (screen.ClickInRect(row->button.left, row->button.top, row->button.Width(), row->button.Height(),
                           row->settleAddend) == ClickOutcome::Blocked) {
        pendingWord.Clear();
        return;
    }
    switch (row->after) {
        case AfterClick::Nothing:
            break;
        case AfterClick::ClearWord:
            pendingWord.Clear();
            break;
        case AfterClick::ClearWordUnlessPaused:
            if (control.IsRunning()) pendingWord.Clear();
            break;
    }
}

}  // namespace quill
