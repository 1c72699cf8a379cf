/*
 * Writes a screen capture as a 24-bit bottom-up Windows bitmap file, and reads 24- or 32-bit
 * uncompressed or bit-field bitmaps back into a Bitmap. Every header field goes through the
 * little-endian Put and Get helpers. Decoding checks, in order, the signature, header size, depth,
 * compression, size, header extent, data offset, masks and pixel extent before any pixel is read,
 * so the pixel loop stays inside the bytes. Any failed check returns no bitmap and a reason.
 * Bit-field masks become Channels that scale each colour to 0..255.
 */
#include "extras/bitmap_file.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace quill {
namespace {

// The file header and the info header, which the encoder writes back to back, so the pixels start
// at 54.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Writes the low byte first and keeps only the low 16 bits: 0x1234 becomes 0x34, 0x12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 255));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The caller keeps at + 1 inside b; each fixed-field read in DecodeBitmapFile comes after the
// 54-byte length check.
std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }

DecodedBitmap Fail(std::string why) { return DecodedBitmap{std::nullopt, std::move(why)}; }

// The compression codes BI_RGB and BI_BITFIELDS.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// One colour's bits of a 32-bit pixel, as its mask in the file says.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t top = 0;  // the largest value the mask holds

    // Refuses a zero mask. For mask 0x00F80000, shift is 19 and top is 0x1F; 0x1F & 0x20 is 0, so
    // it is taken. Mask 0b101 gives top 5, and 5 & 6 is 4, so it is refused.
    static std::optional<Channel> Of(std::uint32_t mask) {
        if (mask == 0) return std::nullopt;
        const int shift = std::countr_zero(mask);
        const std::uint32_t top = mask >> shift;
        if ((top & (top + 1)) != 0) return std::nullopt;  // the bits must be side by side
        return Channel{mask, shift, top};
    }
    // Scaled to 0..255 with rounding, whatever the mask's width.
    std::int32_t Read(std::uint32_t pixel) const {
        // The 64-bit product cannot overflow even for a full 32-bit mask. A 5-bit value of 16
        // gives (4080 + 15) / 31 = 132; an 8-bit mask maps each value to itself.
        const std::uint64_t value = (pixel & mask) >> shift;
        return static_cast<std::int32_t>((value * 255 + top / 2) / top);
    }
};

struct Channels {
    Channel red, green, blue;
};

// The colour masks of a BI_BITFIELDS file follow a 40-byte header and lie
// inside the larger ones, at the same place. Masks that overlap or break into
// pieces are refused rather than read as something they are not.
std::optional<Channels> ReadMasks(std::span<const std::uint8_t> b) {
    // The three masks lie at bytes 54, 58 and 62; the decoder has checked that the file reaches
    // byte 66.
    const auto red = Channel::Of(Get32(b, kFileHeaderSize + kInfoHeaderSize));
    const auto green = Channel::Of(Get32(b, kFileHeaderSize + kInfoHeaderSize + 4));
    const auto blue = Channel::Of(Get32(b, kFileHeaderSize + kInfoHeaderSize + 8));
    if (!red || !green || !blue) return std::nullopt;
    // A bit shared by two channels is refused.
    if ((red->mask & green->mask) != 0 || (red->mask & blue->mask) != 0 || (green->mask & blue->mask) != 0) {
        return std::nullopt;
    }
    return Channels{*red, *green, *blue};
}

}  // namespace

