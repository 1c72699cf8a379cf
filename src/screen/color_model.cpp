#include "screen/color_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quill {
namespace {

// sRGB's primaries in the profile connection space (D50), as the browser's
// colour library holds them: the sRGB profile's own colorant tags.
constexpr Matrix3 kSrgbToXyzD50 = {{
    {0.436065674, 0.385147095, 0.143066406},
    {0.222488403, 0.716873169, 0.060607910},
    {0.013916016, 0.097076416, 0.714096069},
}};
constexpr std::array<double, 3> kD50 = {0.9642, 1.0, 0.8249};

// ICC profiles are big-endian throughout.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    bool Has(std::size_t offset, std::size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::uint32_t U32(std::size_t offset) const {
        return (std::uint32_t{bytes_[offset]} << 24) | (std::uint32_t{bytes_[offset + 1]} << 16) |
               (std::uint32_t{bytes_[offset + 2]} << 8) | std::uint32_t{bytes_[offset + 3]};
    }
    std::uint16_t U16(std::size_t offset) const {
        return static_cast<std::uint16_t>((bytes_[offset] << 8) | bytes_[offset + 1]);
    }
    // A signed 15.16 fixed-point number.
    double Fixed(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)) / 65536.0; }
    std::uint8_t Byte(std::size_t offset) const { return bytes_[offset]; }

private:
    std::span<const std::uint8_t> bytes_;
};

constexpr std::uint32_t Signature(const char (&text)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kTagEntrySize = 12;

struct Tag {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The tag `signature` of the table, wholly inside the file; nothing when
// the table lacks it.
std::optional<Tag> FindTag(const Reader& in, std::uint32_t signature) {
    const std::uint32_t count = in.U32(kHeaderSize);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeaderSize + 4 + static_cast<std::size_t>(i) * kTagEntrySize;
        if (in.U32(entry) != signature) continue;
        const Tag tag{in.U32(entry + 4), in.U32(entry + 8)};
        if (!in.Has(tag.offset, tag.size)) return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

// An XYZType tag's first value.
std::optional<std::array<double, 3>> ReadXyz(const Reader& in, std::uint32_t signature) {
    const std::optional<Tag> tag = FindTag(in, signature);
    if (!tag || tag->size < 20 || in.U32(tag->offset) != Signature("XYZ ")) return std::nullopt;
    return std::array<double, 3>{in.Fixed(tag->offset + 8), in.Fixed(tag->offset + 12), in.Fixed(tag->offset + 16)};
}

// Printable ASCII, the rest as '?': a name for the play log.
char Printable(unsigned value) { return value >= 32 && value < 127 ? static_cast<char>(value) : '?'; }

constexpr std::size_t kMostNameChars = 64;

// The profile's description: a textDescriptionType (version 2) or the first
// record of a multiLocalizedUnicodeType (version 4); empty when it has none.
std::string ReadName(const Reader& in) {
    const std::optional<Tag> tag = FindTag(in, Signature("desc"));
    if (!tag || tag->size < 12) return {};
    std::string name;
    const std::uint32_t type = in.U32(tag->offset);
    if (type == Signature("desc")) {
        const std::size_t count = std::min<std::size_t>(in.U32(tag->offset + 8), tag->size - 12);
        for (std::size_t i = 0; i < count && name.size() < kMostNameChars; ++i) {
            const std::uint8_t c = in.Byte(tag->offset + 12 + i);
            if (c == 0) break;
            name.push_back(Printable(c));
        }
    } else if (type == Signature("mluc") && tag->size >= 28 && in.U32(tag->offset + 8) > 0) {
        const std::size_t length = in.U32(tag->offset + 20);
        const std::size_t start = in.U32(tag->offset + 24);
        if (start > tag->size || length > tag->size - start) return {};
        for (std::size_t i = 0; i + 1 < length && name.size() < kMostNameChars; i += 2) {
            const std::uint16_t c = in.U16(tag->offset + start + i);
            if (c == 0) break;
            name.push_back(Printable(c));
        }
    }
    // Trailing spaces are padding.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

double Determinant(const Matrix3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Matrix3 Inverse(const Matrix3& m) {
    const double d = Determinant(m);
    const auto at = [&m](int r, int c) { return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    Matrix3 inverse{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The cofactor of (c, r), over the determinant.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inverse[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1)) / d;
        }
    }
    return inverse;
}

Matrix3 Product(const Matrix3& a, const Matrix3& b) {
    Matrix3 p{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t k = 0; k < 3; ++k) p[r][c] += a[r][k] * b[k][c];
        }
    }
    return p;
}

// The xy chromaticity of each primary: columns of a matrix to XYZ.
std::array<std::array<double, 2>, 3> Chromaticities(const Matrix3& toXyz) {
    std::array<std::array<double, 2>, 3> xy{};
    for (std::size_t c = 0; c < 3; ++c) {
        const double sum = toXyz[0][c] + toXyz[1][c] + toXyz[2][c];
        xy[c] = sum == 0 ? std::array<double, 2>{0, 0} : std::array<double, 2>{toXyz[0][c] / sum, toXyz[1][c] / sum};
    }
    return xy;
}

double GamutArea(const std::array<std::array<double, 2>, 3>& p) {
    return std::abs((p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[2][0] - p[0][0]) * (p[1][1] - p[0][1])) / 2;
}

struct KnownGamut {
    std::string_view kind;
    Matrix3 toXyzD50;
};

// Well-known displays' primaries, adapted to D50 as a profile holds them.
constexpr std::array<KnownGamut, 4> kKnownGamuts = {{
    {"sRGB-like", kSrgbToXyzD50},
    {"P3-like",
     {{{0.515102, 0.291965, 0.157153}, {0.241182, 0.692236, 0.0665819}, {-0.00104941, 0.0418818, 0.784378}}}},
    {"Adobe RGB-like", {{{0.60974, 0.20528, 0.14919}, {0.31111, 0.62567, 0.06322}, {0.01947, 0.06087, 0.74457}}}},
    {"Rec. 2020-like",
     {{{0.673459, 0.165661, 0.125100}, {0.279033, 0.675338, 0.0456288}, {-0.00193139, 0.0299794, 0.797162}}}},
}};

// A primary this close in xy to a known display's is that display's.
constexpr double kLikeDistance = 0.03;

std::string_view KindOf(const Matrix3& toXyzD50) {
    const auto primaries = Chromaticities(toXyzD50);
    std::string_view nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const KnownGamut& known : kKnownGamuts) {
        const auto theirs = Chromaticities(known.toXyzD50);
        double farthest = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            farthest = std::max(farthest, std::hypot(primaries[c][0] - theirs[c][0], primaries[c][1] - theirs[c][1]));
        }
        if (farthest < nearestDistance) {
            nearestDistance = farthest;
            nearest = known.kind;
        }
    }
    if (nearestDistance <= kLikeDistance) return nearest;
    return GamutArea(primaries) > GamutArea(Chromaticities(kSrgbToXyzD50)) ? "wide-gamut" : "narrow-gamut";
}

}  // namespace

