// The ports with nothing behind them: a desktop that shows one still picture
// and has no windows, cursor or clock; a window that is never shown; a run
// state that never runs. quill-inspect reads saved pictures through them,
// and tests and benchmarks build their fakes on them, overriding only what
// they watch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/shell.h"
#include "platform/types.h"

namespace quill {

// The picture's pixel (0, 0) is screen point (0, 0).
class StillDesktop : public Desktop {
public:
    StillDesktop() = default;
    explicit StillDesktop(Bitmap shown) : picture(std::move(shown)) {}

    Bitmap picture;

    Tick TickCount() override { return 0; }
    std::uint64_t TimeOfDaySeed() override { return 0; }
    LocalTime LocalTimeNow() override { return {}; }
    WindowId FindWindowByTitle(std::string_view) override { return 0; }
    WindowId FindBrowserByTitleStart(std::span<const std::string_view>, std::string_view) override { return 0; }
    WindowId FindChildByClass(WindowId, std::string_view) override { return 0; }
    bool IsMinimized(WindowId) override { return false; }
    Rect WindowRect(WindowId) override { return {}; }
    void ResizeWindow(WindowId, std::int32_t, std::int32_t) override {}
    void MoveWindow(WindowId, Point) override {}
    Rect MonitorArea(WindowId) override { return {}; }
    WindowId WindowAtPoint(Point) override { return 0; }
    bool AreaCovered(WindowId, Rect) override { return false; }
    bool OnScreen(Rect area) override { return Rect{0, 0, picture.width, picture.height}.Intersection(area) == area; }
    double DisplayScale(WindowId) override { return 1.0; }
    MonitorColours MonitorColoursOf(WindowId) override { return {}; }
    Point CursorPos() override { return {-1, -1}; }
    void Click(Point) override {}
    Point MoveCursor(Point) override { return {-1, -1}; }
    bool CtrlDown() override { return false; }
    Image CaptureGame(Rect area) override { return Image::Of(picture).Within(area); }
    void ReadPixels(std::span<const Point> points, std::span<Color> colors) override {
        const Image shown = Image::Of(picture);
        for (std::size_t i = 0; i < points.size() && i < colors.size(); ++i)
            colors[i] = shown.At(points[i].x, points[i].y);
    }
    Bitmap CaptureWholeScreen() override { return picture; }
    Size ScreenSize() override { return {picture.width, picture.height}; }
    void Beep() override {}
};

// Labels keep their text; everything else is dropped.
class SilentShell : public Shell {
public:
    void SetLabelText(Label label, std::string_view text) override { labels_.at(Index(label)) = text; }
    std::string LabelText(Label label) override { return labels_.at(Index(label)); }
    void SetLabelBold(Label, bool) override {}
    void SetColors(Color, Color) override {}
    void SetMenuCaption(Menu, std::string_view) override {}
    std::string MenuCaption(Menu) override { return {}; }
    void SetMenuEnabled(Menu, bool) override {}
    void SetMenuVisible(Menu, bool) override {}
    void SetSliderMin(std::int32_t) override {}
    void SetSliderMax(std::int32_t) override {}
    void SetSliderValue(std::int32_t) override {}
    std::int32_t SliderValue() override { return 0; }
    void SetSliderEnabled(bool) override {}
    std::int32_t SetTalkText(std::string_view) override { return 0; }
    std::int32_t ClientHeight() override { return 0; }
    void SetClientHeight(std::int32_t) override {}
    void MakeTopmost() override {}
    void Hide() override {}
    void Show() override {}
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    void SetTimerEnabled(Timer, bool) override {}
    bool TimerEnabled(Timer) override { return false; }
    void ProcessEvents() override {}
    void WaitForEvents(Tick) override {}

private:
    static std::size_t Index(Label label) { return static_cast<std::size_t>(label); }
    std::array<std::string, 3> labels_;
};

// Play never runs, so no click is ever made and no wait takes time.
class StoppedControl : public Control {
public:
    bool IsRunning() const override { return false; }
    void Wait(std::int64_t) override {}
    void DoEvents() override {}
};

}  // namespace quill
