// The main tick: every 100 ms while playing, find the game's browser window,
// keep its drawing area at the size the game is laid out for, and hand one
// step of play over.
#include <array>
#include <exception>
#include <string_view>

#include "app/game_window.h"
#include "app/main_window.h"
#include "platform/checked.h"
#include "screen/play_step.h"

namespace quill {
namespace {

// The browser's drawing area: the 800 x 600 game plus a strip on its right.
constexpr std::int32_t kChildWidth = 848;
constexpr std::int32_t kChildHeight = 600;
// Points just inside the game's corners that must belong to the drawing area.
constexpr std::array<Point, 4> kCornerPoints = {{{1, 1}, {798, 1}, {798, 598}, {1, 598}}};
// Where the cursor is parked after Start: in the strip right of the game.
constexpr Point kParkPoint{823, 462};

}  // namespace

void Main::Timer1_Timer() {
    if (inMainTick_) return;
    inMainTick_ = true;
    RunStep();
    inMainTick_ = false;
}

void Main::RunStep() {
    if (!running_) return;
    // A fault inside a step ends that step silently; the next tick starts afresh.
    try {
        if (!RestCheck()) return;
        if (!TrackGameWindow()) return;
        PlayStep(screen_, settings_, board_, pendingWord_);
        DoEvents();
    } catch (const std::exception&) {
    }
}

bool Main::TrackGameWindow() {
    WindowId window = 0;
    for (std::string_view title : kGameTitles) {
        window = desktop_.FindWindowByTitle(title);
        if (window != 0) break;
    }
    if (window == 0) {
        screen_.ShowStatus("Game not found");
        return false;
    }
    if (desktop_.IsMinimized(window)) {
        screen_.ShowStatus("Game minimized");
        return false;
    }
    const WindowId child = desktop_.FindChildByClass(window, kRenderChildClass);
    if (child == 0) {
        screen_.ShowStatus("No child found");
        return false;
    }
    const Rect outer = desktop_.WindowRect(window);
    const Rect inner = desktop_.WindowRect(child);
    // The browser may close or rebuild a window between the lookup and the
    // measuring; an empty rectangle is then no size to resize from.
    if (outer.Width() <= 0 || outer.Height() <= 0) {
        screen_.ShowStatus("Game not found");
        return false;
    }
    if (inner.Width() <= 0 || inner.Height() <= 0) {
        screen_.ShowStatus("No child found");
        return false;
    }
    const std::int32_t dW = CheckedSub(inner.Width(), kChildWidth);
    const std::int32_t dH = CheckedSub(inner.Height(), kChildHeight);
    if (dW != 0 || dH != 0) {
        shell_.SetLabelText(Label::Info, "Resizing browser");
        Pause(500);
        desktop_.ResizeWindow(window, CheckedSub(outer.Width(), dW), CheckedSub(outer.Height(), dH));
        Pause(500);
        return false;
    }
    screen_.boardX = inner.left;
    screen_.boardY = inner.top;
    for (Point corner : kCornerPoints) {
        const Point p{CheckedAdd(inner.left, corner.x), CheckedAdd(inner.top, corner.y)};
        if (desktop_.WindowAtPoint(p) != child) {
            screen_.ShowStatus("Corner hidden");
            return false;
        }
    }
    if (parkPending_) {
        desktop_.SetCursorPos({CheckedAdd(inner.left, kParkPoint.x), CheckedAdd(inner.top, kParkPoint.y)});
        desktop_.Beep();
        parkPending_ = false;
    }
    return true;
}

}  // namespace quill
