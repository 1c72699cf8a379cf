// The stand-in's browser on a monitor with a colour profile, held against
// Little CMS: what the browser draws for the page's colours is Little CMS's
// sRGB to the profile's primaries with sRGB's curve, relative colorimetric;
// a profile the browser ignores leaves the picture alone; HDR washes it out;
// and the stand-in's child draws anew when its monitor's colours change.
#include "standin/browser_colours.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "standin/game_model.h"
#include "standin/renderer.h"
#include "standin/scaled_frame.h"
#include "standin/standin_content.h"
#include "standin/standin_rig.h"

namespace quill::standin_test {
namespace {

using standin::BrowserColours;

struct Display {
    const char* what;
    cmsCIExyYTRIPLE primaries;
};

const Display kP3{"Display P3", {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}};
const Display kAdobeRgb{"Adobe RGB", {{0.640, 0.330, 1}, {0.210, 0.710, 1}, {0.150, 0.060, 1}}};
const Display kNarrow{"a narrow panel", {{0.580, 0.340, 1}, {0.330, 0.550, 1}, {0.160, 0.110, 1}}};

// A Little CMS profile of a display with the primaries, a D65 white and the
// sRGB curve (Little CMS writes its white point tag as D50, the colorants
// adapted to it).
cmsHPROFILE LcmsDisplay(const cmsCIExyYTRIPLE& primaries) {
    cmsCIExyY white{};
    cmsWhitePointFromTemp(&white, 6504);
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return profile;
}

std::vector<std::uint8_t> BytesOf(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    return bytes;
}

std::vector<std::uint8_t> ProfileBytes(const Display& display) {
    cmsHPROFILE profile = LcmsDisplay(display.primaries);
    std::vector<std::uint8_t> bytes = BytesOf(profile);
    cmsCloseProfile(profile);
    return bytes;
}

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) | (std::uint32_t{b.at(at + 2)} << 8) |
           std::uint32_t{b.at(at + 3)};
}
void PutBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Where the tag table's entry for a tag begins.
std::size_t TagEntry(const std::vector<std::uint8_t>& b, const char* signature) {
    std::uint32_t sig = 0;
    for (int i = 0; i < 4; ++i) sig = (sig << 8) | static_cast<unsigned char>(signature[i]);
    for (std::size_t i = 0; i < Be32(b, 128); ++i) {
        if (Be32(b, 132 + 12 * i) == sig) return 132 + 12 * i;
    }
    ADD_FAILURE() << "no tag " << signature;
    return 0;
}

// Writes X, Y and Z into an XYZ tag, as s15Fixed16 numbers.
void PutXyz(std::vector<std::uint8_t>& b, const char* signature, double x, double y, double z) {
    const std::size_t at = Be32(b, TagEntry(b, signature) + 4);
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = i == 0 ? x : i == 1 ? y : z;
        PutBe32(b, at + 8 + 4 * i, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536))));
    }
}

// sRGB colours every 15 in each channel, black and white included.
Bitmap Grid() {
    Bitmap grid(18 * 18, 18);
    std::size_t i = 0;
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) grid.pixels.at(i++) = PixelOf(Rgb(r, g, b));
        }
    }
    return grid;
}

int Channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

TEST(BrowserColours, ConvertsAsLittleCmsDoesToEachDisplaysPrimaries) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    for (const Display& display : {kP3, kAdobeRgb, kNarrow}) {
        cmsHPROFILE profile = LcmsDisplay(display.primaries);
        const BrowserColours browser(MonitorColours{BytesOf(profile), false});
        ASSERT_TRUE(browser.Changes()) << display.what;
        cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_DBL, profile, TYPE_RGB_DBL,
                                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        ASSERT_NE(transform, nullptr) << display.what;
        const Bitmap page = Grid();
        Bitmap shown = page;
        browser.Convert(shown);
        int worst = 0;
        int moved = 0;
        for (std::size_t i = 0; i < page.pixels.size(); ++i) {
            const Color in = ColorOf(page.pixels[i]);
            const double rgb[3] = {RedOf(in) / 255.0, GreenOf(in) / 255.0, BlueOf(in) / 255.0};
            double out[3] = {};
            cmsDoTransform(transform, rgb, out, 1);
            const Color ours = ColorOf(shown.pixels[i]);
            EXPECT_EQ(ours, ColorOf(browser.Convert(page.pixels[i]))) << display.what << ": one pixel alone";
            worst = std::max({worst, std::abs(RedOf(ours) - Channel(out[0])), std::abs(GreenOf(ours) - Channel(out[1])),
                              std::abs(BlueOf(ours) - Channel(out[2]))});
            if (ours != in) ++moved;
        }
        EXPECT_LE(worst, 1) << display.what;
        // Greys keep their place (white is kept), the most of the rest move.
        EXPECT_GT(moved, static_cast<int>(page.pixels.size()) / 2) << display.what;
        cmsDeleteTransform(transform);
        cmsCloseProfile(profile);
    }
    cmsCloseProfile(srgb);
}

