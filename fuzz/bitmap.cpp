// The bytes as a bitmap file: decoded on their own, then inspected as
// quill-inspect would, with the game area's corner at the picture's (0, 0)
// and at a corner taken from the file-size and reserved fields (bytes 2 to
// 9, which the reader ignores), kept within a million of 0 as the tool's
// --origin is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "board/board_inspection.h"
#include "board/longest_word.h"
#include "check.h"
#include "extras/bitmap_file.h"
#include "platform/types.h"
#include "words/word_list.h"

using quill_fuzz::Require;

namespace {

const quill::LongestWordFinder& Finder() {
    static const quill::WordList words = [] {
        quill::WordList w;
        w.ExpandWords(quill::BuiltInWordText(), quill::TwoLetterWords());
        return w;
    }();
    static const quill::LongestWordFinder finder(words);
    return finder;
}

std::int32_t Coordinate(const std::uint8_t* at) {
    const std::uint32_t raw = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                              (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return static_cast<std::int32_t>(raw) % 1'000'001;  // -1'000'000 to 1'000'000
}

void Inspect(std::span<const std::uint8_t> bytes, quill::Point origin, bool decodes) {
    // Looking for the scale reads the picture at every scale a browser can
    // show: one input in eight does, the rest read at one device pixel a
    // game pixel, so that a run tries many inputs.
    const std::optional<double> scale = bytes.size() % 8 == 0 ? std::nullopt : std::optional<double>(1.0);
    const quill::InspectOutcome outcome =
        quill::InspectPicture(bytes, origin, scale, quill::ExpectedColours::Srgb(), Finder());
    Require(outcome.ok == decodes, "the inspection reads exactly the pictures the reader decodes");
    Require(!outcome.text.empty(), "the inspection says what it saw or why it could not read the picture");
    if (outcome.ok) {
        Require(std::string_view(outcome.text).starts_with("{\"scale\": ") && outcome.text.back() == '}',
                "a read picture gives one JSON object");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const quill::DecodedBitmap decoded = quill::DecodeBitmapFile(bytes);
    Require(decoded.bitmap.has_value() == decoded.error.empty(), "a picture or a reason, never both or neither");
    if (decoded.bitmap) {
        const quill::Bitmap& b = *decoded.bitmap;
        Require(b.width > 0 && b.height > 0, "a decoded picture has pixels");
        Require(b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height),
                "a decoded picture holds width x height pixels");
        // Every pixel came from the file's bytes, three of them at least.
        Require(b.pixels.size() * 3 <= size, "a picture is no larger than its file allows");
        for (const quill::Pixel p : b.pixels) Require((p >> 24) == 0, "pixels are 0x00RRGGBB");
    }

    Inspect(bytes, {0, 0}, decoded.bitmap.has_value());
    if (size >= 10) Inspect(bytes, {Coordinate(data + 2), Coordinate(data + 6)}, decoded.bitmap.has_value());
    return 0;
}
