#include "win32/win32_desktop.h"

#include <dwmapi.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

#include "win32/absolute_input.h"
#include "win32/unicode.h"
#include "win32/window_dpi.h"

namespace quill::win32 {
namespace {

HWND Hwnd(WindowId id) { return reinterpret_cast<HWND>(id); }
WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

static_assert(kMouseMove == MOUSEEVENTF_MOVE && kMouseLeftDown == MOUSEEVENTF_LEFTDOWN &&
              kMouseLeftUp == MOUSEEVENTF_LEFTUP && kMouseVirtualDesk == MOUSEEVENTF_VIRTUALDESK &&
              kMouseAbsolute == MOUSEEVENTF_ABSOLUTE);

INPUT MouseInput(const MouseStep& step, Rect screen) {
    const MouseInputFields fields = MouseInputOf(step, screen);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = fields.normalised.x;
    input.mi.dy = fields.normalised.y;
    input.mi.dwFlags = fields.flags;
    return input;
}

// A window's title in UTF-8; empty when it has none or is gone.
std::string TitleOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, title.data(), length + 1);
    title.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Narrow(title);
}

struct BrowserSearch {
    std::span<const std::string_view> titleStarts;
    std::wstring childClass;
    HWND found = nullptr;
    HWND minimized = nullptr;  // the frontmost minimized one, if none is open
};

BOOL CALLBACK TestBrowser(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<BrowserSearch*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    const std::string title = TitleOf(window);
    const bool titled = std::any_of(search.titleStarts.begin(), search.titleStarts.end(),
                                    [&title](std::string_view start) { return title.starts_with(start); });
    if (!titled || FindWindowExW(window, nullptr, search.childClass.c_str(), nullptr) == nullptr) return TRUE;
    if (IsIconic(window)) {
        if (search.minimized == nullptr) search.minimized = window;
        return TRUE;
    }
    search.found = window;
    return FALSE;  // the frontmost open one is the game
}

// Whether a window is really on the screen: shown, not minimised, and not
// cloaked (on another virtual desktop, or a suspended app's window, which
// Windows keeps "visible" but does not draw). A layered window that clicks
// pass through (a graphics driver's overlay across the whole screen) is
// passed over as WindowFromPoint passes over it: it takes no click and,
// drawn all but transparent, hides nothing.
bool OnScreenWindow(HWND window) {
    if (!IsWindowVisible(window) || IsIconic(window)) return false;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if ((style & WS_EX_LAYERED) != 0 && (style & WS_EX_TRANSPARENT) != 0) return false;
    DWORD cloaked = 0;
    return !(SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) && cloaked != 0);
}

// Windows in front of one window that are looked at, at most: the z-order
// can change during the walk, and a walk must end.
constexpr int kMostWindowsInFront = 10'000;

}  // namespace

Tick Win32Desktop::TickCount() { return static_cast<Tick>(GetTickCount64()); }

std::uint64_t Win32Desktop::TimeOfDaySeed() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

LocalTime Win32Desktop::LocalTimeNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

WindowId Win32Desktop::FindWindowByTitle(std::string_view title) {
    const std::string text(title);  // the API wants the terminating zero
    return Id(FindWindowA(nullptr, text.c_str()));
}

