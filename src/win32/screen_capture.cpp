#include "win32/screen_capture.h"

namespace quill::win32 {
namespace {

RECT VirtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

bool ScreenCapture::Fit(const RECT& screen) {
    const LONG width = screen.right - screen.left;
    const LONG height = screen.bottom - screen.top;
    if (width <= 0 || height <= 0) return false;
    // Monitors can be plugged in or rearranged while the program runs: the
    // buffer follows the size, its position is only an offset.
    if (dib_ && width == area_.right - area_.left && height == area_.bottom - area_.top) {
        area_ = screen;
        return true;
    }
    dib_.Reset();
    pixels_ = nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows run from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib_ || bits == nullptr) {
        dib_.Reset();
        return false;
    }
    pixels_ = static_cast<const Pixel*>(bits);
    area_ = screen;
    return true;
}

Image ScreenCapture::Capture() {
    const RECT screen = VirtualScreen();
    if (!Fit(screen)) return Image{};
    const int width = area_.right - area_.left;
    const int height = area_.bottom - area_.top;

    const WindowDc screenDc(nullptr);
    if (screenDc.get() == nullptr) return Image{};
    const MemoryDc memoryDc(screenDc.get());
    if (memoryDc.get() == nullptr) return Image{};
    BOOL copied = FALSE;
    {
        const Selection selected(memoryDc.get(), dib_.get());
        copied = BitBlt(memoryDc.get(), 0, 0, width, height, screenDc.get(), area_.left, area_.top, SRCCOPY);
    }
    // GDI may still be drawing into the DIB in its batch; memory reads must wait for it.
    GdiFlush();
    if (!copied) return Image{};
    // A 32-bit DIB row is whole 4-byte pixels, so the stride is the width.
    return Image{area_.left, area_.top, width, height, width, pixels_};
}

}  // namespace quill::win32
