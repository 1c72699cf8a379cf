// How many device pixels a page pixel covers in a window, as a browser works
// it out from the display's DPI: 96 DPI is one device pixel a page pixel.
#pragma once

#include <windows.h>

namespace quill::standin_win32 {

// The window's DPI over 96. Asks the window (Windows 10 and later), else its
// monitor (Windows 8.1 and later), else the screen; each is looked up when
// needed, so the stand-in starts on any Windows and under Wine.
double WindowScale(HWND window);

}  // namespace quill::standin_win32
