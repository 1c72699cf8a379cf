#include "board/word_search.h"

#include <gtest/gtest.h>

#include "board/neighbours.h"
#include "board_rig.h"

namespace quill {
namespace {

using board_test::BoardColumns;
using board_test::BoardRig;
using board_test::FoundText;
using board_test::GridOf;

constexpr BoardColumns kFullBoard = {"AAAAAAA", "AAAAAAAA", "AAAAAAA", "AAAAAAAA", "AAAAAAA", "AAAAAAAA", "AAAAAAA"};

struct NeighbourCase {
    TilePosition tile;
    std::vector<TilePosition> expected;
};

TEST(Neighbours, OnAFullBoardInTheSearchOrder) {
    const TileGrid grid = GridOf(kFullBoard);
    const std::vector<NeighbourCase> cases = {
        {{2, 1}, {{2, 2}, {3, 1}, {1, 1}}},
        {{1, 7}, {{1, 6}, {2, 7}, {2, 8}}},
        {{4, 4}, {{4, 3}, {4, 5}, {5, 3}, {5, 4}, {3, 3}, {3, 4}}},
        {{3, 1}, {{3, 2}, {4, 1}, {4, 2}, {2, 1}, {2, 2}}},
        {{6, 8}, {{6, 7}, {7, 7}, {5, 7}}},
        {{7, 1}, {{7, 2}, {6, 1}, {6, 2}}},
    };
    for (const NeighbourCase& c : cases) {
        std::array<TilePosition, 6> out{};
        const int count = LetterNeighbours(grid, c.tile, out);
        EXPECT_EQ(std::vector<TilePosition>(out.begin(), out.begin() + count), c.expected)
            << c.tile.col << "," << c.tile.row;
    }
}

// Column 1 spells a word from the top, column 5 another; nothing else is on
// the board, so a walk from the top of either column has one way to go.
TileGrid TwoChains(std::string_view first, std::string_view second) {
    const std::string a = std::string(first) + std::string(7 - first.size(), '.');
    const std::string b = std::string(second) + std::string(7 - second.size(), '.');
    return GridOf({a, "........", ".......", "........", b, "........", "......."});
}

// Draws that start a walk at the top of column 1 or column 5, then pick the
// only candidate at each step.
constexpr double kColumn1 = 0.0;
constexpr double kColumn5 = 0.6;  // Int(0.6 * 7) + 1 = 5

void ScriptWalk(BoardRig& rig, double column, std::size_t steps) {
    rig.random.Append({column});
    rig.random.Append({0.0});  // row 1
    rig.random.Append(std::vector<double>(steps, 0.5));
}

struct BestCase {
    const char* name;
    const char* firstChain;   // walked first
    const char* secondChain;  // walked second
    const char* expected;
};

class BestWord : public ::testing::TestWithParam<BestCase> {};

// Two walks, one down each chain, then the Think Time is up.
TEST_P(BestWord, LengthFirstThenStrictlyHigherScore) {
    const BestCase& c = GetParam();
    BoardRig rig(board_test::TinyWordList({"CARTS", "ZZZZ", "CAT", "ZAT", "DOT"}));
    ScriptWalk(rig, kColumn1, std::string_view(c.firstChain).size() - 1);
    ScriptWalk(rig, kColumn5, std::string_view(c.secondChain).size() - 1);
    rig.control.msPerPass = 120;  // a walk takes 5 to 7 passes: the budget ends after the second

    const SearchResult found =
        RunWordSearch(rig.Search(), TwoChains(c.firstChain, c.secondChain), StepOptions{100, 1, 7});

    EXPECT_EQ(found.walks, 2);
    EXPECT_EQ(rig.random.Left(), 0u);
    EXPECT_EQ(FoundText(found.best), c.expected);
}

// Letter values: C 2, A 1, T 2, Z 4, D 2, O 1, R 2, S 1.
INSTANTIATE_TEST_SUITE_P(Cases, BestWord,
                         ::testing::Values(BestCase{"longerStaysBeforeRicherShorter", "CARTS", "ZZZZ", "CARTS"},
                                           BestCase{"longerReplacesShorter", "ZZZZ", "CARTS", "CARTS"},
                                           BestCase{"higherScoreReplaces", "CAT", "ZAT", "ZAT"},
                                           BestCase{"lowerScoreDoesNotReplace", "ZAT", "CAT", "ZAT"},
                                           BestCase{"equalScoreFirstStays", "CAT", "DOT", "CAT"},
                                           BestCase{"equalScoreFirstStaysTheOtherWay", "DOT", "CAT", "DOT"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SearchWord, KeepsThePathOfTheBestWord) {
    BoardRig rig(board_test::TinyWordList({"CARTS"}));
    ScriptWalk(rig, kColumn1, 4);

    const SearchResult found = RunWordSearch(rig.Search(), TwoChains("CARTS", ""), StepOptions{100, 1, 5});

    EXPECT_EQ(FoundText(found.best), "CARTS");
    ASSERT_TRUE(found.best);
    EXPECT_EQ(found.best->path, (std::vector<TilePosition>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
}

TEST(SearchWord, MaxLengthThreeEndsAfterTheFirstWalkThatFindsAThreeLetterWord) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    // The first walk starts on a lone tile and is stuck at once.
    const TileGrid grid = GridOf({"CAT....", "........", ".......", "........", ".......", "........", "X......"});
    rig.random.Script({0.9, 0.0});  // (7, 1), the lone X
    ScriptWalk(rig, kColumn1, 2);

    const SearchResult found = RunWordSearch(rig.Search(), grid, StepOptions{100, 10, 3});

    EXPECT_EQ(found.walks, 2);
    EXPECT_EQ(FoundText(found.best), "CAT");
    EXPECT_EQ(rig.desktop.now, 0);  // no time passed: the length alone ended it
}

TEST(SearchWord, TheColumnIsDrawnBeforeTheRowAndBlankTilesAreDrawnAgain) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    // (Int(0.2 * 7) + 1, Int(0.0 * 8) + 1) = (2, 1); the other way round, (1, 2), is blank.
    rig.random.Script({0.0, 0.2, 0.2, 0.0, 0.5, 0.5});
    const TileGrid grid = GridOf({".......", "CA......", ".T.....", "........", ".......", "........", "......."});

    const SearchResult found = RunWordSearch(rig.Search(), grid, StepOptions{100, 1, 3});

    EXPECT_EQ(FoundText(found.best), "CAT");
    EXPECT_EQ(rig.random.Draws(), 6u);
    // Walk start, two draws, two steps.
    EXPECT_EQ(rig.control.passes, 5);
}

TEST(SearchWord, TheCandidateIsChosenInTheTableOrder) {
    // From A at (1, 2) the candidates are C above, then T below; E goes on
    // only from C, S only from T.
    const TileGrid grid = GridOf({"CAT....", "E..S....", ".......", "........", ".......", "........", "......."});
    for (const auto& [r, expected] : std::vector<std::pair<double, std::string>>{{0.49, "ACE"}, {0.5, "ATS"}}) {
        BoardRig rig(board_test::TinyWordList({"ACE", "ATS"}));
        rig.random.Script({0.0, 0.2, r});  // start at (1, 2), then Int(2 * r) picks the candidate
        const SearchResult found = RunWordSearch(rig.Search(), grid, StepOptions{100, 1, 3});
        EXPECT_EQ(FoundText(found.best), expected) << r;
    }
}

TEST(SearchWord, WithoutAWordRunsTheWholeThinkTimeAndLeavesNothing) {
    BoardRig rig(board_test::TinyWordList({"ZZZ"}));
    rig.control.msPerPass = 3;

    const SearchResult found = RunWordSearch(rig.Search(), GridOf(kFullBoard), StepOptions{100, 2, 4});

    EXPECT_FALSE(found.best);
    EXPECT_GE(rig.desktop.now, 2000);
    EXPECT_LT(rig.desktop.now, 2000 + 5 * 3);  // overrun by less than one walk of 5 passes
    EXPECT_GT(found.walks, 50);
}

TEST(SearchWord, AlwaysMakesOneWalkEvenWithNoTimeLeft) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    rig.control.msPerPass = 100000;
    const SearchResult found = RunWordSearch(rig.Search(), GridOf(kFullBoard), StepOptions{100, 1, 7});
    EXPECT_EQ(found.walks, 1);
}

TEST(SearchWord, ABoardWithoutLettersEndsAtOnce) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    const SearchResult found = RunWordSearch(rig.Search(), TileGrid{}, StepOptions{100, 10, 7});
    EXPECT_EQ(found.walks, 0);
    EXPECT_EQ(rig.control.passes, 0);
    EXPECT_EQ(rig.random.Draws(), 0u);
    EXPECT_FALSE(found.best);
}

TEST(SearchWord, TilesNoGlyphMatchedMakeNoWord) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    rig.control.msPerPass = 5;
    const TileGrid grid = GridOf({"@@@@@@@", "@@@@@@@@", "@@@@@@@", "@@@@@@@@", "@@@@@@@", "@@@@@@@@", "@@@@@@@"});
    const SearchResult found = RunWordSearch(rig.Search(), grid, StepOptions{100, 1, 7});
    EXPECT_FALSE(found.best);
    EXPECT_GE(rig.desktop.now, 1000);
}

TEST(SearchWord, AWordThroughTheQuTileCountsItOnce) {
    BoardRig rig(board_test::TinyWordList({"QACK"}));
    ScriptWalk(rig, kColumn1, 3);

    const SearchResult found = RunWordSearch(rig.Search(), TwoChains("QACK", ""), StepOptions{100, 10, 4});

    EXPECT_EQ(FoundText(found.best), "QACK");
    ASSERT_TRUE(found.best);
    EXPECT_EQ(found.best->path.size(), 4u);
    EXPECT_EQ(rig.desktop.now, 0);  // four tiles reach Max Length 4
}

TEST(SearchWord, PausingPlayEndsTheSearchAtTheNextWalkStart) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    rig.control.running = false;
    const SearchResult found = RunWordSearch(rig.Search(), GridOf(kFullBoard), StepOptions{100, 1, 7});
    EXPECT_EQ(found.walks, 0);
    EXPECT_TRUE(rig.shell.infoWrites.empty());
}

