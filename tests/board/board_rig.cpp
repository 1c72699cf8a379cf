/*
 * Builds the test boards and dictionaries: a TileGrid from seven column strings, glyphs and boards
 * painted into a bitmap at the game origin, the gate's probe pixels painted as a ready level shows
 * them, and a WordList expanded from front-coded text.
 */
#include "board_rig.h"

#include <algorithm>

namespace quill::board_test {

TileGrid GridOf(const BoardColumns& columns) {
    TileGrid grid;
    // RowsInColumn sets each column's length; at() throws if a column string is shorter than that.
    for (int col = 1; col <= 7; ++col) {
        const std::string_view column = columns.at(static_cast<std::size_t>(col - 1));
        for (int row = 1; row <= RowsInColumn(col); ++row)
            grid.Set(col, row, column.at(static_cast<std::size_t>(row - 1)));
    }
    return grid;
}

void PaintGlyph(Bitmap& picture, Point origin, TilePosition tile, int letter, Pixel ink) {
    const Point box = TileBoxTopLeft(tile);
    const GlyphRows& rows = GlyphBits(letter);
    for (int j = 0; j < kGlyphHeight; ++j) {
        for (int i = 0; i < kGlyphWidth; ++i) {
            // Each glyph row is a bit pattern whose highest used bit is the leftmost pixel, so i =
            // 0 reads bit kGlyphWidth - 1.
            if ((rows.at(static_cast<std::size_t>(j)) >> (kGlyphWidth - 1 - i)) & 1) {
                picture.At(origin.x + box.x + i, origin.y + box.y + j) = ink;
            }
        }
    }
}

void PaintBoard(Bitmap& picture, Point origin, const BoardColumns& columns) {
    const TileGrid grid = GridOf(columns);
    for (const TilePosition& tile : AllTiles()) {
        const char letter = grid.At(tile);
        // Only capitals are painted, as glyph numbers from 1 for A; '.' blanks leave the tile
        // white.
        if (letter >= 'A' && letter <= 'Z') PaintGlyph(picture, origin, tile, letter - 'A' + 1);
    }
}

void PaintReadyGate(Bitmap& picture, Point origin) {
    for (const GateProbe& probe : kBoardGate) {
        // The busy probe must not show its colour: anything far from it will do.
        const Color shown = probe.failsOnMatch ? Rgb(200, 200, 200) : probe.reference;
        picture.At(origin.x + probe.dx, origin.y + probe.dy) = PixelOf(shown);
    }
}

WordList TinyWordList(std::vector<std::string> words) {
    // Sorting puts each word right after the one it shares the longest prefix with.
    std::ranges::sort(words);
    // Each letter's group starts with its first word in full, then gives every later word as the
    // shared-prefix length plus the rest, and ends with "0"; for example, CAT and CATS give
    // "CAT3S0", and a letter with no words adds only "0".
    std::string text = "0";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string previous;
        for (const std::string& word : words) {
            if (word.empty() || word[0] != letter) continue;
            if (previous.empty()) {
                text += word;
            } else {
                std::size_t shared = 0;
                // Capping the shared count at 6 keeps it to a single digit in the text.
                while (shared < 6 && shared < previous.size() && shared < word.size() &&
                       previous[shared] == word[shared]) {
                    ++shared;
                }
                text += std::to_string(shared) + word.substr(shared);
            }
            previous = word;
        }
        text += "0";
    }
    WordList list;
    list.ExpandWords(text, "");
    return list;
}

}  // namespace quill::board_test
