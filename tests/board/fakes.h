// Small stand-ins for the ports, built on the still ones, enough to drive the
// board player in tests and benchmarks: a desktop whose screen is a bitmap
// and whose clock is set by hand, a window that records its status label,
// and a run state whose waits move the clock on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/random.h"
#include "platform/still_ports.h"
#include "platform/types.h"
#include "screen/game_window.h"

namespace quill::board_test {

// One browser window with the game's first title, its drawing area of
// 848 x 600 at `origin`, nothing covering it; the screen shows `picture`.
class FakeDesktop final : public StillDesktop {
public:
    static constexpr WindowId kWindow = 1;
    static constexpr WindowId kChild = 2;

    FakeDesktop() : StillDesktop(Bitmap{1024, 768, 0xFFFFFF}) {}

    Tick now = 0;
    Point origin{40, 30};
    Point cursor{900, 700};
    bool gameOpen = true;
    std::vector<Point> clicks;  // where each left click landed

    Rect Inner() const { return {origin.x, origin.y, origin.x + kChildWidth, origin.y + kChildHeight}; }
    Rect Outer() const {
        return {origin.x - 8, origin.y - 80, origin.x + kChildWidth + 8, origin.y + kChildHeight + 8};
    }
    GameWindow Game() const { return {kWindow, kChild, Outer(), Inner(), GameScale{}}; }

    Tick TickCount() override { return now; }
    std::uint64_t TimeOfDaySeed() override { return 1; }
    WindowId FindWindowByTitle(std::string_view title) override {
        return gameOpen && title == kGameTitles[0] ? kWindow : 0;
    }
    WindowId FindChildByClass(WindowId parent, std::string_view) override { return parent == kWindow ? kChild : 0; }
    Rect WindowRect(WindowId window) override {
        return window == kWindow ? Outer() : window == kChild ? Inner() : Rect{};
    }
    WindowId WindowAtPoint(Point p) override { return Inner().Contains(p) ? kChild : 0; }
    Point CursorPos() override { return cursor; }
    void Click(Point target) override { clicks.push_back(target); }
    Point MoveCursor(Point p) override { return cursor = p; }
};

// A window that records what the status line was told.
class FakeShell final : public SilentShell {
public:
    std::string info;
    std::vector<std::string> infoWrites;  // every text written to the status line, in order
    std::vector<bool> boldChanges;

    void SetLabelText(Label label, std::string_view text) override {
        if (label != Label::Info) return;
        info = text;
        infoWrites.emplace_back(text);
    }
    std::string LabelText(Label label) override { return label == Label::Info ? info : std::string(); }
    void SetLabelBold(Label, bool bold) override { boldChanges.push_back(bold); }
    std::int32_t ClientHeight() override { return 32; }
};

// Wait moves the fake clock on by its length and runs `onWait`; each
// DoEvents may move it on by `msPerPass` (fractions add up) and runs
// `onEvents`. Through these a test can stop play at a chosen moment.
class FakeControl final : public Control {
public:
    explicit FakeControl(FakeDesktop& desktop) : desktop_(desktop) {}

    bool running = true;
    double msPerPass = 0;
    std::int64_t passes = 0;
    std::vector<std::int64_t> waits;
    std::function<void()> onEvents;
    std::function<void()> onWait;

    bool IsRunning() const override { return running; }
    void Wait(std::int64_t ms) override {
        waits.push_back(ms);
        desktop_.now += std::max<std::int64_t>(ms, 0);
        if (onWait) onWait();
    }
    void DoEvents() override {
        ++passes;
        owed_ += msPerPass;
        const auto whole = static_cast<std::int64_t>(owed_);
        desktop_.now += whole;
        owed_ -= static_cast<double>(whole);
        if (onEvents) onEvents();
    }

private:
    FakeDesktop& desktop_;
    double owed_ = 0;
};

}  // namespace quill::board_test
