#include "win32/screen_capture.h"

#include <algorithm>
#include <cstring>

#include "win32/capture_plan.h"
#include "win32/proc_address.h"

namespace quill::win32 {
namespace {

// Waits until the desktop compositor has drawn every change already made to
// the windows, so that a window just hidden is gone from what a copy of the
// screen shows. dwmapi.dll is looked up when needed, so the program still
// starts where it is missing; without a compositor there is nothing to wait for.
void WaitForCompositor() {
    const HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    if (dwm == nullptr) return;
    using IsCompositionEnabled = HRESULT(WINAPI*)(BOOL*);
    using Flush = HRESULT(WINAPI*)();
    const auto enabled = ProcAddress<IsCompositionEnabled>(dwm, "DwmIsCompositionEnabled");
    const auto flush = ProcAddress<Flush>(dwm, "DwmFlush");
    BOOL composing = FALSE;
    if (enabled != nullptr && flush != nullptr && SUCCEEDED(enabled(&composing)) && composing) flush();
    FreeLibrary(dwm);
}

}  // namespace

Rect VirtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool DibBuffer::Fit(std::int32_t width, std::int32_t height) {
    if (dib_ && width == width_ && height == height_) return true;
    dib_.Reset();
    pixels_ = nullptr;
    width_ = 0;
    height_ = 0;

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
    width_ = width;
    height_ = height;
    return true;
}

Image ScreenCapture::Capture(Rect area) {
    if (area.Width() <= 0 || area.Height() <= 0) return Image{};
    // The buffer keeps the size of the whole area, so a game window half off
    // the screen does not make a new buffer on every step while it moves.
    if (!buffer_.Fit(area.Width(), area.Height())) return Image{};
    const Rect shown = area.Intersection(VirtualScreen());
    if (shown.Width() <= 0 || shown.Height() <= 0) return Image{};

    const WindowDc screenDc(nullptr);
    if (screenDc.get() == nullptr) return Image{};
    const MemoryDc memoryDc(screenDc.get());
    if (memoryDc.get() == nullptr) return Image{};
    const int offsetX = shown.left - area.left;
    const int offsetY = shown.top - area.top;
    // In bands: see capture_plan.h. The page may be drawn anew between two
    // bands, as between a copy and the next; a step looks at the pixels it
    // went by once more before each click.
    BOOL copied = TRUE;
    {
        const Selection selected(memoryDc.get(), buffer_.get());
        const std::int32_t band = BandRows(shown.Width());
        for (std::int32_t y = 0; y < shown.Height() && copied; y += band) {
            const std::int32_t rows = std::min(band, shown.Height() - y);
            copied = BitBlt(memoryDc.get(), offsetX, offsetY + y, shown.Width(), rows, screenDc.get(), shown.left,
                            shown.top + y, SRCCOPY);
        }
    }
    // GDI may still be drawing into the DIB in its batch; memory reads must wait for it.
    GdiFlush();
    if (!copied) return Image{};
    // A 32-bit DIB row is whole 4-byte pixels, so the stride is the width.
    const std::int32_t stride = buffer_.width();
    return Image{shown.left,     shown.top, shown.Width(),
                 shown.Height(), stride,    buffer_.pixels() + static_cast<std::ptrdiff_t>(offsetY) * stride + offsetX};
}

void PixelCapture::Read(std::span<const Point> points, std::span<Color> colors) {
    std::fill(colors.begin(), colors.end(), kFailedRead);
    const std::size_t count = std::min(points.size(), colors.size());
    if (count == 0) return;
    if (!block_.Fit(kBlockSide, kBlockSide)) return;
    // The monitors, asked for once a look: a point on none reads as failed.
    monitors_.clear();
    const auto add = [](HMONITOR, HDC, LPRECT monitor, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<Rect>*>(data)->push_back(
            Rect{monitor->left, monitor->top, monitor->right, monitor->bottom});
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors_));
    const auto onMonitor = [this](Point p) {
        return std::any_of(monitors_.begin(), monitors_.end(), [p](const Rect& m) { return m.Contains(p); });
    };
    const WindowDc screenDc(nullptr);
    if (screenDc.get() == nullptr) return;
    const MemoryDc memoryDc(screenDc.get());
    if (memoryDc.get() == nullptr) return;
    const Selection selected(memoryDc.get(), block_.get());
    const std::span<const Point> look = points.first(count);
    PlanBlocks(look, order_, blocks_);
    for (const PixelBlock& block : blocks_) {
        const Rect box = block.box;
        if (!BitBlt(memoryDc.get(), 0, 0, box.Width(), box.Height(), screenDc.get(), box.left, box.top, SRCCOPY)) {
            continue;
        }
        // GDI may still be drawing into the DIB in its batch; memory reads must wait for it.
        GdiFlush();
        for (std::size_t k = block.first; k < block.end; ++k) {
            const std::size_t i = order_[k];
            const Point p = look[i];
            if (!onMonitor(p)) continue;
            colors[i] = ColorOf(block_.pixels()[(p.y - box.top) * kBlockSide + (p.x - box.left)]);
        }
    }
}

Bitmap CaptureWholeScreen() {
    WaitForCompositor();
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    ScreenCapture whole;
    const Image image = whole.Capture(screen);
    if (image.pixels == nullptr || image.width != screen.Width() || image.height != screen.Height()) return Bitmap{};
    Bitmap copy(image.width, image.height);
    for (std::int32_t y = 0; y < image.height; ++y) {
        std::memcpy(&copy.At(0, y), image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride,
                    static_cast<std::size_t>(image.width) * sizeof(Pixel));
    }
    return copy;
}

}  // namespace quill::win32
