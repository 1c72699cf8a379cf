// Copies of what the screen shows, as 32-bit top-down DIB sections whose
// pixels are read straight from memory.
//
// A step of play copies only the game's drawing area, into one buffer sized
// for it and made again only when that size changes, so each step copies a
// few hundred thousand pixels however large the desktop is. Before each
// click a few single pixels are copied again into a small buffer of their
// own, so the game's buffer keeps its size and its view. The desktop
// picture copies the whole primary screen into a buffer of its own that is
// gone once the picture has its pixels.
//
// Where the simulated desktop differs: it composes its screen from its
// windows at every capture and copies the area from that, so a capture is
// never a moment behind the windows, and a failed capture is a switch a
// test sets.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"
#include "win32/capture_plan.h"
#include "win32/handles.h"

namespace quill::win32 {

// A 32-bit top-down DIB section whose pixels are read straight from memory,
// made again only when its size changes.
class DibBuffer {
public:
    // Makes the buffer this size; false when Windows refuses it.
    bool Fit(std::int32_t width, std::int32_t height);
    HBITMAP get() const { return dib_.get(); }
    const Pixel* pixels() const { return pixels_; }
    std::int32_t width() const { return width_; }

private:
    BitmapHandle dib_;
    const Pixel* pixels_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

class ScreenCapture {
public:
    // Copies the part of `area` (screen coordinates) that lies on the virtual
    // screen, in bands of rows (capture_plan.h). The view covers that part
    // only and stays valid until the next capture; a failed copy answers an
    // empty view, whose every read is a failed read.
    Image Capture(Rect area);

private:
    DibBuffer buffer_;
};

// Single pixels of the screen, copied in blocks of neighbours
// (capture_plan.h) into one buffer kept from one look to the next.
class PixelCapture {
public:
    // `colors` gets as many colours as there are points; a point on no
    // monitor, or one whose copy fails, reads as a failed read.
    void Read(std::span<const Point> points, std::span<Color> colors);

private:
    DibBuffer block_;
    std::vector<Rect> monitors_;
    // The look's plan (capture_plan.h), kept from one look to the next.
    std::vector<std::size_t> order_;
    std::vector<PixelBlock> blocks_;
};

// The virtual screen: the rectangle around every monitor, in screen coordinates.
Rect VirtualScreen();

// The whole primary screen as pixels of the caller's own, once the
// compositor has drawn the windows as they are now; an empty bitmap
// when the copy fails.
Bitmap CaptureWholeScreen();

}  // namespace quill::win32
