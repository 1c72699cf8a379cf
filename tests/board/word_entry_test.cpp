#include <gtest/gtest.h>

#include <set>

#include "board_rig.h"
#include "platform/log_lines.h"
#include "words/word_list.h"

namespace quill {
namespace {

using board_test::BoardRig;

const std::string kDot = "\xC2\xB7";

void SetPending(BoardRig& rig, const std::string& text, std::vector<TilePosition> tiles) {
    rig.player.WordFound(TracedWord{text, std::move(tiles)}, TileGrid{});
}

Point ClickPoint(const BoardRig& rig, TilePosition tile, int dx, int dy) {
    const Point box = TileBoxTopLeft(tile);
    return {rig.origin.x + box.x + dx, rig.origin.y + box.y + dy};
}

TEST(EnterWord, DrawsDelayThenXThenYForEachTileThenTheWaitThenSubmit) {
    BoardRig rig;
    SetPending(rig, "CAT", {{1, 1}, {1, 2}, {2, 2}});
    // Speed 100: d = 50, each delay Int(r * 50) + 25; a step delay of 0.
    const std::size_t drawn = rig.random.Draws();
    rig.random.Script({0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.98, 0.999, 0.999, 0.2, 0.0, 0.999});

    rig.player.EnterWord(StepOptions{100, 1, 4});

    EXPECT_EQ(rig.desktop.clicks, (std::vector<Point>{ClickPoint(rig, {1, 1}, 0, 0),
                                                      ClickPoint(rig, {1, 2}, 12, 15),
                                                      ClickPoint(rig, {2, 2}, 23, 29),
                                                      {rig.origin.x + 21, rig.origin.y + 166 + 32}}));
    // Submit's settle reads the cursor back once a click's echoes are over.
    EXPECT_EQ(rig.control.waits, (std::vector<std::int64_t>{25, 50, 74, 35, 250, 1250}));
    EXPECT_EQ(rig.random.Draws() - drawn, 12u);
    EXPECT_EQ(rig.desktop.cursor, (Point{900, 700}));  // handed back to the user
    EXPECT_FALSE(rig.player.pendingWord());
    EXPECT_EQ(rig.shell.info, kDot + " CAT " + kDot);
}

TEST(EnterWord, SlowSpeedDrawsLongerWaitsAndSubmitSettlesForTheStepDelayToo) {
    BoardRig rig;
    SetPending(rig, "CAT", {{1, 1}, {1, 2}, {2, 2}});
    rig.random.Script({0.0, 0.0, 0.0, 0.999, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0});

    rig.player.EnterWord(StepOptions{0, 1, 4, 2345});

    // Speed 0: d = 2050, delays from 1025 to 3074; every settle reads the
    // cursor back once a click's echoes are over.
    EXPECT_EQ(rig.control.waits, (std::vector<std::int64_t>{250, 1025 - 250, 250, 3072 - 250, 250, 2050 - 250, 1025,
                                                            250, 2345 + 1500 - 250}));
}

TEST(EnterWord, ClickPointsCoverTheWholeTileBoxAndNeverLeaveIt) {
    BoardRig rig;
    rig.random.Seed(7);
    std::set<int> xs, ys;
    for (int word = 0; word < 400; ++word) {
        SetPending(rig, "TEA", {{4, 4}, {4, 5}, {5, 4}});
        rig.desktop.clicks.clear();
        rig.player.EnterWord(StepOptions{100, 1, 7});
        for (std::size_t i = 0; i < 3; ++i) {
            const Point box = TileBoxTopLeft(std::array<TilePosition, 3>{{{4, 4}, {4, 5}, {5, 4}}}.at(i));
            const int dx = rig.desktop.clicks.at(i).x - rig.origin.x - box.x;
            const int dy = rig.desktop.clicks.at(i).y - rig.origin.y - box.y;
            ASSERT_TRUE(dx >= 0 && dx < kTileBoxWidth && dy >= 0 && dy < kTileBoxHeight) << dx << "," << dy;
            xs.insert(dx);
            ys.insert(dy);
        }
        const Point submit = rig.desktop.clicks.at(3);
        ASSERT_TRUE(kSubmitButton.Contains({submit.x - rig.origin.x, submit.y - rig.origin.y}));
    }
    EXPECT_EQ(xs.size(), static_cast<std::size_t>(kTileBoxWidth));
    EXPECT_EQ(ys.size(), static_cast<std::size_t>(kTileBoxHeight));
}

struct FlashCase {
    const char* word;
    int tiles;
    int maxLength;
    bool flashes;
};

TEST(EnterWord, FlashesTheStatusForAWordOfMaxLength) {
    const std::vector<FlashCase> cases = {
        {"CAT", 3, 4, false}, {"CATS", 4, 4, true}, {"CARTS", 5, 4, true}, {"QACK", 4, 4, true}, {"QAT", 3, 4, false}};
    for (const FlashCase& c : cases) {
        BoardRig rig;
        SetPending(rig, c.word, std::vector<TilePosition>(static_cast<std::size_t>(c.tiles), {3, 3}));
        rig.player.EnterWord(StepOptions{100, 1, c.maxLength});
        if (c.flashes) {
            EXPECT_EQ(rig.shell.boldChanges, (std::vector<bool>{true, false})) << c.word;
            EXPECT_EQ(rig.control.waits.front(), 50) << c.word;
        } else {
            EXPECT_TRUE(rig.shell.boldChanges.empty()) << c.word;
        }
    }
}

TEST(EnterWord, ShowsTheQuTileAsTheUserReadsIt) {
    BoardRig rig;
    SetPending(rig, "QACK", {{1, 1}, {1, 2}, {1, 3}, {1, 4}});
    rig.player.EnterWord(StepOptions{100, 1, 7});
    EXPECT_EQ(rig.shell.infoWrites, (std::vector<std::string>{kDot + " QUACK " + kDot}));
}

TEST(EnterWord, WritesTheStatusEvenWhenTheLabelAlreadyShowsIt) {
    BoardRig rig;
    rig.shell.info = kDot + " CAT " + kDot;
    SetPending(rig, "CAT", {{1, 1}, {1, 2}, {1, 3}});
    rig.player.EnterWord(StepOptions{100, 1, 7});
    EXPECT_EQ(rig.shell.infoWrites.size(), 1u);
}

TEST(EnterWord, PausingDuringTheEntryStopsTheClicksAndKeepsTheWord) {
    BoardRig rig;
    SetPending(rig, "CAT", {{1, 1}, {1, 2}, {1, 3}});
    rig.control.onWait = [&rig] {
        if (rig.control.waits.size() == 2) rig.control.running = false;
    };

    rig.player.EnterWord(StepOptions{100, 1, 7});

    EXPECT_EQ(rig.desktop.clicks.size(), 2u);
    EXPECT_EQ(rig.Pending(), "CAT");
}

TEST(EnterWord, TheWordIsLoggedOnceSubmitIsClickedAndOnlyThen) {
    struct Case {
        const char* name;
        std::size_t atPause;  // what happens at the end of this pause: 1 to 4 after the tiles, 5 before Submit, 6 after
        bool pauses;          // the user pauses play, or else closes the game
        bool logged;
    };
    const Case cases[] = {
        {"undisturbed", 0, true, true},
        {"paused between tiles", 2, true, false},
        {"game closed before Submit", 5, false, false},
        {"paused after Submit", 6, true, true},
    };
    const std::int32_t points = LetterValue('Q') + LetterValue('A') + LetterValue('C') + LetterValue('K');
    for (const Case& c : cases) {
        BoardRig rig;
        SetPending(rig, "QACK", {{1, 1}, {2, 1}, {2, 2}, {3, 2}});
        rig.control.onWait = [&rig, &c] {
            if (rig.control.waits.size() != c.atPause) return;
            if (c.pauses) {
                rig.control.running = false;
            } else {
                rig.desktop.gameOpen = false;
            }
        };
        rig.player.EnterWord(StepOptions{100, 1, 7});
        const std::string log = log_test::Text(rig.files.Get("C:\\Quill\\Quill.log"));
        EXPECT_EQ(log_test::EventsOf(log_test::LogEvents(log), "Word "),
                  c.logged ? std::vector<std::string>{"Word QUACK, " + std::to_string(points) +
                                                      " points, tiles 1,1 2,1 2,2 3,2"}
                           : std::vector<std::string>{})
            << c.name;
    }
}

TEST(EnterWord, AGameThatGoesAwayMidWordGetsNoFurtherClickAndTheTilesInAreKept) {
    BoardRig rig;
    SetPending(rig, "CAT", {{1, 1}, {1, 2}, {2, 2}});
    // The user closes the browser while the second tile settles.
    rig.control.onWait = [&rig] {
        if (rig.desktop.clicks.size() == 2) rig.desktop.gameOpen = false;
    };

    rig.player.EnterWord(StepOptions{100, 1, 7});

    EXPECT_EQ(rig.desktop.clicks.size(), 2u);  // no third tile, no Submit
    // Picked in the game, the two tiles make the word finished first.
    ASSERT_TRUE(rig.player.pendingWord());
    EXPECT_EQ(rig.player.pendingWord()->tilesIn, 2u);
    EXPECT_EQ(rig.shell.info, "Game not found");
}

}  // namespace
}  // namespace quill
