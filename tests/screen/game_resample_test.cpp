// The resample of a capture to game pixels against the plainest reading of
// it: each game pixel the rounded mean of each channel over its device
// pixels, summed one by one.
#include <gtest/gtest.h>

#include <cstdint>

#include "screen/game_scale.h"
#include "screen/game_window.h"

namespace quill {
namespace {

// A screen of pixels that differ in every channel and from each neighbour,
// with stray bits in the top byte, as some captures carry them.
Bitmap Screen(Size size) {
    Bitmap screen(size.width, size.height);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
        screen.pixels[i] = static_cast<Pixel>((i * 2654435761u) ^ (i >> 7));
    }
    return screen;
}

// The game pixel as the plain average reads it; -1 where any of its device
// pixels lies outside the capture.
Color Reference(const Image& device, Point corner, const GameScale& scale, std::int32_t gx, std::int32_t gy) {
    const GameScale::Span cols = scale.DevicePixels(gx);
    const GameScale::Span rows = scale.DevicePixels(gy);
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
    for (std::int32_t dy = rows.first; dy < rows.last; ++dy) {
        for (std::int32_t dx = cols.first; dx < cols.last; ++dx) {
            const Color c = device.At(corner.x + dx, corner.y + dy);
            if (c == kFailedRead) return kFailedRead;
            r += static_cast<std::uint64_t>(RedOf(c));
            g += static_cast<std::uint64_t>(GreenOf(c));
            b += static_cast<std::uint64_t>(BlueOf(c));
            ++n;
        }
    }
    const auto mean = [n](std::uint64_t sum) { return static_cast<int>((sum + n / 2) / n); };
    return Rgb(mean(r), mean(g), mean(b));
}

// Every game pixel of the resample against the reference: the same colour,
// or both outside the capture.
void ExpectEqualToReference(const Image& device, Point corner, const GameScale& scale, GameResampler& resampler) {
    const Image view = resampler.Resample(device, corner, scale);
    std::int32_t wrong = 0;
    for (std::int32_t gy = 0; gy < kChildHeight; ++gy) {
        for (std::int32_t gx = 0; gx < kChildWidth; ++gx) {
            const Color expected = Reference(device, corner, scale, gx, gy);
            const Color got = view.At(corner.x + gx, corner.y + gy);
            if (got != expected && ++wrong <= 3) {
                ADD_FAILURE() << "scale " << scale.Value() << " game pixel (" << gx << ", " << gy << "): " << got
                              << ", the plain average " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "scale " << scale.Value();
}

TEST(GameResampler, ReadsEveryGamePixelAsThePlainAverageDoes) {
    const Point corner{37, 21};
    // One resampler for every scale and capture, as the view keeps one from step to step.
    GameResampler resampler;
    for (const double s : {1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 0.8, 0.9, 1.25 * 1.1}) {
        const GameScale scale(1.0, s);
        const Size area = scale.DrawingArea();
        const Bitmap screen = Screen({corner.x + area.width + 5, corner.y + area.height + 3});
        // The whole drawing area on the screen.
        ExpectEqualToReference(Image::Of(screen), corner, scale, resampler);
        // The drawing area partly off the screen: its left and bottom parts
        // are not in the capture (the reads there fail).
        const Image cut = Image::Of(screen).Within(
            Rect{corner.x + area.width / 3 + 1, corner.y, screen.width, corner.y + area.height * 2 / 3 - 1});
        ExpectEqualToReference(cut, corner, scale, resampler);
    }
}

TEST(GameResampler, ReadsGamePixelsOfVeryManyDevicePixelsAsThePlainAverageDoes) {
    // At 20 device pixels a game pixel the sums no longer fit the packed
    // words: only a corner of the game is in the capture, as it would be of a
    // screen this small.
    const GameScale scale(4.0, 5.0);
    const Point corner{-15, -33};
    const Bitmap screen = Screen({230, 190});
    GameResampler resampler;
    ExpectEqualToReference(Image::Of(screen), corner, scale, resampler);
    EXPECT_NE(resampler.Resample(Image::Of(screen), corner, scale).pixels, nullptr);
}

TEST(GameResampler, AFailedCaptureReadsAsNothing) {
    GameResampler resampler;
    EXPECT_EQ(resampler.Resample(Image{}, Point{0, 0}, GameScale(1.0, 1.5)).pixels, nullptr);
    // A capture that holds no whole game pixel.
    const Bitmap screen = Screen({1, 1});
    EXPECT_EQ(resampler.Resample(Image::Of(screen), Point{0, 0}, GameScale(1.0, 2.0)).pixels, nullptr);
}

}  // namespace
}  // namespace quill