// An sRGB profile (as Windows and Wine hand out when the monitor has no
// other) leaves every colour where it is, not just near it.
TEST(BrowserColours, AnSrgbProfileChangesNoColour) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const BrowserColours browser(MonitorColours{BytesOf(srgb), false});
    cmsCloseProfile(srgb);
    // A quarter of all colours, every value of each channel among them.
    Bitmap all(256, 256 * 64);
    for (std::size_t i = 0; i < all.pixels.size(); ++i) all.pixels[i] = static_cast<Pixel>(i * 4 + i % 4);
    const Bitmap page = all;
    browser.Convert(all);
    EXPECT_EQ(all.pixels, page.pixels);
}

TEST(BrowserColours, ProfilesTheBrowserIgnoresLeaveThePictureAlone) {
    const std::vector<std::uint8_t> p3 = ProfileBytes(kP3);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    const auto add = [&cases, &p3](const char* what, auto change) {
        std::vector<std::uint8_t> bytes = p3;
        change(bytes);
        cases.push_back({what, std::move(bytes)});
    };
    add("a D65 white point", [](auto& b) { PutXyz(b, "wtpt", 0.9505, 1.0, 1.089); });
    add("a white point 0.045 off in X", [](auto& b) { PutXyz(b, "wtpt", 0.9642 + 0.045, 1.0, 0.8249); });
    add("a white point 0.045 off in Z", [](auto& b) { PutXyz(b, "wtpt", 0.9642, 1.0, 0.8249 - 0.045); });
    add("no 'acsp'", [](auto& b) { b.at(36) = 'a' ^ 0x20; });
    add("a size past the bytes", [](auto& b) { PutBe32(b, 0, static_cast<std::uint32_t>(b.size() + 1)); });
    add("a size that cuts the last tag", [](auto& b) { PutBe32(b, 0, static_cast<std::uint32_t>(b.size() - 4)); });
    add("a tag table past the size", [](auto& b) { PutBe32(b, 128, 0x10000000); });
    add("a tag's offset past the size", [](auto& b) { PutBe32(b, TagEntry(b, "gXYZ") + 4, 0xFFFFFFF0); });
    add("a tag's size past the size", [](auto& b) { PutBe32(b, TagEntry(b, "desc") + 8, 0xFFFFFFF0); });
    add("no bXYZ", [](auto& b) { b.at(TagEntry(b, "bXYZ")) = 'x'; });
    add("an rXYZ of another type", [](auto& b) { b.at(Be32(b, TagEntry(b, "rXYZ") + 4)) = 'x'; });
    add("an rXYZ too short", [](auto& b) { PutBe32(b, TagEntry(b, "rXYZ") + 8, 16); });
    add("green's colorant red's", [](auto& b) {
        const std::size_t red = Be32(b, TagEntry(b, "rXYZ") + 4), green = Be32(b, TagEntry(b, "gXYZ") + 4);
        std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(red), 20, b.begin() + static_cast<std::ptrdiff_t>(green));
    });
    add("no colorants at all", [](auto& b) {
        for (const char* tag : {"rXYZ", "gXYZ", "bXYZ"}) PutXyz(b, tag, 0, 0, 0);
    });
    // Cut short at every length: the header's size then lies past the bytes.
    for (std::size_t length = 0; length < p3.size(); ++length) {
        cases.push_back({"cut short", std::vector<std::uint8_t>(p3.begin(), p3.begin() + length)});
    }
    // Garbage, and garbage that starts like a profile, with as many bytes as it claims.
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 600)(rng)));
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(rng());
        if (i % 2 == 1 && bytes.size() >= 132) {
            PutBe32(bytes, 0, static_cast<std::uint32_t>(bytes.size()));
            std::memcpy(&bytes[36], "acsp", 4);
            PutBe32(bytes, 128, static_cast<std::uint32_t>(rng() % 8));
        }
        cases.push_back({"garbage", std::move(bytes)});
    }

    const Bitmap page = Grid();
    for (const Case& c : cases) {
        const BrowserColours browser(MonitorColours{c.bytes, false});
        Bitmap shown = page;
        browser.Convert(shown);
        EXPECT_FALSE(browser.Changes()) << c.what << " (" << c.bytes.size() << " bytes)";
        EXPECT_EQ(shown.pixels, page.pixels) << c.what << " (" << c.bytes.size() << " bytes)";
    }

    // Within the tolerance, and with no white point at all, the profile counts.
    std::vector<std::uint8_t> near = p3;
    PutXyz(near, "wtpt", 0.9642 + 0.035, 1.0 - 0.035, 0.8249 + 0.035);
    std::vector<std::uint8_t> noWhite = p3;
    noWhite.at(TagEntry(noWhite, "wtpt")) = 'x';
    const BrowserColours reference(MonitorColours{p3, false});
    for (const auto& bytes : {near, noWhite}) {
        const BrowserColours browser(MonitorColours{bytes, false});
        EXPECT_TRUE(browser.Changes());
        EXPECT_EQ(browser.Convert(PixelOf(Rgb(200, 40, 30))), reference.Convert(PixelOf(Rgb(200, 40, 30))));
    }
}

