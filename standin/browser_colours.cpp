#include "standin/browser_colours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace quill::standin {
namespace {

// --- Reading a profile -------------------------------------------------------

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kTagEntryBytes = 12;
constexpr std::size_t kXyzTagBytes = 20;  // type, reserved, then X, Y and Z
constexpr double kFixed16 = 65536.0;

constexpr std::uint32_t Signature(const char (&s)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[3]));
}

// A profile's numbers are big-endian; `at` + 4 must lie within the bytes.
std::uint32_t Be32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

double Fixed16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<double>(static_cast<std::int32_t>(Be32(bytes, at))) / kFixed16;
}

struct Tag {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The tags of a profile by signature, the first of each kept; none when the
// header or the table is broken or any tag reaches past the profile's size.
// `profile` is cut to the size the header gives.
struct TagTable {
    std::span<const std::uint8_t> profile;
    std::vector<std::pair<std::uint32_t, Tag>> tags;

    std::optional<Tag> Find(std::uint32_t signature) const {
        for (const auto& [sig, tag] : tags) {
            if (sig == signature) return tag;
        }
        return std::nullopt;
    }
};

std::optional<TagTable> ReadTagTable(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes + 4) return std::nullopt;
    const std::uint64_t size = Be32(bytes, 0);
    if (size < kHeaderBytes + 4 || size > bytes.size()) return std::nullopt;
    if (Be32(bytes, 36) != Signature("acsp")) return std::nullopt;
    TagTable table{bytes.first(static_cast<std::size_t>(size)), {}};
    const std::uint64_t count = Be32(bytes, kHeaderBytes);
    if (kHeaderBytes + 4 + count * kTagEntryBytes > size) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeaderBytes + 4 + static_cast<std::size_t>(i) * kTagEntryBytes;
        const std::uint64_t offset = Be32(bytes, entry + 4);
        const std::uint64_t length = Be32(bytes, entry + 8);
        if (offset + length > size) return std::nullopt;
        table.tags.emplace_back(Be32(bytes, entry),
                                Tag{static_cast<std::size_t>(offset), static_cast<std::size_t>(length)});
    }
    return table;
}

using Xyz = std::array<double, 3>;

// An XYZ tag's one value; none when the tag is missing, short or of another type.
std::optional<Xyz> ReadXyz(const TagTable& table, std::uint32_t signature) {
    const std::optional<Tag> tag = table.Find(signature);
    if (!tag || tag->size < kXyzTagBytes || Be32(table.profile, tag->offset) != Signature("XYZ ")) {
        return std::nullopt;
    }
    return Xyz{Fixed16(table.profile, tag->offset + 8), Fixed16(table.profile, tag->offset + 12),
               Fixed16(table.profile, tag->offset + 16)};
}

// The profile connection space's white, and how far the browser lets a
// profile's white point stray from it.
constexpr Xyz kD50{0.9642, 1.0, 0.8249};
constexpr double kWhiteTolerance = 0.04;

// Colorants closer than this to spanning no space are taken as spanning none.
constexpr double kLeastDeterminant = 1e-9;

using Matrix = std::array<std::array<double, 3>, 3>;

double Determinant(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

std::optional<Matrix> Inverse(const Matrix& m) {
    const double det = Determinant(m);
    if (!std::isfinite(det) || std::abs(det) < kLeastDeterminant) return std::nullopt;
    Matrix inv{};
    // Each entry is the cofactor of its mirror over the determinant; taken
    // cyclically, the cofactor's sign comes by itself.
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            const std::size_t r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return inv;
}

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix p{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t k = 0; k < 3; ++k) p[r][c] += a[r][k] * b[k][c];
        }
    }
    return p;
}

// --- The sRGB curve ----------------------------------------------------------

// sRGB's primaries to XYZ, adapted to D50 with Bradford's matrix, to the
// digits the browser's colour library keeps.
constexpr Matrix kSrgbToXyzD50{{{0.436065674, 0.385147095, 0.143066406},
                                {0.222488403, 0.716873169, 0.060607910},
                                {0.013916016, 0.097076416, 0.714096069}}};

double ToLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double FromLinear(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Steps of linear light the way back to 8 bits is tabled at: near black,
// where the curve is steepest, one step moves the encoded value by 0.05 of
// an 8-bit step, so a colour the matrix leaves alone comes back unchanged.
constexpr std::size_t kEncodedSteps = 65535;

}  // namespace

std::optional<Colorants> BrowserColorants(std::span<const std::uint8_t> profile) {
    const std::optional<TagTable> table = ReadTagTable(profile);
    if (!table) return std::nullopt;
    if (table->Find(Signature("wtpt"))) {
        const std::optional<Xyz> white = ReadXyz(*table, Signature("wtpt"));
        if (!white) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(std::abs((*white)[i] - kD50[i]) <= kWhiteTolerance)) return std::nullopt;
        }
    }
    const std::optional<Xyz> red = ReadXyz(*table, Signature("rXYZ"));
    const std::optional<Xyz> green = ReadXyz(*table, Signature("gXYZ"));
    const std::optional<Xyz> blue = ReadXyz(*table, Signature("bXYZ"));
    if (!red || !green || !blue) return std::nullopt;
    Colorants colorants{};
    for (std::size_t row = 0; row < 3; ++row) colorants[row] = {(*red)[row], (*green)[row], (*blue)[row]};
    if (!Inverse(colorants)) return std::nullopt;
    return colorants;
}

Pixel HdrWashedOut(Pixel page) {
    const int r = static_cast<int>((page >> 16) & 255);
    const int g = static_cast<int>((page >> 8) & 255);
    const int b = static_cast<int>(page & 255);
    const int sum = r + g + b;
    // 40 + (9 c + sum) / 16, rounded half up.
    const auto channel = [sum](int c) { return static_cast<Pixel>(40 + (9 * c + sum + 8) / 16); };
    return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

BrowserColours::BrowserColours(const MonitorColours& monitor) {
    if (monitor.hdr) {
        kind_ = Kind::kHdr;
        return;
    }
    const std::optional<Colorants> colorants = BrowserColorants(monitor.profile);
    if (!colorants) return;
    const Matrix toProfile = Product(*Inverse(*colorants), kSrgbToXyzD50);
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) matrix_[r * 3 + c] = static_cast<float>(toProfile[r][c]);
    }
    for (std::size_t v = 0; v < linear_.size(); ++v) linear_[v] = static_cast<float>(ToLinear(v / 255.0));
    encoded_.resize(kEncodedSteps + 1);
    for (std::size_t i = 0; i <= kEncodedSteps; ++i) {
        const double value = FromLinear(static_cast<double>(i) / kEncodedSteps) * 255;
        encoded_[i] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    kind_ = Kind::kProfile;
}

Pixel BrowserColours::ThroughProfile(Pixel page) const {
    const float r = linear_[(page >> 16) & 255];
    const float g = linear_[(page >> 8) & 255];
    const float b = linear_[page & 255];
    // Light beyond the panel's range is clipped to it, as the browser clips.
    const auto encode = [this](float v) {
        const float step = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(kEncodedSteps) + 0.5f;
        return static_cast<Pixel>(encoded_[static_cast<std::size_t>(step)]);
    };
    return (encode(matrix_[0] * r + matrix_[1] * g + matrix_[2] * b) << 16) |
           (encode(matrix_[3] * r + matrix_[4] * g + matrix_[5] * b) << 8) |
           encode(matrix_[6] * r + matrix_[7] * g + matrix_[8] * b);
}

Pixel BrowserColours::Convert(Pixel page) const {
    switch (kind_) {
        case Kind::kProfile:
            return ThroughProfile(page & 0xFFFFFFu);
        case Kind::kHdr:
            return HdrWashedOut(page & 0xFFFFFFu);
        case Kind::kAsDrawn:
            break;
    }
    return page;
}

void BrowserColours::Convert(Bitmap& picture) const {
    if (!Changes()) return;
    // The game paints wide areas of one colour: a run of equal pixels is converted once.
    Pixel before = picture.pixels.empty() ? 0 : picture.pixels.front();
    Pixel after = Convert(before);
    for (Pixel& p : picture.pixels) {
        if (p != before) {
            before = p;
            after = Convert(p);
        }
        p = after;
    }
}

}  // namespace quill::standin
