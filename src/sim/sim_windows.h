// The simulated desktop's windows and what the screen shows of them:
// top-level windows in z-order (a topmost band in front) with their children,
// titles, classes, rectangles and minimized state; the window under a point,
// where a click lands and which it activates; and a screen image composed
// from the windows on every capture, of which a step of play copies only the
// game's area, and a look at single pixels of it before a click. The composed screen catches up with a window hidden or
// shown at the next frame, as under a compositor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/types.h"
#include "sim/sim_clock.h"
#include "sim/sim_content.h"

namespace quill::sim {

inline constexpr Color kDesktopColor = Rgb(0, 128, 128);
// The composed screen catches up with the windows once a frame, 60 times a second.
inline constexpr std::int64_t kFrameMicros = 16'667;

struct SimChild {
    WindowId id = 0;
    std::string className;
    Rect rect;  // screen coordinates
    Color fill = Rgb(255, 255, 255);
    SimContent* content = nullptr;  // paints and takes clicks instead of the fill
};

// A monitor: the part of the screen it shows, and its display scale.
// A monitor: the part of the screen it shows, its display scale, and what
// it does to colours (its ICC profile, HDR).
struct SimMonitor {
    Rect area;
    double scale = 1.0;
    MonitorColours colours;
};

struct SimWindow {
    WindowId id = 0;
    std::string title;
    std::string className;
    Rect rect;  // outer rectangle, screen coordinates
    Color fill = Rgb(192, 192, 192);
    bool minimized = false;
    bool visible = true;
    // What the composed screen shows of the window until the next frame
    // after its last change of `visible`: a hidden window stays in sight
    // until then, as under a compositor.
    bool visibleOnScreen = true;
    std::int64_t composedAtMicros = 0;
    bool topmost = false;
    bool refusesResize = false;  // a window that ignores every new size
    int resizeRequests = 0;      // every ResizeWindow, refused or not
    Size lastResizeRequest;
    std::vector<SimChild> children;  // front first
};

class SimWindows {
public:
    SimWindows(const SimClock& clock, Size screen);

    // Building the world. A new window goes in front of every window that is
    // not topmost (and behind the topmost ones, unless it is topmost itself).
    WindowId AddWindow(std::string title, std::string className, Rect outer, Color fill = Rgb(192, 192, 192));
    // A new child goes in front of its siblings; `rect` is in screen coordinates.
    WindowId AddChild(WindowId parent, std::string className, Rect rect, SimContent* content = nullptr,
                      Color fill = Rgb(255, 255, 255));
    void RemoveWindow(WindowId window);
    void RemoveChild(WindowId child);
    void SetTitle(WindowId window, std::string title);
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
    // While set, every capture fails (an empty image, every read a failed read).
    void SetCaptureFails(bool fails) { captureFails_ = fails; }
    // The monitors, each a part of the screen; at first one showing all of
    // it at 100 %. Points of the screen on no monitor are off the screen.
    // Monitors do not overlap, and there is always at least one.
    void SetMonitors(std::vector<SimMonitor> monitors);
    // The user gives a monitor another profile, or turns its HDR on or off.
    void SetMonitorColours(std::size_t monitor, MonitorColours colours);
    const std::vector<SimMonitor>& Monitors() const { return monitors_; }
    bool CaptureFails() const { return captureFails_; }

    // Looking at the world. Null when there is no such top-level window.
    const SimWindow* Window(WindowId window) const;
    const std::vector<SimWindow>& Windows() const { return windows_; }  // z-order, front first
    Size ScreenSize() const { return screenSize_; }

    // What the Desktop port asks of the windows; desktop.h says what each answers.
    WindowId FindWindowByTitle(std::string_view title);
    WindowId FindBrowserByTitleStart(std::span<const std::string_view> titleStarts, std::string_view childClass);
    WindowId FindChildByClass(WindowId parent, std::string_view className) const;
    bool IsMinimized(WindowId window) const;
    Rect WindowRect(WindowId window) const;
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height);
    WindowId WindowAtPoint(Point p) const;
    bool AreaCovered(WindowId window, Rect area) const;
    bool OnScreen(Point p) const;
    // The scale of the monitor that shows most of the window (the nearest
    // when none does); 1.0 for a window that is gone.
    double DisplayScale(WindowId window) const;
    // The colours of the monitor that shows most of the window; sRGB's for
    // a window that is gone.
    MonitorColours MonitorColoursOf(WindowId window) const;
    // The monitor that shows most of the window (the nearest when none
    // does; the first for a window that is gone).
    const SimMonitor& MonitorOf(WindowId window) const;
    // Whether every point of `area` is on a monitor.
    bool AllOnScreen(Rect area) const;
    Image CaptureGame(Rect area);
    // Composes the screen as for a capture and reads the points from it,
    // leaving the game capture buffer as it is.
    void ReadPixels(std::span<const Point> points, std::span<Color> colors);
    // The whole screen as it is composed now; the desktop waits for
    // AllChangesShownMicros first, as after a compositor flush.
    Bitmap CaptureWholeScreen();
    // The frame from which the composed screen shows every change made so far.
    std::int64_t AllChangesShownMicros() const;

    // A left click handled at `p`: it activates the window it lands on and
    // goes to the content of the child under it. Answers the innermost window
    // under the point, 0 for the bare desktop.
    WindowId ClickAt(Point p);

    int FindWindowCalls() const { return findWindowCalls_; }
    int CaptureCount() const { return captures_; }
    // Pixels the last game capture copied.
    std::int64_t LastCapturePixels() const { return lastCapturePixels_; }
    // Looks at single pixels (ReadPixels), and how many pixels they read in all.
    int PixelLooks() const { return pixelLooks_; }
    std::int64_t PixelsLookedAt() const { return pixelsLookedAt_; }

private:
    SimWindow* Find(WindowId window);
    const SimChild* FindChild(WindowId child) const;
    SimChild* FindChild(WindowId child);
    // Takes the window out of the list and puts it back at the front of its band.
    void Restack(WindowId window);
    void Insert(SimWindow window);
    void Fill(Rect rect, Color color);
    // Paints every shown window, back to front, into the screen image.
    void Compose();
    // Whether the composed screen shows the window now.
    bool OnScreen(const SimWindow& w) const;

    const SimClock& clock_;
    Size screenSize_;
    std::vector<SimMonitor> monitors_;
    std::vector<SimWindow> windows_;  // front first; the topmost band leads
    WindowId nextId_ = 0x1000;
    bool captureFails_ = false;
    Bitmap screen_;  // what the monitor shows, composed again when it would change
    // What the screen shows, back to front: each shown window's rectangle
    // and fill, each followed by its children's. With the contents' word
    // that they paint as before, the same layers compose the same screen.
    struct Layer {
        Rect rect;
        Color fill = 0;
        const SimContent* content = nullptr;
        friend bool operator==(const Layer&, const Layer&) = default;
    };
    std::vector<Layer> layers_;          // as they are now, room kept
    std::vector<Layer> composedLayers_;  // as screen_ shows them
    bool composed_ = false;              // whether screen_ shows composedLayers_
    Bitmap game_;                        // the one game capture buffer, sized for the game's area
    std::int64_t lastCapturePixels_ = 0;
    int findWindowCalls_ = 0;
    int captures_ = 0;
    int pixelLooks_ = 0;
    std::int64_t pixelsLookedAt_ = 0;
};

}  // namespace quill::sim
