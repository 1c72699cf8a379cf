// The display colour model held against Little CMS: a profile written by
// Little CMS for a display's primaries, with sRGB's tone curve, is read by
// Quill, and every colour of a grid converts from sRGB to it as Little CMS
// converts it (relative colorimetric, through D50).
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "screen/color_model.h"

namespace quill {
namespace {

struct Primaries {
    const char* what;
    cmsCIExyYTRIPLE xy;
};

// A Little CMS profile with the primaries, a D65 white and the sRGB curve.
std::vector<std::uint8_t> LcmsProfile(const cmsCIExyYTRIPLE& primaries, cmsHPROFILE* kept) {
    cmsCIExyY white{};
    cmsWhitePointFromTemp(&white, 6504);
    // sRGB's curve: the parametric type 4, as Little CMS writes its own sRGB.
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    *kept = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(*kept, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(*kept, bytes.data(), &size);
    return bytes;
}

TEST(ColorModelWitness, ConvertsAsLittleCmsDoesForEveryKindOfDisplay) {
    const Primaries displays[] = {
        {"Display P3", {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}},
        {"Adobe RGB", {{0.640, 0.330, 1}, {0.210, 0.710, 1}, {0.150, 0.060, 1}}},
        {"Rec. 2020", {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}}},
        {"a near-sRGB monitor", {{0.650, 0.332, 1}, {0.305, 0.620, 1}, {0.149, 0.058, 1}}},
        {"a narrow panel", {{0.580, 0.340, 1}, {0.330, 0.550, 1}, {0.160, 0.110, 1}}},
    };
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    for (const Primaries& display : displays) {
        cmsHPROFILE profile = nullptr;
        const std::vector<std::uint8_t> bytes = LcmsProfile(display.xy, &profile);
        const std::optional<DisplayProfile> read = ReadDisplayProfile(bytes);
        ASSERT_TRUE(read.has_value()) << display.what;
        const ColorModel model(*read);
        cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_DBL, profile, TYPE_RGB_DBL,
                                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        ASSERT_NE(transform, nullptr) << display.what;
        int worst = 0;
        for (int r = 0; r <= 255; r += 15) {
            for (int g = 0; g <= 255; g += 15) {
                for (int b = 0; b <= 255; b += 15) {
                    const double in[3] = {r / 255.0, g / 255.0, b / 255.0};
                    double out[3] = {};
                    cmsDoTransform(transform, in, out, 1);
                    const auto channel = [](double v) {
                        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
                    };
                    const Color ours = model.Apply(Rgb(r, g, b));
                    worst =
                        std::max({worst, std::abs(RedOf(ours) - channel(out[0])),
                                  std::abs(GreenOf(ours) - channel(out[1])), std::abs(BlueOf(ours) - channel(out[2]))});
                }
            }
        }
        EXPECT_LE(worst, 1) << display.what;
        cmsDeleteTransform(transform);
        cmsCloseProfile(profile);
    }
    cmsCloseProfile(srgb);
}

}  // namespace
}  // namespace quill
