// The main tick: every 100 ms while playing, find the game's browser window,
// keep its drawing area at the size the game is laid out for, and hand one
// step of play over.
#include <algorithm>
#include <stdexcept>

#include "app/main_window.h"
#include "board/step_options.h"
#include "platform/checked.h"
#include "play/play_step.h"
#include "screen/game_check.h"
#include "screen/game_window.h"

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
        if (!RestCheck()) return;
        if (!TrackGameWindow()) return;
        const StepOptions options{settings_.Value(Option::Speed), settings_.Value(Option::ThinkTime),
                                  settings_.Value(Option::MaxLength)};
        PlayStep(StepParts{view_, hand_, status_, *this, log_}, options, board_, scales_);
        DoEvents();
    } catch (const StepFault& fault) {
        ++stepFaults_;
        log_.StepEndedByFault(fault.what());
    } catch (const std::out_of_range& fault) {
        ++stepFaults_;
        log_.StepEndedByFault(fault.what());
    }
}

namespace {

// Found at a size or in a place where it cannot be played: the browser did
// not take the size, or the game is partly off the screen or under a window.
bool KeptBySizeOrPlace(Obstacle obstacle) {
    return obstacle == Obstacle::ResizingBrowser || obstacle == Obstacle::GameOffScreen ||
           obstacle == Obstacle::CornerHidden || obstacle == Obstacle::GameCovered;
}

bool Inside(const Rect& area, const Rect& within) { return within.Intersection(area) == area; }

// How far to move a window for [low, high) to lie inside [withinLow,
// withinHigh), which is at least as long: the least distance.
std::int32_t Shift(std::int32_t low, std::int32_t high, std::int32_t withinLow, std::int32_t withinHigh) {
    if (high > withinHigh) return CheckedSub(withinHigh, high);
    if (low < withinLow) return CheckedSub(withinLow, low);
    return 0;
}

}  // namespace

void Main::KeepGameOnMonitor(const GameWindow& before, const Rect& monitor) {
    // Sizing grows the browser to the right and down, its corner kept: where
    // the game showed whole on its monitor before but will not now, the
    // browser moves back onto the monitor, once. A game the user had put
    // partly off the screen is left where it is, and so is one larger than
    // the monitor: only a smaller page zoom mends that. Worked out from the sizes
    // asked for, not read back: the browser lays out its drawing area in its
    // own time.
    if (monitor.Width() <= 0 || monitor.Height() <= 0) return;
    const Rect game = before.Area();
    if (!Inside(game.Intersection(before.inner), monitor) || Inside(game, monitor)) return;
    if (game.Width() > monitor.Width() || game.Height() > monitor.Height()) return;
    const Point by{Shift(game.left, game.right, monitor.left, monitor.right),
                   Shift(game.top, game.bottom, monitor.top, monitor.bottom)};
    if (by.x == 0 && by.y == 0) return;
    desktop_.MoveWindow(before.window, {CheckedAdd(before.outer.left, by.x), CheckedAdd(before.outer.top, by.y)});
    log_.BrowserMoved(by);
}

bool Main::TrackGameWindow() {
    const GameCheck check = CheckGame(desktop_, nullptr, kCornerPoints, scales_.Zoom());
    if (check.obstacle && KeptBySizeOrPlace(*check.obstacle)) {
        // The user may have zoomed the page out to make the game fit: the
        // next tick then sizes the drawing area for the zoom found.
        if (scales_.FoundSmallerWhileKept(view_, check.game)) return false;
    }
    if (check.obstacle == Obstacle::ResizingBrowser) {
        ReportObstacle(*check.obstacle, status_, *this, log_);
        const GameWindow& game = check.game;
        const Size wanted = game.scale.DrawingArea();
        const std::int32_t dW = CheckedSub(game.inner.Width(), wanted.width);
        const std::int32_t dH = CheckedSub(game.inner.Height(), wanted.height);
        Wait(500);
        const Rect monitor = desktop_.MonitorArea(game.window);
        desktop_.ResizeWindow(game.window, CheckedSub(game.outer.Width(), dW), CheckedSub(game.outer.Height(), dH));
        KeepGameOnMonitor(game, monitor);
        Wait(500);
        return false;
    }
    // A game found at its size is where the board origin is, even while
    // something covers one of its corners.
    if (!check.obstacle || *check.obstacle == Obstacle::CornerHidden) hand_.SetGame(check.game);
    if (check.obstacle) {
        ReportObstacle(*check.obstacle, status_, *this, log_);
        return false;
    }
    if (parkPending_) {
        hand_.ParkCursor();
        desktop_.Beep();
        parkPending_ = false;
    }
    return true;
}

}  // namespace quill
