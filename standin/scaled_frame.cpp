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
constexpr std::uint32_t kWeightSteps = 16;

// Where one device column (or row) takes its colour from: two page columns
// and the weight of the second, in sixteenths.
struct Tap {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::uint32_t weight = 0;  // of `second`, 0 to 15
    // Whether the device column takes `first` as it is: on it, or between two equal page columns.
    bool Plain() const { return weight == 0 || first == second; }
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
        tap.weight = static_cast<std::uint32_t>(std::floor((u - below) * kWeightSteps));
    }
    return taps;
}

// A pixel's channels spread over two words, each channel in 16 bits of its
// own: red beside blue (as in the pixel, 0x00RR00BB), and green (0x0000GG00).
// Weighted sums of up to 256 times a channel then add channel by channel.
constexpr Pixel kRedBlue = 0x00FF00FFu;
constexpr Pixel kGreen = 0x0000FF00u;

// One page row blended across to the device columns: each channel
// (16 - w) a + w b, sixteen times the blend.
void BlendAcross(const Pixel* page, const std::vector<Tap>& columns, std::vector<Pixel>& redBlue,
                 std::vector<Pixel>& green) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Tap& col = columns[x];
        const Pixel a = page[col.first], b = page[col.second];
        const Pixel w = col.weight;
        redBlue[x] = (kWeightSteps - w) * (a & kRedBlue) + w * (b & kRedBlue);
        green[x] = (kWeightSteps - w) * (a & kGreen) + w * (b & kGreen);
    }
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
    const auto pageRow = [&picture](std::int32_t y) {
        return &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)];
    };
    if (smoothing == Smoothing::kNearest) {
        for (std::int32_t y = 0; y < device.height; ++y) {
            const Pixel* page = pageRow(rows[static_cast<std::size_t>(y)].first);
            Pixel* const to = &out.At(0, y);
            for (std::size_t x = 0; x < columns.size(); ++x) to[x] = page[columns[x].first];
        }
        return out;
    }
    // The blend of the four page pixels around a device pixel's centre, in
    // whole numbers: across, each channel 16 times its blend; down, 256
    // times; then rounded to the nearest, a half up. The sum of whole
    // sixteenths of whole numbers is what blending in doubles gives exactly,
    // and it is never below zero, where rounding a half up and away from
    // zero are one.
    std::vector<Pixel> topRedBlue(columns.size()), topGreen(columns.size());
    std::vector<Pixel> bottomRedBlue(columns.size()), bottomGreen(columns.size());
    std::int32_t top = -1, bottom = -1;  // the page rows blended across into the rows above
    for (std::int32_t y = 0; y < device.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        if (top != row.first) {
            if (bottom == row.first) {
                std::swap(topRedBlue, bottomRedBlue);
                std::swap(topGreen, bottomGreen);
                std::swap(top, bottom);
            } else {
                BlendAcross(pageRow(row.first), columns, topRedBlue, topGreen);
                top = row.first;
            }
        }
        const bool plainRow = row.Plain();
        if (!plainRow && bottom != row.second) {
            BlendAcross(pageRow(row.second), columns, bottomRedBlue, bottomGreen);
            bottom = row.second;
        }
        const Pixel* const page = pageRow(row.first);
        Pixel* const to = &out.At(0, y);
        if (plainRow) {
            // 16 times the blend across, as the blend down of two equal rows is.
            for (std::size_t x = 0; x < columns.size(); ++x) {
                const Tap& col = columns[x];
                // Most device pixels of an enlarged picture sit between equal
                // page pixels, or exactly on one: no blending to do.
                if (col.Plain()) {
                    to[x] = page[col.first];
                    continue;
                }
                to[x] = (((kWeightSteps * topRedBlue[x] + 0x00800080u) >> 8) & kRedBlue) |
                        (((kWeightSteps * topGreen[x] + 0x8000u) >> 8) & kGreen);
            }
            continue;
        }
        const Pixel w = row.weight;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const Pixel redBlue = (kWeightSteps - w) * topRedBlue[x] + w * bottomRedBlue[x];
            const Pixel green = (kWeightSteps - w) * topGreen[x] + w * bottomGreen[x];
            to[x] = (((redBlue + 0x00800080u) >> 8) & kRedBlue) | (((green + 0x8000u) >> 8) & kGreen);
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
