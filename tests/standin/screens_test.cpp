// Every screen of the stand-in, read through the program's own screen table
// and board gate, and walked through by clicking its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "standin/level_layout.h"
#include "standin/standin_rig.h"

namespace quill::standin_test {
namespace {

using standin::GameModel;
using standin::Scene;
using standin::StandinOptions;

// One game of six one-word levels, so that a single game shows every
// level-end dialog, starting with a saved game and followed by a fresh one.
StandinOptions TourOptions() {
    StandinOptions options;
    options.wordsPerLevel = 1;
    options.levelsPerGame = 6;
    // busyMs matches the 500 ms that MoveOn advances after each word, so the board is free again
    // before the next step.
    options.busyMs = 500;
    return options;
}

// Moves the game on by one screen: a random point of the button, or on the
// level a word and the wait while the board is busy.
void MoveOn(GameModel& model, std::mt19937& rng) {
    // A level has no single button, so it moves on by playing a word instead.
    if (model.scene() == Scene::Level) {
        PlayWord(model);
        model.Advance(500);
        return;
    }
    model.Click(PointIn(model.Button()->button, rng));
}

TEST(StandinScreens, TourShowsEveryRowEachRecognisedAsExactlyItself) {
    GameModel model(TourOptions(), AnyWord());
    std::mt19937 rng(7);
    std::set<int> rowsSeen;
    // Stops after 40 steps even if some rows are never reached. The level's row is checked but not
    // added to rowsSeen, so the final count covers only the other screens.
    for (int step = 0; step < 40 && rowsSeen.size() < kScreenRowCount; ++step) {
        const ProgramEyes eyes(model);
        SCOPED_TRACE(model.ScreenName());
        // The screen row the program reads from the picture must be the one the model says it
        // shows.
        EXPECT_EQ(eyes.Row(), model.TableRow());
        if (model.scene() == Scene::Level) {
            EXPECT_EQ(eyes.Gate(), std::nullopt);
        } else {
            rowsSeen.insert(model.TableRow());
        }
        MoveOn(model, rng);
    }
    EXPECT_EQ(rowsSeen.size(), static_cast<std::size_t>(kScreenRowCount));
}

TEST(StandinScreens, ButtonClicksMoveTheGameOnAndNameTheirButton) {
    GameModel model(TourOptions(), AnyWord());
    std::mt19937 rng(11);
    for (int step = 0; step < 40; ++step) {
        if (model.scene() == Scene::Level) {
            MoveOn(model, rng);
            continue;
        }
        const std::string before = model.ScreenName();
        const standin::GameScreen& row = *model.Button();
        const standin::ClickRecord click = model.Click(PointIn(row.button, rng));
        // The click record names the screen that was showing before the click and the caption of
        // the button that was hit.
        EXPECT_EQ(click.screen, before);
        EXPECT_EQ(click.hit, std::string(row.caption)) << before;
        EXPECT_NE(model.ScreenName(), before);
    }
}

TEST(StandinScreens, ClicksBesideTheButtonHitNothingAndChangeNothing) {
    GameModel model(TourOptions(), AnyWord());
    std::mt19937 rng(3);
    for (int step = 0; step < 40; ++step) {
        if (model.scene() != Scene::Level) {
            const Rect b = model.Button()->button;
            const std::string before = model.ScreenName();
            // The first four points lie just outside each edge of the button, using its half-open
            // right and bottom edges. The last three are fixed points in corners and the strip
            // beside the game.
            for (const Point p : {Point{b.left - 1, b.top}, Point{b.right, b.bottom - 1}, Point{b.left, b.top - 1},
                                  Point{b.right - 1, b.bottom}, Point{1, 1}, Point{798, 598}, Point{823, 462}}) {
                EXPECT_EQ(model.Click(p).hit, std::nullopt) << before << " at " << p.x << "," << p.y;
                EXPECT_EQ(model.ScreenName(), before);
            }
        }
        MoveOn(model, rng);
    }
}

TEST(StandinScreens, GamesRunTheirCourseWithHighScoresOnlyForANewBest) {
    StandinOptions options;
    options.wordsPerLevel = 2;
    options.levelsPerGame = 2;
    options.busyMs = 0;
    // With no saved game, two words per level and no wait, each game follows the fixed twelve
    // screens of firstGame.
    options.savedGameAtStart = false;
    GameModel model(options, AnyWord());
    std::mt19937 rng(5);
    std::vector<std::string> screens;
    std::vector<int> finalScores;
    // Runs until three games are complete and the model is back at the title.
    while (model.stats().gamesCompleted < 3 || model.scene() != Scene::Title) {
        // The same screen name is recorded only once in a row, because a level stays a level while
        // its words are played.
        if (screens.empty() || screens.back() != model.ScreenName()) {
            screens.push_back(model.ScreenName());
            if (model.scene() == Scene::GameOver) finalScores.push_back(model.score());
        }
        MoveOn(model, rng);
        // Stops the loop if the games never end.
        ASSERT_LT(screens.size(), 100u);
    }
    const std::vector<std::string> firstGame = {"title",     "main menu",   "tutorial", "hint",
                                                "level",     "level end 1", "level",    "level end 2",
                                                "game over", "high scores", "farewell", "title"};
    ASSERT_GE(screens.size(), firstGame.size());
    EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 12), firstGame);
    // Three games of two levels give 6 levels, and two words each give 12 accepted words.
    EXPECT_EQ(model.stats().levelsCompleted, 6);
    EXPECT_EQ(model.stats().wordsAccepted, 12);
    ASSERT_EQ(finalScores.size(), 3u);
    int expected = 0;
    int best = 0;
    for (const int score : finalScores) {
        // best starts at 0, so the first game earns a high-score screen only when its score is
        // above zero. Each later game earns one only when it beats every earlier score.
        if (score > best) ++expected;
        best = std::max(best, score);
    }
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "high scores"), expected);
    EXPECT_EQ(model.bestScore(), best);
}

