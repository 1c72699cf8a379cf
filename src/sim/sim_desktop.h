// The simulated desktop: top-level windows in z-order with their children,
// a cursor, clicks routed to the window under the point, the Ctrl key, and a
// screen image composed from the windows on every capture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"
#include "sim/sim_clock.h"
#include "sim/sim_content.h"

namespace quill::sim {

inline constexpr Color kDesktopColor = Rgb(0, 128, 128);

struct SimChild {
    WindowId id = 0;
    std::string className;
    Rect rect;  // screen coordinates
    Color fill = Rgb(255, 255, 255);
    SimContent* content = nullptr;  // paints and takes clicks instead of the fill
};

struct SimWindow {
    WindowId id = 0;
    std::string title;
    std::string className;
    Rect rect;  // outer rectangle, screen coordinates
    Color fill = Rgb(192, 192, 192);
    bool minimized = false;
    bool visible = true;
    bool topmost = false;
    bool refusesResize = false;  // a window that ignores every new size
    int resizeRequests = 0;      // every ResizeWindow, refused or not
    Size lastResizeRequest;
    std::vector<SimChild> children;  // front first
};

// A left click as the desktop saw it.
struct SimClick {
    Point at;          // screen point
    WindowId hit = 0;  // innermost window under it, 0 for the bare desktop
    Tick time = 0;
};

class SimDesktop final : public Desktop {
public:
    explicit SimDesktop(const SimClock& clock, Size screen = {1280, 1024});

    // Building the world. A new window goes in front of every window that is
    // not topmost (and behind the topmost ones, unless it is topmost itself).
    WindowId AddWindow(std::string title, std::string className, Rect outer, Color fill = Rgb(192, 192, 192));
    // A new child goes in front of its siblings; `rect` is in screen coordinates.
    WindowId AddChild(WindowId parent, std::string className, Rect rect, SimContent* content = nullptr,
                      Color fill = Rgb(255, 255, 255));
    void RemoveWindow(WindowId window);
    // Moves a window and its children so its top-left corner is at `topLeft`.
    void MoveWindow(WindowId window, Point topLeft);
    // Sets a top-level window's outer rectangle directly, as the user dragging
    // it would; children keep their offsets from the top-left corner and
    // change size with the window.
    void SetWindowRect(WindowId window, Rect outer);
    void BringToFront(WindowId window);
    void SetTopmost(WindowId window, bool topmost);
    void SetMinimized(WindowId window, bool minimized);
    void SetVisible(WindowId window, bool visible);
    void SetRefusesResize(WindowId window, bool refuses);
    void SetFill(WindowId window, Color fill);
    void SetContent(WindowId child, SimContent* content);

    // Looking at the world. Null when there is no such top-level window.
    const SimWindow* Window(WindowId window) const;
    const std::vector<SimWindow>& Windows() const { return windows_; }  // z-order, front first

    // The user's side of input.
    void SetCtrlDown(bool down) { ctrlDown_ = down; }
    // The user moves the mouse: not a SetCursorPos of the program's.
    void MoveCursorAsUser(Point p) { cursor_ = p; }
    void SetTimeOfDaySeed(std::uint64_t seed) { seed_ = seed; }

    // What the program did.
    const std::vector<Point>& CursorHistory() const { return cursorHistory_; }  // every SetCursorPos
    const std::vector<SimClick>& Clicks() const { return clicks_; }
    const std::vector<Tick>& Beeps() const { return beeps_; }
    int FindWindowCalls() const { return findWindowCalls_; }
    int CaptureCount() const { return captures_; }

    // Desktop
    Tick TickCount() override { return clock_.NowMs(); }
    std::uint64_t TimeOfDaySeed() override { return seed_; }
    WindowId FindWindowByTitle(std::string_view title) override;
    WindowId FindChildByClass(WindowId parent, std::string_view className) override;
    bool IsMinimized(WindowId window) override;
    Rect WindowRect(WindowId window) override;
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;
    WindowId WindowAtPoint(Point p) override;
    Point CursorPos() override { return cursor_; }
    void SetCursorPos(Point p) override;
    void LeftClick() override;
    bool CtrlDown() override { return ctrlDown_; }
    Image CaptureScreen() override;
    Size ScreenSize() override { return screenSize_; }
    void Beep() override { beeps_.push_back(clock_.NowMs()); }

private:
    SimWindow* Find(WindowId window);
    const SimChild* FindChild(WindowId child) const;
    SimChild* FindChild(WindowId child);
    // Takes the window out of the list and puts it back at the front of its band.
    void Restack(WindowId window);
    void Insert(SimWindow window);
    void Fill(Rect rect, Color color);

    const SimClock& clock_;
    Size screenSize_;
    std::vector<SimWindow> windows_;  // front first; the topmost band leads
    WindowId nextId_ = 0x1000;
    Point cursor_;
    bool ctrlDown_ = false;
    std::uint64_t seed_ = 20220604;
    Bitmap screen_;  // the one capture buffer, reused by every capture
    std::vector<Point> cursorHistory_;
    std::vector<SimClick> clicks_;
    std::vector<Tick> beeps_;
    int findWindowCalls_ = 0;
    int captures_ = 0;
};

}  // namespace quill::sim
