// One step of play on the game's menus and dialogs, through the main tick
// of the whole program in the simulated world, and the step's pace.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "board/step_options.h"
#include "screen/game_picture.h"
#include "screen/screen_table.h"
#include "sim/scripted_random.h"
#include "sim/sim_world.h"

namespace quill {
namespace {

constexpr Point kOrigin{200, 150};

// The cases fit 15 ms per point of speed below 100, times 1 + 2r, rounded down. For example, speed
// 80 with r = 0.9999 gives 300 × 2.9998, which is 899.
TEST(DrawStepDelay, ScalesWithSpeed) {
    const struct {
        std::int32_t speed;
        double r;
        std::int32_t delay;
    } cases[] = {{100, 0.999, 0}, {80, 0.0, 300}, {80, 0.9999, 899}, {50, 0.0, 750}, {0, 0.99999, 4499}};
    for (const auto& c : cases) {
        sim::ScriptedRandom random({c.r});
        EXPECT_EQ(DrawStepDelay(random, c.speed), c.delay) << "speed " << c.speed;
    }
}

class PlayStepTest : public ::testing::Test {
protected:
    // The same start as the program's own. The first tick parks the cursor, then the clicks are
    // cleared and the user's cursor is put back at {1200, 900}, so each test starts with no
    // recorded clicks and the cursor off the game.
    PlayStepTest() {
        browser = world.AddBrowser(sim::kChromeTitle, kOrigin, sim::kGameSizedArea, &game);
        world.desktop.MoveCursorAsUser({1200, 900});
        world.shell.Attach(main);
        world.shell.Activate();
        main.OnStartChosen();
        main.OnMainTick();  // first tick parks the cursor; the picture is blank, nothing clicked
        game.clicks.clear();
        world.desktop.MoveCursorAsUser({1200, 900});
    }

    // Table rows are numbered from 1, so row n is at index n - 1.
    const ScreenRow& Row(int n) { return ScreenTable().at(static_cast<std::size_t>(n - 1)); }