TEST(SearchWord, PausingPlayMidSearchKeepsTheWordFoundSoFar) {
    BoardRig rig(board_test::TinyWordList({"CAT"}));
    ScriptWalk(rig, kColumn1, 2);
    // Paused once the first walk has taken its last tile: it ends stuck
    // after T, and the next walk start sees the pause.
    rig.control.onEvents = [&rig] {
        if (rig.random.Draws() == 4) rig.control.running = false;
    };
    const SearchResult found = RunWordSearch(rig.Search(), TwoChains("CAT", ""), StepOptions{100, 10, 7});
    EXPECT_EQ(found.walks, 1);
    EXPECT_EQ(FoundText(found.best), "CAT");
}

TEST(SearchStatus, ShowsSecondsLeftRoundedUpAndTheBestWord) {
    const std::string dot = "\xC2\xB7";
    EXPECT_EQ(SearchStatus(9999, std::nullopt, 0), "10 " + dot + " ? " + dot + " 0");
    EXPECT_EQ(SearchStatus(1, TracedWord{"CARTS", {}}, 9), "1 " + dot + " CARTS " + dot + " 9");
    EXPECT_EQ(SearchStatus(1000, TracedWord{"QACK", {}}, 8), "2 " + dot + " QUACK " + dot + " 8");
}

TEST(SearchWord, StatusIsWrittenAtWalkStartsOnlyWhenItChanges) {
    BoardRig rig(board_test::TinyWordList({"ZZZ"}));
    rig.control.msPerPass = 10;  // the first status already sees 1,990 ms left
    RunWordSearch(rig.Search(), GridOf(kFullBoard), StepOptions{100, 2, 7});
    const std::string dot = "\xC2\xB7";
    EXPECT_EQ(rig.shell.infoWrites,
              (std::vector<std::string>{"2 " + dot + " ? " + dot + " 0", "1 " + dot + " ? " + dot + " 0"}));
}

}  // namespace
}  // namespace quill
