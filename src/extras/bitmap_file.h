// Windows bitmap files: the desktop picture is written as one, and the
// inspection tool reads them back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quill {

// A 24-bit bottom-up bitmap file of the part of `image` from screen (0, 0)
// of the given size; pixels outside the capture are white.
std::vector<std::uint8_t> EncodeBitmapFile(const Image& image, Size size);

struct DecodedBitmap {
    std::optional<Bitmap> bitmap;
    std::string error;  // why it could not be read, when it could not
};

// Reads an uncompressed 24- or 32-bit bitmap, bottom-up or top-down; a 32-bit
// one may say where its colours lie with red, green and blue bit masks.
DecodedBitmap DecodeBitmapFile(std::span<const std::uint8_t> bytes);

}  // namespace quill
