// Display profiles written by Little CMS, the tests' independent witness of
// colours: a display's primaries, a D65 white (adapted to D50 in the
// profile, as every display profile is) and sRGB's tone curve, with a
// description.
#pragma once

#include <lcms2.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quill::testing {

struct Display {
    const char* what;
    cmsCIExyYTRIPLE xy;
};

inline constexpr std::array<Display, 5> kDisplays = {{
    {"Display P3", {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}},
    {"Adobe RGB", {{0.640, 0.330, 1}, {0.210, 0.710, 1}, {0.150, 0.060, 1}}},
    {"Rec. 2020", {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}}},
    {"a near-sRGB monitor", {{0.650, 0.332, 1}, {0.305, 0.620, 1}, {0.149, 0.058, 1}}},
    {"a narrow panel", {{0.580, 0.340, 1}, {0.330, 0.550, 1}, {0.160, 0.110, 1}}},
}};

// A Little CMS profile of the display, described by its name; the caller
// closes it.
inline cmsHPROFILE LcmsProfile(const Display& display) {
    cmsCIExyY white{};
    cmsWhitePointFromTemp(&white, 6504);
    // sRGB's curve: the parametric type 4, as Little CMS writes its own sRGB.
    const cmsFloat64Number params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, params);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &display.xy, curves);
    cmsFreeToneCurve(curve);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", display.what);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    return profile;
}

inline std::vector<std::uint8_t> ProfileBytes(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    return bytes;
}

// The profile's bytes, as a display's file holds them.
inline std::vector<std::uint8_t> LcmsProfileBytes(const Display& display) {
    cmsHPROFILE profile = LcmsProfile(display);
    std::vector<std::uint8_t> bytes = ProfileBytes(profile);
    cmsCloseProfile(profile);
    return bytes;
}

}  // namespace quill::testing
