/*
 * Checks reading ICC display profiles made by IccWriter, and the ColorModel built from one. The
 * tests cover which damaged bytes or white points make ReadDisplayProfile refuse a profile, and
 * that every cut-short profile is refused. They also check that Apply turns sRGB page colours into
 * display colours within one step of those expected, while keeping white, black, grey and
 * kFailedRead as they are. The rest covers how Kind names a display's gamut, and that the sRGB
 * curve brings each 8-bit value back unchanged.
 */
#include "screen/color_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "screen/icc_writer.h"

namespace quill {
namespace {

using testing::IccSpec;
using testing::IccWriter;

// Display primaries adapted to D50, as profiles hold them.
constexpr Matrix3 kSrgb = {{{0.436065674, 0.385147095, 0.143066406},
                            {0.222488403, 0.716873169, 0.060607910},
                            {0.013916016, 0.097076416, 0.714096069}}};
constexpr Matrix3 kDisplayP3 = {
    {{0.515102, 0.291965, 0.157153}, {0.241182, 0.692236, 0.0665819}, {-0.00104941, 0.0418818, 0.784378}}};
constexpr Matrix3 kRec2020 = {
    {{0.673459, 0.165661, 0.125100}, {0.279033, 0.675338, 0.0456288}, {-0.00193139, 0.0299794, 0.797162}}};
// About 60 % of sRGB's gamut: each primary drawn a fifth of the way to white.
Matrix3 Narrow() {
    // Each entry is 80 % of sRGB's value plus 20 % of its row's sum shared equally, so every row
    // keeps its sum and white stays where it was.
    Matrix3 m{};
    for (std::size_t r = 0; r < 3; ++r) {
        const double white = kSrgb[r][0] + kSrgb[r][1] + kSrgb[r][2];
        for (std::size_t c = 0; c < 3; ++c) m[r][c] = 0.8 * kSrgb[r][c] + 0.2 * white / 3;
    }
    return m;
}

// Only the primaries are set; every other field keeps the value given in spec or its default.
std::vector<std::uint8_t> Profile(const Matrix3& primaries, IccSpec spec = {}) {
    spec.toXyzD50 = primaries;
    return IccWriter::Write(spec);
}

TEST(DisplayProfile, IsReadAsTheBrowserReadsIt) {
    std::vector<std::uint8_t> truncated = Profile(kDisplayP3);
    truncated.resize(truncated.size() - 10);
    std::vector<std::uint8_t> notAProfile = Profile(kDisplayP3);
    // Offset 36 begins the header's "acsp" signature, so this breaks it.
    notAProfile[36] = 'x';
    std::vector<std::uint8_t> tagBeyond = Profile(kDisplayP3);
    // Offset 128 + 4 + 12 × 4 + 4 = 184 is the top byte of the fifth tag entry's offset, so 0x7f
    // there points past the end of the file.
    tagBeyond[128 + 4 + 12 * 4 + 4] = 0x7f;  // bXYZ's offset far past the end
    std::vector<std::uint8_t> noWhite = Profile(kDisplayP3);
    // Renaming the "wtpt" tag to "lumi" leaves the profile with no white point tag.
    std::copy_n("lumi", 4, std::search(noWhite.begin(), noWhite.end(), "wtpt", "wtpt" + 4));
    std::vector<std::uint8_t> tooManyTags = Profile(kDisplayP3);
    // The tag count is a big-endian word at 128. A top byte of 0x10 makes it at least 0x10000000
    // entries.
    tooManyTags[128] = 0x10;
    Matrix3 singular = kDisplayP3;
    // Copying column 0 into column 2 gives two equal columns, so the matrix cannot be inverted.
    for (std::size_t r = 0; r < 3; ++r) singular[r][2] = singular[r][0];

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool read;
        const char* name;
    } cases[] = {
        {"a version 2 profile", Profile(kDisplayP3, {.name = "Laptop panel"}), true, "Laptop panel"},
        {"a version 4 profile's description", Profile(kDisplayP3, {.name = "Studio", .version4 = true}), true,
         "Studio"},
        {"white within the tolerance of D50", Profile(kDisplayP3, {.white = {0.9642 + 0.039, 1.0, 0.8249}}), true,
         "Test display"},
        {"white beyond it", Profile(kDisplayP3, {.white = {0.9642 + 0.041, 1.0, 0.8249}}), false, ""},
        {"a D65 white point: the browser ignores the profile", Profile(kDisplayP3, {.white = {0.9505, 1.0, 1.089}}),
         false, ""},
        {"no white point: the colorants taken as they are", noWhite, true, "Test display"},
        {"nothing", {}, false, ""},
        {"cut short", truncated, false, ""},
        {"no profile signature", notAProfile, false, ""},
        {"a tag outside the file", tagBeyond, false, ""},
        {"a tag table longer than the file", tooManyTags, false, ""},
        {"primaries that cannot be inverted", Profile(singular), false, ""},
    };
    for (const auto& c : cases) {
        const std::optional<DisplayProfile> profile = ReadDisplayProfile(c.bytes);
        ASSERT_EQ(profile.has_value(), c.read) << c.what;
        if (!profile) continue;
        EXPECT_EQ(profile->name, c.name) << c.what;
        // Every profile that is read, including the one with no white point, has to give back the
        // P3 primaries to within 1e-4.
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t col = 0; col < 3; ++col) EXPECT_NEAR(profile->toXyzD50[r][col], kDisplayP3[r][col], 1e-4);
        }
    }
}

