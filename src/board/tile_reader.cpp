/*
 * Turns a tile's box in the captured game image into a letter. SampleTile marks the ink pixels as
 * 720 packed bits. RecogniseTile scores the sample against the 26 glyphs with CountAgreement and
 * keeps the best, and ReadTile and ReadColumn write the result into a TileGrid. Glyphs come in two
 * forms, text with 'x' for ink and packed bits, each built once and cached. PackText, PackGlyph
 * and TextOf convert between the forms, and each CountAgreement overload works on one of them.
 */
#include "board/tile_reader.h"

#include <algorithm>
#include <tuple>

#include "screen/game_view.h"

namespace quill {

bool PackedCells::Empty() const {
    for (std::uint64_t w : words) {
        if (w != 0) return false;
    }
    return true;
}

// Compares only up to the shorter input and never past 720 cells, so a short sample scores low
// instead of being read out of range.
std::int32_t CountAgreement(std::string_view sample, std::string_view glyph) {
    const std::size_t n = std::min({sample.size(), glyph.size(), static_cast<std::size_t>(kGlyphCells)});
    std::int32_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (sample[i] == glyph[i]) ++count;
    }
    return count;
}

// Counts the differing bits with plain arithmetic instead of std::popcount:
// the build targets processors that may lack a popcount instruction, and the
// library call it falls back to costs more than the whole count below. Bits
// are summed per 4-bit field three words at a time (at most 12 a field), then
// per byte (at most 96 after all twelve words), per 16-bit lane, and at last
// into the top lane by one multiplication (at most 720).
std::int32_t CountAgreement(const PackedCells& sample, const PackedCells& glyph) {
    constexpr std::uint64_t kPairs = 0x5555555555555555;
    constexpr std::uint64_t kNibbles = 0x3333333333333333;
    constexpr std::uint64_t kBytes = 0x0F0F0F0F0F0F0F0F;
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FF;
    static_assert(std::tuple_size_v<decltype(sample.words)> % 3 == 0);

    std::uint64_t bytes = 0;
    // Grouping three words keeps each 4-bit field's sum at 12 or less before the fields are folded
    // into bytes.
    for (std::size_t i = 0; i < sample.words.size(); i += 3) {
        std::uint64_t nibbles = 0;
        for (std::size_t k = i; k < i + 3; ++k) {
            std::uint64_t x = sample.words[k] ^ glyph.words[k];
            x -= (x >> 1) & kPairs;
            nibbles += (x & kNibbles) + ((x >> 2) & kNibbles);
        }
        bytes += (nibbles & kBytes) + ((nibbles >> 4) & kBytes);
    }
    const std::uint64_t lanes = (bytes & kLanes) + ((bytes >> 8) & kLanes);
    // The multiplication adds all four 16-bit lanes into the top lane, and the shift by 48 reads
    // that total.
    const auto differ = static_cast<std::int32_t>((lanes * 0x0001000100010001) >> 48);
    // Both keep the bits past the last cell at zero, so they never differ there.
    return kGlyphCells - differ;
}

namespace {

template <typename Sample, typename Glyph>
int BestLetter(const Sample& sample, std::span<const Glyph, kLetterCount> glyphs) {
    std::int32_t bestCount = 0;
    int best = 0;
    // k runs from 1 to 26 so that the result is the letter index itself; glyphs[k - 1] holds
    // letter k.
    for (int k = 1; k <= kLetterCount; ++k) {
        const std::int32_t count = CountAgreement(sample, glyphs[static_cast<std::size_t>(k - 1)]);
        if (count > bestCount) {
            bestCount = count;
            best = k;
        }
    }
    return best;
}

}  // namespace

int RecogniseTile(std::string_view sample, std::span<const std::string, kLetterCount> glyphs) {
    return BestLetter(sample, glyphs);
}

int RecogniseTile(const PackedCells& sample, std::span<const PackedCells, kLetterCount> glyphs) {
    return BestLetter(sample, glyphs);
}

int RecogniseTile(std::string_view sample) { return RecogniseTile(sample, GlyphTexts()); }

int RecogniseTile(const PackedCells& sample) { return RecogniseTile(sample, PackedGlyphs()); }

