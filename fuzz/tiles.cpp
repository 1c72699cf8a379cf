// Arbitrary pixels as the game's drawing area: an 848 x 600 picture whose
// pixels take their red, green and blue from the input, three bytes a pixel,
// from the top-left corner row by row and over again from the input's start
// when it runs out; so every tile box and probe point shows input-controlled
// colours. The board gate, the screen table and the tile reader run on it as
// in a step of play, through the still desktop quill-inspect reads pictures
// with.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/tile_grid.h"
#include "board/tile_reader.h"
#include "check.h"
#include "platform/random.h"
#include "platform/still_ports.h"
#include "platform/types.h"
#include "screen/board_gate.h"
#include "screen/game_view.h"
#include "screen/game_window.h"
#include "screen/screen_table.h"
#include "words/word_list.h"

using quill_fuzz::Require;

namespace {

// One picture for every run, painted over each time: a fresh half a million
// pixels a run would cost more than reading them.
struct Picture {
    quill::StillDesktop desktop{quill::Bitmap(quill::kChildWidth, quill::kChildHeight)};
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(desktop.picture.pixels.size() * 3);
};

// Left out of the coverage tracing, which would cost more than all the
// reading.
__attribute__((noinline, no_sanitize("coverage"))) void Paint(Picture& picture, const std::uint8_t* data,
                                                              std::size_t size) {
    std::vector<std::uint8_t>& bytes = picture.bytes;
    // The input once, then what is filled so far copied after itself: a
    // whole number of inputs each time, so the bytes repeat the input.
    std::size_t filled = std::min(size, bytes.size());
    std::memcpy(bytes.data(), data, filled);
    while (filled < bytes.size()) {
        const std::size_t more = std::min(filled, bytes.size() - filled);
        std::memcpy(bytes.data() + filled, bytes.data(), more);
        filled += more;
    }
    std::vector<quill::Pixel>& pixels = picture.desktop.picture.pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (quill::Pixel{bytes[3 * i]} << 16) | (quill::Pixel{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
}

// True when the tile's box holds an exactly black pixel anywhere.
bool HasInk(const quill::Image& picture, quill::TilePosition tile) {
    const quill::Point box = quill::TileBoxTopLeft(tile);
    for (std::int32_t y = box.y; y < box.y + quill::kTileBoxHeight; ++y) {
        for (std::int32_t x = box.x; x < box.x + quill::kTileBoxWidth; ++x) {
            if (picture.At(x, y) == 0) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static Picture picture;
    Paint(picture, data, size);
    // The game's drawing area is the whole picture.
    quill::GameView view(picture.desktop);
    view.Capture(quill::GameWindow{0, 0, {}, {0, 0, quill::kChildWidth, quill::kChildHeight}, {}});

    if (const auto failure = quill::GateFailure(view)) {
        bool known = false;
        for (const quill::GateProbe& probe : quill::kBoardGate) known = known || probe.failure == *failure;
        Require(known, "a gate failure is one of the gate's status texts");
    }
    if (const quill::ScreenRow* row = quill::MatchScreenRow(view)) {
        const auto& table = quill::ScreenTable();
        Require(row >= table.data() && row < table.data() + table.size(), "a matching row is a row of the table");
    }

    quill::TileGrid grid;
    for (int col = 1; col <= 7; ++col) quill::ReadColumn(view, col, grid);
    for (int col = 0; col < quill::kGridColumns; ++col) {
        for (int row = 0; row < quill::kGridRows; ++row) {
            const char cell = grid.At(col, row);
            Require(cell == quill::kBlank || quill::IsCapital(cell), "every cell is a blank or a capital");
        }
    }
    const quill::Image image = view.GameImage();
    for (const quill::TilePosition& tile : quill::AllTiles()) {
        Require((grid.At(tile) != quill::kBlank) == HasInk(image, tile),
                "a tile reads as blank exactly when its box holds no black pixel");
    }
    return 0;
}
