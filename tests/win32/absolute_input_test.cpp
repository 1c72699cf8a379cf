#include "win32/absolute_input.h"

#include <gtest/gtest.h>

#include <iterator>

namespace quill::win32 {
namespace {

struct NormalisedCase {
    std::int32_t pixel;
    std::int32_t origin;
    std::int32_t extent;
    std::int32_t normalised;
    std::int32_t landsOn;  // the pixel Windows maps it back to
};

TEST(NormalisedCoordinate, LandsOnThePixelAimedAtAcrossTheVirtualScreen) {
    const NormalisedCase cases[] = {
        {0, 0, 1280, 25, 0},               // first pixel
        {1279, 0, 1280, 65510, 1279},      // last pixel, not past it
        {640, 0, 1280, 32793, 640},        // the middle
        {1023, 0, 1024, 65504, 1023},      //
        {3839, 0, 3840, 65527, 3839},      // a wide screen's last pixel
        {-1920, -1920, 3200, 10, -1920},   // a monitor left of the primary one
        {0, -1920, 3200, 39331, 0},        // the primary monitor's first pixel
        {1279, -1920, 3200, 65525, 1279},  // the primary monitor's last
        {-5, 0, 1280, 25, 0},              // beyond an edge: the edge
        {5000, 0, 1280, 65510, 1279},      //
        {-3000, -1920, 3200, 10, -1920},   //
        {0, 0, 1, 32768, 0},               // a screen one pixel wide
    };
    for (const NormalisedCase& c : cases) {
        const std::int32_t n = NormalisedCoordinate(c.pixel, c.origin, c.extent);
        EXPECT_EQ(n, c.normalised) << c.pixel << " on " << c.origin << "+" << c.extent;
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 65535);
        EXPECT_EQ(PixelOfNormalised(n, c.origin, c.extent), c.landsOn) << c.pixel << " on " << c.origin;
    }
}

TEST(NormalisedCoordinate, EveryPixelOfSeveralScreensMapsBackToItself) {
    const struct {
        std::int32_t origin;
        std::int32_t extent;
    } screens[] = {{0, 800}, {0, 1366}, {0, 2560}, {-1080, 3000}, {-2560, 5120}, {0, 7680}};
    for (const auto& screen : screens) {
        for (std::int32_t p = screen.origin; p < screen.origin + screen.extent; ++p) {
            ASSERT_EQ(
                PixelOfNormalised(NormalisedCoordinate(p, screen.origin, screen.extent), screen.origin, screen.extent),
                p)
                << "screen " << screen.origin << "+" << screen.extent;
        }
    }
}

TEST(NormalisedPoint, TakesBothAxesFromTheVirtualScreen) {
    const Rect screen{-1280, -200, 1920, 1080};  // 3200 x 1280 from (-1280, -200)
    const Point n = NormalisedPoint({300, 500}, screen);
    EXPECT_EQ(PixelOfNormalised(n.x, screen.left, screen.Width()), 300);
    EXPECT_EQ(PixelOfNormalised(n.y, screen.top, screen.Height()), 500);
}

TEST(MouseInputOf, AClicksButtonsAreSentAtTheTargetInTheSameInputAsTheirMove) {
    // The press and the release each move the cursor to the target
    // themselves, so no move handled between the events of a click can
    // take its buttons elsewhere; the last event is the absolute move home.
    const Rect screen{-1280, 0, 1920, 1080};
    const Point target{300, 500};
    const Point home{1100, 700};
    constexpr std::uint32_t kAbsoluteMove = kMouseMove | kMouseAbsolute | kMouseVirtualDesk;
    const MouseInputFields expected[] = {
        {NormalisedPoint(target, screen), kAbsoluteMove | kMouseLeftDown},
        {NormalisedPoint(target, screen), kAbsoluteMove | kMouseLeftUp},
        {NormalisedPoint(home, screen), kAbsoluteMove},
    };
    const auto events = ClickEvents(target, home);
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const MouseInputFields fields = MouseInputOf(events[i], screen);
        EXPECT_EQ(fields.flags, expected[i].flags) << "event " << i;
        EXPECT_EQ(fields.normalised, expected[i].normalised) << "event " << i;
    }
    // A button without a position is sent without coordinates or a move.
    EXPECT_EQ(MouseInputOf(MouseStep{MouseStep::Kind::Press, std::nullopt}, screen),
              (MouseInputFields{{0, 0}, kMouseLeftDown}));
}

}  // namespace
}  // namespace quill::win32