const std::array<std::string, kLetterCount>& GlyphTexts() {
    // A function-local static is built on the first call only, and C++ makes that initialisation
    // thread-safe.
    static const std::array<std::string, kLetterCount> texts = [] {
        std::array<std::string, kLetterCount> t;
        for (int k = 1; k <= kLetterCount; ++k) t.at(static_cast<std::size_t>(k - 1)) = GlyphTemplate(k);
        return t;
    }();
    return texts;
}

const std::array<PackedCells, kLetterCount>& PackedGlyphs() {
    static const std::array<PackedCells, kLetterCount> glyphs = [] {
        std::array<PackedCells, kLetterCount> g;
        for (int k = 1; k <= kLetterCount; ++k) g.at(static_cast<std::size_t>(k - 1)) = PackGlyph(GlyphBits(k));
        return g;
    }();
    return glyphs;
}

PackedCells PackGlyph(const GlyphRows& rows) {
    PackedCells cells;
    for (int row = 0; row < kGlyphHeight; ++row) {
        const std::uint32_t bits = rows.at(static_cast<std::size_t>(row));
        for (int col = 0; col < kGlyphWidth; ++col) {
            // Bit kGlyphWidth - 1 of a row is its leftmost column. With a width of 24, column 0
            // reads bit 23, and row 1, column 0 becomes cell 24.
            if ((bits >> (kGlyphWidth - 1 - col)) & 1) cells.Set(row * kGlyphWidth + col);
        }
    }
    return cells;
}

PackedCells PackText(std::string_view text) {
    PackedCells cells;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kGlyphCells));
    for (std::size_t i = 0; i < n; ++i) {
        // Any character other than 'x' leaves its cell clear, and text past 720 characters is
        // ignored.
        if (text[i] == 'x') cells.Set(static_cast<int>(i));
    }
    return cells;
}

std::string TextOf(const PackedCells& cells) {
    // The inverse of PackText: 720 characters, with 'x' for each set cell and '.' for each clear
    // one.
    std::string text(kGlyphCells, '.');
    for (int i = 0; i < kGlyphCells; ++i) {
        if (cells.Test(i)) text[static_cast<std::size_t>(i)] = 'x';
    }
    return text;
}

PackedCells SampleTile(const GameView& view, TilePosition tile) {
    const Point box = TileBoxTopLeft(tile);
    const Image image = view.GameImage();
    // The box in the capture's own pixel coordinates.
    const std::int64_t left = static_cast<std::int64_t>(box.x) - image.left;
    const std::int64_t top = static_cast<std::int64_t>(box.y) - image.top;
    const auto limit = static_cast<Pixel>(view.InkLimit());
    // A pixel counts as ink when each of its lowest three bytes (bits 0 to 23) is at most the
    // limit; with a limit of 0, only pixels whose three bytes are all zero count.
    const auto isInk = [limit](Pixel p) {
        return ((p >> 16) & 255) <= limit && ((p >> 8) & 255) <= limit && (p & 255) <= limit;
    };
    PackedCells cells;
    for (int j = 0; j < kTileBoxHeight; ++j) {
        const std::int64_t y = top + j;
        if (y < 0 || y >= image.height) continue;  // outside the capture nothing is ink
        const Pixel* row = image.pixels + y * image.stride;
        for (int i = 0; i < kTileBoxWidth; ++i) {
            const std::int64_t x = left + i;
            // Columns outside the capture are skipped just as rows are, so a box lying partly off
            // the image reads only its visible part.
            if (x >= 0 && x < image.width && isInk(row[x])) cells.Set(j * kTileBoxWidth + i);
        }
    }
    return cells;
}

char ReadTile(const GameView& view, TilePosition tile) {
    const PackedCells sample = SampleTile(view, tile);
    // A box with no ink pixel at all is a blank tile and skips recognition.
    if (sample.Empty()) return kBlank;
    return LetterOf(RecogniseTile(sample));
}

void ReadColumn(const GameView& view, int col, TileGrid& grid) {
    // Reads rows 1 to 7 in odd columns and rows 1 to 8 in even ones, as RowsInColumn gives.
    for (int row = 1; row <= RowsInColumn(col); ++row) grid.Set(col, row, ReadTile(view, {col, row}));
}

}  // namespace quill
