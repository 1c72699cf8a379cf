// The colours a step looks for, through the main tick of the whole program
// in the simulated world: a monitor's profile followed from the first step
// and whenever it changes, a browser that draws in sRGB on such a monitor
// followed after a while (and back), and what the status line says when
// the game's colours match no display's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "board/board_rig.h"
#include "platform/log_lines.h"
#include "screen/color_model.h"
#include "screen/game_picture.h"
#include "screen/lcms_profiles.h"
#include "screen/screen_table.h"
#include "sim/scripted_random.h"
#include "sim/sim_world.h"

namespace quill {
namespace {

constexpr Point kOrigin{200, 150};

class ColourWatchTest : public ::testing::Test {
protected:
    ColourWatchTest() : p3Bytes(testing::LcmsProfileBytes(testing::kDisplays[0])), p3(*ReadDisplayProfile(p3Bytes)) {}

    void SetUp() override {
        browser = world.AddBrowser(sim::kChromeTitle, kOrigin, sim::kGameSizedArea, &game);
        world.desktop.MoveCursorAsUser({1200, 900});
        world.shell.Attach(main);
        world.shell.Activate();
    }
    void Start(MonitorColours monitor) {
        world.windows.SetMonitorColours(0, std::move(monitor));
        main.OnStartChosen();
        main.OnMainTick();  // parks the cursor; the picture is blank, nothing clicked
        game.clicks.clear();
        world.desktop.MoveCursorAsUser({1200, 900});
    }
    // The "Continue" dialog, as the browser draws it on a display.
    void ShowContinue(const ColorModel& drawn) {
        game.Clear();
        const ScreenRow& row = RowOf(GameScreen::Continue);
        game.Set(row.first.dx, row.first.dy, drawn.Apply(row.first.first));
        game.Set(row.second.dx, row.second.dy, drawn.Apply(row.second.first));
    }
    // Main ticks until the first click, at most `most`: how many it took.
    int TicksToAClick(int most) {
        for (int tick = 1; tick <= most; ++tick) {
            main.OnMainTick();
            if (!game.clicks.empty()) return tick;
        }
        return most + 1;
    }
    std::vector<std::string> Logged(std::string_view kind) {
        const std::string path = world.files.ProgramFolder() + kLogFileName;
        return log_test::EventsOf(log_test::LogEvents(log_test::Text(world.files.Get(path))), kind);
    }

    sim::SimWorld world;
    sim::ScriptedRandom random{{}, 0.5};
    Main main{world.desktop, world.shell, world.files, random};
    testing::GamePicture game;
    sim::SimBrowser browser;
    const std::vector<std::uint8_t> p3Bytes;
    const ColorModel p3;
    const std::string p3Said = "Colours: display profile Display P3, P3-like";
};

TEST_F(ColourWatchTest, AMonitorsProfileIsFollowedFromTheFirstStepAndAsItChanges) {
    Start({p3Bytes, false});
    ShowContinue(p3);
    EXPECT_EQ(TicksToAClick(1), 1);
    ASSERT_EQ(game.clicks.size(), 1u);
    EXPECT_TRUE(RowOf(GameScreen::Continue).button.Contains(game.clicks[0]));

    // The user turns the profile off (or drags the browser to a monitor
    // without one): the next step looks in sRGB's colours.
    world.windows.SetMonitorColours(0, {});
    ShowContinue(ColorModel{});
    game.clicks.clear();
    EXPECT_EQ(TicksToAClick(1), 1);
    EXPECT_EQ(Logged("Colours"), (std::vector<std::string>{p3Said, "Colours: sRGB"}));
}

TEST_F(ColourWatchTest, ABrowserDrawingInSrgbOnAMonitorWithAProfileIsFollowedAfterAWhileAndBack) {
    Start({p3Bytes, false});
    ShowContinue(ColorModel{});  // the user forced the browser's colour profile to sRGB
    // Nothing is clicked while the colours are not settled: kPatience
    // steps without anything recognised (the tick that parked the cursor
    // saw nothing either), then the next steps look in sRGB's colours.
    const int ticks = TicksToAClick(ColourWatch::kPatience + 5);
    EXPECT_GE(ticks, ColourWatch::kPatience);
    EXPECT_LE(ticks, ColourWatch::kPatience + 2);
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Continue");

    ShowContinue(p3);  // the user set it back
    game.clicks.clear();
    const int back = TicksToAClick(ColourWatch::kPatience + 5);
    EXPECT_GT(back, ColourWatch::kPatience);
    EXPECT_LE(back, ColourWatch::kPatience + 2);
    EXPECT_EQ(Logged("Colours"), (std::vector<std::string>{
                                     p3Said, "Colours: sRGB, as the browser draws the game on this display", p3Said}));
}

TEST_F(ColourWatchTest, WhenColoursMatchNoDisplaysTheStatusSaysWhatToMendAndNothingIsClicked) {
    // Windows HDR: the browser draws sRGB and Windows brightens it.
    const auto washedOut = [](Color c) {
        return Rgb(40 + RedOf(c) * 3 / 4, 40 + GreenOf(c) * 3 / 4, 40 + BlueOf(c) * 3 / 4);
    };
    {
        SCOPED_TRACE("HDR on");
        Start({p3Bytes, true});
        const ScreenRow& row = RowOf(GameScreen::Continue);
        game.Set(row.first.dx, row.first.dy, washedOut(row.first.first));
        game.Set(row.second.dx, row.second.dy, washedOut(row.second.first));
        EXPECT_EQ(TicksToAClick(ColourWatch::kPatience + 5), ColourWatch::kPatience + 6);
        EXPECT_EQ(world.shell.LabelText(Label::Info), "HDR is on: turn HDR off for this display");
        EXPECT_EQ(Logged("Obstacle: HDR"),
                  (std::vector<std::string>{"Obstacle: HDR is on: turn HDR off for this display"}));
        EXPECT_EQ(Logged("Colours"), (std::vector<std::string>{"Colours: sRGB, HDR on"}));
    }
    {
        SCOPED_TRACE("a board whose colours are another display's, on a monitor without a profile");
        world.windows.SetMonitorColours(0, {});
        game.Clear();
        board_test::PaintReadyGate(game.picture, {0, 0});
        board_test::PaintBoard(game.picture, {0, 0},
                               {"QACKSAB", "ZEBRAXTO", "MNOPQRS", "TUVWXYZA", "ABCDEFG", "HIJKLMNO", "PQRSTUV"});
        for (Pixel& p : game.picture.pixels) p = PixelOf(p3.Apply(ColorOf(p)));
        EXPECT_EQ(TicksToAClick(ColourWatch::kPatience + 5), ColourWatch::kPatience + 6);
        EXPECT_EQ(world.shell.LabelText(Label::Info),
                  "Colours don't match: force the browser's colour profile to sRGB");
    }
}

}  // namespace
}  // namespace quill