TEST(StandinScreens, LevelPassesTheGateAndMatchesNoRowWhateverTheTiles) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        StandinOptions options;
        options.seed = seed;
        GameModel model(options, AnyWord());
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        // The default options start with a saved game, so the third click, on continue game, leads
        // straight to a level.
        model.Click(PointIn(model.Button()->button, rng));  // title
        model.Click(PointIn(model.Button()->button, rng));  // main menu with the saved game
        model.Click(PointIn(model.Button()->button, rng));  // continue game
        ASSERT_EQ(model.scene(), Scene::Level);
        // Every kind of tile, some of them selected, anywhere on the board.
        for (const TilePlace& t : AllTilePlaces()) {
            standin::Tile tile = model.board().At(t);
            tile.kind = static_cast<standin::TileKind>(rng() % 4);
            model.board().Set(t, tile);
        }
        // Selects between 1 and 7 tiles of column 2, so the length of the path changes with the
        // seed.
        for (int row = 1; row <= 1 + static_cast<int>(seed % 7); ++row) model.Click(TileCentre({2, row}));
        const ProgramEyes eyes(model);
        // Row 0 means the program matched none of its screen rows, however the tiles' kinds and
        // selection vary.
        EXPECT_EQ(eyes.Row(), 0) << "seed " << seed;
        EXPECT_EQ(eyes.Gate(), std::nullopt) << "seed " << seed;
    }
}

TEST(StandinScreens, BusyBoardDarkensOnlyTheLampTheProgramWaitsFor) {
    StandinOptions options;
    options.busyMs = 700;
    options.savedGameAtStart = true;
    GameModel model(options, AnyWord());
    std::mt19937 rng(1);
    for (int i = 0; i < 3; ++i) model.Click(PointIn(model.Button()->button, rng));
    PlayWord(model);
    ASSERT_TRUE(model.Busy());
    {
        const ProgramEyes eyes(model);
        EXPECT_EQ(eyes.Row(), 0);
        // While the board is busy the level still matches no row, but the program's gate fails at
        // its second entry, the lamp it waits for.
        EXPECT_EQ(eyes.Gate(), kBoardGate[1].failure);
    }
    // The wait lasts exactly busyMs: after 699 ms the board is still busy, and one more
    // millisecond frees it.
    model.Advance(699);
    EXPECT_TRUE(model.Busy());
    model.Advance(1);
    EXPECT_FALSE(model.Busy());
    EXPECT_EQ(ProgramEyes(model).Gate(), std::nullopt);
}

}  // namespace
}  // namespace quill::standin_test