WindowId Win32Desktop::FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                               std::string_view childClass) {
    // EnumWindows walks the top-level windows from the front of the z-order.
    BrowserSearch search{titleStarts, Widen(childClass)};
    EnumWindows(TestBrowser, reinterpret_cast<LPARAM>(&search));
    return Id(search.found != nullptr ? search.found : search.minimized);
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

void Win32Desktop::MoveWindow(WindowId window, Point topLeft) {
    SetWindowPos(Hwnd(window), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Desktop::MonitorArea(WindowId window) {
    if (!IsWindow(Hwnd(window))) return Rect{};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(Hwnd(window), MONITOR_DEFAULTTONEAREST), &info)) return Rect{};
    return Rect{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

WindowId Win32Desktop::WindowAtPoint(Point p) { return Id(WindowFromPoint(POINT{p.x, p.y})); }

bool Win32Desktop::AreaCovered(WindowId window, Rect area) {
    const RECT wanted{area.left, area.top, area.right, area.bottom};
    // GW_HWNDPREV walks the top-level windows towards the front of the z-order.
    HWND front = GetWindow(GetAncestor(Hwnd(window), GA_ROOT), GW_HWNDPREV);
    for (int walked = 0; front != nullptr; ++walked, front = GetWindow(front, GW_HWNDPREV)) {
        // So many windows in front that the walk may be going round: take the game as covered.
        if (walked == kMostWindowsInFront) return true;
        RECT r{};
        RECT common{};
        // An empty rectangle meets nothing, so a window of no size never covers.
        if (OnScreenWindow(front) && GetWindowRect(front, &r) && IntersectRect(&common, &r, &wanted)) return true;
    }
    return false;
}

bool Win32Desktop::OnScreen(Rect area) {
    // The monitors do not overlap: the area is on the screen when the parts
    // of it that they show add up to all of it.
    struct Seen {
        RECT area;
        long long pixels = 0;
    } seen{RECT{area.left, area.top, area.right, area.bottom}};
    const auto add = [](HMONITOR, HDC, LPRECT monitor, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Seen*>(data);
        RECT common{};
        if (IntersectRect(&common, monitor, &s->area)) {
            s->pixels += static_cast<long long>(common.right - common.left) * (common.bottom - common.top);
        }
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, &seen.area, add, reinterpret_cast<LPARAM>(&seen));
    return seen.pixels == static_cast<long long>(area.Width()) * area.Height();
}

// A browser of Chrome's family follows the DPI of the monitor it is on, and
// so its window's DPI is that monitor's.
double Win32Desktop::DisplayScale(WindowId window) { return DisplayScaleOf(Hwnd(window)); }

MonitorColours Win32Desktop::MonitorColoursOf(WindowId window) { return colourReader_.Read(Hwnd(window)); }

Point Win32Desktop::CursorPos() { return clicks_.CursorPos(); }

void Win32Desktop::Click(Point target) { clicks_.Click(target); }

Point Win32Desktop::MoveCursor(Point p) { return clicks_.MoveCursor(p); }

Point Win32Desktop::Input::ReadCursor() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

void Win32Desktop::Input::SendClick(Point target, Point home) {
    const Rect screen = VirtualScreen();
    const auto events = ClickEvents(target, home);
    std::array<INPUT, events.size()> batch{};
    std::transform(events.begin(), events.end(), batch.begin(),
                   [&screen](const MouseStep& step) { return MouseInput(step, screen); });
    SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}

void Win32Desktop::Input::SendMove(Point p) {
    INPUT move = MouseInput(MouseStep{MouseStep::Kind::Move, p}, VirtualScreen());
    SendInput(1, &move, sizeof(INPUT));
}

void Win32Desktop::Input::Settle(int ms) { Sleep(static_cast<DWORD>(ms)); }

Point Win32Desktop::Input::Clamp(Point p) {
    const Rect screen = VirtualScreen();
    return Point{std::clamp(p.x, screen.left, screen.right - 1), std::clamp(p.y, screen.top, screen.bottom - 1)};
}

bool Win32Desktop::CtrlDown() {
    // The user presses Ctrl while the browser has the keyboard. GetKeyState
    // only follows the key messages of this program's own queue, so it would
    // miss that press; the asynchronous state is the key as it is now.
    return GetAsyncKeyState(VK_CONTROL) < 0;
}

Image Win32Desktop::CaptureGame(Rect area) { return capture_.Capture(area); }

void Win32Desktop::ReadPixels(std::span<const Point> points, std::span<Color> colors) { pixels_.Read(points, colors); }

Bitmap Win32Desktop::CaptureWholeScreen() { return win32::CaptureWholeScreen(); }

Size Win32Desktop::ScreenSize() { return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void Win32Desktop::Beep() { MessageBeep(MB_OK); }

}  // namespace quill::win32
