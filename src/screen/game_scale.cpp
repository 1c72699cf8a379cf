#include "screen/game_scale.h"

#include <algorithm>
#include <array>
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

Image ResampleToGame(const Image& device, Point corner, const GameScale& scale, Bitmap& game) {
    if (game.width != kChildWidth || game.height != kChildHeight) game = Bitmap(kChildWidth, kChildHeight);
    if (device.pixels == nullptr) return Image{};
    // The game pixels all of whose device pixels the capture holds.
    const auto shown = [&scale](std::int32_t from, std::int32_t to, std::int32_t count, std::int32_t& first,
                                std::int32_t& last) {
        first = count;
        last = 0;
        for (std::int32_t g = 0; g < count; ++g) {
            const GameScale::Span span = scale.DevicePixels(g);
            if (span.first >= from && span.last <= to) {
                first = std::min(first, g);
                last = g + 1;
            }
        }
    };
    std::int32_t gx0 = 0, gx1 = 0, gy0 = 0, gy1 = 0;
    shown(device.left - corner.x, device.left + device.width - corner.x, kChildWidth, gx0, gx1);
    shown(device.top - corner.y, device.top + device.height - corner.y, kChildHeight, gy0, gy1);
    if (gx1 <= gx0 || gy1 <= gy0) return Image{};

    std::array<GameScale::Span, kChildWidth> columns{};
    for (std::int32_t gx = gx0; gx < gx1; ++gx) columns[static_cast<std::size_t>(gx)] = scale.DevicePixels(gx);
    for (std::int32_t gy = gy0; gy < gy1; ++gy) {
        const GameScale::Span rows = scale.DevicePixels(gy);
        for (std::int32_t gx = gx0; gx < gx1; ++gx) {
            const GameScale::Span cols = columns[static_cast<std::size_t>(gx)];
            std::uint32_t r = 0, g = 0, b = 0;
            for (std::int32_t dy = rows.first; dy < rows.last; ++dy) {
                const Pixel* row = device.pixels +
                                   static_cast<std::int64_t>(corner.y + dy - device.top) * device.stride +
                                   (corner.x - device.left);
                for (std::int32_t dx = cols.first; dx < cols.last; ++dx) {
                    const Pixel p = row[dx];
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                }
            }
            const auto n = static_cast<std::uint32_t>((rows.last - rows.first) * (cols.last - cols.first));
            const auto mean = [n](std::uint32_t sum) { return (sum + n / 2) / n; };
            game.At(gx, gy) = (mean(r) << 16) | (mean(g) << 8) | mean(b);
        }
    }
    return Image{corner.x + gx0, corner.y + gy0, gx1 - gx0, gy1 - gy0, game.width, &game.At(gx0, gy0)};
}

}  // namespace quill
