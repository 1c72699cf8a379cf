// How large the browser shows the game: s device pixels for each pixel of
// the game. Browsers of Chrome's family draw a page at (display scale x page
// zoom) device pixels per page pixel, so a laptop at 125 % shows the game at
// 1.25, and a page zoomed to 90 % on it at 1.125. The game's geometry stays
// written in game pixels; this is the one place that turns it into device
// pixels and back.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace quill {

// Products of a scale like 1.1 with a whole number land a hair off the
// number they stand for (30 x 1.1 = 33.000000000000004), and one scale
// reached from two displays and zooms may differ in its last bit: values
// closer than this are one.
inline constexpr double kScaleHair = 1e-9;

// Whether `a` is nearer to 1 than `b`, counted in the factors a browser
// zooms by: 2 and 0.5 are as near. Scales and zooms are tried in this order,
// the likeliest first.
inline bool NearerToOne(double a, double b) { return std::abs(std::log(a)) < std::abs(std::log(b)); }

// The page zooms a browser of Chrome's family steps through (Ctrl+plus and
// Ctrl+minus), 25 % to 500 %.
inline constexpr std::array<double, 17> kPageZooms = {0.25, 1.0 / 3.0, 0.5,  2.0 / 3.0, 0.75, 0.8, 0.9, 1.0, 1.1,
                                                      1.25, 1.5,       1.75, 2.0,       2.5,  3.0, 4.0, 5.0};

// The display scales Windows offers, 100 % to 400 %.
inline constexpr std::array<double, 10> kDisplayScales = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 3.5, 4.0};

class GameScale {
public:
    // One device pixel for each game pixel.
    constexpr GameScale() = default;
    // `display`: the monitor's scale (its DPI / 96); `zoom`: the page's zoom.
    GameScale(double display, double zoom);

    double Display() const { return display_; }
    double Zoom() const { return zoom_; }
    // Device pixels per game pixel.
    double Value() const { return value_; }
    bool IsOne() const { return *this == GameScale{}; }
    // Whether the game can be read and clicked at this scale: every game
    // pixel has at least one device pixel of its own. Smaller, the letters'
    // strokes and the thin marks some screens are known by run together,
    // and neighbouring game pixels share the device pixel a click lands on.
    bool Readable() const { return value_ >= 1.0 - kScaleHair; }

    // The device pixel, counted from the drawing area's corner, that a click
    // on the game pixel goes to: the one nearest the centre of the game
    // pixel's scaled area among those the browser hands back to the game as
    // that pixel (a click at device pixel d reaches the page at d / s).
    std::int32_t ToDevice(std::int32_t game) const;
    Point ToDevice(Point game) const { return {ToDevice(game.x), ToDevice(game.y)}; }
    // Device pixels that `length` game pixels from the corner take.
    std::int32_t Extent(std::int32_t length) const;
    // The drawing area's size the game is laid out for, in device pixels.
    Size DrawingArea() const;
    // The device pixels, from the drawing area's corner, whose centres lie in
    // the game pixel's scaled area, [first, last); at least one however small
    // the scale. A game pixel reads as their average.
    struct Span {
        std::int32_t first = 0;
        std::int32_t last = 0;
    };
    Span DevicePixels(std::int32_t game) const;

    // The same scale: the game shown at the same size, from whatever display and zoom.
    friend bool operator==(const GameScale& a, const GameScale& b) {
        return std::abs(a.value_ - b.value_) < kScaleHair;
    }

private:
    double display_ = 1.0;
    double zoom_ = 1.0;
    double value_ = 1.0;
};

// The scales a browser on a monitor of this display scale can show the game
// at, one for each page zoom, the most likely first (100 %, then outward).
std::vector<GameScale> ScalesAt(double display);

// Reads a capture of the drawing area (`device`, in screen coordinates, the
// area's top-left corner at `corner`) back into game pixels, each the
// average of its DevicePixels in both directions, into an 848 x 600 buffer
// it keeps. Answers the view of it a step reads: pixel (x, y) of the view is
// game pixel (x - corner.x, y - corner.y), so offsets from the board origin
// read as they would at one device pixel a game pixel. A game pixel whose
// device pixels are not all in the capture (off the screen) lies outside the
// view and reads as a failed read. The view stays valid until the next
// Resample.
//
// A step reads the game at the same scale as the last one nearly always, so
// the resampler keeps the scale's device pixels for every game column and row
// from step to step, with the rest of its room.
class GameResampler {
public:
    Image Resample(const Image& device, Point corner, const GameScale& scale);

private:
    // The spans, and the divisors, for `scale`.
    void PrepareFor(const GameScale& scale);

    Bitmap game_;
    double preparedFor_ = 0;  // the exact scale value the tables below hold; 0 for none
    std::vector<GameScale::Span> columns_;
    std::vector<GameScale::Span> rows_;
    std::int32_t longest_ = 1;  // the most device pixels any game column or row has
    // At a whole scale k every game pixel is the k x k block of device
    // pixels from (k gx, k gy): k, read by a pass of its own; 0 otherwise.
    std::int32_t block_ = 0;
    // Dividing by a game pixel's count of device pixels n: n / 2, to round
    // to the nearest, and a float that stands for 1 / n; for each height a
    // game row may have (index height * 848 + game column). None where the
    // sums would not fit 16 bits.
    std::vector<std::uint32_t> halves_;
    std::vector<float> inverses_;
    // One game row's sums across each game column.
    std::vector<std::uint32_t> rowRedBlue_;
    std::vector<std::uint32_t> rowGreen_;
    // One game row's sums down each device column.
    std::vector<std::uint32_t> redBlue_;
    std::vector<std::uint32_t> green_;
};

}  // namespace quill
