#include "play/play_step.h"

#include <cmath>

namespace quill {
namespace {

// The game ends a level with an "Okay!" dialog, at one of six heights, and a
// whole game with the "Ok" of its game-over screen.
constexpr std::int32_t kFirstLevelEndRow = 2;
constexpr std::int32_t kLastLevelEndRow = 7;
constexpr std::int32_t kGameOverRow = 15;

}  // namespace

Ending EndingOf(const ScreenRow* row) {
    if (row == nullptr) return Ending::None;
    if (row->row >= kFirstLevelEndRow && row->row <= kLastLevelEndRow) return Ending::Level;
    if (row->row == kGameOverRow) return Ending::Game;
    return Ending::None;
}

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
    log.ScreenShows(EndingOf(row));
    // Half the step's delay before the click, halves rounded to even.
    control.Pause(static_cast<std::int64_t>(std::nearbyint(screen.stepDelay() / 2.0)));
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