std::optional<DisplayProfile> ReadDisplayProfile(std::span<const std::uint8_t> bytes) {
    const Reader in(bytes);
    if (!in.Has(0, kHeaderSize + 4) || in.U32(36) != Signature("acsp")) return std::nullopt;
    // The size the header states may not lie beyond the bytes read.
    if (in.U32(0) > in.size()) return std::nullopt;
    const std::uint32_t tags = in.U32(kHeaderSize);
    if (tags > (in.size() - kHeaderSize - 4) / kTagEntrySize) return std::nullopt;

    const auto white = ReadXyz(in, Signature("wtpt"));
    const auto red = ReadXyz(in, Signature("rXYZ"));
    const auto green = ReadXyz(in, Signature("gXYZ"));
    const auto blue = ReadXyz(in, Signature("bXYZ"));
    if (!red || !green || !blue) return std::nullopt;
    // Without a white point, nothing says the colorants are not D50's: a
    // browser that draws for them anyway is followed, and one that does
    // not is found out by nothing recognised in their colours.
    for (std::size_t i = 0; white && i < 3; ++i) {
        if (!(std::abs((*white)[i] - kD50[i]) <= kWhiteTolerance)) return std::nullopt;
    }
    DisplayProfile profile;
    for (std::size_t row = 0; row < 3; ++row) profile.toXyzD50[row] = {(*red)[row], (*green)[row], (*blue)[row]};
    if (!(std::abs(Determinant(profile.toXyzD50)) > 1e-6)) return std::nullopt;
    profile.name = ReadName(in);
    return profile;
}

double SrgbToLinear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int LinearToSrgb(double linear) {
    const double v = std::clamp(linear, 0.0, 1.0);
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
}

ColorModel::ColorModel(const DisplayProfile& profile)
    : identity_(false),
      matrix_(Product(Inverse(profile.toXyzD50), kSrgbToXyzD50)),
      name_(profile.name),
      kind_(KindOf(profile.toXyzD50)) {}

Color ColorModel::Apply(Color srgb) const {
    if (identity_ || srgb == kFailedRead) return srgb;
    const std::array<double, 3> in = {SrgbToLinear(RedOf(srgb)), SrgbToLinear(GreenOf(srgb)),
                                      SrgbToLinear(BlueOf(srgb))};
    std::array<int, 3> out{};
    for (std::size_t r = 0; r < 3; ++r) {
        out[r] = LinearToSrgb(matrix_[r][0] * in[0] + matrix_[r][1] * in[1] + matrix_[r][2] * in[2]);
    }
    return Rgb(out[0], out[1], out[2]);
}

std::string ColorModel::Description() const {
    if (identity_) return "sRGB";
    return "display profile " + (name_.empty() ? std::string("(no name)") : name_) + ", " + std::string(kind_);
}

}  // namespace quill