TEST(BrowserColours, HdrWashesTheCaptureOutWhateverTheProfile) {
    const Bitmap page = Grid();
    for (const std::vector<std::uint8_t>& profile : {std::vector<std::uint8_t>{}, ProfileBytes(kP3)}) {
        const BrowserColours hdr(MonitorColours{profile, true});
        ASSERT_TRUE(hdr.Changes());
        Bitmap shown = page;
        hdr.Convert(shown);
        for (std::size_t i = 0; i < page.pixels.size(); ++i) {
            const Color in = ColorOf(page.pixels[i]);
            const Color out = ColorOf(shown.pixels[i]);
            EXPECT_EQ(out, ColorOf(standin::HdrWashedOut(page.pixels[i])));
            // Lifted: nothing stays dark. Greyed: no channel stays far from the others.
            EXPECT_GE(std::min({RedOf(out), GreenOf(out), BlueOf(out)}), 40);
            EXPECT_LE(std::max({RedOf(out), GreenOf(out), BlueOf(out)}), 232);
            const int spread =
                std::max({RedOf(in), GreenOf(in), BlueOf(in)}) - std::min({RedOf(in), GreenOf(in), BlueOf(in)});
            const int moved = std::max({std::abs(RedOf(out) - RedOf(in)), std::abs(GreenOf(out) - GreenOf(in)),
                                        std::abs(BlueOf(out) - BlueOf(in))});
            // A saturated colour or a dark one moves far, as no rounding or profile moves it.
            if (spread >= 120 || std::max({RedOf(in), GreenOf(in), BlueOf(in)}) <= 60) {
                EXPECT_GE(moved, 20) << std::hex << in;
            }
        }
    }
    EXPECT_EQ(ColorOf(standin::HdrWashedOut(PixelOf(Rgb(255, 0, 0)))), Rgb(199, 56, 56));
}

TEST(StandinContent, DrawsAnewInTheMonitorsColoursWhenTheyChange) {
    standin::GameModel model(standin::StandinOptions{}, AnyWord());
    standin::StandinContent content(model, [] { return Tick{0}; });
    MonitorColours monitor;
    int asked = 0;
    content.FollowColours([&monitor, &asked] {
        ++asked;
        return monitor;
    });
    double scale = 1.0;
    content.FollowScale([&scale] { return scale; }, standin::Smoothing::kBilinear);
    const Rect area{10, 20, 10 + 848, 20 + 600};
    Bitmap screen(1000, 700);
    const auto shownAt = [&screen, &area](Point p) { return screen.At(area.left + p.x, area.top + p.y); };
    const Bitmap game = standin::RenderGame(model);
    const Point logo{460, 234};

    content.Paint(screen, area);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(shownAt(logo), game.At(logo.x, logo.y));
    EXPECT_TRUE(content.PaintsAsBefore(area));

    monitor.profile = ProfileBytes(kP3);
    EXPECT_FALSE(content.PaintsAsBefore(area));
    content.Paint(screen, area);
    const BrowserColours p3(monitor);
    EXPECT_NE(shownAt(logo), game.At(logo.x, logo.y));
    EXPECT_EQ(shownAt(logo), p3.Convert(game.At(logo.x, logo.y)));
    EXPECT_TRUE(content.PaintsAsBefore(area)) << "the same profile asked again";

    // Converted after scaling, as the browser composes the enlarged page.
    scale = 1.5;
    content.Paint(screen, Rect{0, 0, 1000, 700});
    const Size pageSize = standin::PageSizeOf(Size{1000, 700}, 1.5);
    Bitmap page(pageSize.width, pageSize.height);
    standin::PaintRenderChild(model, page, Rect{0, 0, pageSize.width, pageSize.height});
    Bitmap scaled = standin::ScalePicture(page, 1.5, standin::Smoothing::kBilinear, Size{1000, 700});
    p3.Convert(scaled);
    EXPECT_EQ(screen.pixels, scaled.pixels);
    scale = 1.0;

    monitor.hdr = true;
    EXPECT_FALSE(content.PaintsAsBefore(area));
    content.Paint(screen, area);
    EXPECT_EQ(shownAt(logo), standin::HdrWashedOut(game.At(logo.x, logo.y)));

    monitor = MonitorColours{};
    EXPECT_FALSE(content.PaintsAsBefore(area));
    content.Paint(screen, area);
    EXPECT_EQ(shownAt(logo), game.At(logo.x, logo.y));
}

}  // namespace
}  // namespace quill::standin_test
