// Reading one tile: a black-and-white sample of its 24 x 30 box, and the
// letter whose bitmap agrees with that sample in the most pixels.
//
// The game draws its letters in pure black on coloured tiles and smooths
// their edges with greys, so only exactly black pixels count as ink, unless
// the browser shows the game larger or smaller (GameView::InkLimit).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/tile_grid.h"
#include "words/glyphs.h"

namespace quill {

class GameView;

inline constexpr int kLetterCount = 26;

// A tile's sample is compared with a letter bitmap cell for cell.
static_assert(kTileBoxWidth == kGlyphWidth && kTileBoxHeight == kGlyphHeight,
              "a tile's sampling box is the size of a letter bitmap");

// A sample or a glyph as 720 bits, cell after cell in the order of a glyph's
// text (rows from the top, each row from the left); cell c is bit 63 - c % 64
// of word c / 64, and the unused low bits of the last word stay zero.
struct PackedCells {
    std::array<std::uint64_t, 12> words{};

    void Set(int cell) { words.at(static_cast<std::size_t>(cell / 64)) |= std::uint64_t{1} << (63 - cell % 64); }
    bool Test(int cell) const { return ((words.at(static_cast<std::size_t>(cell / 64)) >> (63 - cell % 64)) & 1) != 0; }
    bool Empty() const;
    friend bool operator==(const PackedCells&, const PackedCells&) = default;
};

// The number of positions 1 to 720 at which the sample and the glyph text
// hold the same character; a position missing from either counts nothing.
std::int32_t CountAgreement(std::string_view sample, std::string_view glyph);
std::int32_t CountAgreement(const PackedCells& sample, const PackedCells& glyph);

// The letter 1 to 26 ('A' to 'Z') whose glyph agrees best with the sample.
// A later letter must agree strictly better to win, so ties go to the
// earlier letter; 0 when no glyph agrees anywhere. There is no threshold:
// any sample gets its best letter, however weak.
int RecogniseTile(std::string_view sample, std::span<const std::string, kLetterCount> glyphs);
int RecogniseTile(const PackedCells& sample, std::span<const PackedCells, kLetterCount> glyphs);
// The same against the game's 26 letter bitmaps.
int RecogniseTile(std::string_view sample);
int RecogniseTile(const PackedCells& sample);

// The built-in letter bitmaps in both forms, made once on first use.
const std::array<std::string, kLetterCount>& GlyphTexts();
const std::array<PackedCells, kLetterCount>& PackedGlyphs();

PackedCells PackGlyph(const GlyphRows& rows);
PackedCells PackText(std::string_view text);  // "x" sets a cell
std::string TextOf(const PackedCells& cells);

// The character a tile holds for a recognised letter index: 'A' for 1.
constexpr char LetterOf(int letter) { return static_cast<char>(64 + letter); }

// The tile's sample from the step's capture, and its letter ('.' when the
// box holds no ink at all).
PackedCells SampleTile(const GameView& view, TilePosition tile);
char ReadTile(const GameView& view, TilePosition tile);
// Reads every tile of one column into the grid.
void ReadColumn(const GameView& view, int col, TileGrid& grid);

}  // namespace quill