std::vector<std::uint8_t> EncodeBitmapFile(const Image& image, Size size) {
    const auto width = static_cast<std::uint32_t>(size.width);
    const auto height = static_cast<std::uint32_t>(size.height);
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
    const std::uint32_t fileSize = dataOffset + rowBytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, dataOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: bottom-up
    Put16(out, 1);       // planes
    Put16(out, 24);      // bits per pixel
    Put32(out, 0);       // BI_RGB
    Put32(out, rowBytes * height);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    // Zero palette colours used and important, as a 24-bit file has no palette.
    Put32(out, 0);
    Put32(out, 0);
    // The positive height means the last screen row is written first.
    for (std::int32_t y = size.height - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < size.width; ++x) {
            const Color c = image.At(x, y);
            const Color shown = c == kFailedRead ? Rgb(255, 255, 255) : c;
            out.push_back(static_cast<std::uint8_t>(BlueOf(shown)));
            out.push_back(static_cast<std::uint8_t>(GreenOf(shown)));
            out.push_back(static_cast<std::uint8_t>(RedOf(shown)));
        }
        // Pads each row out to rowBytes with zeros.
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

DecodedBitmap DecodeBitmapFile(std::span<const std::uint8_t> bytes) {
    // 54 bytes are enough for every fixed field read below.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return Fail("not a Windows bitmap file");
    }
    const std::uint32_t dataOffset = Get32(bytes, 10);
    const std::uint32_t headerSize = Get32(bytes, 14);
    // Larger headers are accepted, and only their first 40 bytes are read.
    if (headerSize < kInfoHeaderSize) return Fail("unsupported bitmap header");
    const auto width = static_cast<std::int32_t>(Get32(bytes, 18));
    const auto rawHeight = static_cast<std::int32_t>(Get32(bytes, 22));
    const std::uint32_t bits = Get16(bytes, 28);
    const std::uint32_t compression = Get32(bytes, 30);
    if (bits != 24 && bits != 32) return Fail("only 24-bit and 32-bit bitmaps are read");
    if (compression != kRgb && !(compression == kBitFields && bits == 32)) {
        return Fail("compressed bitmaps are not read");
    }
    // std::abs cannot negate the smallest int32, so that height is refused first.
    if (rawHeight == std::numeric_limits<std::int32_t>::min()) return Fail("bad bitmap size");
    const bool topDown = rawHeight < 0;
    const std::int32_t height = std::abs(rawHeight);
    if (width <= 0 || height <= 0 || width > 65536 || height > 65536) return Fail("bad bitmap size");

    // The pixels start after the headers, and after the masks, which end 12
    // bytes past a 40-byte header.
    std::uint64_t headersEnd = std::uint64_t{kFileHeaderSize} + headerSize;
    // A 40-byte header says nothing of the masks after it, so the pixels may not start before byte
    // 66.
    if (compression == kBitFields)
        headersEnd = std::max<std::uint64_t>(headersEnd, kFileHeaderSize + kInfoHeaderSize + 12);
    if (headersEnd > bytes.size()) return Fail("bitmap file is cut short");
    if (dataOffset < headersEnd) return Fail("bitmap pixel data would overlap its header");
    std::optional<Channels> channels;
    if (compression == kBitFields) {
        channels = ReadMasks(bytes);
        if (!channels) return Fail("bitmap colour masks are not plain red, green and blue bit fields");
    }

    const std::uint64_t bytesPerPixel = bits / 8;
    // Width 3 at 24 bits gives 9 bytes, padded to 12.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bytesPerPixel + 3) & ~std::uint64_t{3};
    // dataOffset is checked first so that bytes.size() - dataOffset cannot wrap, and the product
    // is compared with that remainder rather than added to the offset.
    if (dataOffset > bytes.size() || rowBytes * static_cast<std::uint64_t>(height) > bytes.size() - dataOffset) {
        return Fail("bitmap file is cut short");
    }
    Bitmap bitmap(width, height);
    for (std::int32_t row = 0; row < height; ++row) {
        // A bottom-up file stores its last row first.
        const std::int32_t y = topDown ? row : height - 1 - row;
        const std::size_t start = dataOffset + static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(row);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(x) * bytesPerPixel;
            if (channels) {
                const std::uint32_t pixel = Get32(bytes, at);
                bitmap.At(x, y) =
                    PixelOf(Rgb(channels->red.Read(pixel), channels->green.Read(pixel), channels->blue.Read(pixel)));
            } else {
                // The bytes are blue, green, red; a 32-bit BI_RGB pixel's fourth byte is not read.
                bitmap.At(x, y) = PixelOf(Rgb(bytes[at + 2], bytes[at + 1], bytes[at]));
            }
        }
    }
    return DecodedBitmap{std::move(bitmap), {}};
}

}  // namespace quill
