// The stand-in's every screen and a level, drawn as the browser draws them
// on displays of several kinds, read in the colours expected for each of
// those displays: for its own display's, every screen is named right and
// the level passes the gate; for another's, a screen is named right or not
// at all, never as another screen, and only a level passes the gate.
#include "screen/expected_colours.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "screen/lcms_profiles.h"
#include "screen/scale_finder.h"
#include "standin/standin_rig.h"

namespace quill {
namespace {

using standin::GameModel;
using standin::Scene;
using standin_test::AnyWord;
using standin_test::ProgramEyes;

struct Drawn {
    std::string what;
    ColorModel model;
};

std::vector<Drawn> Displays() {
    std::vector<Drawn> displays = {{"sRGB", ColorModel{}}};
    for (const testing::Display& d : testing::kDisplays) {
        displays.push_back({d.what, ColorModel(*ReadDisplayProfile(testing::LcmsProfileBytes(d)))});
    }
    return displays;
}

// The stand-in's picture, as the browser draws it on the display.
Bitmap DrawnOn(const GameModel& model, const ColorModel& display) {
    Bitmap picture(1024, 768, PixelOf(Rgb(0, 128, 128)));
    PaintGame(model, picture, ProgramEyes::kOrigin);
    // The stand-in draws few colours, in long runs.
    std::unordered_map<Pixel, Pixel> drawn;
    Pixel last = picture.pixels.front();
    Pixel lastDrawn = PixelOf(display.Apply(ColorOf(last)));
    for (Pixel& p : picture.pixels) {
        if (p != last) {
            last = p;
            const auto [at, added] = drawn.try_emplace(p);
            if (added) at->second = PixelOf(display.Apply(ColorOf(p)));
            lastDrawn = at->second;
        }
        p = lastDrawn;
    }
    return picture;
}

TEST(ExpectedColours, AScreenDrawnForAnotherDisplayIsNamedRightOrNotAtAllNeverAsAnother) {
    standin::StandinOptions options;
    options.wordsPerLevel = 1;
    options.levelsPerGame = 6;
    options.busyMs = 500;
    GameModel model(options, AnyWord());
    const std::vector<Drawn> displays = Displays();
    std::vector<ExpectedColours> expected;
    for (const Drawn& d : displays) expected.emplace_back(d.model);

    std::mt19937 rng(7);
    std::set<int> rowsSeen;
    int shifted = 0;  // pictures read in another display's colours, not recognised
    for (int step = 0; step < 40 && rowsSeen.size() < kScreenRowCount; ++step) {
        const bool level = model.scene() == Scene::Level;
        if (!level) rowsSeen.insert(model.TableRow());
        for (const Drawn& display : displays) {
            GameView view(DrawnOn(model, display.model), ProgramEyes::kOrigin);
            for (std::size_t m = 0; m < displays.size(); ++m) {
                SCOPED_TRACE(model.ScreenName() + " drawn on " + display.what + ", read for " + displays[m].what);
                view.Expect(expected[m]);
                const ScreenRow* row = MatchScreenRow(view);
                const std::optional<std::string_view> gate = GateFailure(view);
                if (displays[m].model == display.model) {
                    EXPECT_EQ(row ? row->row : 0, model.TableRow());
                    if (level) {
                        EXPECT_EQ(gate, std::nullopt);
                    }
                    continue;
                }
                if (row != nullptr) {
                    EXPECT_EQ(row->row, model.TableRow());
                } else if (!level) {
                    ++shifted;
                }
                if (!level) {
                    EXPECT_NE(gate, std::nullopt);
                }
            }
        }
        if (level) {
            standin_test::PlayWord(model);
            model.Advance(500);
        } else {
            model.Click(standin_test::PointIn(model.Button()->button, rng));
        }
    }
    EXPECT_EQ(rowsSeen.size(), static_cast<std::size_t>(kScreenRowCount));
    // Most screens drawn for another display are not recognised: the test
    // saw pictures that could have been named as other screens.
    EXPECT_GT(shifted, 100);
}

// The game's menu drawn for a Display P3 monitor and read in sRGB's
// colours: at other scales its browns still fall under its two probes while
// its mark's place falls beside the mark, which would name Classic Game.
// Its mark in another shade keeps the picture at its own scale, named as
// neither screen.
TEST(ExpectedColours, TheMenuInAnotherDisplaysShadeIsReadAtItsOwnScaleAsNeitherScreen) {
    GameModel model(standin::StandinOptions{}, AnyWord());
    std::mt19937 rng(5);
    for (int step = 0; step < 5 && model.TableRow() != static_cast<int>(GameScreen::NewGame) + 1; ++step) {
        model.Click(standin_test::PointIn(model.Button()->button, rng));
    }
    ASSERT_EQ(model.TableRow(), static_cast<int>(GameScreen::NewGame) + 1);
    const ColorModel p3(*ReadDisplayProfile(testing::LcmsProfileBytes(testing::kDisplays[0])));
    GameView view(DrawnOn(model, p3), ProgramEyes::kOrigin);

    const std::optional<GameScale> scale = FindPictureScale(view, {848, 600});
    ASSERT_TRUE(scale.has_value());
    EXPECT_TRUE(scale->IsOne());
    EXPECT_EQ(MatchScreenRow(view), nullptr);
    EXPECT_TRUE(ShowsShiftedMark(view));
}

}  // namespace
}  // namespace quill
