// The simulated desktop, as the program sees it through the Desktop port:
// the windows (SimWindows), the input queue (SimInput), and the record of
// the program's clicks (SimClickRecord) behind one face, with shorthands for
// the calls tests make most.
//
// CursorPos, Click and MoveCursor are the click protocol the Windows desktop
// runs (platform/click_protocol.h), over this desktop's input: a click is
// one piece of input in the queue, and a settle lets the world's scheduler
// deliver queued input while the virtual clock passes.
//
// Where it differs from the Windows desktop: input is delivered on the
// virtual clock, late and with echoes when the input model says so; a settle
// passes no time while input is handled at once; the screen is one monitor,
// at (0, 0); no window is cloaked or lets clicks pass; the clock on the wall
// is the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/click_protocol.h"
#include "platform/desktop.h"
#include "sim/sim_click_record.h"
#include "sim/sim_input.h"
#include "sim/sim_scheduler.h"
#include "sim/sim_windows.h"

namespace quill::sim {

class SimDesktop final : public Desktop {
public:
    SimDesktop(const SimClock& clock, SimScheduler& scheduler, SimWindows& windows, SimInput& input,
               SimClickRecord& record);
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // Shorthands: building the world (SimWindows says what each does).
    WindowId AddWindow(std::string title, std::string className, Rect outer, Color fill = Rgb(192, 192, 192)) {
        return windows_.AddWindow(std::move(title), std::move(className), outer, fill);
    }
    WindowId AddChild(WindowId parent, std::string className, Rect rect, SimContent* content = nullptr,
                      Color fill = Rgb(255, 255, 255)) {
        return windows_.AddChild(parent, std::move(className), rect, content, fill);
    }
    void RemoveWindow(WindowId window) { windows_.RemoveWindow(window); }
    void RemoveChild(WindowId child) { windows_.RemoveChild(child); }
    void SetTitle(WindowId window, std::string title) { windows_.SetTitle(window, std::move(title)); }
    void MoveWindow(WindowId window, Point topLeft) override { windows_.MoveWindow(window, topLeft); }
    void SetWindowRect(WindowId window, Rect outer) { windows_.SetWindowRect(window, outer); }
    void BringToFront(WindowId window) { windows_.BringToFront(window); }
    void SetTopmost(WindowId window, bool topmost) { windows_.SetTopmost(window, topmost); }
    void SetMinimized(WindowId window, bool minimized) { windows_.SetMinimized(window, minimized); }
    void SetVisible(WindowId window, bool visible) { windows_.SetVisible(window, visible); }
    void SetRefusesResize(WindowId window, bool refuses) { windows_.SetRefusesResize(window, refuses); }
    void SetFill(WindowId window, Color fill) { windows_.SetFill(window, fill); }
    void SetContent(WindowId child, SimContent* content) { windows_.SetContent(child, content); }
    void SetCaptureFails(bool fails) { windows_.SetCaptureFails(fails); }
    const SimWindow* Window(WindowId window) const { return windows_.Window(window); }

    // Shorthands: the user's side, and what the program did.
    void SetInputModel(const SimInputModel& model) { input_.SetModel(model); }
    void MoveCursorAsUser(Point p) { input_.MoveCursorAsUser(p); }
    Point UserCursor() const { return input_.UserCursor(); }
    void SetCtrlDown(bool down) { input_.SetCtrlDown(down); }
    void SetTimeOfDaySeed(std::uint64_t seed) { seed_ = seed; }
    const std::vector<SimClick>& Clicks() const { return record_.Clicks(); }
    const std::vector<Point>& CursorHistory() const { return record_.CursorHistory(); }
    const std::vector<Tick>& Beeps() const { return beeps_; }
    int FindWindowCalls() const { return windows_.FindWindowCalls(); }
    int CaptureCount() const { return windows_.CaptureCount(); }
    int PixelLooks() const { return windows_.PixelLooks(); }
    std::int64_t LastCapturePixels() const { return windows_.LastCapturePixels(); }

    // Desktop
    Tick TickCount() override { return clock_.NowMs(); }
    std::uint64_t TimeOfDaySeed() override { return seed_; }
    // The virtual clock read as a wall clock that showed 2024-06-01 08:00:00
    // at tick 0, so that every run of the world tells the same times.
    LocalTime LocalTimeNow() override;
    WindowId FindWindowByTitle(std::string_view title) override { return windows_.FindWindowByTitle(title); }
    WindowId FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                     std::string_view childClass) override {
        return windows_.FindBrowserByTitleStart(titleStarts, childClass);
    }
    WindowId FindChildByClass(WindowId parent, std::string_view className) override {
        return windows_.FindChildByClass(parent, className);
    }
    bool IsMinimized(WindowId window) override { return windows_.IsMinimized(window); }
    Rect WindowRect(WindowId window) override { return windows_.WindowRect(window); }
    Rect MonitorArea(WindowId window) override {
        return windows_.Window(window) != nullptr ? windows_.MonitorOf(window).area : Rect{};
    }
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) override {
        windows_.ResizeWindow(window, width, height);
    }
    WindowId WindowAtPoint(Point p) override { return windows_.WindowAtPoint(p); }
    bool AreaCovered(WindowId window, Rect area) override { return windows_.AreaCovered(window, area); }
    bool OnScreen(Rect area) override { return windows_.AllOnScreen(area); }
    double DisplayScale(WindowId window) override { return windows_.DisplayScale(window); }
    MonitorColours MonitorColoursOf(WindowId window) override { return windows_.MonitorColoursOf(window); }
    Point CursorPos() override { return clicks_.CursorPos(); }
    void Click(Point target) override { clicks_.Click(target); }
    Point MoveCursor(Point p) override;
    bool CtrlDown() override { return input_.CtrlDown(); }
    Image CaptureGame(Rect area) override { return windows_.CaptureGame(area); }
    void ReadPixels(std::span<const Point> points, std::span<Color> colors) override {
        windows_.ReadPixels(points, colors);
    }
    Bitmap CaptureWholeScreen() override;
    Size ScreenSize() override { return windows_.ScreenSize(); }
    void Beep() override { beeps_.push_back(clock_.NowMs()); }

private:
    // The click protocol's input: the queue, the scheduler's clock, and the
    // record told of each click and move the program sends.
    class ProtocolInput final : public ClickInput {
    public:
        ProtocolInput(SimScheduler& scheduler, SimInput& input, SimClickRecord& record)
            : scheduler_(scheduler), input_(input), record_(record) {}
        Point ReadCursor() override { return input_.Cursor(); }
        void SendClick(Point target, Point home) override;
        void SendMove(Point p) override { input_.QueueMove(p); }
        void Settle(int ms) override;
        Point Clamp(Point p) override { return input_.Clamp(p); }

    private:
        SimScheduler& scheduler_;
        SimInput& input_;
        SimClickRecord& record_;
    };

    const SimClock& clock_;
    SimScheduler& scheduler_;
    SimWindows& windows_;
    SimInput& input_;
    SimClickRecord& record_;
    ProtocolInput protocolInput_;
    ClickProtocol clicks_{protocolInput_};
    std::uint64_t seed_ = 20220604;
    std::vector<Tick> beeps_;
};

}  // namespace quill::sim
