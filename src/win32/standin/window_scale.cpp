#include "window_scale.h"

namespace quill::standin_win32 {
namespace {

constexpr double kPlainDpi = 96.0;

// Through a pointer to a function of no arguments, the way GetProcAddress's answer is meant to be cast.
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

UINT DpiOfWindow(HWND window) {
    const HMODULE user = GetModuleHandleW(L"user32.dll");  // always loaded: nothing to free
    if (user == nullptr) return 0;
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    const auto get = Lookup<GetDpiForWindowFn>(user, "GetDpiForWindow");
    return get == nullptr ? 0 : get(window);
}

UINT DpiOfMonitor(HWND window) {
    const HMODULE shcore = LoadLibraryW(L"shcore.dll");
    if (shcore == nullptr) return 0;
    // The monitor's effective DPI (MDT_EFFECTIVE_DPI, 0), what a browser lays pages out by.
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    const auto get = Lookup<GetDpiForMonitorFn>(shcore, "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (get == nullptr || monitor == nullptr || FAILED(get(monitor, 0, &x, &y))) x = 0;
    FreeLibrary(shcore);
    return x;
}

UINT DpiOfScreen() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 0;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

}  // namespace

double WindowScale(HWND window) {
    UINT dpi = DpiOfWindow(window);
    if (dpi == 0) dpi = DpiOfMonitor(window);
    if (dpi == 0) dpi = DpiOfScreen();
    return dpi == 0 ? 1.0 : dpi / kPlainDpi;
}

}  // namespace quill::standin_win32
