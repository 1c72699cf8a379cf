#include "win32/win32_desktop.h"

#include <windows.h>

#include <string>

namespace quill::win32 {
namespace {

HWND Hwnd(WindowId id) { return reinterpret_cast<HWND>(id); }
WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

}  // namespace

Tick Win32Desktop::TickCount() { return static_cast<Tick>(GetTickCount64()); }

std::uint64_t Win32Desktop::TimeOfDaySeed() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

WindowId Win32Desktop::FindWindowByTitle(std::string_view title) {
    const std::string text(title);  // the API wants the terminating zero
    return Id(FindWindowA(nullptr, text.c_str()));
}

WindowId Win32Desktop::FindChildByClass(WindowId parent, std::string_view className) {
    const std::string name(className);
    return Id(FindWindowExA(Hwnd(parent), nullptr, name.c_str(), nullptr));
}

bool Win32Desktop::IsMinimized(WindowId window) { return IsIconic(Hwnd(window)) != FALSE; }

Rect Win32Desktop::WindowRect(WindowId window) {
    RECT r{};
    if (!GetWindowRect(Hwnd(window), &r)) return Rect{};
    return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32Desktop::ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    SetWindowPos(Hwnd(window), HWND_NOTOPMOST, 0, 0, width, height, SWP_NOMOVE | SWP_SHOWWINDOW);
}

WindowId Win32Desktop::WindowAtPoint(Point p) { return Id(WindowFromPoint(POINT{p.x, p.y})); }

Point Win32Desktop::CursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

void Win32Desktop::SetCursorPos(Point p) { ::SetCursorPos(p.x, p.y); }

void Win32Desktop::LeftClick() {
    // Press and release in one call, so no other input can slip in between.
    INPUT inputs[2]{};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

bool Win32Desktop::CtrlDown() {
    // The user presses Ctrl while the browser has the keyboard. GetKeyState
    // only follows the key messages of this program's own queue, so it would
    // miss that press; the asynchronous state is the key as it is now.
    return GetAsyncKeyState(VK_CONTROL) < 0;
}

Image Win32Desktop::CaptureScreen() { return capture_.Capture(); }

Size Win32Desktop::ScreenSize() { return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void Win32Desktop::Beep() { MessageBeep(MB_OK); }

}  // namespace quill::win32
