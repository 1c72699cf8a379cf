#include "screen/game_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "screen/board_gate.h"
#include "screen/game_view.h"
#include "screen/game_window.h"
#include "screen/scale_finder.h"
#include "screen/screen_table.h"

namespace quill {
namespace {

// The scales a laptop or a zoomed page shows the game at, shrunk and enlarged.
const std::vector<double> kScales = {1.0 / 3.0, 0.5, 2.0 / 3.0, 0.9, 1.0, 1.1, 1.25, 1.375, 1.5, 1.75, 2.0, 2.5, 3.0};

TEST(GameScale, TheDrawingAreaIsTheGameLaidOutAtTheScale) {
    const struct {
        double display;
        double zoom;
        Size area;
    } cases[] = {{1.0, 1.0, {848, 600}},   {1.25, 1.0, {1060, 750}}, {1.5, 1.0, {1272, 900}}, {1.75, 1.0, {1484, 1050}},
                 {2.0, 1.0, {1696, 1200}}, {1.25, 1.1, {1166, 825}}, {1.0, 0.5, {424, 300}},  {3.0, 1.0, {2544, 1800}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameScale(c.display, c.zoom).DrawingArea(), c.area) << c.display << " x " << c.zoom;
    }
}

// What the browser hands back for a click at device pixel d: the game pixel d / s lies in.
std::int32_t PageGets(std::int32_t device, double s) {
    return static_cast<std::int32_t>(std::floor(device / s + 1e-9));
}

TEST(GameScale, AClickOnAGamePixelReachesThatPixelAndLiesAmongItsDevicePixels) {
    for (const double s : kScales) {
        const GameScale scale(1.0, s);
        for (std::int32_t g = 0; g < kChildWidth; ++g) {
            const std::int32_t d = scale.ToDevice(g);
            const GameScale::Span span = scale.DevicePixels(g);
            ASSERT_GE(span.last - span.first, 1) << "s " << s << " game pixel " << g;
            // Shrunk, a device pixel stands for several game pixels: a click
            // reaches the one whose pixel it is.
            if (s < 1.0) continue;
            ASSERT_EQ(PageGets(d, s), g) << "s " << s << " game pixel " << g;
            ASSERT_TRUE(d >= span.first - 1 && d <= span.last) << "s " << s << " game pixel " << g;
        }
    }
}

TEST(GameScale, EnlargedTheGamePixelsShareOutEveryDevicePixelOnce) {
    for (const double s : kScales) {
        if (s < 1.0) continue;
        const GameScale scale(1.0, s);
        std::int32_t next = 0;
        for (std::int32_t g = 0; g < kChildWidth; ++g) {
            const GameScale::Span span = scale.DevicePixels(g);
            ASSERT_EQ(span.first, next) << "s " << s << " game pixel " << g;
            next = span.last;
        }
        EXPECT_EQ(next, scale.DrawingArea().width) << "s " << s;
    }
}

TEST(GameScale, TheBrowsersZoomsAreTriedNearestFirst) {
    const std::vector<GameScale> scales = ScalesAt(1.25);
    ASSERT_EQ(scales.size(), kPageZooms.size());
    EXPECT_EQ(scales[0].Value(), 1.25);
    EXPECT_EQ(scales[0].Display(), 1.25);
    EXPECT_EQ(scales[1].Zoom(), 1.1);
    EXPECT_EQ(scales[2].Zoom(), 0.9);
    EXPECT_EQ(scales.back().Zoom(), 5.0);
}

TEST(GameScale, ScalesThatShowTheGameAtOneSizeAreTheSameWhateverTheirLastBit) {
    // 3 x 0.1 is 0.30000000000000004, 49 x (1 / 49) is 0.9999999999999999.
    EXPECT_EQ(GameScale(3.0, 0.1), GameScale(1.0, 0.3));
    EXPECT_TRUE(GameScale(49.0, 1.0 / 49.0).IsOne());
    EXPECT_EQ(GameScale(49.0, 1.0 / 49.0).ToDevice(Point{10, 20}), (Point{10, 20}));
    EXPECT_NE(GameScale(1.25, 0.8), GameScale(1.25, 0.75));
    EXPECT_FALSE(GameScale(1.0, 1.0 + 1e-6).IsOne());
}

// A game picture whose pixels all differ, enlarged by a whole number without smoothing.
Bitmap Pattern() {
    Bitmap game(kChildWidth, kChildHeight);
    for (std::int32_t y = 0; y < game.height; ++y) {
        for (std::int32_t x = 0; x < game.width; ++x)
            game.At(x, y) = PixelOf(Rgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    }
    return game;
}

// As a browser shows a picture enlarged or shrunk without smoothing: each
// device pixel takes the game pixel under its centre.
Bitmap Nearest(const Bitmap& game, double s, Point corner, Size screen) {
    Bitmap shown(screen.width, screen.height, PixelOf(Rgb(0, 128, 128)));
    const Size area = GameScale(1.0, s).DrawingArea();
    for (std::int32_t y = 0; y < area.height; ++y) {
        for (std::int32_t x = 0; x < area.width; ++x) {
            const auto gx = std::min(game.width - 1, static_cast<std::int32_t>(std::floor((x + 0.5) / s)));
            const auto gy = std::min(game.height - 1, static_cast<std::int32_t>(std::floor((y + 0.5) / s)));
            if (shown.Inside(corner.x + x, corner.y + y)) shown.At(corner.x + x, corner.y + y) = game.At(gx, gy);
        }
    }
    return shown;
}

TEST(GameView, ReadsTheGameBackInGamePixelsAtEveryScaleThatEnlargesIt) {
    const Bitmap game = Pattern();
    const Point corner{30, 20};
    for (const double s : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const Size area = GameScale(1.0, s).DrawingArea();
        GameView view(Nearest(game, s, corner, {corner.x + area.width + 10, corner.y + area.height + 10}), corner);
        view.ReadAt(GameScale(1.0, s));
        std::int32_t wrong = 0;
        for (std::int32_t y = 0; y < kChildHeight; ++y) {
            for (std::int32_t x = 0; x < kChildWidth; ++x) wrong += view.PixelAt(x, y) != ColorOf(game.At(x, y));
        }
        EXPECT_EQ(wrong, 0) << "s " << s;
    }
}

TEST(GameView, GamePixelsOffTheCopyReadAsFailedReads) {
    // The browser's right part lies beyond the screen's edge: 1000 device
    // pixels of the 1272 wide drawing area at 1.5 are on the screen.
    const Point corner{280, 0};
    const Bitmap shown = Nearest(Pattern(), 1.5, corner, {1280, 1024});
    GameView view(shown, corner);
    view.ReadAt(GameScale(1.5, 1.0));
    EXPECT_EQ(view.PixelAt(665, 10), ColorOf(Pattern().At(665, 10)));
    EXPECT_EQ(view.PixelAt(667, 10), kFailedRead);
}

// The "Play" menu, its two probes three pixels wide.
Bitmap PlayMenu() {
    Bitmap game(kChildWidth, kChildHeight, PixelOf(Rgb(255, 255, 255)));
    const ScreenRow& play = RowOf(GameScreen::Play);
    for (const Probe& probe : {play.first, play.second}) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            for (std::int32_t dx = -1; dx <= 1; ++dx) game.At(probe.dx + dx, probe.dy + dy) = PixelOf(probe.first);
        }
    }
    return game;
}

// A zoom found wrongly, or a zoom changed under a screen that matches at the
// old one too, shows in clicks that change nothing: a screen that stays
// through two clicks on its button has its scale doubted, and the game is
// looked for with room at the scales not doubted yet. Doubted three times,
// a zoom other than 100 % is dropped for 100 %, and the screen is then
// clicked on as it stays. A level or another screen between the clicks
// clears the doubts.
TEST(ScaleFinder, AScreenThatStaysThroughItsClicksHasItsScaleDoubted) {
    GameView view(Nearest(PlayMenu(), 1.5, {0, 0}, {1272, 900}), {0, 0});
    ScaleFinder finder;
    const ScreenRow& play = RowOf(GameScreen::Play);
    const ScreenRow& okay = RowOf(GameScreen::Okay);
    const auto clicksUntilDoubt = [&finder, &play](const GameScale& scale) {
        for (int click = 0; click < 10; ++click) {
            if (finder.DoubtsTheZoom(play, scale)) return click;
            finder.ClickedOn(play);
        }
        return -1;
    };
    // At 100 %, three looks with room, then clicks as the screen stays.
    for (int doubt = 1; doubt <= 3; ++doubt) {
        ASSERT_EQ(clicksUntilDoubt(GameScale{}), ScaleFinder::kClicksBeforeDoubt) << doubt;
        ASSERT_TRUE(finder.RoomWanted()) << doubt;
        finder.LookingWithRoom();
    }
    EXPECT_EQ(clicksUntilDoubt(GameScale{}), -1);
    EXPECT_FALSE(finder.RoomWanted());
    EXPECT_EQ(finder.Zoom(), 1.0);

    for (int step = 1; step <= ScaleFinder::kStepsBeforeSearch; ++step) {
        view.ReadAt(GameScale{});
        finder.FoundAnother(view, GateFailure(view));
    }
    ASSERT_EQ(finder.Zoom(), 1.5);
    finder.ClickedOn(okay);  // another screen between clears the doubts
    const GameScale found(1.0, 1.5);
    for (int doubt = 1; doubt <= 3; ++doubt) {
        ASSERT_EQ(clicksUntilDoubt(found), ScaleFinder::kClicksBeforeDoubt) << doubt;
        ASSERT_TRUE(finder.RoomWanted()) << doubt;
        finder.LookingWithRoom();
        ASSERT_EQ(finder.Zoom(), 1.5);
    }
    EXPECT_EQ(clicksUntilDoubt(found), ScaleFinder::kClicksBeforeDoubt);
    EXPECT_FALSE(finder.RoomWanted());
    EXPECT_EQ(finder.Zoom(), 1.0);
    EXPECT_EQ(clicksUntilDoubt(GameScale{}), -1);
}

TEST(ScaleFinder, AGameShownLargerThanTheDisplayScaleSaysIsFoundAfterASecond) {
    // Shown at 150 % on a monitor at 100 %: the user has zoomed the page.
    const ScreenRow& play = RowOf(GameScreen::Play);
    GameView view(Nearest(PlayMenu(), 1.5, {0, 0}, {1272, 900}), {0, 0});
    ScaleFinder finder;
    for (int step = 1; step < ScaleFinder::kStepsBeforeSearch; ++step) {
        view.ReadAt(GameScale{});
        ASSERT_FALSE(finder.FoundAnother(view, GateFailure(view))) << "step " << step;
        EXPECT_EQ(view.scale().Value(), 1.0);
    }
    view.ReadAt(GameScale{});
    ASSERT_TRUE(finder.FoundAnother(view, GateFailure(view)));
    EXPECT_EQ(finder.Zoom(), 1.5);
    EXPECT_EQ(view.scale().Value(), 1.5);
    EXPECT_EQ(MatchScreenRow(view), &play);
}

TEST(ScaleFinder, AGameSeenOnlyBelowOneDevicePixelAGamePixelIsTooSmallAndKeepsItsScale) {
    // The page zoomed out to 80 % on a monitor at 100 %.
    GameView view(Nearest(PlayMenu(), 0.8, {0, 0}, {848, 600}), {0, 0});
    ScaleFinder finder;
    for (int step = 1; step <= ScaleFinder::kStepsBeforeSearch; ++step) {
        view.ReadAt(GameScale{});
        ASSERT_FALSE(finder.FoundAnother(view, GateFailure(view))) << "step " << step;
        EXPECT_EQ(finder.TooSmall(), step == ScaleFinder::kStepsBeforeSearch) << "step " << step;
    }
    EXPECT_EQ(finder.Zoom(), 1.0);
    EXPECT_EQ(view.scale().Value(), 1.0);
}

TEST(ScaleFinder, AScreenKnownOnlyByProbesNearTheCornerTellsNothingOfTheScale) {
    // Patches of the "< back <" button's two colours where its probes land
    // when the picture is read at 110 %, and not at 100 %: near the corner,
    // a picture read at a neighbouring scale lands on such patches alike.
    const ScreenRow& back = RowOf(GameScreen::Back);
    Bitmap game(kChildWidth, kChildHeight, PixelOf(Rgb(0, 0, 0)));
    for (const Probe& probe : {back.first, back.second}) {
        const GameScale::Span columns = GameScale(1.0, 1.1).DevicePixels(probe.dx);
        const GameScale::Span rows = GameScale(1.0, 1.1).DevicePixels(probe.dy);
        for (std::int32_t y = rows.first; y < rows.last; ++y) {
            for (std::int32_t x = columns.first; x < columns.last; ++x) game.At(x, y) = PixelOf(probe.first);
        }
    }
    GameView view(game, {0, 0});
    view.ReadAt(GameScale(1.0, 1.1));
    ASSERT_EQ(MatchScreenRow(view), &back) << "the patches are where the probes land at 110 %";
    EXPECT_FALSE(ShowsTheGame(view));
    view.ReadAt(GameScale{});
    EXPECT_EQ(MatchScreenRow(view), nullptr);
    ScaleFinder finder;
    for (int step = 0; step < 3 * ScaleFinder::kStepsBeforeSearch; ++step) {
        view.ReadAt(GameScale{});
        ASSERT_FALSE(finder.FoundAnother(view, GateFailure(view)));
    }
    EXPECT_EQ(finder.Zoom(), 1.0);
}

TEST(ScaleFinder, NothingIsFoundInAPageThatShowsNoScreenAtAnyScale) {
    GameView view(Bitmap(kChildWidth, kChildHeight, PixelOf(Rgb(255, 255, 255))), {0, 0});
    ScaleFinder finder;
    for (int step = 0; step < 3 * ScaleFinder::kStepsBeforeSearch; ++step) {
        view.ReadAt(GameScale{});
        ASSERT_FALSE(finder.FoundAnother(view, GateFailure(view)));
    }
    EXPECT_EQ(finder.Zoom(), 1.0);
    EXPECT_EQ(view.scale().Value(), 1.0);
}

}  // namespace
}  // namespace quill