    sim::SimWorld world;
    sim::ScriptedRandom random{{}, 0.5};
    Main main{world.desktop, world.shell, world.files, random};
    testing::GamePicture game;
    sim::SimBrowser browser;
};

TEST_F(PlayStepTest, EveryRowIsRecognisedAndItsButtonClicked) {
    for (const ScreenRow& row : ScreenTable()) {
        game.Clear();
        game.Show(row);
        if (row.row == 12) game.Paint(kNewGameMark);
        game.clicks.clear();
        main.OnMainTick();
        ASSERT_EQ(game.clicks.size(), 1u) << "row " << row.row;
        EXPECT_TRUE(row.button.Contains(game.clicks[0])) << "row " << row.row;
        EXPECT_EQ(world.shell.LabelText(Label::Info), row.caption);
        // After every click the cursor has to be back where the user left it.
        EXPECT_EQ(world.desktop.CursorPos(), (Point{1200, 900})) << "the cursor goes back where the user left it";
    }
}

// Rows 14 and 1 are both on the picture. Row 1's caption wins, so rows are tried in table order.
TEST_F(PlayStepTest, TheFirstMatchingRowWins) {
    game.Show(Row(14));
    game.Show(Row(1));
    main.OnMainTick();
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Continue Game");
}

// With only its first probe painted, row 2 fails and the match moves on to row 3.
TEST_F(PlayStepTest, AFailedSecondProbeLeadsOnToTheNextRow) {
    game.Paint(Row(2).first);  // row 2's first probe only
    game.Show(Row(3));
    main.OnMainTick();
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Okay!");
    ASSERT_EQ(game.clicks.size(), 1u);
    EXPECT_TRUE(Row(3).button.Contains(game.clicks[0]));
}

// Without the mark the screen is taken as Classic Game and row 13's button is clicked. With the
// mark it is New Game, and row 12's button is clicked.
TEST_F(PlayStepTest, TheGreenMarkChoosesBetweenNewGameAndClassicGame) {
    game.Show(Row(12));
    main.OnMainTick();
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Classic Game");
    game.Paint(kNewGameMark);
    main.OnMainTick();
    EXPECT_EQ(world.shell.LabelText(Label::Info), "New Game");
    ASSERT_EQ(game.clicks.size(), 2u);
    EXPECT_TRUE(Row(13).button.Contains(game.clicks[0]));
    EXPECT_TRUE(Row(12).button.Contains(game.clicks[1]));
}

TEST_F(PlayStepTest, NoRowIsTestedWhileTheCursorIsOverTheGame) {
    game.Show(Row(1));
    world.desktop.MoveCursorAsUser({kOrigin.x + 400, kOrigin.y + 300});
    main.OnMainTick();
    EXPECT_TRUE(game.clicks.empty());
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Mouse off game!");
}

// The pending word is kept for rows 1 to 10 and cleared for every row above.
TEST_F(PlayStepTest, RowsElevenToFifteenClearThePendingWordAndTheOthersKeepIt) {
    for (const ScreenRow& row : ScreenTable()) {
        game.Clear();
        game.Show(row);
        main.board().WordFound(TracedWord{"WORD", {{1, 1}, {1, 2}, {2, 2}, {2, 3}}}, TileGrid{});
        main.OnMainTick();
        EXPECT_EQ(main.board().pendingWord().has_value(), row.row <= 10) << "row " << row.row;
    }
}

// The pause arrives 300 ms into a step delay of seconds. The caption has already been written,
// "Paused" is the last write, and there is no click.
TEST_F(PlayStepTest, PausingBeforeTheClickLeavesTheCaptionAndClicksNothing) {
    main.settings().SetValue(Option::Speed, 0);  // a step delay of seconds: time to pause in
    game.Show(Row(9));
    world.shell.At(world.clock.NowMs() + 300, [this] { main.OnStartChosen(); });
    main.OnMainTick();
    EXPECT_TRUE(game.clicks.empty());
    EXPECT_EQ(world.shell.InfoHistory().back().text, "Paused");
    bool sawCaption = false;
    for (const auto& write : world.shell.InfoHistory()) sawCaption = sawCaption || write.text == "Continue";
    EXPECT_TRUE(sawCaption);
}

TEST_F(PlayStepTest, ClosingTheWindowBeforeTheClickEndsTheProgramThereAndThen) {
    main.settings().SetValue(Option::Speed, 0);  // a step delay of seconds: time to close the window in
    game.Show(Row(9));
    world.shell.At(world.clock.NowMs() + 300, [this] { world.shell.CloseWindow(); });
    // RunFor drives the main tick through the window's events, so the close arrives during the
    // step delay, before any click reaches the game or the desktop.
    world.shell.RunFor(10000);  // the main tick, through the window's own events
    EXPECT_TRUE(world.shell.Closed());
    EXPECT_TRUE(game.clicks.empty());
    EXPECT_TRUE(world.desktop.Clicks().empty());
    bool sawCaption = false;
    for (const auto& write : world.shell.InfoHistory()) sawCaption = sawCaption || write.text == "Continue";
    EXPECT_TRUE(sawCaption) << "the step had begun before the window closed";
}

TEST_F(PlayStepTest, AtFullSpeedTheClickFollowsAtOnceAndSettlesForTheAddendAlone) {
    game.Show(Row(14));
    const Tick before = world.clock.NowMs();
    main.OnMainTick();
    ASSERT_EQ(world.desktop.Clicks().size(), 1u);
    // At the default speed the click comes within 5 ms of the tick's start, and the clock then
    // runs on about 800 ms.
    EXPECT_LE(world.desktop.Clicks()[0].time - before, 5);
    EXPECT_NEAR(static_cast<double>(world.clock.NowMs() - world.desktop.Clicks()[0].time), 800.0, 5.0);
}

}  // namespace
}  // namespace quill
