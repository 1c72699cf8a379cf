// The level as the stand-in plays it: words checked against a tiny
// dictionary, scored, refilled, the busy spell after each, and the record
// of every click.
#include "standin/game_model.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "standin/level_layout.h"
#include "standin/standin_rig.h"

namespace quill::standin_test {
namespace {

using standin::ClickRecord;
using standin::GameModel;
using standin::Scene;
using standin::StandinOptions;
using standin::Tile;
using standin::TileKind;

// A point inside the submit button: 100 right of and 10 below its top-left corner, which the
// tests' "submit" hits bear out.
constexpr Point kSubmit{kSubmitButton.left + 100, kSubmitButton.top + 10};

// Only the exact upper-case strings CAT, QI and AT count as words; every other string is rejected.
GameModel::IsWord TinyDictionary() {
    return [](std::string_view word) { return word == "CAT" || word == "QI" || word == "AT"; };
}

// A model at the start of its first level, with C, A, T down column 1.
class StandinLevel : public ::testing::Test {
protected:
    // Three clicks on whichever button the current screen offers bring the model from its first
    // screen to the level, as the first test asserts. The fixed seed keeps the click points the
    // same on every run. Column 1's top three tiles are then overwritten so CAT can be traced.
    StandinLevel() : model(Options(), TinyDictionary()) {
        std::mt19937 rng(2);
        for (int i = 0; i < 3; ++i) model.Click(PointIn(model.Button()->button, rng));
        model.board().Set({1, 1}, Tile{'C', TileKind::Plain});
        model.board().Set({1, 2}, Tile{'A', TileKind::Plain});
        model.board().Set({1, 3}, Tile{'T', TileKind::Plain});
    }
    // Two words end a level and two levels end a game. Each accepted word leaves the board busy
    // for 600 ms.
    static StandinOptions Options() {
        StandinOptions options;
        options.wordsPerLevel = 2;
        options.levelsPerGame = 2;
        options.busyMs = 600;
        return options;
    }
    // Trace clicks each tile's centre in the order given, building the path without submitting it.
    void Trace(std::initializer_list<TilePlace> tiles) {
        for (const TilePlace& t : tiles) model.Click(TileCentre(t));
    }

