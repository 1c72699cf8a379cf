// The word list built into the program, expanded as at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "words/word_list.h"

namespace quill {
namespace {

// Splitting by stream extraction skips every run of whitespace, so a list such as " AAH AAHED "
// gives {"AAH", "AAHED"} with no empty entries for its leading, trailing or doubled spaces.
std::vector<std::string> SplitWords(const std::string& list) {
    std::istringstream in(list);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The built-in text is expanded twice for the whole suite: once with the two-letter supplement and
// once with an empty one. Tests can then tell the words added by the supplement from those decoded
// from the front-coded text.
class BuiltInWords : public testing::Test {
protected:
    // This runs once before any test of the suite, so the full list is expanded two times in all
    // rather than two times per test.
    static void SetUpTestSuite() {
        words_ = new WordList;
        words_->ExpandWords(BuiltInWordText(), TwoLetterWords());
        withoutSupplement_ = new WordList;
        // With an empty supplement, each list holds only what the front-coded groups decode to.
        // The supplement test compares the full lists against these.
        withoutSupplement_->ExpandWords(BuiltInWordText(), "");
    }
    static void TearDownTestSuite() {
        delete words_;
        delete withoutSupplement_;
    }

    // The references are valid only between SetUpTestSuite and TearDownTestSuite, while both
    // pointers hold live objects.
    static const WordList& Words() { return *words_; }
    static const WordList& WithoutSupplement() { return *withoutSupplement_; }

private:
    static inline WordList* words_ = nullptr;
    static inline WordList* withoutSupplement_ = nullptr;
};

// The 27 marks bound 26 groups, one per letter. The digits are prefix lengths kept from the
// previous word, and the capitals are the letters that follow them.
TEST_F(BuiltInWords, TextIsTwentySevenMarksAroundFrontCodedCapitals) {
    const std::string_view text = BuiltInWordText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '0');
    EXPECT_EQ(text.back(), '0');
    EXPECT_EQ(std::count(text.begin(), text.end(), '0'), 27);
    EXPECT_TRUE(
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '6') || (c >= 'A' && c <= 'Z'); }));
}

TEST_F(BuiltInWords, GroupsHoldSortedDistinctWordsOfTwoToSevenTilesOfTheirLetter) {
    // Slot k holds the group of letter 'A' + k - 1, so slot 1 is A and slot 17 is Q.
    for (int slot = 1; slot <= 26; ++slot) {
        const char letter = static_cast<char>('A' + slot - 1);
        const std::vector<std::string> group = SplitWords(WithoutSupplement().List(slot));
        ASSERT_FALSE(group.empty()) << letter;
        // adjacent_find with greater_equal stops at the first pair where a word is not strictly
        // less than the next one. Reaching the end therefore proves the group is sorted and has no
        // duplicates.
        EXPECT_TRUE(std::adjacent_find(group.begin(), group.end(), std::greater_equal<>()) == group.end()) << letter;
        for (const std::string& word : group) {
            EXPECT_EQ(word.front(), letter) << word;
            EXPECT_GE(word.size(), 2U) << word;
            EXPECT_LE(word.size(), 7U) << word;
        }
    }
}

// The lists spell each Qu as a bare Q: QACK and QEEN are found, while QUACK and QUEEN are not.
// AAHE is a prefix of AAHED but is not itself a word.
TEST_F(BuiltInWords, QuIsOneTile) {
    struct Case {
        const char* word;
        bool found;
    };
    for (const Case c : {Case{"AAHED", true}, Case{"AAHE", false}, Case{"QACK", true}, Case{"QUACK", false},
                         Case{"ACQIRE", true}, Case{"ACQUIRE", false}, Case{"QEEN", true}, Case{"QUEEN", false}}) {
        EXPECT_EQ(Words().IsWord(c.word), c.found) << c.word;
        EXPECT_EQ(Words().IsWordBySearch(c.word), c.found) << c.word;
    }
}

TEST_F(BuiltInWords, ListAStartsWithAahAndEndsWithItsSupplementWords) {
    const std::string& listA = Words().List(1);
    // rfind with start position 0 can only match at index 0, so this is a starts-with check. The
    // leading space shows that every list opens with a separator.
    EXPECT_EQ(listA.rfind(" AAH AAHED AAHING AAHS AAL AALII AALIIS ", 0), 0U);
    const std::string tail = " AB AD AG AH AM AN AR AS AT AW AX AY ";
    // Asserting first keeps size() - tail.size() from wrapping around before substr uses it.
    ASSERT_GE(listA.size(), tail.size());
    EXPECT_EQ(listA.substr(listA.size() - tail.size()), tail);
}

TEST_F(BuiltInWords, SupplementWordsFollowTheFrontCodedWordsOfTheirLetter) {
    const std::string_view supplement = TwoLetterWords();
    // 158 characters make 79 two-letter pairs, each starting with the letter of the list it joins.
    ASSERT_EQ(supplement.size(), 158U);
    for (int slot = 1; slot <= 26; ++slot) {
        const char letter = static_cast<char>('A' + slot - 1);
        std::string added;
        // The loop steps by 2 to read one pair at a time. Each pair whose first character is this
        // letter is appended with a trailing space, in supplement order, which is how the expanded
        // list is expected to end.
        for (std::size_t i = 0; i < supplement.size(); i += 2) {
            if (supplement[i] == letter) added += std::string(supplement.substr(i, 2)) + ' ';
        }
        EXPECT_EQ(Words().List(slot), WithoutSupplement().List(slot) + added) << letter;
        if (std::string_view("CJQVZ").find(letter) != std::string_view::npos) {
            EXPECT_EQ(added, "") << letter;
        }
    }
}

// The index must answer exactly as the search does: every word of every list,
// every prefix of those words, single-letter changes, and random strings.
TEST_F(BuiltInWords, IndexAnswersEqualSearchAnswers) {
    // A fixed seed makes the query set the same on every run, so a failing query can be
    // reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::vector<std::string> queries;
    for (int slot = 1; slot <= 26; ++slot) {
        for (const std::string& word : SplitWords(Words().List(slot))) {
            queries.push_back(word);
            // Only about one word in eight (random() % 8 == 0) gets the near-miss queries below,
            // which keeps the query count bounded.
            if (random() % 8 != 0) continue;
            // Every proper prefix is queried, so AAHED adds A, AA, AAH and AAHE. AAH is a word and
            // the others are not.
            for (std::size_t n = 1; n < word.size(); ++n) queries.push_back(word.substr(0, n));
            std::string changed = word;
            // The replacement letter may equal the one it replaces, so this query is sometimes
            // still a word.
            changed.at(random() % changed.size()) = static_cast<char>(letter(random));
            queries.push_back(changed);
            queries.push_back(word + static_cast<char>(letter(random)));
        }
    }
    for (int i = 0; i < 20000; ++i) {
        // Random strings are 1 to 8 capitals long, mostly not words.
        std::string word(1 + random() % 8, ' ');
        for (char& c : word) c = static_cast<char>(letter(random));
        queries.push_back(word);
    }

    int found = 0;
    for (const std::string& query : queries) {
        const bool byIndex = Words().IsWord(query);
        // ASSERT stops at the first disagreement and prints the query that caused it.
        ASSERT_EQ(byIndex, Words().IsWordBySearch(query)) << query;
        found += byIndex ? 1 : 0;
    }
    // Both answers must have been seen plenty for the comparison to mean anything.
    EXPECT_GT(found, 60000);
    EXPECT_GT(static_cast<int>(queries.size()) - found, 20000);
}

}  // namespace
}  // namespace quill
