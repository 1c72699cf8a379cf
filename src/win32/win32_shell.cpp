#include "win32/win32_shell.h"

#include <algorithm>

#include "win32/control_ids.h"
#include "win32/display_scale.h"
#include "win32/unicode.h"

namespace quill::win32 {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void RegisterWindowClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hbrBackground = nullptr;  // painted in the colour scheme's brush
    wc.lpszClassName = kMainWindowClass;
    RegisterClassExW(&wc);
}

}  // namespace

Win32Shell::Win32Shell(HINSTANCE instance) : instance_(instance) {
    menuStateMessage_ = RegisterWindowMessageW(kMenuStateMessage);
    RegisterWindowClass(instance, &Win32Shell::WindowProc);
    // A first guess at the outer size; FitClientArea measures and corrects it.
    RECT outer{0, 0, Layout::kWidth, Layout::kBandHeight};
    AdjustWindowRectEx(&outer, kWindowStyle, TRUE, 0);
    window_ = CreateWindowExW(0, kMainWindowClass, L"Quill", kWindowStyle, 0, 0, outer.right - outer.left,
                              outer.bottom - outer.top, nullptr, menus_.Bar(), instance, this);
    if (window_ == nullptr) return;
    dpi_ = DpiOfWindow(window_);
    menus_.Attach(window_);
    CreateControls();
    FitClientArea();
    // Top-right corner of the work area of the monitor the window was made
    // on, the primary one.
    RECT placed{};
    GetWindowRect(window_, &placed);
    const RECT area = WorkAreaAt(placed);
    PlaceInside(
        RECT{area.right - (placed.right - placed.left), area.top, area.right, area.top + (placed.bottom - placed.top)});
}

Win32Shell::~Win32Shell() {
    if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
}

void Win32Shell::CreateControls() {
    labels_.Create(window_, instance_, dpi_);
    slider_.Create(window_, instance_, kIdSlider);
    PlaceSlider();
    // Hidden copies of the menu captions, for readers outside the process.
    for (const MenuRow& row : kMenuTree) {
        mirrors_.at(static_cast<std::size_t>(MenuIndex(row.item))) = CreateWindowExW(
            0, L"STATIC", Widen(menus_.Caption(row.item)).c_str(), WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(MenuMirrorId(row.item))), instance_, nullptr);
    }
}

void Win32Shell::PlaceSlider() {
    MoveWindow(slider_.Handle(), ToPixels(Layout::kMargin, dpi_), ToPixels(Layout::kSliderTop, dpi_),
               ToPixels(Layout::kTextWidth, dpi_), ToPixels(Layout::kSliderHeight, dpi_), TRUE);
}

