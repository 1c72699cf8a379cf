/*
 * Runs a browser-like frame window with a child drawing area and connects both to the game model.
 * Both window procedures find the StandinWindow through the pointer stored in GWLP_USERDATA at
 * WM_NCCREATE. Every 50 ms the child's clock timer advances the model by the real time that has
 * passed. The same tick applies a scheduled zoom, rechecks the monitor's colour profile, and
 * repaints only when one of these changed what is shown. Painting renders the model at page size,
 * scales it to the child's pixels, converts its colours for the monitor and copies it to the
 * screen. A click first brings the model up to date, then maps the device point to a page point
 * and logs the model's answer.
 */
#include "standin_window.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "standin/game_facts.h"
#include "standin/renderer.h"
#include "win32/display_profile.h"
#include "win32/unicode.h"
#include "win32/window_dpi.h"

namespace quill::standin_win32 {
namespace {

// Unicode windows, so that the title keeps any character a browser puts in
// it (Edge's name holds a zero-width space).
constexpr wchar_t kFrameClass[] = L"QuillStandinBrowser";
// The class of the browser's drawing area, which the program looks for.
const std::wstring kDrawingAreaClassW = win32::Widen(standin::kDrawingAreaClass);
// The drawing area starts at a size the game is not laid out for, as a
// browser window freshly opened would; the program has to fix it.
constexpr int kFirstChildWidth = 900;
constexpr int kFirstChildHeight = 640;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 50;
// How often the monitor's profile is read again while nothing else says it
// changed: reading it costs a device context and a file.
constexpr ULONGLONG kColoursEveryMs = 1000;

// The this pointer passed to CreateWindowExW arrives as lpCreateParams and is stored here; any
// message before WM_NCCREATE finds zero user data and gets default handling.
StandinWindow* Attached(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<StandinWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<StandinWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

StandinWindow::StandinWindow(HINSTANCE instance, standin::GameModel& model, ClickLogFile& log, PageScaling scaling)
    : instance_(instance), model_(model), log_(log), scaling_(scaling) {}

bool StandinWindow::RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = FrameProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    frame.lpszClassName = kFrameClass;
    // The child class copies the frame class and changes only its procedure, brush and name.
    WNDCLASSEXW child = frame;
    child.lpfnWndProc = ChildProc;
    child.hbrBackground = nullptr;  // the child paints every pixel itself
    child.lpszClassName = kDrawingAreaClassW.c_str();
    return RegisterClassExW(&frame) != 0 && RegisterClassExW(&child) != 0;
}

bool StandinWindow::Create(const std::string& title, int left, int top, int showCommand) {
    if (!RegisterClasses(instance_)) return false;
    // The frame is sized so that its client area, and so the first drawing area, is 900 by 640;
    // AdjustWindowRectEx adds the caption and borders, with no menu.
    RECT outer{0, 0, kFirstChildWidth, kFirstChildHeight};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    frame_ =
        CreateWindowExW(0, kFrameClass, win32::Widen(title).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, left, top,
                        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance_, this);
    if (frame_ == nullptr) return false;
    RECT client{};
    GetClientRect(frame_, &client);
    child_ = CreateWindowExW(0, kDrawingAreaClassW.c_str(), L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                             client.bottom, frame_, nullptr, instance_, this);
    if (child_ == nullptr) {
        DestroyWindow(frame_);
        return false;
    }
    // Both clocks start before the timer, so the first Advance measures from creation and the
    // zoom's SECONDS count from here.
    lastTick_ = GetTickCount64();
    startTick_ = lastTick_;
    SetTimer(child_, kClockTimer, kClockMs, nullptr);
    ShowWindow(frame_, showCommand);
    UpdateWindow(frame_);
    return true;
}

LRESULT CALLBACK StandinWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandinWindow* self = Attached(window, message, lParam);
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnFrameMessage(window, message, wParam, lParam);
}

LRESULT CALLBACK StandinWindow::ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandinWindow* self = Attached(window, message, lParam);
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnChildMessage(window, message, wParam, lParam);
}

