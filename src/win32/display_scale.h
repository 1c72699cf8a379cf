// Layout units for the display scale of the monitor a window is on (its DPI
// read in window_dpi.h), and the window's place on that monitor. The
// window's layout is written once in units of a 96-DPI screen and turned
// into pixels for the DPI of its monitor, so that text and controls keep
// their size to the eye at 125 %, 150 % and beyond.
#pragma once

#include <windows.h>

#include "win32/window_dpi.h"

namespace quill::win32 {

// Layout units to pixels at a DPI, rounded to the nearest pixel.
inline int ToPixels(int units, UINT dpi) { return MulDiv(units, static_cast<int>(dpi), static_cast<int>(kBaseDpi)); }

// Pixels to layout units at a DPI, rounded up, so that what was measured in
// pixels fits again when turned back.
inline int ToUnits(int pixels, UINT dpi) {
    return static_cast<int>((static_cast<long long>(pixels) * kBaseDpi + dpi - 1) / dpi);
}

// The work area (the screen less the taskbar and docked bars) of the
// monitor a window at `placed` is on, or of the nearest one.
RECT WorkAreaAt(const RECT& placed);

// Where a window of `placed`'s size lies wholly inside `area`, moved as
// little as it can be; a window larger than the area keeps its left or top
// edge on the area's.
RECT InsideArea(const RECT& placed, const RECT& area);

}  // namespace quill::win32
