#include "board/longest_word.h"

#include <gtest/gtest.h>

#include <random>

#include "board/neighbours.h"
#include "board_rig.h"

namespace quill {
namespace {

using board_test::GridOf;

TEST(LongestWord, FindsTheLongestWordAndItsPath) {
    const WordList words = board_test::TinyWordList({"AT", "CAT", "CATS", "TACKS", "SCAT"});
    const LongestWordFinder finder(words);
    // C A T S down column 1; K beside A in column 2.
    const TileGrid grid = GridOf({"CATS...", ".K......", ".......", "........", ".......", "........", "......."});

    const std::optional<FoundWord> found = finder.Longest(grid);

    ASSERT_TRUE(found);
    EXPECT_EQ(found->word, "CATS");
    EXPECT_EQ(found->score, 2 + 1 + 2 + 1);
    EXPECT_EQ(found->path, (std::vector<TilePosition>{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
}

TEST(LongestWord, AmongEquallyLongWordsTheHigherValuedOneAndThenTheFirst) {
    const WordList words = board_test::TinyWordList({"CAT", "ZAT", "DOT"});
    const LongestWordFinder finder(words);
    EXPECT_EQ(
        finder.Longest(GridOf({"CAT....", "........", ".......", "........", "ZAT....", "........", "......."}))->word,
        "ZAT");
    EXPECT_EQ(
        finder.Longest(GridOf({"DOT....", "........", ".......", "........", "CAT....", "........", "......."}))->word,
        "DOT");
}

TEST(LongestWord, TwoLetterWordsAndBlankBoardsGiveNothing) {
    const WordList words = board_test::TinyWordList({"AT", "CAT"});
    const LongestWordFinder finder(words);
    EXPECT_FALSE(
        finder.Longest(GridOf({"AT.....", "........", ".......", "........", ".......", "........", "......."})));
    EXPECT_FALSE(finder.Longest(TileGrid{}));
}

TEST(LongestWord, ATileIsNotUsedTwice) {
    const WordList words = board_test::TinyWordList({"ABA", "ABAB"});
    const LongestWordFinder finder(words);
    const std::optional<FoundWord> found =
        finder.Longest(GridOf({"AB.....", "........", ".......", "........", ".......", "........", "......."}));
    EXPECT_FALSE(found);
}

TEST(LongestWord, TheQuTileIsOneTile) {
    const WordList words = board_test::TinyWordList({"QACK"});
    const LongestWordFinder finder(words);
    const std::optional<FoundWord> found =
        finder.Longest(GridOf({"QACK...", "........", ".......", "........", ".......", "........", "......."}));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path.size(), 4u);
}

TEST(LongestWord, AnswersOnlyWhatIsWordAccepts) {
    // "CAT" stands in the list of A and "XAT" is not in any list: neither is
    // a word, though both are runs of capitals in the text.
    WordList words;
    words.ExpandWords("0CAT1AB0XAT00", "");
    const LongestWordFinder finder(words);
    EXPECT_FALSE(
        finder.Longest(GridOf({"CAT....", "........", ".......", "XAT.....", ".......", "........", "......."})));
}

// A board of one letter and a dictionary of that letter repeated: every path
// spells the start of a word. The search must still end, with a word no
// longer than a path has room for.
TEST(LongestWord, ABoardOfOneLetterEndsWithTheLongestWordAPathHolds) {
    std::vector<std::string> repeated;
    for (std::size_t length = 3; length <= 40; ++length) repeated.emplace_back(length, 'E');
    repeated.push_back(std::string(20, 'E') + "Z");  // a Z the board lacks, at the end of a long run
    const WordList words = board_test::TinyWordList(repeated);
    const LongestWordFinder finder(words);
    TileGrid grid;
    for (const TilePosition& t : AllTiles()) grid.Set(t, 'E');

    const std::optional<FoundWord> found = finder.Longest(grid);

    ASSERT_TRUE(found);
    EXPECT_EQ(found->word, std::string(kLongestPath, 'E'));
    EXPECT_EQ(found->path.size(), static_cast<std::size_t>(kLongestPath));
}

// On random boards every answer must be a dictionary word, spelled by its
// path of distinct neighbouring tiles.
TEST(LongestWord, AnswersAreWordsTracedThroughNeighbours) {
    const WordList words =
        board_test::TinyWordList({"ACE", "ACES", "CAB", "CABS", "DAB", "DABS", "BEAD", "BEADS", "SEA", "SEED", "DEED",
                                  "DEEDS", "ABED", "BASE", "BASED", "CASE", "CASED"});
    const LongestWordFinder finder(words);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> letter(0, 5);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        TileGrid grid;
        for (const TilePosition& t : AllTiles()) grid.Set(t, "ABCDES"[letter(rng)]);
        const std::optional<FoundWord> best = finder.Longest(grid);
        if (!best) continue;
        ++found;
        EXPECT_TRUE(words.IsWord(best->word)) << best->word;
        ASSERT_EQ(best->path.size(), best->word.size());
        for (std::size_t i = 0; i < best->path.size(); ++i) {
            EXPECT_EQ(grid.At(best->path[i]), best->word[i]);
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(best->path[i], best->path[j]);
            if (i > 0) {
                const auto n = NeighboursOf(best->path[i - 1]);
                EXPECT_NE(std::find(n.begin(), n.end(), best->path[i]), n.end());
            }
        }
    }
    EXPECT_GT(found, 150);
}

}  // namespace
}  // namespace quill
