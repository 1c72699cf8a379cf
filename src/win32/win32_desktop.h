// The desktop as Windows shows it: windows found by title and class, the
// cursor, synthetic clicks, the keyboard's Ctrl key and screen captures.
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
    void SetCursorPos(Point p) override;
    void LeftClick() override;
    bool CtrlDown() override;

    Image CaptureScreen() override;
    Size ScreenSize() override;
    void Beep() override;

private:
    ScreenCapture capture_;
};

}  // namespace quill::win32
