// The main window's messages and the loops that pump them.
#include <algorithm>
#include <exception>

#include "win32/control_ids.h"
#include "win32/display_scale.h"
#include "win32/unicode.h"
#include "win32/win32_shell.h"

namespace quill::win32 {
namespace {

// Posted on the first activation, so that start-up runs once the window is
// on screen and has finished activating.
constexpr UINT kStartUpMessage = WM_APP + 1;

// A fault that escapes the program's own handling must not unwind through
// Windows' frames: it is reported, and the process ends.
[[noreturn]] void Fatal(const char* what) {
    const std::wstring text = L"Quill stopped because of an internal error:\r\n" + Widen(what);
    MessageBoxW(nullptr, text.c_str(), L"Quill", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

}  // namespace

LRESULT CALLBACK Win32Shell::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Win32Shell*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Shell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& e) {
        Fatal(e.what());
    } catch (...) {
        Fatal("unknown fault");
    }
}

LRESULT Win32Shell::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            OnActivate(wParam);
            break;
        case kStartUpMessage:
            if (events_ != nullptr) events_->OnActivated();
            return 0;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_HSCROLL:
            OnHScroll(wParam, lParam);
            return 0;
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<LRESULT>(labels_.OnCtlColor(reinterpret_cast<HDC>(wParam)));
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(window_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, labels_.Background());
            return 1;
        }
        case WM_SETFOCUS:
            if (slider_.Enabled()) SetFocus(slider_.Handle());
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(wParam, *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ENTERSIZEMOVE:
            dragged_ = true;
            break;
        case WM_EXITSIZEMOVE:
            dragged_ = false;
            break;
        case WM_DISPLAYCHANGE:
            KeepOnScreen();
            break;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETWORKAREA) KeepOnScreen();
            break;
        case WM_DESTROY:
            // Quit and closing the window end the program at once; nothing is saved.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: {
            const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            return result;
        }
        default:
            if (message == menuStateMessage_ && menuStateMessage_ != 0) return OnMenuState(wParam);
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Win32Shell::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE || activated_) return;
    activated_ = true;
    PostMessageW(window_, kStartUpMessage, 0, 0);
}

void Win32Shell::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) return;  // from a control, not from the menu
    const std::optional<Menu> item = MenuBar::FromCommand(LOWORD(wParam));
    // Windows sends a menu command only for an item the user could reach at
    // the click, but one already queued arrives even when the item has been
    // greyed or hidden since; the program judges each command as it handles
    // it, so it is passed on as it comes.
    if (!item) return;
    if (*item == Menu::Quit) {
        DestroyWindow(window_);
        return;
    }
    if (events_ != nullptr) events_->OnMenuChosen(*item);
}

void Win32Shell::OnTimer(WPARAM id) {
    for (int i = 0; i < kTimerCount; ++i) {
        const Timer timer = static_cast<Timer>(i);
        if (id != TimerId(timer)) continue;
        // A WM_TIMER already queued when the timer was turned off is dropped.
        if (TimerEnabled(timer) && events_ != nullptr) events_->OnTimer(timer);
        return;
    }
}

void Win32Shell::OnHScroll(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != slider_.Handle()) return;
    SliderMoved(slider_.OnScroll(LOWORD(wParam), HIWORD(wParam)));
}

void Win32Shell::OnDpiChanged(WPARAM wParam, const RECT& suggested) {
    // The window went to a monitor of another scale (or the user changed
    // its scale): fonts and places for the new DPI, the place Windows
    // suggests, and the inner area refitted to it, since the menu bar's
    // height does not follow the DPI in proportion.
    const UINT dpi = LOWORD(wParam);
    dpi_ = dpi != 0 ? dpi : DpiOfWindow(window_);
    labels_.SetDpi(dpi_);
    PlaceSlider();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
}

LRESULT Win32Shell::OnMenuState(WPARAM index) const {
    if (index >= static_cast<WPARAM>(kMenuCount)) return 0;
    const Menu item = static_cast<Menu>(index);
    return kMenuStateKnown | (menus_.Enabled(item) ? kMenuStateEnabled : 0) |
           (menus_.Visible(item) ? kMenuStateVisible : 0);
}

void Win32Shell::ProcessEvents() {
    // The word search passes here at every step of its walks, thousands of
    // times a second. Looking at the queue is a request to the window
    // server (under Wine 44 us of processor time, most of what a search
    // costs there), so a pass looks at most once a millisecond; a pass
    // right after a wait always looks. Nothing the user does is answered
    // later than a millisecond for it.
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return;
    nextLook_ = now + std::chrono::milliseconds(1);
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The window is gone while a step of play waits: the step must
            // not go on clicking, so the process ends here, as Quit promises.
            ExitProcess(static_cast<UINT>(msg.wParam));
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Win32Shell::WaitForEvents(Tick deadline) {
    const Tick remaining = deadline - static_cast<Tick>(GetTickCount64());
    if (remaining <= 0) return;
    const DWORD timeout = static_cast<DWORD>(std::min<Tick>(remaining, INFINITE - 1));
    // Sleeps until a message arrives (input, a timer, a posted command) or
    // the deadline passes; MWMO_INPUTAVAILABLE also wakes for messages that
    // were already in the queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    nextLook_ = {};
}

int Win32Shell::Run() {
    MSG msg{};
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got == -1) return 1;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace quill::win32
