/*
 * Encodes a Bitmap as PNG bytes. PngBytes flattens the pixels into RGB rows, each prefixed with a
 * filter byte. StoredZlib wraps those rows in a zlib stream of uncompressed deflate blocks that
 * ends with an Adler-32. PutChunk then frames the signature's IHDR, IDAT and IEND chunks, each
 * with a big-endian length and a CRC-32 taken from a table built at compile time.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quill_frames {
namespace {

// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlock = 65535;

// Each entry is one byte value run through eight shift-and-xor steps of the reflected CRC-32, so
// Crc32 can process a byte per lookup.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = CrcTable();

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC covers type and data but not the length, hence typeAt. IEND, for example, gets length 0
// and a CRC over its four type bytes only.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(std::span(out).subspan(typeAt)));
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing after every byte keeps a and b below 65521, so b << 16 cannot overflow.
        a = (a + byte) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

// A zlib stream of stored blocks.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32K window; check bits make 0x7801 a multiple of 31
    std::size_t at = 0;
    // A do-while so empty input still emits one final block of length 0.
    do {
        const std::size_t length = std::min(kStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        // Bit 0 marks the last block and the type bits 00 mean stored; the header fills a whole
        // byte because output is byte aligned here.
        out.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(length);
        // NLEN is LEN's ones' complement, both little-endian, so 300 bytes give 2C 01 D3 FE.
        const auto nlen = static_cast<std::uint16_t>(~len);
        for (const std::uint16_t v : {len, nlen}) {
            out.push_back(static_cast<std::uint8_t>(v & 0xFF));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    PutBig32(out, Adler32(raw));
    return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // The inversions let a previous result be passed back as crc to continue over more bytes.
    crc = ~crc;
    for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> PngBytes(const quill::Bitmap& picture) {
    // Each row: filter type 0 (none), then red, green, blue a pixel.
    std::vector<std::uint8_t> raw;
    // One filter byte plus three a pixel: width 4, height 2 gives 26 bytes.
    raw.reserve(static_cast<std::size_t>(picture.height) * (1 + 3 * static_cast<std::size_t>(picture.width)));
    for (std::int32_t y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const quill::Pixel p = picture.At(x, y);
            // The casts keep bits 16–23, 8–15 and 0–7 as red, green and blue; anything above bit
            // 23 is dropped.
            for (const int shift : {16, 8, 0}) raw.push_back(static_cast<std::uint8_t>(p >> shift));
        }
    }
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(picture.width));
    PutBig32(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, deflate, no filter choice, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace quill_frames
