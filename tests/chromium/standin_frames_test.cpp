// The stand-in's pictures for the browser: PNG files a browser shows without
// touching a colour, and pictures whose facts the program, reading them as
// they are, agrees with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_grid.h"
#include "board/tile_reader.h"
#include "screen/game_view.h"
#include "screen/screen_table.h"
#include "tools/standin_frames/frame_set.h"
#include "tools/standin_frames/png_file.h"

namespace quill {
namespace {

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

struct Png {
    std::vector<std::string> chunks;  // their types, in order
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> header;  // IHDR's data
    std::vector<std::uint8_t> raw;     // the image data, inflated
};

// Reads what PngBytes writes: each chunk's CRC checked, the image data a zlib
// stream of stored blocks with its Adler-32 checked. Fails the test otherwise.
Png ReadStoredPng(std::span<const std::uint8_t> bytes) {
    Png png;
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    std::vector<std::uint8_t> zlib;
    for (std::size_t at = signature.size(); at + 12 <= bytes.size();) {
        const std::uint32_t length = Big32(bytes, at);
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const auto data = bytes.subspan(at + 8, length);
        EXPECT_EQ(Big32(bytes, at + 8 + length), quill_frames::Crc32(bytes.subspan(at + 4, length + 4))) << type;
        png.chunks.push_back(type);
        if (type == "IHDR") png.header.assign(data.begin(), data.end());
        if (type == "IDAT") zlib.insert(zlib.end(), data.begin(), data.end());
        at += 12 + length;
    }
    if (png.header.size() == 13) {
        png.width = Big32(png.header, 0);
        png.height = Big32(png.header, 4);
    }
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);
    std::size_t at = 2;
    for (bool last = false; !last;) {
        last = (zlib.at(at) & 1) != 0;
        EXPECT_EQ(zlib[at] & 6, 0) << "not a stored block";
        const std::size_t len = zlib.at(at + 1) | (zlib.at(at + 2) << 8);
        EXPECT_EQ(len ^ 0xFFFF, static_cast<std::size_t>(zlib.at(at + 3) | (zlib.at(at + 4) << 8)));
        png.raw.insert(png.raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at + 5),
                       zlib.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : png.raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(Big32(zlib, at), (b << 16) | a);
    EXPECT_EQ(at + 4, zlib.size());
    return png;
}

TEST(StandinFrames, CrcIsTheOneOfZlib) {
    const std::string_view check = "123456789";
    EXPECT_EQ(quill_frames::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
              0xCBF43926u);
}

TEST(StandinFrames, PngHoldsThePixelsAsTheyAreAndNothingOfColour) {
    // A small picture in one stored block, and a frame's size in many.
    for (const Size size : {Size{5, 3}, Size{848, 600}}) {
        Bitmap picture(size.width, size.height);
        std::mt19937 rng(3);
        for (Pixel& p : picture.pixels) p = rng() & 0xFFFFFFu;
        const Png png = ReadStoredPng(quill_frames::PngBytes(picture));
        EXPECT_EQ(png.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        ASSERT_EQ(png.header.size(), 13u);
        EXPECT_EQ(png.width, static_cast<std::uint32_t>(size.width));
        EXPECT_EQ(png.height, static_cast<std::uint32_t>(size.height));
        // 8 bits a channel, RGB, deflate, the standard filters, not interlaced.
        EXPECT_EQ(std::vector<std::uint8_t>(png.header.begin() + 8, png.header.end()),
                  (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
        const std::size_t stride = 1 + 3 * static_cast<std::size_t>(size.width);
        ASSERT_EQ(png.raw.size(), stride * static_cast<std::size_t>(size.height));
        for (std::int32_t y = 0; y < size.height; ++y) {
            ASSERT_EQ(png.raw[y * stride], 0) << "row " << y << " is filtered";
            for (std::int32_t x = 0; x < size.width; ++x) {
                const std::size_t at = y * stride + 1 + 3 * static_cast<std::size_t>(x);
                const Pixel p = (Pixel{png.raw[at]} << 16) | (Pixel{png.raw[at + 1]} << 8) | png.raw[at + 2];
                ASSERT_EQ(p, picture.At(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(StandinFrames, EveryScreenOnceThenTheBoardsEachAsTheProgramReadsIt) {
    const std::vector<quill_frames::Frame> frames = quill_frames::StandinFrames(3);
    ASSERT_EQ(frames.size(), 15u + 3u);
    std::set<std::string> files;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const quill_frames::Frame& frame = frames[i];
        SCOPED_TRACE(frame.file);
        files.insert(frame.file);
        ASSERT_EQ(frame.picture.width, 848);
        ASSERT_EQ(frame.picture.height, 600);
        const GameView view(frame.picture, Point{0, 0});
        const ScreenRow* row = MatchScreenRow(view);
        const std::string line = quill_frames::ManifestLine(frame);
        if (i < 15) {
            EXPECT_EQ(frame.row, static_cast<int>(i) + 1);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->row, frame.row);
            EXPECT_EQ(row->caption, frame.caption);
            EXPECT_TRUE(frame.board.empty());
            EXPECT_NE(line.find("\"row\": " + std::to_string(frame.row) + ", "), std::string::npos) << line;
            continue;
        }
        EXPECT_EQ(row, nullptr);
        EXPECT_EQ(frame.screen, "level");
        TileGrid grid;
        std::vector<std::string> read(7);
        for (int col = 1; col <= 7; ++col) {
            ReadColumn(view, col, grid);
            for (int r = 1; r <= RowsInColumn(col); ++r) read[static_cast<std::size_t>(col - 1)] += grid.At(col, r);
        }
        EXPECT_EQ(read, frame.board);
        std::string columns;
        for (const std::string& c : frame.board) columns += (columns.empty() ? "\"" : ", \"") + c + "\"";
        EXPECT_NE(line.find("\"row\": null, "), std::string::npos) << line;
        EXPECT_NE(line.find("\"board\": [" + columns + "]"), std::string::npos) << line;
        EXPECT_NE(line.find("\"letter_boxes\": [[317, 72], [317, 143], "), std::string::npos) << line;
    }
    EXPECT_EQ(files.size(), frames.size()) << "two frames share a file name";
    // Different seeds, different boards.
    EXPECT_NE(frames[15].board, frames[16].board);
}

}  // namespace
}  // namespace quill
