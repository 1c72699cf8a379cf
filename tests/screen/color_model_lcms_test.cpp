// The display colour model held against Little CMS: a profile written by
// Little CMS for a display's primaries, with sRGB's tone curve, is read by
// Quill, and every colour of a grid converts from sRGB to it as Little CMS
// converts it (relative colorimetric, through D50).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "screen/color_model.h"
#include "screen/lcms_profiles.h"

namespace quill {
namespace {

using testing::Display;
using testing::kDisplays;

TEST(ColorModelWitness, ConvertsAsLittleCmsDoesForEveryKindOfDisplay) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    for (const Display& display : kDisplays) {
        cmsHPROFILE profile = testing::LcmsProfile(display);
        const std::optional<DisplayProfile> read = ReadDisplayProfile(testing::ProfileBytes(profile));
        ASSERT_TRUE(read.has_value()) << display.what;
        EXPECT_EQ(read->name, display.what);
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
