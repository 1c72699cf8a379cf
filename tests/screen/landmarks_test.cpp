// A screen's landmarks, taken where the game is drawn at one scale, show
// wherever it is drawn at another and read at that scale, and do not show
// where a screen is read at a scale it is not drawn at, even where its
// probes match there.
#include "screen/landmarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "e2e/long_run.h"
#include "screen/expected_colours.h"
#include "screen/game_scale.h"
#include "screen/game_view.h"
#include "screen/lcms_profiles.h"
#include "screen/scale_finder.h"
#include "screen/screen_table.h"
#include "standin/browser_colours.h"
#include "standin/scaled_frame.h"
#include "tools/standin_frames/frame_set.h"

namespace quill {
namespace {

// A display: how the browser draws the game's colours there, and the
// colours Quill expects there.
struct Display {
    standin::BrowserColours browser;
    ExpectedColours expected;
};

Display DisplayOf(const char* what) {
    if (std::string(what) == "sRGB") return Display{standin::BrowserColours(), ExpectedColours()};
    for (const testing::Display& d : testing::kDisplays) {
        if (std::string(d.what) != what) continue;
        const std::vector<std::uint8_t> profile = testing::LcmsProfileBytes(d);
        return Display{standin::BrowserColours(MonitorColours{profile, false}),
                       ExpectedColours(ColorModel(*ReadDisplayProfile(profile)))};
    }
    throw std::logic_error(what);
}

// The browser's picture of a frame on a display of 100 % with the page at `zoom`, smoothed.
Bitmap DrawAt(const Bitmap& frame, double zoom, const Display& on) {
    const Size device = standin::ScaledSize({frame.width, frame.height}, zoom);
    Bitmap drawn = standin::ScalePicture(frame, zoom, standin::Smoothing::kBilinear, device);
    on.browser.Convert(drawn);
    return drawn;
}

// Every screen drawn and read at every scale, on an sRGB display and two
// with profiles (a narrow panel draws the colours farthest apart): a long
// run for the sanitizers.
TEST(Landmarks, AScreensLandmarksShowAtEveryScaleItIsDrawnAtAndNotAtOthersItMatchesAt) {
    QUILL_LONG_RUN();
    // Below 100 % the game is not read, and a smoothed edge can blend
    // past the sides read: the smaller zoom is read at, never drawn at.
    const std::vector<double> drawnAt = {1.0, 1.1, 1.25, 1.5, 2.0};
    const std::vector<double> readAt = {0.9, 1.0, 1.1, 1.25, 1.5, 2.0};
    int checked = 0;
    for (const char* on : {"sRGB", "Display P3", "a narrow panel"}) {
        const Display display = DisplayOf(on);
        for (const quill_frames::Frame& frame : quill_frames::StandinFrames(0)) {
            SCOPED_TRACE(frame.file + " on " + on);
            const ScreenRow& row = ScreenTable().at(static_cast<std::size_t>(frame.row - 1));
            std::vector<Bitmap> drawn;
            for (const double zoom : drawnAt) drawn.push_back(DrawAt(frame.picture, zoom, display));
            // Taken at 1, 1.25 and 2.
            for (std::size_t taken = 0; taken < drawnAt.size(); taken += 2) {
                GameView first(drawn[taken], {0, 0});
                first.Expect(display.expected);
                first.ReadAt(GameScale(1.0, drawnAt[taken]));
                const std::vector<Landmark> marks = FindLandmarks(first, LandmarkRegion(row));
                // The back button's screen is known by a corner too small for them.
                if (row.screen == GameScreen::Back) continue;
                ASSERT_GE(marks.size(), kFewestLandmarks) << "taken at " << drawnAt[taken];
                ++checked;
                for (std::size_t d = 0; d < drawnAt.size(); ++d) {
                    GameView view(drawn[d], {0, 0});
                    view.Expect(display.expected);
                    for (const double read : readAt) {
                        view.ReadAt(GameScale(1.0, read));
                        const std::string what = "taken at " + std::to_string(drawnAt[taken]) + ", drawn at " +
                                                 std::to_string(drawnAt[d]) + ", read at " + std::to_string(read);
                        if (read == drawnAt[d]) {
                            EXPECT_TRUE(ShowsLandmarks(view, marks)) << what;
                        } else if (MatchScreenRow(view) == &row) {
                            EXPECT_FALSE(ShowsLandmarks(view, marks)) << what;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 3 * 14 * 3);
}

// The picture moved right and down by `by` pixels, its left and top edges drawn out.
Bitmap Shifted(const Bitmap& picture, std::int32_t by) {
    Bitmap moved = picture;
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            moved.At(x, y) = picture.At(std::max(0, x - by), std::max(0, y - by));
        }
    }
    return moved;
}

// The farewell screen is known by its landmarks once a click on it moved
// the game on; drawn otherwise (here moved a little, its probes still on
// their fields), it is taken for neither a screen nor a level, until it
// has shown so for long enough that its look is taken to change.
TEST(Landmarks, AScreenClickedOnIsKnownByThemUntilItShowsOtherwiseForLong) {
    const std::vector<quill_frames::Frame> frames = quill_frames::StandinFrames(0);
    const Bitmap& farewell = frames.at(13).picture;
    const ScreenRow& quit = RowOf(GameScreen::Quit);
    const GameView seen(farewell, {0, 0});
    const GameView next(frames.at(10).picture, {0, 0});
    const GameView moved(Shifted(farewell, 9), {0, 0});
    ASSERT_EQ(MatchScreenRow(seen), &quit);
    ASSERT_EQ(MatchScreenRow(moved), &quit);

    ScaleFinder finder;
    EXPECT_EQ(finder.Recognise(moved).row, &quit) << "nothing is known of it before a click";
    finder.ClickingOn(quit, seen);
    EXPECT_EQ(finder.Recognise(moved).row, &quit) << "kept only once something else shows";
    EXPECT_EQ(finder.Recognise(next).row, &RowOf(GameScreen::Play));
    EXPECT_EQ(finder.Recognise(seen).row, &quit);
    for (int step = 1; step < ScaleFinder::kStepsBeforeTrustingProbes; ++step) {
        const ScaleFinder::Recognition r = finder.Recognise(moved);
        ASSERT_EQ(r.row, nullptr) << "step " << step;
        ASSERT_TRUE(r.unsure);
    }
    EXPECT_EQ(finder.Recognise(moved).row, &quit);
    // From then on its probes alone tell it, even after another click.
    finder.ClickingOn(quit, seen);
    EXPECT_EQ(finder.Recognise(next).row, &RowOf(GameScreen::Play));
    EXPECT_EQ(finder.Recognise(moved).row, &quit);
}

// A screen's landmarks are its colours as one display drew them. Dragged to
// a monitor with another profile, the farewell screen is known by its
// probes in that monitor's colours at once, moved or not: landmarks kept in
// other colours tell nothing. Where their own colours are expected again,
// they tell as before.
TEST(Landmarks, KeptInOneDisplaysColoursTheyTellNothingInAnothers) {
    const std::vector<quill_frames::Frame> frames = quill_frames::StandinFrames(0);
    const ScreenRow& quit = RowOf(GameScreen::Quit);
    const Display p3 = DisplayOf("Display P3");
    const Display narrow = DisplayOf("a narrow panel");
    // The page as the browser shows it on the display, read in its colours.
    struct Shown {
        GameView view;
        Shown(const Bitmap& page, const Display& on) : view(DrawAt(page, 1.0, on), {0, 0}) { view.Expect(on.expected); }
    };
    const Bitmap& farewell = frames.at(13).picture;
    const Shown seenOnP3(farewell, p3);
    const Shown nextOnP3(frames.at(10).picture, p3);
    const Shown movedOnP3(Shifted(farewell, 9), p3);
    const Shown onNarrow(farewell, narrow);
    const Shown movedOnNarrow(Shifted(farewell, 9), narrow);
    const Shown nextOnNarrow(frames.at(10).picture, narrow);

    ScaleFinder finder;
    finder.ClickingOn(quit, seenOnP3.view);
    ASSERT_EQ(finder.Recognise(nextOnP3.view).row, &RowOf(GameScreen::Play));
    ASSERT_TRUE(finder.Recognise(movedOnP3.view).unsure) << "kept in the P3 laptop's colours";
    EXPECT_EQ(finder.Recognise(onNarrow.view).row, &quit);
    EXPECT_EQ(finder.Recognise(movedOnNarrow.view).row, &quit);
    EXPECT_TRUE(finder.Recognise(movedOnP3.view).unsure) << "back on the laptop";
    // A click on the narrow panel keeps its colours' landmarks, and those
    // of the laptop's are gone.
    finder.ClickingOn(quit, onNarrow.view);
    ASSERT_EQ(finder.Recognise(nextOnNarrow.view).row, &RowOf(GameScreen::Play));
    EXPECT_TRUE(finder.Recognise(movedOnNarrow.view).unsure);
    EXPECT_EQ(finder.Recognise(movedOnP3.view).row, &quit);
}

}  // namespace
}  // namespace quill
