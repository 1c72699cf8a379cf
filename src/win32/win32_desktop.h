// The desktop as Windows shows it: windows found by title (the whole title,
// or its start for browsers of Chrome's family) and by class, the windows in
// front of the game's browser in z-order, the monitors, the cursor,
// synthetic clicks, the keyboard's Ctrl key, and copies of the screen: the
// game's drawing area for each step, single pixels before a click, the whole
// screen for the desktop picture.
//
// The cursor's three calls (CursorPos, Click, MoveCursor) are the click
// protocol (platform/click_protocol.h) over this desktop's input: a click is
// one SendInput batch, a press and a release that each carry an absolute move
// to the target, then an absolute move back, and a settle is a Sleep.
// SendInput is queued and SetCursorPos is not, so mixing the two lets a press
// land where the cursor was put back; and since a press carries its own
// position, no late echo handled between a batch's events can take it
// elsewhere. Under Wine the window under the target echoes the move there
// whenever its program next handles input; the protocol sends the cursor
// home from such echoes. On Windows it finds nothing to do.
//
// Where the simulated desktop differs: it delivers queued input on its own
// virtual clock, its settles pass virtual time (none at all while its input
// is handled at once), its echo of a move is a chance the test world sets,
// it has one monitor, and no window of it is cloaked or lets clicks pass.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/click_protocol.h"
#include "platform/desktop.h"
#include "win32/display_profile.h"
#include "win32/screen_capture.h"

namespace quill::win32 {

class Win32Desktop final : public Desktop {
public:
    Tick TickCount() override;
    std::uint64_t TimeOfDaySeed() override;
    LocalTime LocalTimeNow() override;

    WindowId FindWindowByTitle(std::string_view title) override;
    WindowId FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                     std::string_view childClass) override;
    WindowId FindChildByClass(WindowId parent, std::string_view className) override;
    bool IsMinimized(WindowId window) override;
    Rect WindowRect(WindowId window) override;
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;
    void MoveWindow(WindowId window, Point topLeft) override;
    Rect MonitorArea(WindowId window) override;
    WindowId WindowAtPoint(Point p) override;
    bool AreaCovered(WindowId window, Rect area) override;
    bool OnScreen(Rect area) override;
    double DisplayScale(WindowId window) override;
    MonitorColours MonitorColoursOf(WindowId window) override;

    Point CursorPos() override;
    void Click(Point target) override;
    Point MoveCursor(Point p) override;
    bool CtrlDown() override;

    Image CaptureGame(Rect area) override;
    void ReadPixels(std::span<const Point> points, std::span<Color> colors) override;
    Bitmap CaptureWholeScreen() override;
    Size ScreenSize() override;
    void Beep() override;

private:
    // The click protocol's input, as SendInput gives it.
    class Input final : public ClickInput {
    public:
        Point ReadCursor() override;
        void SendClick(Point target, Point home) override;
        void SendMove(Point p) override;
        void Settle(int ms) override;
        Point Clamp(Point p) override;
    };

    ScreenCapture capture_;
    PixelCapture pixels_;
    MonitorColourReader colourReader_;
    Input input_;
    ClickProtocol clicks_{input_};
};

}  // namespace quill::win32
