// The 26 letter bitmaps: how the game draws each letter on a tile, in pure
// black, inside a 24 x 30 box.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quill {

inline constexpr int kGlyphWidth = 24;
inline constexpr int kGlyphHeight = 30;
inline constexpr int kGlyphCells = kGlyphWidth * kGlyphHeight;  // 720

// One glyph as 30 rows of 24 bits, the leftmost column in the most
// significant bit (bit 23); a set bit is a pure-black pixel.
using GlyphRows = std::array<std::uint32_t, kGlyphHeight>;

// letter 1 to 26 ('A' to 'Z'); Q is what the game's Qu tile shows.
const GlyphRows& GlyphBits(int letter);

// The same glyph as its 720-character text: "x" for black, "." otherwise,
// row by row from the top, each row from the left.
std::string GlyphTemplate(int letter);

}  // namespace quill
