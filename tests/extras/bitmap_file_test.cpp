/*
 * Tests the bitmap file writer and reader in both directions. Sample fills a bitmap with colours
 * that differ per pixel, and File32 and MaskedPixel build small 32-bit files by hand, using Put32
 * to write each little-endian header field. The tests check that 24-bit files round trip, that
 * top-down 32-bit files and colour masks are read, and that malformed files are refused. A refused
 * file gives a DecodedBitmap with no bitmap and a non-empty error, never a crash.
 */
#include "extras/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace quill {
namespace {

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    // Writes v least significant byte first, so 0x00102030 becomes 30 20 10 00; b.at throws if the
    // four bytes would run past the vector.
    for (int i = 0; i < 4; ++i) b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
}

Bitmap Sample(std::int32_t w, std::int32_t h) {
    Bitmap b(w, h);
    for (std::int32_t y = 0; y < h; ++y) {
        // Every channel depends on x or y, so a misplaced pixel changes the compared bytes. Blue
        // adds 1, so (0, 0) is not black. For the sizes used (width up to 7, height up to 4),
        // every channel stays below 256.
        for (std::int32_t x = 0; x < w; ++x) b.At(x, y) = PixelOf(Rgb(x * 40, y * 50, (x + y) * 10 + 1));
    }
    return b;
}

TEST(BitmapFileTest, A24BitFileRoundTripsWithRowsPaddedToFourBytes) {
    for (std::int32_t width : {1, 4, 5, 7}) {
        const Bitmap b = Sample(width, 3);
        const std::vector<std::uint8_t> file = EncodeBitmapFile(Image::Of(b), {width, 3});
        // Each row holds 3 bytes per pixel, rounded up to a multiple of 4: width 5 gives 15, (15 +
        // 3) / 4 * 4 = 16, while width 4 gives exactly 12.
        const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // 54 is the 14-byte file header plus the 40-byte info header, the same sizes that File32
        // writes.
        EXPECT_EQ(file.size(), 54 + rowBytes * 3) << width;
        // Byte 28 is the low byte of the bits-per-pixel field, the same byte File32 sets to 32.
        EXPECT_EQ(file[28], 24);
        const DecodedBitmap decoded = DecodeBitmapFile(file);
        ASSERT_TRUE(decoded.bitmap.has_value()) << decoded.error;
        EXPECT_EQ(decoded.bitmap->width, width);
        EXPECT_EQ(decoded.bitmap->height, 3);
        EXPECT_EQ(decoded.bitmap->pixels, b.pixels) << width;
    }
}

// A 32-bit file of `dataBytes` after a 40-byte header and `maskBytes` of
// masks; its pixels are left zero.
std::vector<std::uint8_t> File32(std::int32_t width, std::int32_t height, std::uint32_t compression,
                                 std::size_t maskBytes, std::size_t dataBytes) {
    // Fields: magic at 0, file size at 2, pixel offset at 10, header size at 14, width at 18,
    // height at 22, planes at 26, bits per pixel at 28, compression at 30. Every other byte stays
    // zero.
    std::vector<std::uint8_t> file(54 + maskBytes + dataBytes, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<std::uint32_t>(file.size()));
    Put32(file, 10, static_cast<std::uint32_t>(54 + maskBytes));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<std::uint32_t>(width));
    // A negative height such as -2 is stored as its two's complement bits, 0xFFFFFFFE, which the
    // reader takes as a top-down image.
    Put32(file, 22, static_cast<std::uint32_t>(height));
    file[26] = 1;
    file[28] = 32;
    Put32(file, 30, compression);
    return file;
}

TEST(BitmapFileTest, A32BitTopDownFileIsRead) {
    // A negative height: the first row is the top.
    std::vector<std::uint8_t> file = File32(2, -2, 0, 0, 16);
    // Blue, green, red, unused: top row red then green, bottom row blue then white.
    const std::vector<std::uint8_t> pixels = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    // With no masks the pixels start at 54. Each 2-pixel row is 8 bytes, already a multiple of 4,
    // so there is no padding.
    std::copy(pixels.begin(), pixels.end(), file.begin() + 54);
    const DecodedBitmap decoded = DecodeBitmapFile(file);
    ASSERT_TRUE(decoded.bitmap.has_value()) << decoded.error;
    const Image image = Image::Of(*decoded.bitmap);
    EXPECT_EQ(image.At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(image.At(1, 0), Rgb(0, 255, 0));
    EXPECT_EQ(image.At(0, 1), Rgb(0, 0, 255));
    EXPECT_EQ(image.At(1, 1), Rgb(255, 255, 255));
}

// A one-pixel 32-bit BI_BITFIELDS file: the masks after a 40-byte header,
// then the pixel.
std::vector<std::uint8_t> MaskedPixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t pixel) {
    // Compression 3 with 12 mask bytes puts the masks at 54, 58 and 62 and the pixel at 66, which
    // is the data offset File32 writes.
    std::vector<std::uint8_t> file = File32(1, 1, 3, 12, 4);  // BI_BITFIELDS
    Put32(file, 54, red);
    Put32(file, 58, green);
    Put32(file, 62, blue);
    Put32(file, 66, pixel);
    return file;
}

