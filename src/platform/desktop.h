// What the program does to the desktop, said at the level of what the program
// means (click this point and hand the cursor back; park the cursor here), so
// that each backend owns the safety of the operation: the win32 backend does
// it on Windows, the sim backend plays it out in a simulated world.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace quill {

// A moment of the user's own clock, as the calendar and the wall clock say it.
struct LocalTime {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1 to 12
    std::int32_t day = 0;    // 1 to 31
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// What the monitor that shows a window does to the colours drawn there.
struct MonitorColours {
    // The monitor's ICC profile, its file's bytes as the system names it;
    // empty when the monitor has none, and its colours are sRGB's.
    std::vector<std::uint8_t> profile;
    // Windows HDR is on for the monitor: ordinary colours are drawn as sRGB
    // and then brightened, and a copy of the screen comes back washed out.
    bool hdr = false;
    friend bool operator==(const MonitorColours&, const MonitorColours&) = default;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Milliseconds since some fixed moment, never wrapping.
    virtual Tick TickCount() = 0;
    // A seed taken from the time of day, for the one random generator.
    virtual std::uint64_t TimeOfDaySeed() = 0;
    // The date and time on the user's clock, for the lines of the play log.
    virtual LocalTime LocalTimeNow() = 0;

    // The top-level window with exactly this title, or 0.
    virtual WindowId FindWindowByTitle(std::string_view title) = 0;
    // The frontmost shown top-level window whose title starts with one of
    // `titleStarts` and which has a direct child of the class `childClass`;
    // an open one before a minimized one; or 0. Titles are UTF-8.
    virtual WindowId FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                             std::string_view childClass) = 0;
    // The first direct child of `parent` with this window class, or 0.
    virtual WindowId FindChildByClass(WindowId parent, std::string_view className) = 0;
    virtual bool IsMinimized(WindowId window) = 0;
    // Screen rectangle of a window; an empty rectangle when the window is gone.
    virtual Rect WindowRect(WindowId window) = 0;
    // Gives the window a new outer size, keeping its position, taking it out
    // of the topmost band and showing it.
    virtual void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) = 0;
    // Moves a top-level window so its top-left corner is at `topLeft`,
    // keeping its size and its place in the z-order, without activating it.
    virtual void MoveWindow(WindowId window, Point topLeft) = 0;
    // The work area (the screen less the taskbar) of the monitor that shows
    // most of the window, or the nearest one; empty when the window is gone.
    virtual Rect MonitorArea(WindowId window) = 0;
    // The innermost window under a screen point, or 0. A point on no monitor
    // still belongs to the window whose rectangle holds it.
    virtual WindowId WindowAtPoint(Point p) = 0;
    // Whether any window in front of the top-level window `window` that is
    // really on the screen (shown, not minimised, not cloaked, of some size)
    // lies over any part of `area` (screen coordinates). Topmost windows,
    // the program's own among them, count like any other.
    virtual bool AreaCovered(WindowId window, Rect area) = 0;
    // Whether monitors show every point of the screen rectangle.
    virtual bool OnScreen(Rect area) = 0;
    // The display scale the window is drawn at: the DPI of the monitor that
    // shows it (or the window's own, where the system gives one) over 96.
    // 1.0 when the window is gone or nothing better is known.
    virtual double DisplayScale(WindowId window) = 0;
    // The colours of the monitor that shows most of the window (the nearest
    // one); sRGB's when the window is gone or nothing is known.
    virtual MonitorColours MonitorColoursOf(WindowId window) = 0;

    // Where the cursor is, once the program's own input has been handled.
    virtual Point CursorPos() = 0;
    // A left click at a screen point, after which the cursor is back where it
    // was. The move there, the press, the release and the move back reach the
    // desktop as one piece of input that nothing else can come between, and
    // the call returns once the cursor reads as being back (or as somewhere
    // the user has moved it since).
    virtual void Click(Point target) = 0;
    // Moves the cursor to a point (clamped to the screen, as Windows does) and
    // answers where it is once the move has been handled.
    virtual Point MoveCursor(Point p) = 0;
    virtual bool CtrlDown() = 0;

    // Copies what the screen shows inside `area` (screen coordinates) into
    // the backend's one game capture buffer, which is sized for the area and
    // kept from one capture to the next. The view stays valid until the next
    // capture. Points of the area that lie on no monitor, and every point of
    // a failed copy, read as failed reads.
    virtual Image CaptureGame(Rect area) = 0;
    // Copies what the screen shows at each of `points` (screen coordinates)
    // into the colour of the same index (`colors` holds as many), through a
    // small buffer of the backend's own, kept from one look to the next and
    // apart from the game capture buffer, whose view stays valid. A point on
    // no monitor, and every point of a failed copy, reads as a failed read.
    virtual void ReadPixels(std::span<const Point> points, std::span<Color> colors) = 0;
    // Copies the whole primary screen into pixels of the caller's own, for
    // the desktop picture, as it looks once every change already made to the
    // windows (a window just hidden) has reached the screen; the backend
    // keeps nothing of it. An empty bitmap when the copy fails.
    virtual Bitmap CaptureWholeScreen() = 0;
    // Size of the primary screen in pixels.
    virtual Size ScreenSize() = 0;
    virtual void Beep() = 0;
};

}  // namespace quill