void Win32Shell::FitClientArea() {
    if (window_ == nullptr || IsIconic(window_)) return;
    const int width = ToPixels(Layout::kWidth, dpi_);
    const int height = ToPixels(clientHeight_, dpi_);
    RECT start{};
    GetWindowRect(window_, &start);
    // The menu bar may wrap to a second line when its items change, so the
    // frame is measured rather than computed; a second pass settles a wrap
    // that the first resize caused.
    for (int pass = 0; pass < 3; ++pass) {
        RECT client{};
        RECT outer{};
        GetClientRect(window_, &client);
        GetWindowRect(window_, &outer);
        const int dw = width - client.right;
        const int dh = height - client.bottom;
        if (dw == 0 && dh == 0) break;
        const int outerWidth = outer.right - outer.left + dw;
        const int outerHeight = outer.bottom - outer.top + dh;
        SetWindowPos(window_, nullptr, start.right - outerWidth, start.top, outerWidth, outerHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        RECT after{};
        GetWindowRect(window_, &after);
        // Windows keeps a window at least as wide as its caption's buttons
        // need, and that least width grows with the DPI: a size it refused
        // stays refused, however often it is asked for.
        if (after.right - after.left == outer.right - outer.left &&
            after.bottom - after.top == outer.bottom - outer.top)
            break;
    }
    // The size Windows gave, which may be more than asked for, placed by its
    // right edge: placing by the size asked for would push a wider window
    // past the screen's right edge.
    RECT now{};
    GetWindowRect(window_, &now);
    const RECT wanted{start.right - (now.right - now.left), start.top, start.right, start.top + (now.bottom - now.top)};
    if (dragged_) {
        SetWindowPos(window_, nullptr, wanted.left, wanted.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        PlaceInside(wanted);
    }
}

void Win32Shell::PlaceInside(const RECT& wanted) {
    const RECT inside = InsideArea(wanted, WorkAreaAt(wanted));
    RECT now{};
    GetWindowRect(window_, &now);
    if (now.left == inside.left && now.top == inside.top) return;
    SetWindowPos(window_, nullptr, inside.left, inside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Shell::KeepOnScreen() {
    if (window_ == nullptr || IsIconic(window_)) return;
    RECT now{};
    GetWindowRect(window_, &now);
    PlaceInside(now);
}

void Win32Shell::ShowFirst(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

// --- labels and colours

void Win32Shell::SetLabelText(Label label, std::string_view text) { labels_.SetText(label, text); }
std::string Win32Shell::LabelText(Label label) { return labels_.Text(label); }
void Win32Shell::SetLabelBold(Label label, bool bold) { labels_.SetBold(label, bold); }
void Win32Shell::SetColors(Color background, Color text) { labels_.SetColors(background, text); }
std::int32_t Win32Shell::SetTalkText(std::string_view text) { return labels_.SetTalkText(text); }

// --- menus

void Win32Shell::MenuChanged(Menu item) {
    if (MenuBar::OnBar(item)) FitClientArea();
}

void Win32Shell::SetMenuCaption(Menu item, std::string_view caption) {
    menus_.SetCaption(item, caption);
    SetWindowTextW(mirrors_.at(static_cast<std::size_t>(MenuIndex(item))), Widen(caption).c_str());
    MenuChanged(item);
}

std::string Win32Shell::MenuCaption(Menu item) { return menus_.Caption(item); }

void Win32Shell::SetMenuEnabled(Menu item, bool enabled) {
    menus_.SetEnabled(item, enabled);
    MenuChanged(item);
}

void Win32Shell::SetMenuVisible(Menu item, bool visible) {
    menus_.SetVisible(item, visible);
    MenuChanged(item);
}

// --- the slider

void Win32Shell::SliderMoved(bool changed) {
    if (changed && events_ != nullptr) events_->OnSliderChanged();
}

void Win32Shell::SetSliderMin(std::int32_t min) { SliderMoved(slider_.SetMin(min)); }
void Win32Shell::SetSliderMax(std::int32_t max) { SliderMoved(slider_.SetMax(max)); }
void Win32Shell::SetSliderValue(std::int32_t value) { SliderMoved(slider_.SetValue(value)); }
std::int32_t Win32Shell::SliderValue() { return slider_.Value(); }

void Win32Shell::SetSliderEnabled(bool enabled) {
    slider_.SetEnabled(enabled);
    // The keyboard goes to the slider while an option is open, so the arrow
    // keys move it at once.
    if (enabled && GetActiveWindow() == window_) SetFocus(slider_.Handle());
    if (!enabled && GetFocus() == slider_.Handle()) SetFocus(window_);
}

// --- the window

std::int32_t Win32Shell::ClientHeight() { return clientHeight_; }

void Win32Shell::SetClientHeight(std::int32_t height) {
    clientHeight_ = std::max<std::int32_t>(height, 1);
    FitClientArea();
}

void Win32Shell::MakeTopmost() { SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }
void Win32Shell::Hide() { ShowWindow(window_, SW_HIDE); }
void Win32Shell::Show() { ShowWindow(window_, SW_SHOW); }

void Win32Shell::ShowMessage(std::string_view title, std::string_view text, MessageIcon icon) {
    const UINT style = MB_OK | (icon == MessageIcon::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
    MessageBoxW(window_, Widen(text).c_str(), Widen(title).c_str(), style);
}

// --- timers

void Win32Shell::SetTimerEnabled(Timer timer, bool enabled) {
    // Enabling an enabled timer starts its interval afresh, as SetTimer does.
    timers_.at(static_cast<std::size_t>(timer)) = enabled;
    if (enabled) {
        SetTimer(window_, TimerId(timer), static_cast<UINT>(TimerInterval(timer)), nullptr);
    } else {
        KillTimer(window_, TimerId(timer));
    }
}

bool Win32Shell::TimerEnabled(Timer timer) { return timers_.at(static_cast<std::size_t>(timer)); }

}  // namespace quill::win32