TEST(BitmapFileTest, ColourMasksSayWhereEachColourLies) {
    struct Case {
        const char* name;
        std::uint32_t red, green, blue, pixel;
        Color expected;
    };
    for (const Case& c : {
             // The expected colours show fields wider or narrower than 8 bits being scaled: 1023
             // of 1023 gives 255, 512 gives 128, 31 of 31 gives 255, and 32 of 63 gives 130.
             Case{"the usual masks", 0xFF0000, 0xFF00, 0xFF, 0x00102030, Rgb(0x10, 0x20, 0x30)},
             Case{"red in the low byte", 0xFF, 0xFF00, 0xFF0000, 0x00102030, Rgb(0x30, 0x20, 0x10)},
             Case{"ten bits each", 0x3FF00000, 0xFFC00, 0x3FF, (1023u << 20) | (0u << 10) | 512u, Rgb(255, 0, 128)},
             Case{"five, six, five", 0xF800, 0x7E0, 0x1F, (31u << 11) | (32u << 5) | 0u, Rgb(255, 130, 0)},
         }) {
        const DecodedBitmap decoded = DecodeBitmapFile(MaskedPixel(c.red, c.green, c.blue, c.pixel));
        ASSERT_TRUE(decoded.bitmap.has_value()) << c.name << ": " << decoded.error;
        EXPECT_EQ(Image::Of(*decoded.bitmap).At(0, 0), c.expected) << c.name;
    }
}

TEST(BitmapFileTest, MasksThatAreNotPlainColoursAreRefused) {
    // A zero mask, 0xFFF000 sharing bits 0xF000 with green, and green split into two runs by
    // 0xF00F00.
    for (const auto& [name, file] : std::vector<std::pair<const char*, std::vector<std::uint8_t>>>{
             {"no red", MaskedPixel(0, 0xFF00, 0xFF, 0)},
             {"red and green overlap", MaskedPixel(0xFFF000, 0xFF00, 0xFF, 0)},
             {"green in two pieces", MaskedPixel(0xFF0000, 0xF00F00, 0xFF, 0)},
         }) {
        const DecodedBitmap decoded = DecodeBitmapFile(file);
        EXPECT_FALSE(decoded.bitmap.has_value()) << name;
        EXPECT_EQ(decoded.error, "bitmap colour masks are not plain red, green and blue bit fields") << name;
    }
}

TEST(BitmapFileTest, PixelsInsideTheHeadersAreRefused) {
    const std::vector<std::uint8_t> good = EncodeBitmapFile(Image::Of(Sample(2, 2)), {2, 2});
    // Offsets 0, 14 and 53 each fall before byte 54, where the headers end.
    for (std::uint32_t offset : {0u, 14u, 53u}) {
        std::vector<std::uint8_t> file = good;
        Put32(file, 10, offset);
        const DecodedBitmap decoded = DecodeBitmapFile(file);
        EXPECT_FALSE(decoded.bitmap.has_value()) << offset;
        EXPECT_EQ(decoded.error, "bitmap pixel data would overlap its header") << offset;
    }
    // With masks after the header, the pixels start after the masks.
    std::vector<std::uint8_t> masked = MaskedPixel(0xFF0000, 0xFF00, 0xFF, 0);
    // With 12 mask bytes, offset 54 is past the info header but still inside the masks, so it is
    // refused as an overlap.
    Put32(masked, 10, 54);
    EXPECT_EQ(DecodeBitmapFile(masked).error, "bitmap pixel data would overlap its header");
}

TEST(BitmapFileTest, GarbageAndCutFilesAreErrorsNotCrashes) {
    const Bitmap b = Sample(5, 4);
    const std::vector<std::uint8_t> good = EncodeBitmapFile(Image::Of(b), {5, 4});
    const auto with = [&good](std::size_t at, std::uint32_t v) {
        std::vector<std::uint8_t> f = good;
        Put32(f, at, v);
        return f;
    };
    std::vector<std::uint8_t> eightBit = good;
    eightBit[28] = 8;
    std::vector<std::uint8_t> garbage(300);
    // Fixed filler, so any failure can be reproduced; its first byte is 11, not 'B'.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);

    // Each case breaks one thing. Width 0x7FFFFFFF needs far more rows than the file holds.
    // 0x80000000 is the most negative int32 and has no positive counterpart. Offset 0xFFFFFFF0
    // points past the end. A 12-byte header, compression 1 and 8 bits per pixel are all expected
    // to be refused.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"just the magic", {'B', 'M'}},
        {"garbage", garbage},
        {"one byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 54)},
        {"zero width", with(18, 0)},
        {"huge width", with(18, 0x7FFFFFFF)},
        {"most negative height", with(22, 0x80000000u)},
        {"data past the end", with(10, 0xFFFFFFF0u)},
        {"small header", with(14, 12)},
        {"compressed", with(30, 1)},
        {"eight bits", eightBit},
    };
    for (const auto& [name, bytes] : cases) {
        const DecodedBitmap decoded = DecodeBitmapFile(bytes);
        EXPECT_FALSE(decoded.bitmap.has_value()) << name;
        // Only that some message is given is checked, not its wording.
        EXPECT_NE(decoded.error, "") << name;
    }
}

}  // namespace
}  // namespace quill
