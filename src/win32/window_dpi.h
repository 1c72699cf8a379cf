// The DPI of the monitor a window is on, asked of Windows in the way each
// version has it. Inline and generic, so that every window program built
// here shares it without a library.
#pragma once

#include <windows.h>

#include "win32/handles.h"
#include "win32/proc_address.h"

namespace quill::win32 {

// The DPI at which one pixel is one unit of a 96-DPI layout (100 %).
inline constexpr UINT kBaseDpi = USER_DEFAULT_SCREEN_DPI;

namespace window_dpi {

// GetDpiForWindow is in user32.dll, which every window program has loaded,
// from Windows 10 version 1607 on; looked up once.
inline UINT FromWindow(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiOf = ProcAddress<GetDpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    return dpiOf != nullptr ? dpiOf(window) : 0;
}

// GetDpiForMonitor is in shcore.dll from Windows 8.1 on; the library is
// loaded for the question only. The monitor's effective DPI is the scale
// the user chose for it, and the one browsers lay pages out by.
inline UINT FromMonitor(HWND window) {
    const HMODULE shcore = LoadLibraryW(L"shcore.dll");
    if (shcore == nullptr) return 0;
    using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    const auto dpiOf = ProcAddress<GetDpiForMonitor>(shcore, "GetDpiForMonitor");
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    UINT x = 0;
    UINT y = 0;
    if (dpiOf == nullptr || monitor == nullptr || FAILED(dpiOf(monitor, kEffectiveDpi, &x, &y))) x = 0;
    FreeLibrary(shcore);
    return x;
}

// Earlier Windows have one DPI for all monitors: the screen's.
inline UINT FromScreen() {
    const WindowDc screen(nullptr);
    if (screen.get() == nullptr) return 0;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

}  // namespace window_dpi

// The DPI of the monitor the window is on: the window's own where Windows
// has it (10, version 1607 on), else that monitor's (8.1 on), else the
// screen's; kBaseDpi when none answers.
inline UINT DpiOfWindow(HWND window) {
    UINT dpi = window_dpi::FromWindow(window);
    if (dpi == 0) dpi = window_dpi::FromMonitor(window);
    if (dpi == 0) dpi = window_dpi::FromScreen();
    return dpi != 0 ? dpi : kBaseDpi;
}

// The window's display scale: its DPI over 96, 1.25 at 125 %.
inline double DisplayScaleOf(HWND window) { return static_cast<double>(DpiOfWindow(window)) / kBaseDpi; }

}  // namespace quill::win32
