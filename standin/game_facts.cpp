/*
 * Holds the table of the 15 game screens and the letter shapes, and hands them out through
 * GameScreens, GameScreenNumber and LetterInk. The letters are written as hexadecimal text. At
 * compile time ParseLetters turns them into 30 24-bit words per letter, and static_asserts check
 * each letter's length, black-pixel count and top and bottom rows. Another static_assert checks
 * that the screens are numbered in table order. A slip in either table therefore stops the build
 * instead of surfacing as a misread letter or a wrong screen.
 */
#include "standin/game_facts.h"

#include <cstddef>
#include <stdexcept>

namespace quill::standin {
namespace {

// The highlighted shade shared by the marks of every blue-banded dialog, screens 1 to 7, 9 and 10.
constexpr Color kDialogBlue = Rgb(91, 160, 253);  // the shade a dialog's bands take when highlighted

// clang-format off
constexpr std::array<GameScreen, kGameScreenCount> kScreens = {{
    {1, "Continue Game", {{400, 128}, Rgb(46, 145, 216), kDialogBlue}, {{400, 175}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(356, 144, 127, 15)},
    {2, "Okay!", {{400, 458}, Rgb(47, 146, 216), kDialogBlue}, {{400, 505}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 474, 51, 16)},
    {3, "Okay!", {{400, 483}, Rgb(47, 146, 216), kDialogBlue}, {{400, 530}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 499, 51, 16)},
    {4, "Okay!", {{400, 496}, Rgb(47, 146, 216), kDialogBlue}, {{400, 543}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 512, 51, 16)},
    {5, "Okay!", {{400, 478}, Rgb(47, 146, 216), kDialogBlue}, {{400, 525}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 494, 51, 16)},
    {6, "Okay!", {{400, 490}, Rgb(47, 146, 216), kDialogBlue}, {{400, 537}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 506, 51, 16)},
    {7, "Okay!", {{400, 464}, Rgb(47, 146, 216), kDialogBlue}, {{400, 511}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(398, 480, 51, 16)},
    {8, "< back <", {{12, 25}, Rgb(39, 87, 165)}, {{20, 25}, Rgb(255, 255, 255)},
     ButtonBox(21, 19, 14, 14)},
    {9, "Continue", {{400, 380}, Rgb(47, 146, 216), kDialogBlue}, {{400, 414}, Rgb(90, 95, 211), kDialogBlue},
     ButtonBox(390, 391, 69, 12)},
    {10, "Okay", {{400, 367}, Rgb(47, 145, 216), kDialogBlue}, {{400, 401}, Rgb(89, 96, 211), kDialogBlue},
     ButtonBox(406, 378, 36, 12)},
    {11, "Play", {{480, 488}, Rgb(178, 81, 3)}, {{460, 234}, Rgb(185, 88, 41)},
     ButtonBox(362, 476, 75, 20)},
    {12, "New Game", {{403, 531}, Rgb(50, 27, 1)}, {{29, 311}, Rgb(57, 32, 10)},
     ButtonBox(563, 396, 179, 28)},
    {13, "Classic Game", {{403, 531}, Rgb(50, 27, 1)}, {{29, 311}, Rgb(57, 32, 10)},
     ButtonBox(505, 217, 139, 20)},
    {14, "Quit!", {{291, 134}, Rgb(144, 249, 87)}, {{152, 450}, Rgb(52, 29, 15)},
     ButtonBox(164, 400, 225, 31)},
    {15, "Ok", {{356, 78}, Rgb(68, 41, 13)}, {{494, 477}, Rgb(179, 82, 3), Rgb(245, 176, 63)},
     ButtonBox(376, 462, 166, 28)},
}};

// Each letter as 30 rows of six hexadecimal digits, top row first; the most
// significant bit is the leftmost column and a set bit is pure black.
constexpr std::array<std::string_view, 26> kLetterRows = {
    // A
    "003C00 003C00 007E00 007E00 00FE00 00EE00 00EE00 00C700 01C700 01C380"
    " 03C380 038180 0701C0 0701C0 0701E0 0700E0 0E00F0 0E0070 1E0070 1FFFF0"
    " 1FFFF8 1FFFF8 3FFFFC 78001C 78001C 70001C 70000E 60000E E0000F E0000F",
    // B
    "3FF800 3FFF00 3FFFC0 3FFFE0 3800F0 3800F8 380078 380078 380078 380078"
    " 380078 3800F0 3801C0 3FFFC0 3FFF80 3FFFC0 3800F0 380078 380038 38003C"
    " 38003C 38003C 38003C 38003C 380038 380078 3FFFF0 3FFFE0 3FFF80 3FFC00",
    // C
    "003C00 00FF80 07FFE0 07FFF0 1F0078 1E007C 1C003C 38001C 38001C 78001C"
    " 780000 780000 780000 780000 780000 780000 780000 780000 780000 780000"
    " 780000 78001C 38001C 3C001C 1C003C 1E007C 0F80F0 07FFF0 01FFC0 00FF80",
    // D
    "7FF000 7FFE00 7FFF80 7FFFC0 7801F0 7800F0 780078 78003C 78003C 78001C"
    " 78001C 78001C 78001C 78001C 78001C 78001C 78001C 78001C 78001C 78001C"
    " 78001C 78003C 78003C 780078 7800F0 7801F0 7FFFC0 7FFF80 7FFE00 7FF000",
    // E
    "3FFFF8 3FFFF8 3FFFF8 3FFFF8 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000"
    " 3C0000 3C0000 3C0000 3FFFE0 3FFFE0 3FFFE0 3C0000 3C0000 3C0000 3C0000"
    " 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000 3FFFF8 3FFFF8 3FFFF8 3FFFF8",
    // F
    "3FFFF8 3FFFF8 3FFFF8 3FFFF8 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000"
    " 3C0000 3C0000 3C0000 3C0000 3FFFE0 3FFFE0 3FFFE0 3C0000 3C0000 3C0000"
    " 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000 3C0000",
    // G
    "003C00 00FF00 07FFE0 0FFFF0 1F0078 3E0038 3C003C 38003C 38001C 700000"
    " 700000 700000 700000 700000 700000 7007FE 7007FE 7007FE 7007FE 70001E"
    " 70001E 70001E 38001E 3C001E 3C001E 1E001E 0F807C 0FFFF8 03FFE0 00FFC0",
    // H
    "70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E"
    " 70001E 70001E 70001E 70001E 7FFFFE 7FFFFE 7FFFFE 70001E 70001E 70001E"
    " 70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E 70001E",
    // I
    "007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00"
    " 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00"
    " 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00 007C00",
    // J
    "000078 000078 000078 000078 000078 000078 000078 000078 000078 000078"
    " 000078 000078 000078 000078 000078 000078 000078 000078 000078 000078"
    " 000078 000078 000078 1E0070 1E0070 1E00F0 0F01E0 07FFE0 03FF80 00FF00",
    // K
    "70007C 700078 7000F0 7000F0 7001E0 7003C0 700380 700F00 700E00 701E00"
    " 703C00 703800 707000 7FF000 7FF000 7FF000 703800 703C00 703C00 700E00"
    " 700F00 700780 700780 7003C0 7001E0 7001F0 700070 700078 70003C 70003C",
    // L
    "1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000"
    " 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000"
    " 1E0000 1E0000 1E0000 1E0000 1E0000 1E0000 1FFFF8 1FFFF8 1FFFF8 1FFFF8",
    // M
    "E00007 E00007 F00007 F00007 F0000F F0001F B8001D B80039 9C0039 8C0039"
    " 8E0039 8E0071 8E0061 8E00E1 8700C1 8300C1 8381C1 8181C1 818181 81C381"
    " 81C301 80E301 80E701 807E01 807E01 807E01 803C01 803C01 801C01 801801",
    // N
    "70001E 78001E 7C001E 7E001E 7E001E 7F001E 7F001E 73801E 71801E 71C01E"
    " 70E01E 70601E 70701E 70701E 701C1E 701C1E 701C1E 700E1E 70071E 70031E"
    " 70031E 7001DE 7001DE 7000FE 7000FE 70007E 70003E 70003E 70001E 70001E",
    // O
    "003800 00FF00 07FFC0 0FFFF0 1E00F8 1C0078 38003C 78001C 78001C 70000E"
    " 70000E 70000E F0000E F0000E F0000E F0000E F0000E F0000E F0000E 70000E"
    " 70000E 70000E 78001C 78003C 38003C 1C0078 1F01F0 0FFFF0 03FF80 00FF00",
    // P
    "7FFC00 7FFF80 7FFFE0 7FFFF0 780078 78007C 78003C 78001C 78001C 78001C"
    " 78001C 78003C 78003C 78007C 7800F0 7FFFF0 7FFFC0 7FFF80 7FFC00 780000"
    " 780000 780000 780000 780000 780000 780000 780000 780000 780000 780000",
    // Q
    "800780 F00780 FC0780 FE0780 0F8780 078780 038780 01C780 01C780 01E780"
    " 01E780 01E780 01E780 01E780 01E780 01E780 01E780 01E780 01E780 01E780"
    " 01E780 01E780 01C380 03C380 0383C0 0783C0 1F00F8 FF00FF FF803F F7801F",
    // R
    "7FFC00 7FFF00 7FFFC0 7FFFE0 7000F8 700078 700078 700038 700038 700038"
    " 700038 700078 7000F0 7001E0 7FFF00 7FFF00 7FFFC0 7001E0 7000F0 700078"
    " 700078 700038 700038 700038 700038 700038 700038 700038 70003C 70003C",
    // S
    "003C00 00FF80 07FFE0 07FFF0 1F0078 1E003C 1C003C 3C001C 3C001C 1C0000"
    " 1C0000 1E0000 0F8000 07E000 01FE00 00FF80 000FF0 0001F0 0000F8 00003C"
    " 00001C 00001C 78001C 38001C 38001C 1C003C 1F00F8 0FFFF0 03FFE0 00FF80",
    // T
    "7FFFFE 7FFFFE 7FFFFE 7FFFFE 003C00 003C00 003C00 003C00 003C00 003C00"
    " 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00"
    " 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00",
    // U
    "78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E"
    " 78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E 78001E"
    " 78001E 78001C 78001C 78001C 38003C 3C007C 1F01F0 1FFFF0 07FFC0 01FF00",
    // V
    "F0000F F0000E 70001E 70001E 78003E 38003C 38003C 3C0038 3C0038 1E0078"
    " 1E0078 0E00F0 0E00F0 0E00E0 0700E0 0700C0 0381C0 0381C0 0383C0 018380"
    " 01C380 01C300 01E700 00E700 006700 007E00 007C00 007C00 003C00 003C00",
    // W
    "003800 003800 003C00 003C00 007E00 007E00 007E00 00FE00 00EE00 80C601"
    " 80C701 80C701 81C303 81C383 818183 838183 C38183 C70183 C701C3 E700C7"
    " E700C7 E600E7 E6006E 7E007E 7C007E 7C007E 7C007C 78003C 78003C 38003C",
    // X
    "78003E 38003C 3E0038 1E0078 0E00F0 0F00F0 0F00E0 0781C0 0383C0 01C380"
    " 01E700 00E700 007E00 007E00 007C00 007C00 007E00 00FF00 00FF00 01E380"
    " 03C380 0383C0 0781C0 0F00E0 0F00F0 0E00F8 3E0078 3C003C 38003E 78001E",
    // Y
    "70000E 78001E 78001C 38003C 3C0078 1C0078 1E0070 0F00F0 0700F0 0701E0"
    " 0781C0 0383C0 01C380 01C780 00EF00 00FE00 007E00 007E00 003C00 003C00"
    " 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00 003C00",
    // Z
    "3FFFF8 3FFFF8 3FFFF8 3FFFF8 0000F0 0000E0 0000E0 0001C0 0003C0 000300"
    " 000700 000F00 001E00 001C00 003C00 007800 007000 00E000 00E000 01C000"
    " 038000 078000 070000 0E0000 0E0000 1E0000 3FFFFC 3FFFFC 3FFFFC 3FFFFC",
};
// clang-format on

// How many black pixels each letter has, A to Z: a check on the rows above.
constexpr std::array<int, 26> kInkCounts = {231, 298, 210, 282, 279, 219, 252, 255, 150, 155, 217, 176, 214,
                                            281, 236, 261, 258, 261, 220, 192, 254, 190, 235, 215, 173, 229};

// Maps only '0' to '9' and capital 'A' to 'F' to their values; lowercase or any other character
// yields a meaningless number, so the rows must use capitals.
constexpr int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Row y (0 to 29) of a letter's rows as 24 bits.
constexpr std::uint32_t RowBits(std::string_view rows, int y) {
    // Each row takes seven characters, six digits and a separating space, so row y starts at y *
    // 7. Each digit shifts the earlier ones four bits left, so a row "00F000" gives 0x00F000.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 6; ++i)
        bits = bits * 16 + static_cast<std::uint32_t>(HexDigit(rows[static_cast<std::size_t>(y) * 7 + i]));
    return bits;
}

// Counts the black pixels of all 30 rows. It is the sum that LettersAsCounted compares against
// kInkCounts.
constexpr int InkCount(std::string_view rows) {
    int count = 0;
    for (int y = 0; y < kLetterHeight; ++y) {
        // bits &= bits - 1 clears the lowest set bit, so the loop runs once per black pixel:
        // 0b1011 becomes 0b1010, then 0b1000, then 0, three passes.
        for (std::uint32_t bits = RowBits(rows, y); bits != 0; bits &= bits - 1) ++count;
    }
    return count;
}

// Stops at the first letter that fails a check. It runs only inside the static_assert below, so a
// failing letter stops the build.
constexpr bool LettersAsCounted() {
    for (std::size_t k = 0; k < kLetterRows.size(); ++k) {
        const std::string_view rows = kLetterRows[k];
        // Thirty rows of six digits with 29 spaces between them make 209 characters. Because the
        // length is tested first, InkCount and RowBits never index past the end of a shortened
        // string.
        if (rows.size() != 30 * 7 - 1 || InkCount(rows) != kInkCounts[k]) return false;
        // Every letter reaches the top and the bottom row of its box.
        if (RowBits(rows, 0) == 0 || RowBits(rows, kLetterHeight - 1) == 0) return false;
    }
    return true;
}
// Evaluated by the compiler; an edited letter whose ink no longer matches its count in kInkCounts
// stops the build here.
static_assert(LettersAsCounted(), "a letter's rows do not add up to its count of black pixels");

// GameScreenNumber finds screen n at index n - 1, which holds only while the table lists numbers
// 1, 2, 3 and onward in order; this check keeps that true.
constexpr bool ScreensInOrder() {
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        if (kScreens[i].number != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(ScreensInOrder());

using LetterBits = std::array<std::array<std::uint32_t, kLetterHeight>, 26>;
// kLetterBits[k][y] holds row y of letter 'A' + k. It is built once by the compiler, so LetterInk
// never parses text at run time.
constexpr LetterBits ParseLetters() {
    LetterBits bits{};
    for (std::size_t k = 0; k < bits.size(); ++k) {
        for (int y = 0; y < kLetterHeight; ++y) bits[k][static_cast<std::size_t>(y)] = RowBits(kLetterRows[k], y);
    }
    return bits;
}
constexpr LetterBits kLetterBits = ParseLetters();

}  // namespace

// The table is a namespace-level constant, so the reference stays valid for the program's whole
// run.
const std::array<GameScreen, kGameScreenCount>& GameScreens() { return kScreens; }

// Number 1 reads index 0. Numbers such as 0 or 16 throw std::out_of_range instead of reading
// outside the table.
const GameScreen& GameScreenNumber(int number) {
    if (number < 1 || number > kGameScreenCount) throw std::out_of_range("no such game screen");
    return kScreens[static_cast<std::size_t>(number - 1)];
}

// A character outside 'A' to 'Z', lowercase included, throws. A point outside the 24 x 30 box only
// answers false, so callers may probe beyond the edges.
bool LetterInk(char letter, int x, int y) {
    if (letter < 'A' || letter > 'Z') throw std::out_of_range("no such letter");
    if (x < 0 || y < 0 || x >= kLetterWidth || y >= kLetterHeight) return false;
    const std::uint32_t bits = kLetterBits[static_cast<std::size_t>(letter - 'A')][static_cast<std::size_t>(y)];
    // Column x sits at bit 23 - x, so x = 0 reads bit 23, the most significant of the 24, and x =
    // 23 reads bit 0.
    return ((bits >> (kLetterWidth - 1 - x)) & 1U) != 0;
}

}  // namespace quill::standin