    GameModel model;
};

TEST_F(StandinLevel, AcceptedWordScoresRefillsAndKeepsTheBoardBusyForAMoment) {
    ASSERT_EQ(model.scene(), Scene::Level);
    const standin::LevelBoard before = model.board();
    Trace({{1, 1}, {1, 2}, {1, 3}});
    // The submit click's record carries the traced word and whether it was accepted, beside the
    // usual hit and screen.
    const ClickRecord submit = model.Click(kSubmit);

    EXPECT_EQ(submit.hit, "submit");
    EXPECT_EQ(submit.word, "CAT");
    EXPECT_TRUE(submit.accepted);
    EXPECT_EQ(model.stats().wordsSubmitted, 1);
    EXPECT_EQ(model.stats().wordsAccepted, 1);
    EXPECT_EQ(model.stats().acceptedWords, std::vector<std::string>{"CAT"});
    EXPECT_EQ(model.stats().tilesPerAcceptedWord, std::vector<int>{3});
    EXPECT_GT(model.score(), 0);
    EXPECT_TRUE(model.board().path().empty());
    // The word came off the top of column 1: the tiles below it stay where they were.
    for (int row = 4; row <= 7; ++row) EXPECT_EQ(model.board().At({1, row}), before.At({1, row}));

    // While busy, a click hits nothing and adds no tile to the path. The screen is named "level
    // (busy)" in the record.
    EXPECT_TRUE(model.Busy());
    EXPECT_EQ(model.ScreenName(), "level (busy)");
    const ClickRecord ignored = model.Click(TileCentre({3, 3}));
    EXPECT_EQ(ignored.hit, std::nullopt);
    EXPECT_EQ(ignored.screen, "level (busy)");
    EXPECT_TRUE(model.board().path().empty());

    // Advancing exactly busyMs, here 600, ends the busy spell, and tile clicks register again.
    model.Advance(600);
    EXPECT_FALSE(model.Busy());
    EXPECT_EQ(model.Click(TileCentre({3, 3})).hit, "tile 3,3");
}

TEST_F(StandinLevel, RejectedWordsClearThePathWithoutScoringOrBusy) {
    struct Case {
        const char* what;
        std::vector<TilePlace> tiles;
    };
    model.board().Set({2, 1}, Tile{'Q', TileKind::Plain});
    model.board().Set({2, 2}, Tile{'X', TileKind::Plain});
    // AT is in the dictionary but traced from two plain tiles, and it is still refused. QI is
    // accepted in the next test, with Q as the first of its two tiles.
    const std::vector<Case> cases = {
        {"not in the dictionary", {{1, 3}, {1, 2}, {1, 1}}},     // TAC
        {"in the dictionary but too short", {{1, 2}, {1, 3}}},   // AT
        {"a single tile", {{1, 1}}},                             // C
        {"not a word even with the Qu tile", {{2, 1}, {2, 2}}},  // QX
    };
    int submitted = 0;
    for (const Case& c : cases) {
        for (const TilePlace& t : c.tiles) model.Click(TileCentre(t));
        const ClickRecord submit = model.Click(kSubmit);
        EXPECT_EQ(submit.hit, "submit") << c.what;
        EXPECT_TRUE(submit.word.has_value()) << c.what;
        EXPECT_FALSE(submit.accepted) << c.what;
        ++submitted;
        EXPECT_EQ(model.stats().wordsSubmitted, submitted) << c.what;
        EXPECT_EQ(model.stats().wordsAccepted, 0) << c.what;
        EXPECT_TRUE(model.board().path().empty()) << c.what;
        EXPECT_FALSE(model.Busy()) << c.what;
    }
    EXPECT_EQ(model.score(), 0);
    // Submit with no path is a click on the button, but no word.
    const ClickRecord empty = model.Click(kSubmit);
    EXPECT_EQ(empty.hit, "submit");
    EXPECT_FALSE(empty.word.has_value());
    // An empty submit leaves the submitted count where it was.
    EXPECT_EQ(model.stats().wordsSubmitted, submitted);
}

TEST_F(StandinLevel, QuTileMakesATwoTileWordLongEnough) {
    model.board().Set({2, 1}, Tile{'Q', TileKind::Plain});
    model.board().Set({2, 2}, Tile{'I', TileKind::Plain});
    Trace({{2, 1}, {2, 2}});
    model.Click(kSubmit);
    EXPECT_EQ(model.stats().acceptedWords, std::vector<std::string>{"QI"});
}

TEST_F(StandinLevel, LevelEndsWhenItsLastWordHasSettled) {
    for (int word = 1; word <= 2; ++word) {
        model.board().Set({1, 1}, Tile{'C', TileKind::Plain});
        model.board().Set({1, 2}, Tile{'A', TileKind::Plain});
        model.board().Set({1, 3}, Tile{'T', TileKind::Plain});
        Trace({{1, 1}, {1, 2}, {1, 3}});
        model.Click(kSubmit);
        EXPECT_EQ(model.scene(), Scene::Level);
        // At 599 ms the word has not yet settled, so the level goes on. The last millisecond ends
        // the busy spell, and after the second word it ends the level.
        model.Advance(599);
        EXPECT_EQ(model.scene(), Scene::Level);
        model.Advance(1);
    }
    EXPECT_EQ(model.scene(), Scene::LevelEnd);
    EXPECT_EQ(model.stats().levelsCompleted, 1);
    // The first level's end dialog uses table row 2.
    EXPECT_EQ(model.TableRow(), 2);
}

// With one word per level and no busy time, each played word ends a level. Other scenes are
// clicked through via their button. Four levels per game and eight levels played give rows 2, 3,
// 4, 5 in the first game and 6, 7, 2, 3 in the second. The cycle of six heights carries over
// between games instead of restarting.
TEST(StandinModel, LevelEndDialogsTakeTheirSixHeightsInTurn) {
    StandinOptions options;
    options.wordsPerLevel = 1;
    options.levelsPerGame = 4;
    options.busyMs = 0;
    GameModel model(options, AnyWord());
    std::mt19937 rng(4);
    std::vector<int> rows;
    while (model.stats().levelsCompleted < 8) {
        if (model.scene() == Scene::Level) {
            PlayWord(model);
            if (model.scene() == Scene::LevelEnd) rows.push_back(model.TableRow());
        } else {
            model.Click(PointIn(model.Button()->button, rng));
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 5, 6, 7, 2, 3}));
}

// Zero words per level acts as one, since one word ends the level. A negative level count ends the
// game after one level, and a negative busy time leaves the board not busy. Advancing by a
// negative amount leaves the clock at 0. With savedGameAtStart false, four button clicks reach the
// level, one more than the fixture needs.
TEST(StandinModel, NonsenseOptionsAreKeptSensible) {
    StandinOptions options;
    options.wordsPerLevel = 0;
    options.levelsPerGame = -3;
    options.busyMs = -10;
    options.savedGameAtStart = false;
    GameModel model(options, AnyWord());
    std::mt19937 rng(8);
    for (int i = 0; i < 4; ++i) model.Click(PointIn(model.Button()->button, rng));  // to the level
    ASSERT_EQ(model.scene(), Scene::Level);
    PlayWord(model);
    EXPECT_FALSE(model.Busy());
    EXPECT_EQ(model.scene(), Scene::LevelEnd);
    model.Click(PointIn(model.Button()->button, rng));
    EXPECT_EQ(model.scene(), Scene::GameOver);
    model.Advance(-50);
    EXPECT_EQ(model.now(), 0);
}

// A click that misses records no hit. A click on the button's top-left corner still counts as a
// hit on "Play".
TEST(StandinModel, EveryClickIsRecordedWithItsScreenAndWhatItHit) {
    StandinOptions options;
    GameModel model(options, AnyWord());
    const Rect play = model.Button()->button;
    model.Click({5, 5});
    model.Click({play.left, play.top});
    const std::vector<ClickRecord> expected = {
        {5, 5, "title", std::nullopt},
        {play.left, play.top, "title", "Play"},
    };
    EXPECT_EQ(model.clicks(), expected);
}

TEST(StandinClickLog, OneJsonObjectALine) {
    struct Case {
        ClickRecord click;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{362, 476, "title", "Play"}, R"j({"x": 362, "y": 476, "screen": "title", "hit": "Play"})j"},
        {{-4, 700, "level (busy)", std::nullopt}, R"j({"x": -4, "y": 700, "screen": "level (busy)", "hit": null})j"},
        {{21, 19, "high scores", "< back <"}, R"j({"x": 21, "y": 19, "screen": "high scores", "hit": "< back <"})j"},
        {{1, 2, "a \"quoted\"\\name\n", "tile 3,4"},
         R"j({"x": 1, "y": 2, "screen": "a \"quoted\"\\name\u000a", "hit": "tile 3,4"})j"},
        {{100, 180, "level", "submit", "QACK", true},
         R"j({"x": 100, "y": 180, "screen": "level", "hit": "submit", "word": "QACK", "accepted": true})j"},
        {{100, 180, "level", "submit", "XZQ", false},
         R"j({"x": 100, "y": 180, "screen": "level", "hit": "submit", "word": "XZQ", "accepted": false})j"},
    };
    for (const Case& c : cases) EXPECT_EQ(standin::ClickJson(c.click), c.line);
}

}  // namespace
}  // namespace quill::standin_test