// Every truncation of a good profile is read safely: it is either refused
// or read whole.
TEST(DisplayProfile, EveryCutOfAProfileIsReadSafely) {
    const std::vector<std::uint8_t> whole = Profile(kRec2020, {.version4 = true});
    // Every size from 0 to one byte short of the whole is tried, and each of them must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(ReadDisplayProfile(cut).has_value()) << size;
    }
}

// The largest difference between the two colours in any one channel.
int Off(Color a, Color b) {
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

TEST(ColorModel, ConvertsAsTheBrowserDrawsOnTheDisplay) {
    const ColorModel p3(*ReadDisplayProfile(Profile(kDisplayP3)));
    const ColorModel srgb(*ReadDisplayProfile(Profile(kSrgb)));
    const struct {
        const char* what;
        const ColorModel& model;
        Color page;
        Color drawn;
    } cases[] = {
        // sRGB's primaries in Display P3 (CSS Color 4: color(display-p3 0.9175 0.2003 0.1386) and
        // color(display-p3 0.4584 0.9853 0.2983)).
        {"red on a P3 display", p3, Rgb(255, 0, 0), Rgb(234, 51, 35)},
        {"green on a P3 display", p3, Rgb(0, 255, 0), Rgb(117, 251, 76)},
        {"white stays white", p3, Rgb(255, 255, 255), Rgb(255, 255, 255)},
        {"black stays black: the letters' ink", p3, Rgb(0, 0, 0), Rgb(0, 0, 0)},
        {"grey stays grey", p3, Rgb(128, 128, 128), Rgb(128, 128, 128)},
        {"an sRGB display's profile changes nothing", srgb, Rgb(201, 150, 38), Rgb(201, 150, 38)},
        {"a failed read stays one", p3, kFailedRead, kFailedRead},
    };
    // Each conversion may differ from the expected colour by at most one step per channel.
    for (const auto& c : cases) EXPECT_LE(Off(c.model.Apply(c.page), c.drawn), 1) << c.what;
    EXPECT_EQ(p3.Apply(kFailedRead), kFailedRead);
    // A default ColorModel leaves colours unchanged.
    EXPECT_EQ(ColorModel{}.Apply(Rgb(1, 2, 3)), Rgb(1, 2, 3));
    EXPECT_TRUE(ColorModel{}.IsIdentity());
    EXPECT_FALSE(p3.IsIdentity());
}

TEST(ColorModel, NamesTheKindOfDisplayForThePlayLog) {
    const struct {
        Matrix3 primaries;
        const char* kind;
    } cases[] = {
        {kSrgb, "sRGB-like"},
        {kDisplayP3, "P3-like"},
        {kRec2020, "Rec. 2020-like"},
        {{{{0.60974, 0.20528, 0.14919}, {0.31111, 0.62567, 0.06322}, {0.01947, 0.06087, 0.74457}}}, "Adobe RGB-like"},
        {Narrow(), "narrow-gamut"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorModel(*ReadDisplayProfile(Profile(c.primaries))).Kind(), c.kind) << c.kind;
    }
    EXPECT_EQ(ColorModel{}.Kind(), "sRGB");
}

// Linear values outside 0..1 clamp, with -0.5 giving 0 and 1.5 giving 255.
TEST(SrgbCurve, EachChannelComesBackAsItWent) {
    for (int v = 0; v <= 255; ++v) EXPECT_EQ(LinearToSrgb(SrgbToLinear(v)), v) << v;
    EXPECT_EQ(LinearToSrgb(-0.5), 0);
    EXPECT_EQ(LinearToSrgb(1.5), 255);
}

}  // namespace
}  // namespace quill
