#include "screen/game_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The rounded mean (x + n / 2) / n as a product in floats: (x + n / 2)
// times the float just above 1 / n, cut to a whole number. Exact for sums
// that fit 16 bits and n up to 257: the product lies above the quotient by
// less than (q + 1) 2^-21 with its rounding (q the quotient, below 2^17 / n),
// which is less than the 1 / n by which a quotient of whole numbers falls
// short of the next whole number; and it never lies below it.
float InverseOf(std::uint32_t n) { return std::nextafter(1.0f / static_cast<float>(n), 2.0f); }
inline std::uint32_t Mean(std::uint32_t sum, std::uint32_t half, float inverse) {
    return static_cast<std::uint32_t>(
        static_cast<std::int32_t>(static_cast<float>(static_cast<std::int32_t>(sum + half)) * inverse));
}

// `width` x `height` game pixels at a whole scale K, each a K x K block of
// device pixels, the first from `from` on: each channel's sum, rounded to
// the nearest mean as the plain average rounds it ((sum + n / 2) / n), in
// one pass down the blocks' rows.
template <std::int32_t K>
void ReadBlocks(const Pixel* from, std::int64_t stride, std::int32_t width, std::int32_t height, Pixel* out,
                std::int64_t outStride) {
    constexpr std::uint32_t n = K * K;
    static_assert(n <= kMostSummed);
    for (std::int32_t gy = 0; gy < height; ++gy) {
        const Pixel* const top = from + static_cast<std::int64_t>(K) * gy * stride;
        Pixel* const row = out + gy * outStride;
        for (std::int32_t gx = 0; gx < width; ++gx) {
            std::uint32_t redBlue = 0, green = 0;
            for (std::int32_t dy = 0; dy < K; ++dy) {
                const Pixel* const block = top + dy * stride + K * gx;
                for (std::int32_t dx = 0; dx < K; ++dx) {
                    redBlue += block[dx] & kRedBlue;
                    green += block[dx] & 0xFF00u;
                }
            }
            const std::uint32_t red = ((redBlue >> 16) + n / 2) / n;
            const std::uint32_t blue = ((redBlue & 0xFFFFu) + n / 2) / n;
            const std::uint32_t greenMean = ((green >> 8) + n / 2) / n;
            row[gx] = (red << 16) | (greenMean << 8) | blue;
        }
    }
}

}  // namespace

