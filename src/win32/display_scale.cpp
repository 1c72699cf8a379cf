/*
 * Finds the work area of a rectangle's monitor, falling back to the primary work area and then the
 * primary screen's size. It also slides a rectangle into an area without resizing it.
 */
#include "win32/display_scale.h"

#include <algorithm>

namespace quill::win32 {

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
    // With an area from 0 to 1000 and left 900: width 300 gives left 700, and width 1200 gives
    // left 0.
    const int left = std::max<int>(area.left, std::min<int>(placed.left, area.right - width));
    const int top = std::max<int>(area.top, std::min<int>(placed.top, area.bottom - height));
    return RECT{left, top, left + width, top + height};
}

}  // namespace quill::win32
