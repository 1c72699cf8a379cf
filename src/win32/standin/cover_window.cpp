#include "cover_window.h"

#include <array>
#include <charconv>

namespace quill::standin_win32 {
namespace {

constexpr wchar_t kCoverClass[] = L"QuillStandinCover";
constexpr UINT_PTR kCloseTimer = 1;
constexpr int kBadArguments = 2;

// True only when every character is part of a number that fits an int; "12x" stops early, so at !=
// end, and an overflowing number sets error.
bool ReadWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end;
}

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Only one timer is ever set on this window, so any tick means the time is up; destroying
        // the window leads to WM_DESTROY below.
        case WM_TIMER:
            DestroyWindow(window);
            return 0;
        // A click on the cover leaves the activation where it was instead of taking it from the
        // game.
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

bool AsksForCover(std::span<const std::string> args) { return !args.empty() && args.front() == "--cover"; }

int RunCover(HINSTANCE instance, std::span<const std::string> args) {
    // --cover LEFT TOP WIDTH HEIGHT SECONDS
    std::array<int, 5> n{};
    // The flag plus five numbers, as in "--cover 10 20 300 80 5", makes six arguments.
    if (args.size() != n.size() + 1) return kBadArguments;
    for (std::size_t i = 0; i < n.size(); ++i) {
        if (!ReadWhole(args[i + 1], n[i])) return kBadArguments;
    }
    const auto [left, top, width, height, seconds] = n;
    // LEFT and TOP may be negative, for monitors left of or above the primary; only the size and
    // the time must be positive.
    if (width <= 0 || height <= 0 || seconds <= 0) return kBadArguments;

    WNDCLASSEXW cover{};
    cover.cbSize = sizeof cover;
    cover.lpfnWndProc = CoverProc;
    cover.hInstance = instance;
    cover.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour brush: nothing to delete.
    cover.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    cover.lpszClassName = kCoverClass;
    if (RegisterClassExW(&cover) == 0) return 1;
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, L"Notification",
                                  WS_POPUP | WS_BORDER, left, top, width, height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    // For example, SECONDS 5 gives a 5000 ms timer.
    SetTimer(window, kCloseTimer, static_cast<UINT>(seconds) * 1000, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The quit code posted by WM_DESTROY, which is 0.
    return static_cast<int>(message.wParam);
}

}  // namespace quill::standin_win32