void GameResampler::PrepareFor(const GameScale& scale) {
    if (!columns_.empty() && preparedFor_ == scale.Value()) return;
    columns_.resize(kChildWidth);
    rows_.resize(kChildHeight);
    rowRedBlue_.resize(kChildWidth);
    rowGreen_.resize(kChildWidth);
    longest_ = 1;
    block_ = scale.DevicePixels(0).last;
    for (std::int32_t g = 0; g < kChildWidth; ++g) {
        const GameScale::Span span = scale.DevicePixels(g);
        columns_[static_cast<std::size_t>(g)] = span;
        longest_ = std::max(longest_, span.last - span.first);
        if (span.first != block_ * g || span.last != block_ * (g + 1)) block_ = 0;
    }
    for (std::int32_t g = 0; g < kChildHeight; ++g) {
        const GameScale::Span span = scale.DevicePixels(g);
        rows_[static_cast<std::size_t>(g)] = span;
        longest_ = std::max(longest_, span.last - span.first);
        if (span.first != block_ * g || span.last != block_ * (g + 1)) block_ = 0;
    }
    // The divisor of each game pixel's average, for each height a game row
    // may have, by game column.
    halves_.clear();
    inverses_.clear();
    if (longest_ * longest_ <= kMostSummed) {
        const std::size_t tables = static_cast<std::size_t>(longest_ + 1) * kChildWidth;
        halves_.resize(tables);
        inverses_.resize(tables);
        for (std::int32_t h = 1; h <= longest_; ++h) {
            for (std::int32_t gx = 0; gx < kChildWidth; ++gx) {
                const GameScale::Span cols = columns_[static_cast<std::size_t>(gx)];
                const auto n = static_cast<std::uint32_t>(h * (cols.last - cols.first));
                const std::size_t at = static_cast<std::size_t>(h) * kChildWidth + static_cast<std::size_t>(gx);
                halves_[at] = n / 2;
                inverses_[at] = InverseOf(n);
            }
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
    const Image view{corner.x + gx0, corner.y + gy0, gx1 - gx0, gy1 - gy0, game_.width, &game_.At(gx0, gy0)};

    // Each game pixel a block of 2 x 2 device pixels, as at 200 %: the
    // mean a shift. (At 3 x 3 the passes below are as fast as a pass of
    // blocks that divides by 9.)
    if (block_ == 2) {
        ReadBlocks<2>(devicePixel(2 * gx0, 2 * gy0), device.stride, gx1 - gx0, gy1 - gy0, &game_.At(gx0, gy0),
                      game_.width);
        return view;
    }

    if (inverses_.empty()) {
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
    // Indexed by device column, from the drawing area's corner.
    if (redBlue_.size() < static_cast<std::size_t>(dx1)) {
        redBlue_.resize(static_cast<std::size_t>(dx1));
        green_.resize(static_cast<std::size_t>(dx1));
    }
    std::uint32_t* const redBlue = redBlue_.data();
    std::uint32_t* const green = green_.data();
    const auto x0 = static_cast<std::size_t>(dx0), x1 = static_cast<std::size_t>(dx1);
    // Each game row in three passes: down every device column over the
    // row's device rows; across each game column's device columns; and each
    // sum divided. These are the sums of the plain pixel-by-pixel average,
    // taken in another order, and the divisors are the same: so are the
    // means.
    for (std::int32_t gy = gy0; gy < gy1; ++gy) {
        const GameScale::Span rows = rows_[static_cast<std::size_t>(gy)];
        const Pixel* top = devicePixel(dx0, rows.first);
        for (std::size_t i = x0; i < x1; ++i) {
            redBlue[i] = top[i - x0] & kRedBlue;
            green[i] = (top[i - x0] >> 8) & 255;
        }
        for (std::int32_t dy = rows.first + 1; dy < rows.last; ++dy) {
            const Pixel* row = devicePixel(dx0, dy);
            for (std::size_t i = x0; i < x1; ++i) {
                redBlue[i] += row[i - x0] & kRedBlue;
                green[i] += (row[i - x0] >> 8) & 255;
            }
        }
        for (std::int32_t gx = gx0; gx < gx1; ++gx) {
            const GameScale::Span cols = columnsOf(gx);
            const auto from = static_cast<std::size_t>(cols.first);
            const auto to = static_cast<std::size_t>(cols.last);
            // One or two device columns a game column at the scales met most.
            std::uint32_t rb = redBlue[from], g = green[from];
            if (to - from >= 2) {
                rb += redBlue[from + 1];
                g += green[from + 1];
                for (std::size_t i = from + 2; i < to; ++i) {
                    rb += redBlue[i];
                    g += green[i];
                }
            }
            rowRedBlue_[static_cast<std::size_t>(gx)] = rb;
            rowGreen_[static_cast<std::size_t>(gx)] = g;
        }
        const std::size_t table = static_cast<std::size_t>(rows.last - rows.first) * kChildWidth;
        const std::uint32_t* const halves = &halves_[table];
        const float* const inverses = &inverses_[table];
        const std::uint32_t* const sumsRedBlue = rowRedBlue_.data();
        const std::uint32_t* const sumsGreen = rowGreen_.data();
        Pixel* const out = &game_.At(0, gy);
        for (auto gx = static_cast<std::size_t>(gx0); gx < static_cast<std::size_t>(gx1); ++gx) {
            const std::uint32_t half = halves[gx];
            const float inverse = inverses[gx];
            out[gx] = (Mean(sumsRedBlue[gx] >> 16, half, inverse) << 16) | (Mean(sumsGreen[gx], half, inverse) << 8) |
                      Mean(sumsRedBlue[gx] & 0xFFFFu, half, inverse);
        }
    }
    return Image{corner.x + gx0, corner.y + gy0, gx1 - gx0, gy1 - gy0, game_.width, &game_.At(gx0, gy0)};
}

}  // namespace quill
