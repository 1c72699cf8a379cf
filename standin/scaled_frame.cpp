#include "standin/scaled_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quill::standin {
namespace {

// Enough to keep a device pixel that starts exactly on a page pixel's edge
// (11 / 1.1 computes as 9.999...) on that page pixel, far too little to
// move any other.
constexpr double kEdgeNudge = 1e-9;

// Chromium's raster blends two pixels with the second's weight cut down to
// sixteenths: with the same cut, a picture enlarged here agrees with the
// browser's to within one in a channel everywhere at 1.5, 1.75 and 2, and
// nearly everywhere at 1.25, 2.5 and 3.
constexpr double kWeightSteps = 16;

// Where one device column (or row) takes its colour from: two page columns
// and the weight of the second.
struct Tap {
    std::int32_t first = 0;
    std::int32_t second = 0;
    double weight = 0;  // of `second`, 0 to 1
};

std::int32_t Clamp(std::int32_t v, std::int32_t count) { return std::clamp(v, 0, count - 1); }

// Bilinear: the device pixel's centre mapped into page pixels, where page
// pixel k's centre is at k + 0.5; the edges repeat. Nearest: the page pixel
// under the device pixel's centre.
std::vector<Tap> Taps(std::int32_t deviceCount, std::int32_t pageCount, double scale, Smoothing smoothing) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(deviceCount, 0)));
    for (std::int32_t d = 0; d < deviceCount; ++d) {
        const double centre = (d + 0.5) / scale;
        Tap& tap = taps[static_cast<std::size_t>(d)];
        if (smoothing == Smoothing::kNearest) {
            tap.first = tap.second = Clamp(static_cast<std::int32_t>(std::floor(centre)), pageCount);
            continue;
        }
        const double u = centre - 0.5;
        const double below = std::floor(u);
        tap.first = Clamp(static_cast<std::int32_t>(below), pageCount);
        tap.second = Clamp(static_cast<std::int32_t>(below) + 1, pageCount);
        tap.weight = std::floor((u - below) * kWeightSteps) / kWeightSteps;
    }
    return taps;
}

int Channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 255); }

Pixel Blend(Pixel a, Pixel b, Pixel c, Pixel d, double wx, double wy) {
    Pixel out = 0;
    for (const int shift : {16, 8, 0}) {
        const double top = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * wx;
        const double bottom = Channel(c, shift) + (Channel(d, shift) - Channel(c, shift)) * wx;
        const long v = std::lround(top + (bottom - top) * wy);
        out |= static_cast<Pixel>(std::clamp(v, 0L, 255L)) << shift;
    }
    return out;
}

}  // namespace

Size ScaledSize(Size size, double scale) {
    return Size{static_cast<std::int32_t>(std::lround(size.width * scale)),
                static_cast<std::int32_t>(std::lround(size.height * scale))};
}

Bitmap ScalePicture(const Bitmap& picture, double scale, Smoothing smoothing, Size device) {
    Bitmap out(device.width, device.height);
    if (picture.width <= 0 || picture.height <= 0 || device.width <= 0 || device.height <= 0) return out;
    const std::vector<Tap> columns = Taps(device.width, picture.width, scale, smoothing);
    const std::vector<Tap> rows = Taps(device.height, picture.height, scale, smoothing);
    for (std::int32_t y = 0; y < device.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (std::int32_t x = 0; x < device.width; ++x) {
            const Tap& col = columns[static_cast<std::size_t>(x)];
            const Pixel a = picture.At(col.first, row.first);
            // Most device pixels of an enlarged picture sit between equal
            // page pixels, or exactly on one: no blending to do.
            if (smoothing == Smoothing::kNearest ||
                ((col.weight == 0 || col.first == col.second) && (row.weight == 0 || row.first == row.second))) {
                out.At(x, y) = a;
                continue;
            }
            out.At(x, y) = Blend(a, picture.At(col.second, row.first), picture.At(col.first, row.second),
                                 picture.At(col.second, row.second), col.weight, row.weight);
        }
    }
    return out;
}

Point PagePointOf(Point device, double scale) {
    return Point{static_cast<std::int32_t>(std::floor(device.x / scale + kEdgeNudge)),
                 static_cast<std::int32_t>(std::floor(device.y / scale + kEdgeNudge))};
}

Size PageSizeOf(Size device, double scale) {
    return Size{static_cast<std::int32_t>(std::ceil(device.width / scale - kEdgeNudge)),
                static_cast<std::int32_t>(std::ceil(device.height / scale - kEdgeNudge))};
}

}  // namespace quill::standin
