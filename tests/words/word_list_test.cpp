// Expanding small front-coded texts, and the lookups over them.
#include "words/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quill {
namespace {

// 27 marks around 26 groups, one short word in each.
std::string OneWordPerLetter() {
    // For example, the text begins "0AXE0BXE0" and ends "ZXE0": 26 groups of four characters after
    // the opening mark, 105 characters in all.
    std::string text = "0";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        text += letter;
        text += "XE0";
    }
    return text;
}

// The supplement defaults to empty, so most tests decode only the front-coded text.
WordList Expanded(std::string_view text, std::string_view supplement = "") {
    WordList words;
    words.ExpandWords(text, supplement);
    return words;
}

TEST(WordListExpand, OneGroupHoldsEveryWordBetweenSpacesAndSlotZeroTwoSpaces) {
    // The opening mark stores the empty group read before it into slot 0 as "  ". The second mark
    // stores the A group into slot 1. No further mark follows, so slots 2 to 26 stay "".
    const WordList words = Expanded("0AAH3ED3ING3S2L0");
    EXPECT_EQ(words.List(0), "  ");
    EXPECT_EQ(words.List(1), " AAH AAHED AAHING AAHS AAL ");
    for (int slot = 2; slot <= 26; ++slot) EXPECT_EQ(words.List(slot), "") << slot;
}

// name becomes the test-name suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct DecodeCase {
    const char* name;
    const char* text;
    const char* listA;
};

class WordListDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(WordListDecode, GivesGroupA) { EXPECT_EQ(Expanded(GetParam().text).List(1), GetParam().listA); }

// Each case is traced from the previous word. "AAH3ED" keeps 3 letters of AAH and adds ED, giving
// AAHED. "AAHS2L" keeps AA and adds L, giving AAL. In "AB6C", the 6 exceeds AB's length, so all of
// AB is kept, giving ABC. In "A9Bx3C-", the 9, x and - are dropped, leaving AB and then ABC.
INSTANTIATE_TEST_SUITE_P(Cases, WordListDecode,
                         testing::Values(DecodeCase{"DigitEqualToLengthExtends", "0AAH3ED0", " AAH AAHED "},
                                         DecodeCase{"SmallerDigitReplacesTail", "0AAHS2L0", " AAHS AAL "},
                                         DecodeCase{"LastWordBeforeMarkIsKept", "0AB2C2D0", " AB ABC ABD "},
                                         DecodeCase{"LongerDigitThanWordKeepsIt", "0AB6C0", " AB ABC "},
                                         DecodeCase{"OtherCharactersAreSkipped", "0A9Bx3C-0", " AB ABC "},
                                         DecodeCase{"EmptyGroup", "00", "  "},
                                         DecodeCase{"RunOfSharedLengths", "0AAH3ED3ING3S2L3II0",
                                                    " AAH AAHED AAHING AAHS AAL AALII "}),
                         [](const testing::TestParamInfo<DecodeCase>& param) { return param.param.name; });

// The n-th mark, counting from 0, stores the group just read into slot n. So the mark after QXE
// fills slot 17.
TEST(WordListExpand, EachMarkStoresTheGroupJustRead) {
    const WordList words = Expanded(OneWordPerLetter());
    EXPECT_EQ(words.List(0), "  ");
    EXPECT_EQ(words.List(1), " AXE ");
    EXPECT_EQ(words.List(17), " QXE ");
    EXPECT_EQ(words.List(26), " ZXE ");
}

TEST(WordListExpand, SupplementPairsFollowTheirLettersWordsInOrder) {
    // A trailing odd character and a pair that starts with no capital have no list.
    const WordList words = Expanded(OneWordPerLetter(), "ADABZA1XBEA");
    // The pairs are AD, AB, ZA, 1X and BE, with a lone A left over. AD stays before AB because the
    // supplement's order is kept, not sorted. 1X and the lone A reach no list.
    EXPECT_EQ(words.List(1), " AXE AD AB ");
    EXPECT_EQ(words.List(2), " BXE BE ");
    EXPECT_EQ(words.List(26), " ZXE ZA ");
    EXPECT_EQ(words.List(3), " CXE ");
}

// Each mark yields and then shows the letter of the group about to be read. After the last mark
// there is no next letter, so it shows empty text. The supplement adds no events, and one more
// yield comes at the end: 28 yields against 27 marks.
TEST(WordListExpand, ReportsProgressAndYieldsOncePerMarkAndAtTheEnd) {
    std::vector<std::string> events;
    WordList words;
    words.ExpandWords(
        OneWordPerLetter(), "AB", [&](std::string_view text) { events.push_back("show " + std::string(text)); },
        [&] { events.push_back("yield"); });

    std::vector<std::string> expected{"show Expanding words"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        expected.push_back("yield");
        expected.push_back("show " + std::string(1, letter));
    }
    expected.push_back("yield");
    expected.push_back("show ");
    expected.push_back("yield");
    EXPECT_EQ(events, expected);
}

