// Plain value types shared by the core and its two backends.
#pragma once

#include <cstdint>
#include <vector>

namespace quill {

// Milliseconds from the desktop's tick counter. 64 bits, so nothing wraps
// however long the machine has been up.
using Tick = std::int64_t;

// A top-level or child window of the desktop; 0 means "none".
using WindowId = std::uintptr_t;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Edges as Windows gives them: right and bottom lie one past the last pixel.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The part that lies in both; its width or height is 0 or less when they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        return Rect{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                    bottom < o.bottom ? bottom : o.bottom};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour in the colour-reference layout the game's probes are written in:
// R + 256 * G + 65536 * B. A failed pixel read is -1.
using Color = std::int32_t;

constexpr Color kFailedRead = -1;

constexpr Color Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int RedOf(Color c) { return c & 255; }
constexpr int GreenOf(Color c) { return (c >> 8) & 255; }
constexpr int BlueOf(Color c) { return (c >> 16) & 255; }

// Pixels are kept the way a 32-bit top-down DIB keeps them: 0x00RRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel PixelOf(Color c) {
    return (static_cast<Pixel>(RedOf(c)) << 16) | (static_cast<Pixel>(GreenOf(c)) << 8) | static_cast<Pixel>(BlueOf(c));
}
constexpr Color ColorOf(Pixel p) {
    return Rgb(static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255));
}

// A picture that owns its pixels, row by row from the top.
struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(std::int32_t w, std::int32_t h, Pixel fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool Inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(std::int32_t x, std::int32_t y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    Pixel At(std::int32_t x, std::int32_t y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// A view of one screen capture. The capture buffer belongs to the Desktop
// backend and is reused from step to step; the view stays valid until the
// next capture. Pixel (x, y) of the view is the screen pixel (x, y): the
// view knows where the virtual screen starts, so a monitor left of or above
// the primary one reads correctly.
struct Image {
    std::int32_t left = 0;  // screen coordinates of the first pixel
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;  // pixels from one row to the next
    const Pixel* pixels = nullptr;

    // The colour at screen point (x, y); a point outside the capture reads as a failed read.
    Color At(std::int32_t x, std::int32_t y) const {
        const std::int64_t ix = static_cast<std::int64_t>(x) - left;
        const std::int64_t iy = static_cast<std::int64_t>(y) - top;
        if (pixels == nullptr || ix < 0 || iy < 0 || ix >= width || iy >= height) return kFailedRead;
        return ColorOf(pixels[iy * stride + ix]);
    }
    // True when the pixel at (x, y) is exactly black; points outside are not.
    bool IsBlack(std::int32_t x, std::int32_t y) const { return At(x, y) == 0; }

    // The part of this view that lies inside `area`, in the same coordinates.
    Image Within(const Rect& area) const {
        const Rect shown = area.Intersection(Rect{left, top, left + width, top + height});
        if (pixels == nullptr || shown.Width() <= 0 || shown.Height() <= 0) return Image{};
        const std::int64_t offset = static_cast<std::int64_t>(shown.top - top) * stride + (shown.left - left);
        return Image{shown.left, shown.top, shown.Width(), shown.Height(), stride, pixels + offset};
    }

    static Image Of(const Bitmap& b, std::int32_t left = 0, std::int32_t top = 0) {
        return Image{left, top, b.width, b.height, b.width, b.pixels.data()};
    }
};

}  // namespace quill
