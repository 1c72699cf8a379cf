#include "screen/game_scale.h"

#include <algorithm>
#include <cmath>

#include "screen/game_window.h"

namespace quill {
namespace {

// Rounded up as the exact product would be.
std::int32_t Up(double x) { return static_cast<std::int32_t>(std::ceil(x - kScaleHair)); }

}  // namespace

GameScale::GameScale(double display, double zoom) : display_(display), zoom_(zoom), value_(display * zoom) {}

std::int32_t GameScale::ToDevice(std::int32_t game) const {
    if (IsOne()) return game;
    const double g = game;
    const auto centre = static_cast<std::int32_t>(std::floor((g + 0.5) * value_));
    // Shrunk, several game pixels share a device pixel: any is as good.
    if (value_ < 1.0) return centre;
    const std::int32_t first = Up(g * value_);
    const std::int32_t last = Up((g + 1.0) * value_) - 1;
    return std::clamp(centre, first, last);
}

std::int32_t GameScale::Extent(std::int32_t length) const {
    if (IsOne()) return length;
    return static_cast<std::int32_t>(std::lround(static_cast<double>(length) * value_));
}

Size GameScale::DrawingArea() const { return {Extent(kChildWidth), Extent(kChildHeight)}; }

GameScale::Span GameScale::DevicePixels(std::int32_t game) const {
    if (IsOne()) return {game, game + 1};
    // Device pixel d has its centre at d + 0.5: it belongs to the game pixel
    // whose scaled area [g s, (g + 1) s) holds that centre.
    const auto firstCentreFrom = [this](std::int32_t g) { return Up(static_cast<double>(g) * value_ - 0.5); };
    const std::int32_t first = firstCentreFrom(game);
    const std::int32_t last = firstCentreFrom(game + 1);
    // Shrunk below one device pixel a game pixel, some hold no centre: they
    // read as the device pixel under their own centre.
    if (last <= first) return {ToDevice(game), ToDevice(game) + 1};
    return {first, last};
}

std::vector<GameScale> ScalesAt(double display) {
    std::vector<double> zooms(kPageZooms.begin(), kPageZooms.end());
    std::stable_sort(zooms.begin(), zooms.end(), NearerToOne);
    std::vector<GameScale> scales;
    scales.reserve(zooms.size());
    for (double zoom : zooms) scales.emplace_back(display, zoom);
    return scales;
}

namespace {

// Sums of pixels two channels to a 32-bit word, 16 bits each: red beside
// blue (as in the pixel, 0x00RR00BB), and green on its own. Adding two words
// adds each channel on its own so long as no channel's sum passes 65,535,
// which holds for the sums of up to kMostSummed pixels: any game pixel of up
// to 16 device pixels a side.
constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
constexpr std::int32_t kMostSummed = 65535 / 255;  // 257

// The rounded mean (x + n / 2) / n, where x + n / 2 < 2^16 and n <= 257, as a
// multiply and a shift: m = 2^32 / n + 1 (rounded down) makes m n = 2^32 + e
// with 0 < e <= n, so x m / 2^32 exceeds x / n by x e / (n 2^32) < 1 / n
// (x e < 2^16 2^9 < 2^32); x / n lies at least 1 / n below the next whole
// number, so the product's whole part is the quotient's.
using Divisor = GameResampler::Divisor;
constexpr Divisor DivisorOf(std::uint32_t n) { return {(std::uint64_t{1} << 32) / n + 1, n / 2}; }
constexpr std::uint32_t Mean(std::uint32_t sum, Divisor d) {
    return static_cast<std::uint32_t>(((sum + d.half) * d.reciprocal) >> 32);
}

}  // namespace

void GameResampler::PrepareFor(const GameScale& scale) {
    if (!columns_.empty() && preparedFor_ == scale.Value()) return;
    columns_.resize(kChildWidth);
    rows_.resize(kChildHeight);
    longest_ = 1;
    for (std::int32_t g = 0; g < kChildWidth; ++g) {
        const GameScale::Span span = scale.DevicePixels(g);
        columns_[static_cast<std::size_t>(g)] = span;
        longest_ = std::max(longest_, span.last - span.first);
    }
    for (std::int32_t g = 0; g < kChildHeight; ++g) {
        const GameScale::Span span = scale.DevicePixels(g);
        rows_[static_cast<std::size_t>(g)] = span;
        longest_ = std::max(longest_, span.last - span.first);
    }
    // The divisor of each game pixel's average, by its device rows and columns.
    divisors_.clear();
    if (longest_ * longest_ <= kMostSummed) {
        const auto side = static_cast<std::size_t>(longest_ + 1);
        divisors_.resize(side * side);
        for (std::size_t h = 1; h < side; ++h) {
            for (std::size_t w = 1; w < side; ++w)
                divisors_[h * side + w] = DivisorOf(static_cast<std::uint32_t>(h * w));
        }
    }
    preparedFor_ = scale.Value();
}

Image GameResampler::Resample(const Image& device, Point corner, const GameScale& scale) {
    if (game_.width != kChildWidth || game_.height != kChildHeight) game_ = Bitmap(kChildWidth, kChildHeight);
    if (device.pixels == nullptr) return Image{};
    PrepareFor(scale);
    // The game pixels all of whose device pixels the capture holds.
    const auto shown = [](const std::vector<GameScale::Span>& spans, std::int32_t from, std::int32_t to,
                          std::int32_t& first, std::int32_t& last) {
        first = static_cast<std::int32_t>(spans.size());
        last = 0;
        for (std::int32_t g = 0; g < static_cast<std::int32_t>(spans.size()); ++g) {
            const GameScale::Span span = spans[static_cast<std::size_t>(g)];
            if (span.first >= from && span.last <= to) {
                first = std::min(first, g);
                last = g + 1;
            }
        }
    };
    std::int32_t gx0 = 0, gx1 = 0, gy0 = 0, gy1 = 0;
    shown(columns_, device.left - corner.x, device.left + device.width - corner.x, gx0, gx1);
    shown(rows_, device.top - corner.y, device.top + device.height - corner.y, gy0, gy1);
    if (gx1 <= gx0 || gy1 <= gy0) return Image{};

    // The device pixel at (dx, dy) from the drawing area's corner, which the capture holds.
    const auto devicePixel = [&device, corner](std::int32_t dx, std::int32_t dy) {
        return device.pixels + static_cast<std::int64_t>(corner.y + dy - device.top) * device.stride +
               (corner.x + dx - device.left);
    };
    const auto columnsOf = [this](std::int32_t gx) { return columns_[static_cast<std::size_t>(gx)]; };

    if (divisors_.empty()) {
        // Game pixels of more device pixels than 16 bits hold the sums of:
        // each channel summed on its own, pixel by pixel.
        for (std::int32_t gy = gy0; gy < gy1; ++gy) {
            const GameScale::Span rows = rows_[static_cast<std::size_t>(gy)];
            for (std::int32_t gx = gx0; gx < gx1; ++gx) {
                const GameScale::Span cols = columnsOf(gx);
                std::uint64_t r = 0, g = 0, b = 0;
                for (std::int32_t dy = rows.first; dy < rows.last; ++dy) {
                    const Pixel* row = devicePixel(cols.first, dy);
                    for (std::int32_t i = 0; i < cols.last - cols.first; ++i) {
                        r += (row[i] >> 16) & 255;
                        g += (row[i] >> 8) & 255;
                        b += row[i] & 255;
                    }
                }
                const auto n = static_cast<std::uint64_t>(rows.last - rows.first) *
                               static_cast<std::uint64_t>(cols.last - cols.first);
                const auto mean = [n](std::uint64_t sum) { return static_cast<Pixel>((sum + n / 2) / n); };
                game_.At(gx, gy) = (mean(r) << 16) | (mean(g) << 8) | mean(b);
            }
        }
        return Image{corner.x + gx0, corner.y + gy0, gx1 - gx0, gy1 - gy0, game_.width, &game_.At(gx0, gy0)};
    }

    // The device columns the shown game columns read: every one of them lies
    // in the capture, as each column's span does.
    std::int32_t dx0 = columnsOf(gx0).first, dx1 = columnsOf(gx0).last;
    for (std::int32_t gx = gx0; gx < gx1; ++gx) {
        dx0 = std::min(dx0, columnsOf(gx).first);
        dx1 = std::max(dx1, columnsOf(gx).last);
    }
    const auto width = static_cast<std::size_t>(dx1 - dx0);
    if (redBlue_.size() < width) {
        redBlue_.resize(width);
        green_.resize(width);
    }
    std::uint32_t* const redBlue = redBlue_.data();
    std::uint32_t* const green = green_.data();
    const auto side = static_cast<std::size_t>(longest_ + 1);
    // Each game row in two passes: down every device column over the row's
    // device rows, then across each game column's device columns. These are
    // the sums of the plain pixel-by-pixel average taken in another order,
    // and the divisor is the same: so are the means.
    for (std::int32_t gy = gy0; gy < gy1; ++gy) {
        const GameScale::Span rows = rows_[static_cast<std::size_t>(gy)];
        const Pixel* top = devicePixel(dx0, rows.first);
        for (std::size_t i = 0; i < width; ++i) {
            redBlue[i] = top[i] & kRedBlue;
            green[i] = (top[i] >> 8) & 255;
        }
        for (std::int32_t dy = rows.first + 1; dy < rows.last; ++dy) {
            const Pixel* row = devicePixel(dx0, dy);
            for (std::size_t i = 0; i < width; ++i) {
                redBlue[i] += row[i] & kRedBlue;
                green[i] += (row[i] >> 8) & 255;
            }
        }
        const Divisor* divisors = &divisors_[static_cast<std::size_t>(rows.last - rows.first) * side];
        Pixel* const out = &game_.At(0, gy);
        for (std::int32_t gx = gx0; gx < gx1; ++gx) {
            const GameScale::Span cols = columnsOf(gx);
            const auto from = static_cast<std::size_t>(cols.first - dx0);
            const auto count = static_cast<std::size_t>(cols.last - cols.first);
            std::uint32_t rb = redBlue[from], g = green[from];
            for (std::size_t i = 1; i < count; ++i) {
                rb += redBlue[from + i];
                g += green[from + i];
            }
            const Divisor d = divisors[count];
            out[gx] = (Mean(rb >> 16, d) << 16) | (Mean(g, d) << 8) | Mean(rb & 0xFFFFu, d);
        }
    }
    return Image{corner.x + gx0, corner.y + gy0, gx1 - gx0, gy1 - gy0, game_.width, &game_.At(gx0, gy0)};
}

}  // namespace quill