// A second expansion replaces every list and the lookup index. Slot 2 returns to "", and words
// from the first text are no longer found.
TEST(WordListExpand, ExpandingAgainStartsAfresh) {
    WordList words;
    words.ExpandWords("0AAH0BED0", "");
    words.ExpandWords("0ART0", "");
    EXPECT_EQ(words.List(1), " ART ");
    EXPECT_EQ(words.List(2), "");
    EXPECT_FALSE(words.IsWord("BED"));
    EXPECT_FALSE(words.IsWord("AAH"));
}

// The broken texts have a 28th mark, no closing mark, and a trailing digit with no closing mark.
// Each throws and leaves the earlier lists and lookups untouched.
TEST(WordListExpand, BrokenTextIsRefusedAndTheListsStayAsTheyWere) {
    WordList words;
    words.ExpandWords("0AAH3ED0", "");
    for (const std::string& broken : {OneWordPerLetter() + "0", std::string("0AAH3ED"), std::string("0AAH3")}) {
        EXPECT_THROW(words.ExpandWords(broken, ""), std::invalid_argument) << broken;
        EXPECT_EQ(words.List(1), " AAH AAHED ");
        EXPECT_TRUE(words.IsWord("AAHED"));
    }
    // Characters that are skipped anyway may follow the last mark.
    EXPECT_NO_THROW(words.ExpandWords("0AAH0\n", ""));
}

TEST(WordListLookup, FindsOnlyWholeWordsOfTheRightList) {
    // "BAD" stands in group A, so it is never found: lookups go by first letter.
    const WordList words = Expanded("0AAH3ED3ING1BAD0BE0", "AD");
    struct Case {
        const char* word;
        bool found;
    };
    // The misses cover a prefix, an inner substring, an extension, two words at once, stray
    // spaces, lower case, empty input, and first characters outside A to Z, including '[', which
    // follows 'Z'. Both lookups must agree on every case.
    for (const Case c : {Case{"AAHED", true}, Case{"AAH", true}, Case{"AD", true}, Case{"BE", true},
                         Case{"AAHE", false}, Case{"AHED", false}, Case{"AAHEDS", false}, Case{"BAD", false},
                         Case{"AAH AAHED", false}, Case{"AAHED ", false}, Case{" AAH", false}, Case{"aah", false},
                         Case{"", false}, Case{" ", false}, Case{"1AB", false}, Case{"[AB", false}}) {
        EXPECT_EQ(words.IsWord(c.word), c.found) << '"' << c.word << '"';
        EXPECT_EQ(words.IsWordBySearch(c.word), c.found) << '"' << c.word << '"';
    }
}

// Words() is the one reading of the lists that the index and every other
// user share: exactly the texts IsWord accepts, wherever the text puts them.
TEST(WordListLookup, WordsAreExactlyWhatIsWordAccepts) {
    // "XAT" stands in the list of C; the supplement's "a!" and odd "B" are skipped.
    const WordList words = Expanded("0AAH0BE2D0XAT0", "ADBYa!B");
    // Order follows the lists: group A, then its supplement words, then group B, then its
    // supplement words. XAT sits in slot 3, the C list, and is left out.
    const std::vector<std::string_view> listed = words.Words();
    EXPECT_EQ(listed, (std::vector<std::string_view>{"AAH", "AD", "BE", "BED", "BY"}));
    for (std::string_view word : listed) EXPECT_TRUE(words.IsWord(word)) << word;
    // Every token of every list, including XAT, must be accepted by IsWord exactly when Words()
    // returns it.
    for (int slot = 1; slot <= 26; ++slot) {
        std::istringstream in(words.List(slot));
        for (std::string text; in >> text;) {
            const bool listedHere = std::ranges::find(listed, std::string_view(text)) != listed.end();
            EXPECT_EQ(words.IsWord(text), listedHere) << text;
        }
    }
}

// A default-constructed list answers false to both lookups, without any expansion.
TEST(WordListLookup, NothingIsAWordBeforeExpansion) {
    const WordList words;
    EXPECT_FALSE(words.IsWord("AAH"));
    EXPECT_FALSE(words.IsWordBySearch("AAH"));
}

// Only capitals score. Lower case, '@' and '[' (the characters on either side of 'A' to 'Z'), NUL
// and punctuation all give 0.
TEST(LetterValues, ScoreLettersAndNothingElse) {
    struct Case {
        char letter;
        int value;
    };
    for (const Case c :
         {Case{'A', 1}, Case{'B', 2}, Case{'F', 3}, Case{'J', 4}, Case{'Q', 3}, Case{'S', 1}, Case{'X', 4},
          Case{'Z', 4}, Case{'a', 0}, Case{'@', 0}, Case{'[', 0}, Case{'\0', 0}, Case{'.', 0}}) {
        EXPECT_EQ(LetterValue(c.letter), c.value) << c.letter;
    }
}

}  // namespace
}  // namespace quill
