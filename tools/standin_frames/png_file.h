// A picture as a PNG file a browser shows exactly as it is: 8-bit RGB, and no
// chunk that speaks of colour (gamma, sRGB, profile, chromaticities), since a
// browser that finds one converts the colours and no pixel stays as drawn.
// The image data is stored, not compressed: the files are scratch for one
// run, and a writer without a compressor has less to get wrong.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"

namespace quill_frames {

std::vector<std::uint8_t> PngBytes(const quill::Bitmap& picture);

// The CRC-32 that PNG chunks end with (that of zlib and ZIP).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace quill_frames
