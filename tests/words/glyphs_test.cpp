// The letter bitmaps, checked against what is known of the game's glyphs.
#include "words/glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

namespace quill {
namespace {

// Rows are numbered from 1, and row r spans the cells from kGlyphWidth * (r - 1) for kGlyphWidth
// characters. With the 24-wide rows shown below, row 2 starts at index 24.
std::string Row(const std::string& cells, int row) {
    return cells.substr(static_cast<std::size_t>(kGlyphWidth * (row - 1)), kGlyphWidth);
}

// Each letter's count of 'x' cells is compared with the table entry at index letter - 1.
TEST(Glyphs, BlackCellCountsMatchTheGame) {
    constexpr std::array<int, 26> kBlackCells{231, 298, 210, 282, 279, 219, 252, 255, 150, 155, 217, 176, 214,
                                              281, 236, 261, 258, 261, 220, 192, 254, 190, 235, 215, 173, 229};
    for (int letter = 1; letter <= 26; ++letter) {
        const std::string cells = GlyphTemplate(letter);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 'x'), kBlackCells.at(static_cast<std::size_t>(letter - 1)))
            << static_cast<char>('A' + letter - 1);
    }
}

TEST(Glyphs, EveryTemplateIsAFullBoxOfCellsTouchingTopAndBottom) {
    for (int letter = 1; letter <= 26; ++letter) {
        const char name = static_cast<char>('A' + letter - 1);
        const std::string cells = GlyphTemplate(letter);
        // 720 cells are 30 rows of 24, read as in the row-by-row test.
        ASSERT_EQ(cells.size(), 720U) << name;
        EXPECT_EQ(cells.find_first_not_of("x."), std::string::npos) << name;
        EXPECT_NE(Row(cells, 1).find('x'), std::string::npos) << name;
        EXPECT_NE(Row(cells, kGlyphHeight).find('x'), std::string::npos) << name;

        // Roughly centred: at most 10 blank columns on either side.
        const GlyphRows& rows = GlyphBits(letter);
        // ORing all rows gives a mask with a bit set for every column that is black in any row.
        const std::uint32_t used = std::accumulate(rows.begin(), rows.end(), 0U, std::bit_or<>());
        // With an all-blank mask, both zero counts below would just measure the integer width.
        ASSERT_NE(used, 0U) << name;
        // Shifting left by 8 moves the 24 used bits to the top of the 32-bit word. countl_zero
        // then counts blank columns on one side, and countr_zero counts them on the other.
        EXPECT_LE(std::countl_zero(used << 8), 10) << name;
        EXPECT_LE(std::countr_zero(used), 10) << name;
    }
}

// Cell (row, column) sits at index 24 * (row - 1) + column - 1. So index 23 is the end of the top
// row and 719 is the end of row 30.
TEST(Glyphs, TemplateIsReadRowByRowFromTheTopLeft) {
    const std::string a = GlyphTemplate(1);
    EXPECT_EQ(a.substr(0, 10), std::string(10, '.'));
    EXPECT_EQ(a.substr(10, 4), "xxxx");
    EXPECT_EQ(Row(a, 1), "..........xxxx..........");
    EXPECT_EQ(Row(a, 8), "........xx...xxx........");
    EXPECT_EQ(Row(a, 20), "...xxxxxxxxxxxxxxxxx....");
    EXPECT_EQ(Row(a, 24), ".xxxx..............xxx..");
    EXPECT_EQ(Row(a, 30), "xxx.................xxxx");
    EXPECT_EQ(a.at(719), 'x');  // bottom-right cell
    EXPECT_EQ(a.at(23), '.');   // top-right cell
}

// Only letters 1 to 26 have glyphs, and both accessors throw on anything outside that range.
TEST(Glyphs, LettersOutsideAToZHaveNoGlyph) {
    EXPECT_THROW(GlyphBits(0), std::out_of_range);
    EXPECT_THROW(GlyphBits(27), std::out_of_range);
    EXPECT_THROW(GlyphTemplate(-1), std::out_of_range);
}

}  // namespace
}  // namespace quill
