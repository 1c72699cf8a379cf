#include "win32/display_scale.h"

#include <algorithm>

#include "win32/handles.h"

namespace quill::win32 {
namespace {

// GetProcAddress answers a pointer to a function of no arguments, the way
// its answer is meant to be cast to the function's own type.
template <typename Function>
Function LookUp(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// GetDpiForWindow is in user32.dll, which every window program has loaded,
// from Windows 10 version 1607 on.
UINT DpiFromWindow(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiOf = LookUp<GetDpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    return dpiOf != nullptr ? dpiOf(window) : 0;
}

// GetDpiForMonitor is in shcore.dll from Windows 8.1 on; the library is
// loaded for the question only, so the program still starts without it.
UINT DpiFromMonitor(HWND window) {
    const HMODULE shcore = LoadLibraryW(L"shcore.dll");
    if (shcore == nullptr) return 0;
    using GetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI: the scale the user chose
    const auto dpiOf = LookUp<GetDpiForMonitor>(shcore, "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    if (dpiOf == nullptr || FAILED(dpiOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y))) {
        x = 0;
    }
    FreeLibrary(shcore);
    return x;
}

UINT DpiOfScreen() {
    const WindowDc screen(nullptr);
    return screen.get() != nullptr ? static_cast<UINT>(GetDeviceCaps(screen.get(), LOGPIXELSX)) : 0;
}

}  // namespace

UINT DpiOfWindow(HWND window) {
    UINT dpi = DpiFromWindow(window);
    if (dpi == 0) dpi = DpiFromMonitor(window);
    if (dpi == 0) dpi = DpiOfScreen();
    return dpi != 0 ? dpi : kBaseDpi;
}

RECT WorkAreaAt(const RECT& placed) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(MonitorFromRect(&placed, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return area;
}

RECT InsideArea(const RECT& placed, const RECT& area) {
    const int width = placed.right - placed.left;
    const int height = placed.bottom - placed.top;
    const int left = std::max<int>(area.left, std::min<int>(placed.left, area.right - width));
    const int top = std::max<int>(area.top, std::min<int>(placed.top, area.bottom - height));
    return RECT{left, top, left + width, top + height};
}

}  // namespace quill::win32