LRESULT StandinWindow::OnFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The drawing area always fills the window, as a browser's does.
            if (child_ != nullptr) MoveWindow(child_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_MOVE:
        case WM_DISPLAYCHANGE:
            // Maybe on another monitor now, or the monitor's settings changed.
            coloursReadAt_ = 0;
            if (child_ != nullptr) InvalidateRect(child_, nullptr, FALSE);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT StandinWindow::OnChildMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Child_Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel; erasing first would only flicker
        case WM_LBUTTONDOWN:
            Child_LButtonDown(window, lParam);
            return 0;
        case WM_TIMER:
            if (wParam == kClockTimer) Child_Timer(window);
            return 0;
        case WM_DESTROY:
            KillTimer(window, kClockTimer);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Advances the model by the milliseconds since the last catch-up; GetTickCount64 does not run
// backwards, so the difference is never negative.
void StandinWindow::CatchUp() {
    const ULONGLONG now = GetTickCount64();
    model_.Advance(static_cast<std::int64_t>(now - lastTick_));
    lastTick_ = now;
}

double StandinWindow::Scale(HWND window) const {
    return std::clamp(scaling_.scale.value_or(win32::DisplayScaleOf(window)) * zoom_, standin::kLeastScale,
                      standin::kMostScale);
}

// Reads the profile at most once every 1000 ms unless coloursReadAt_ was reset. For example, a
// read at 5000 ms skips a call at 5600 ms. True only when the bytes differ from the ones last
// seen, which rebuilds the colour conversion.
bool StandinWindow::FollowMonitorColours(HWND window) {
    const ULONGLONG now = GetTickCount64();
    if (coloursReadAt_ != 0 && now - coloursReadAt_ < kColoursEveryMs) return false;
    coloursReadAt_ = now;
    MonitorColours monitor{win32::DisplayProfileBytes(window), false};
    if (monitor == monitor_) return false;
    colours_ = standin::BrowserColours(monitor);
    monitor_ = std::move(monitor);
    return true;
}

void StandinWindow::Child_Paint(HWND window) {
    // Checked before rendering, so the conversion below uses the current profile.
    FollowMonitorColours(window);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    const std::int32_t width = client.right;
    const std::int32_t height = client.bottom;
    // With no device context or an empty client area nothing is drawn, but EndPaint still runs so
    // the area is validated.
    if (dc != nullptr && width > 0 && height > 0) {
        const double scale = Scale(window);
        const Size page = standin::PageSizeOf(Size{width, height}, scale);
        // The page bitmap is made again only when the page size changes.
        if (page_.width != page.width || page_.height != page.height) page_ = Bitmap(page.width, page.height);
        standin::PaintRenderChild(model_, page_, Rect{0, 0, page.width, page.height});
        Bitmap picture = standin::ScalePicture(page_, scale, scaling_.smoothing, Size{width, height});
        colours_.Convert(picture);
        // Top-down 32-bit rows: the picture's 0x00RRGGBB pixels are what a DIB holds.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the DIB top-down, matching the picture's row order.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), picture.pixels.data(), &info, DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
}

void StandinWindow::Child_LButtonDown(HWND window, LPARAM lParam) {
    // Brings the model up to now first, since the last tick may be up to 50 ms old.
    CatchUp();
    const Point device{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    log_.Write(model_.Click(standin::PagePointOf(device, Scale(window))));
    InvalidateRect(window, nullptr, FALSE);
}

void StandinWindow::Child_Timer(HWND window) {
    // Taken before CatchUp, so a screen change during the advance is detected and causes a
    // repaint.
    const std::string shown = model_.ScreenName();
    CatchUp();
    bool zoomed = false;
    // The zoom switches once, after the given seconds since creation; once zoom_ equals the
    // target, later ticks skip this block.
    if (const auto& at = scaling_.zoomAt;
        at && zoom_ != at->zoom && lastTick_ - startTick_ >= static_cast<ULONGLONG>(at->seconds) * 1000) {
        zoom_ = at->zoom;
        zoomed = true;
    }
    const bool recoloured = FollowMonitorColours(window);
    if (zoomed || recoloured || model_.ScreenName() != shown) InvalidateRect(window, nullptr, FALSE);
}

}  // namespace quill::standin_win32
