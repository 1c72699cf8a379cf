#include "board/tile_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quill {
namespace {

std::string Cells(int xCount) {
    std::string text(kGlyphCells, '.');
    for (int i = 0; i < xCount; ++i) text[static_cast<std::size_t>(i)] = 'x';
    return text;
}

TEST(RecogniseTile, AGlyphReadsAsItsOwnLetterInBothForms) {
    for (int k = 1; k <= kLetterCount; ++k) {
        const std::string text = GlyphTemplate(k);
        EXPECT_EQ(CountAgreement(text, text), kGlyphCells);
        EXPECT_EQ(RecogniseTile(text), k) << LetterOf(k);
        EXPECT_EQ(RecogniseTile(PackGlyph(GlyphBits(k))), k) << LetterOf(k);
    }
}

TEST(RecogniseTile, PackedFormsOfTheTwoGlyphTablesAgree) {
    for (int k = 1; k <= kLetterCount; ++k) {
        EXPECT_EQ(PackGlyph(GlyphBits(k)), PackText(GlyphTemplate(k))) << LetterOf(k);
        EXPECT_EQ(TextOf(PackGlyph(GlyphBits(k))), GlyphTemplate(k)) << LetterOf(k);
    }
}

struct TieCase {
    const char* name;
    int xCountA;  // glyph A: its first n cells black
    int xCountB;
    int expected;
};

// Against an all-black sample a glyph agrees in as many cells as it has black ones.
class RecogniseTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(RecogniseTies, LaterLetterMustAgreeStrictlyBetter) {
    const TieCase& c = GetParam();
    std::array<std::string, kLetterCount> glyphs;
    glyphs.fill(Cells(0));
    glyphs[0] = Cells(c.xCountA);
    glyphs[1] = Cells(c.xCountB);
    std::array<PackedCells, kLetterCount> packed;
    for (std::size_t i = 0; i < packed.size(); ++i) packed[i] = PackText(glyphs[i]);
    const std::string sample = Cells(kGlyphCells);

    EXPECT_EQ(RecogniseTile(sample, glyphs), c.expected);
    EXPECT_EQ(RecogniseTile(PackText(sample), packed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecogniseTies,
                         ::testing::Values(TieCase{"equal", 300, 300, 1}, TieCase{"laterOneMore", 300, 301, 2},
                                           TieCase{"earlierMore", 301, 300, 1},
                                           TieCase{"noAgreementAnywhere", 0, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RecogniseTile, EmptyGlyphTextsAgreeNowhereAndLeaveLetterZero) {
    std::array<std::string, kLetterCount> empty{};
    EXPECT_EQ(CountAgreement(Cells(5), ""), 0);
    EXPECT_EQ(RecogniseTile(Cells(5), empty), 0);
    EXPECT_EQ(LetterOf(0), '@');
}

// The packed matcher is the one play uses; it must choose exactly what the
// plain character count chooses, on noise and on damaged real letters alike.
TEST(RecogniseTile, PackedMatcherChoosesWhatTheCharacterCountChooses) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> letter(1, kLetterCount);
    for (int round = 0; round < 3000; ++round) {
        std::string sample;
        if (round % 3 == 0) {
            const double density = unit(rng);
            sample = Cells(0);
            for (char& c : sample) c = unit(rng) < density ? 'x' : '.';
        } else {
            // A real letter with some pixels flipped, or shifted by a pixel.
            sample = GlyphTemplate(letter(rng));
            const double flips = unit(rng) * 0.3;
            for (char& c : sample) {
                if (unit(rng) < flips) c = c == 'x' ? '.' : 'x';
            }
            if (round % 3 == 2) sample = sample.substr(1) + ".";
        }
        const PackedCells packed = PackText(sample);
        ASSERT_EQ(TextOf(packed), sample);
        ASSERT_EQ(RecogniseTile(packed), RecogniseTile(sample)) << sample;
        for (int k = 1; k <= kLetterCount; k += 5) {
            ASSERT_EQ(CountAgreement(packed, PackedGlyphs()[static_cast<std::size_t>(k - 1)]),
                      CountAgreement(sample, GlyphTexts()[static_cast<std::size_t>(k - 1)]));
        }
    }
}

}  // namespace
}  // namespace quill
