// The desktop as Windows shows it: windows found by title and class, the
// cursor, synthetic clicks, the keyboard's Ctrl key and screen captures.
//
// A click is one SendInput batch: an absolute move to the target, press,
// release, an absolute move back. SendInput is queued and SetCursorPos is
// not, so mixing the two lets a press land where the cursor was put back;
// events of one batch are never interleaved with other input. Once the batch
// has been handled the cursor is read again and sent home once more if it
// still reads as being on the target (under Wine a late echo of the first
// move does that; on Windows this finds nothing to do).
//
// Where the simulated desktop differs: it delivers queued input on its own
// virtual clock, and its echo of a move is a chance the test world sets.
#pragma once

#include "platform/desktop.h"
#include "win32/screen_capture.h"

namespace quill::win32 {

class Win32Desktop final : public Desktop {
public:
    Tick TickCount() override;
    std::uint64_t TimeOfDaySeed() override;

    WindowId FindWindowByTitle(std::string_view title) override;
    WindowId FindChildByClass(WindowId parent, std::string_view className) override;
    bool IsMinimized(WindowId window) override;
    Rect WindowRect(WindowId window) override;
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;
    WindowId WindowAtPoint(Point p) override;

    Point CursorPos() override;
    void Click(Point target) override;
    Point MoveCursor(Point p) override;
    bool CtrlDown() override;

    Image CaptureScreen() override;
    Size ScreenSize() override;
    void Beep() override;

private:
    ScreenCapture capture_;
};

}  // namespace quill::win32
