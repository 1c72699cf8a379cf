// The main tick: every 100 ms while playing, find the game's browser window,
// keep its drawing area at the size the game is laid out for, and hand one
// step of play over.
#include <exception>
#include <string_view>

#include "app/main_window.h"
#include "platform/checked.h"
#include "play/play_step.h"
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
    // and quill-sim see what a user is spared.
    try {
        if (!RestCheck()) return;
        if (!TrackGameWindow()) return;
        PlayStep(screen_, *this, settings_, board_, pendingWord_, log_);
        DoEvents();
    } catch (const std::exception&) {
        ++stepFaults_;
    }
}

// The status line first: should the log line fail, its notice shows on top.
void Main::ShowObstacle(std::string_view reason) {
    screen_.ShowStatus(reason);
    log_.Obstacle(reason);
}

bool Main::TrackGameWindow() {
    const WindowId window = FindGameWindow(desktop_);
    if (window == 0) {
        ShowObstacle(kGameNotFound);
        return false;
    }
    if (desktop_.IsMinimized(window)) {
        ShowObstacle(kGameMinimized);
        return false;
    }
    const WindowId child = desktop_.FindChildByClass(window, kRenderChildClass);
    if (child == 0) {
        ShowObstacle(kNoChildFound);
        return false;
    }
    const Rect outer = desktop_.WindowRect(window);
    const Rect inner = desktop_.WindowRect(child);
    // The browser may close or rebuild a window between the lookup and the
    // measuring; an empty rectangle is then no size to resize from.
    if (outer.Width() <= 0 || outer.Height() <= 0) {
        ShowObstacle(kGameNotFound);
        return false;
    }
    if (inner.Width() <= 0 || inner.Height() <= 0) {
        ShowObstacle(kNoChildFound);
        return false;
    }
    const std::int32_t dW = CheckedSub(inner.Width(), kChildWidth);
    const std::int32_t dH = CheckedSub(inner.Height(), kChildHeight);
    if (dW != 0 || dH != 0) {
        shell_.SetLabelText(Label::Info, kResizingBrowser);
        log_.Obstacle(kResizingBrowser);
        Wait(500);
        desktop_.ResizeWindow(window, CheckedSub(outer.Width(), dW), CheckedSub(outer.Height(), dH));
        Wait(500);
        return false;
    }
    screen_.SetGame(GameWindow{window, child, outer, inner});
    for (Point corner : kCornerPoints) {
        const Point p{CheckedAdd(inner.left, corner.x), CheckedAdd(inner.top, corner.y)};
        if (desktop_.WindowAtPoint(p) != child) {
            ShowObstacle(kCornerHidden);
            return false;
        }
    }
    if (parkPending_) {
        screen_.ParkCursor();
        desktop_.Beep();
        parkPending_ = false;
    }
    return true;
}

}  // namespace quill
