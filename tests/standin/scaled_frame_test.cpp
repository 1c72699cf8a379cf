// The game's picture at a display scale: its device size, how it is spread
// over device pixels with and without smoothing, and how device clicks come
// back to page pixels.
#include "standin/scaled_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

#include "standin/game_facts.h"
#include "standin/game_model.h"
#include "standin/renderer.h"
#include "standin/standin_rig.h"

namespace quill::standin_test {
namespace {

using standin::PagePointOf;
using standin::ScaledSize;
using standin::ScalePicture;
using standin::Smoothing;

constexpr Size kFrame{standin::kRenderWidth, standin::kRenderHeight};

// A picture where no two neighbours are alike.
Bitmap Noise(std::int32_t w, std::int32_t h, std::uint32_t seed) {
    Bitmap b(w, h);
    std::mt19937 rng(seed);
    for (Pixel& p : b.pixels) p = rng() & 0xFFFFFFu;
    return b;
}

TEST(StandinScaledFrame, DeviceSizeIsTheFrameTimesTheScaleRounded) {
    const struct {
        double scale;
        Size device;
    } cases[] = {
        {1.0, {848, 600}},    {1.1, {933, 660}},   {1.125, {954, 675}},  {1.25, {1060, 750}},
        {1.375, {1166, 825}}, {1.5, {1272, 900}},  {1.75, {1484, 1050}}, {2.0, {1696, 1200}},
        {2.5, {2120, 1500}},  {3.0, {2544, 1800}}, {0.25, {212, 150}},   {5.0, {4240, 3000}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaledSize(kFrame, c.scale), c.device) << c.scale;
}

TEST(StandinScaledFrame, AtScaleOneBothWaysGiveThePictureItself) {
    // The stand-in's title screen and main menu, and a picture of noise.
    standin::GameModel model(standin::StandinOptions{}, AnyWord());
    const Bitmap title = standin::RenderGame(model);
    const Rect play = model.Button()->button;
    model.Click(Point{play.left + 1, play.top + 1});
    const Bitmap menu = standin::RenderGame(model);
    ASSERT_NE(menu.pixels, title.pixels);
    const Bitmap noise = Noise(kFrame.width, kFrame.height, 5);
    for (const Bitmap* picture : {&title, &menu, &noise}) {
        for (const Smoothing smoothing : {Smoothing::kBilinear, Smoothing::kNearest}) {
            const Bitmap out = ScalePicture(*picture, 1.0, smoothing, kFrame);
            EXPECT_EQ(out.pixels, picture->pixels);
        }
    }
}

// The enlargement written out plainly, pixel by pixel: the device pixel's
// centre mapped into page pixels, the page pixels on each side of it
// blended in doubles with the second's weight cut to sixteenths and rounded
// to the nearest; a device pixel on a page pixel, or past the picture's
// edge on both axes, is that page pixel as it is. Nearest: the page pixel
// under the centre.
Bitmap PlainlyScaled(const Bitmap& picture, double scale, Smoothing smoothing, Size device) {
    struct Tap {
        std::int32_t first, second;
        double weight;
    };
    const auto tap = [scale, smoothing](std::int32_t d, std::int32_t count) {
        const auto clamp = [count](double v) { return std::clamp(static_cast<std::int32_t>(v), 0, count - 1); };
        const double centre = (d + 0.5) / scale;
        if (smoothing == Smoothing::kNearest) return Tap{clamp(std::floor(centre)), clamp(std::floor(centre)), 0};
        const double below = std::floor(centre - 0.5);
        return Tap{clamp(below), clamp(below + 1), std::floor((centre - 0.5 - below) * 16) / 16};
    };
    Bitmap out(device.width, device.height);
    for (std::int32_t y = 0; y < device.height; ++y) {
        const Tap row = tap(y, picture.height);
        for (std::int32_t x = 0; x < device.width; ++x) {
            const Tap col = tap(x, picture.width);
            const Pixel a = picture.At(col.first, row.first), b = picture.At(col.second, row.first);
            const Pixel c = picture.At(col.first, row.second), d = picture.At(col.second, row.second);
            if ((col.weight == 0 || col.first == col.second) && (row.weight == 0 || row.first == row.second)) {
                out.At(x, y) = a;
                continue;
            }
            Pixel blended = 0;
            for (const int shift : {16, 8, 0}) {
                const auto channel = [shift](Pixel p) { return static_cast<double>((p >> shift) & 255); };
                const double top = channel(a) + (channel(b) - channel(a)) * col.weight;
                const double bottom = channel(c) + (channel(d) - channel(c)) * col.weight;
                blended |= static_cast<Pixel>(std::lround(top + (bottom - top) * row.weight)) << shift;
            }
            out.At(x, y) = blended;
        }
    }
    return out;
}

TEST(StandinScaledFrame, EnlargesAsThePlainBlendDoesAtEveryScale) {
    // Noise with stray bits in the top byte, as a picture may carry them, and
    // the stand-in's title screen, whose flat areas and sharp edges are what
    // a real page shows.
    Bitmap noise = Noise(131, 89, 21);
    for (std::size_t i = 0; i < noise.pixels.size(); i += 3) noise.pixels[i] |= static_cast<Pixel>(i) << 24;
    standin::GameModel model(standin::StandinOptions{}, AnyWord());
    const Bitmap title = standin::RenderGame(model);
    for (const Bitmap* picture : std::initializer_list<const Bitmap*>{&noise, &title}) {
        for (const double scale : {1.1, 1.25, 1.5, 2.0, 2.5, 3.0, 0.8}) {
            for (const Smoothing smoothing : {Smoothing::kBilinear, Smoothing::kNearest}) {
                // The device area of the picture's size, and a larger one whose edges repeat.
                const Size scaled = ScaledSize(Size{picture->width, picture->height}, scale);
                for (const Size device : {scaled, Size{scaled.width + 7, scaled.height + 5}}) {
                    const Bitmap expected = PlainlyScaled(*picture, scale, smoothing, device);
                    const Bitmap out = ScalePicture(*picture, scale, smoothing, device);
                    ASSERT_EQ(out.width, expected.width);
                    std::size_t wrong = 0;
                    for (std::size_t i = 0; i < out.pixels.size(); ++i) wrong += out.pixels[i] != expected.pixels[i];
                    EXPECT_EQ(wrong, 0u) << "scale " << scale
                                         << (smoothing == Smoothing::kNearest ? " nearest" : " bilinear") << " picture "
                                         << picture->width << " x " << picture->height << " device " << device.width
                                         << " x " << device.height;
                }
            }
        }
    }
}

TEST(StandinScaledFrame, NearestAtTwoDoublesEveryPixel) {
    const Bitmap picture = Noise(40, 30, 9);
    const Bitmap out = ScalePicture(picture, 2.0, Smoothing::kNearest, Size{80, 60});
    for (std::int32_t y = 0; y < 60; ++y) {
        for (std::int32_t x = 0; x < 80; ++x) ASSERT_EQ(out.At(x, y), picture.At(x / 2, y / 2)) << x << "," << y;
    }
}

TEST(StandinScaledFrame, BilinearKeepsAFlatColourFlatAtEveryScale) {
    const Pixel grey = PixelOf(Rgb(118, 118, 118));
    const Pixel brown = PixelOf(Rgb(179, 82, 4));
    for (const double scale : {0.25, 0.9, 1.1, 1.25, 1.5, 1.75, 2.5, 3.0, 5.0}) {
        for (const Pixel colour : {grey, brown}) {
            const Bitmap picture(53, 37, colour);
            const Size device = ScaledSize(Size{53, 37}, scale);
            const Bitmap out = ScalePicture(picture, scale, Smoothing::kBilinear, device);
            for (const Pixel p : out.pixels) ASSERT_EQ(p, colour) << scale;
        }
    }
}

TEST(StandinScaledFrame, BilinearAtThreeKeepsTheMiddleOfEachBlockExact) {
    const Bitmap picture = Noise(60, 40, 13);
    const Bitmap out = ScalePicture(picture, 3.0, Smoothing::kBilinear, Size{180, 120});
    int blended = 0;
    for (std::int32_t y = 0; y < 40; ++y) {
        for (std::int32_t x = 0; x < 60; ++x) {
            ASSERT_EQ(out.At(3 * x + 1, 3 * y + 1), picture.At(x, y)) << x << "," << y;
            // Away from the edges the rest of the block mixes in the neighbours.
            if (x > 0 && y > 0 && out.At(3 * x, 3 * y) != picture.At(x, y)) ++blended;
        }
    }
    EXPECT_GT(blended, 59 * 39 * 9 / 10);
}

TEST(StandinScaledFrame, BilinearLiesBetweenItsNeighboursAndRepeatsTheEdges) {
    // A ramp left to right: every device pixel lies within a sixteenth of a
    // step of the ramp's value at its centre, never past it, rising left to
    // right; the columns past the last page pixel's centre keep its colour.
    Bitmap ramp(10, 4);
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 10; ++x) ramp.At(x, y) = PixelOf(Rgb(28 * x, 28 * x, 28 * x));
    }
    for (const double scale : {1.25, 1.5, 1.75, 3.0}) {
        const Size device = ScaledSize(Size{10, 4}, scale);
        const Bitmap out = ScalePicture(ramp, scale, Smoothing::kBilinear, device);
        int last = 0;
        for (std::int32_t x = 0; x < device.width; ++x) {
            const double centre = 28 * std::clamp((x + 0.5) / scale - 0.5, 0.0, 9.0);
            const int value = RedOf(ColorOf(out.At(x, 2)));
            EXPECT_LE(value, std::lround(centre)) << scale << " " << x;
            EXPECT_GE(value, std::lround(centre - 2)) << scale << " " << x;
            EXPECT_GE(value, last) << scale << " " << x;
            last = value;
        }
        EXPECT_EQ(out.At(device.width - 1, device.height - 1), ramp.At(9, 3)) << scale;
    }
    // A device area larger than the scaled picture repeats its edges.
    const Bitmap wide = ScalePicture(ramp, 1.0, Smoothing::kBilinear, Size{13, 5});
    EXPECT_EQ(wide.At(12, 4), ramp.At(9, 3));
}

TEST(StandinScaledFrame, DeviceClicksLandOnThePagePixelTheyFallIn) {
    const struct {
        double scale;
        Point device;
        Point page;
    } cases[] = {
        {1.0, {0, 0}, {0, 0}},          {1.0, {847, 599}, {847, 599}},   {1.25, {4, 4}, {3, 3}},
        {1.25, {5, 5}, {4, 4}},         {1.25, {1059, 749}, {847, 599}}, {1.5, {2, 1}, {1, 0}},
        {1.5, {1271, 899}, {847, 599}}, {1.1, {11, 22}, {10, 20}},       {1.1, {10, 21}, {9, 19}},
        {1.1, {932, 659}, {847, 599}},  {2.0, {1695, 1199}, {847, 599}}, {3.0, {2543, 1799}, {847, 599}},
        {0.9, {762, 539}, {846, 598}},  {0.9, {9, 0}, {10, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(PagePointOf(c.device, c.scale), c.page) << c.scale << " " << c.device.x;
    // The last device pixel of the scaled frame is on the frame's last pixel
    // at every scale the browsers offer, and one more is past it.
    for (const double scale : {1.0, 1.1, 1.125, 1.25, 1.375, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const Size device = ScaledSize(kFrame, scale);
        EXPECT_EQ(PagePointOf(Point{device.width - 1, device.height - 1}, scale), Point(847, 599)) << scale;
        EXPECT_EQ(PagePointOf(Point{0, 0}, scale), Point(0, 0)) << scale;
    }
}

TEST(StandinScaledFrame, PageSizeCoversEveryDevicePixel) {
    EXPECT_EQ(standin::PageSizeOf(Size{848, 600}, 1.0), Size(848, 600));
    EXPECT_EQ(standin::PageSizeOf(Size{1060, 750}, 1.25), Size(848, 600));
    EXPECT_EQ(standin::PageSizeOf(Size{1061, 751}, 1.25), Size(849, 601));
    EXPECT_EQ(standin::PageSizeOf(Size{933, 660}, 1.1), Size(849, 600));
}

}  // namespace
}  // namespace quill::standin_test
