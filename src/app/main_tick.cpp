// The main tick: every 100 ms while playing, find the game's browser window
// and keep its drawing area at the size the game is laid out for, look at
// the game once, decide and act in one step of play, and let the events
// that came meanwhile run.
#include <optional>
#include <stdexcept>

#include "app/main_window.h"
#include "board/step_options.h"
#include "platform/checked.h"
#include "play/play_step.h"

namespace quill {

void Main::OnMainTick() {
    if (inMainTick_) return;
    inMainTick_ = true;
    RunStep();
    inMainTick_ = false;
}

void Main::RunStep() {
    if (!running_) return;
    // A fault inside a step (a bad index, an overflow) ends that step
    // silently and the next tick starts afresh. It is counted, so that tests
    // and quill-sim see what a user is spared, and written to the play log
    // once for each kind, so that a developer finds it. Anything else is no
    // fault of a step and ends the program with a message, at the top.
    try {
        if (!rests_.Check()) return;
        const std::optional<GameWindow> game = FindGame();
        if (!game) return;
        sight_.Look(*game);
        const std::int32_t speed = settings_.Value(Option::Speed);
        const StepOptions options{speed, settings_.Value(Option::ThinkTime), settings_.Value(Option::MaxLength),
                                  DrawStepDelay(random_, speed)};
        PlayStep(StepParts{sight_, hand_, status_, *this, log_}, options, board_, scales_, colours_);
        DoEvents();
    } catch (const StepFault& fault) {
        ++stepFaults_;
        log_.StepEndedByFault(fault.what());
    } catch (const std::out_of_range& fault) {
        ++stepFaults_;
        log_.StepEndedByFault(fault.what());
    }
}

std::optional<GameWindow> Main::FindGame() {
    std::optional<GameWindow> game = tracker_.Track();
    if (game && parkPending_) {
        hand_.ParkCursor(*game);
        desktop_.Beep();
        parkPending_ = false;
    }
    return game;
}

}  // namespace quill
