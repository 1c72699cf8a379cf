// How the game's colours appear on the monitor that shows it. A browser of
// Chrome's family draws the page's sRGB colours for the ICC profile of the
// monitor its window is on, and a copy of the screen returns them as drawn.
// It keeps only the profile's primaries: a colour goes through the sRGB
// curve to linear light, through one 3 x 3 matrix from sRGB's primaries to
// the profile's (white kept), and back through the sRGB curve; the
// profile's own tone curves are not used. A profile whose white point is not
// D50, or that it cannot read, it ignores, and draws sRGB as it is.
//
// Quill turns the colours it expects (never the picture it copies) through
// the same matrix, so that it matches what the browser drew.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace quill {

// A 3 x 3 matrix, row by row.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// What Quill takes from a display's ICC profile: its name, and the XYZ of
// its red, green and blue primaries (the columns of its matrix to the
// profile connection space, D50).
struct DisplayProfile {
    std::string name;
    Matrix3 toXyzD50{};
};

// Reads a display profile as the browser would: the header's signature,
// the tag table, a white point of D50 (each of X, Y and Z within
// kWhiteTolerance; a profile without one is taken) and the three colorant
// tags, whose matrix can be inverted. Anything else (a truncated file, a tag outside the file, a
// printer's profile without colorants) is no display profile: nothing.
// The name is the profile's description, or empty when it has none.
std::optional<DisplayProfile> ReadDisplayProfile(std::span<const std::uint8_t> bytes);

inline constexpr double kWhiteTolerance = 0.04;

// The sRGB curve, one channel: 0..255 to linear light and back, as the
// browser encodes and decodes it.
double SrgbToLinear(int channel);
int LinearToSrgb(double linear);

// The colours of one display, as the browser draws sRGB colours on it.
class ColorModel {
public:
    // sRGB as it is: every colour shows unchanged.
    ColorModel() = default;
    // The browser's matrix for a profile.
    explicit ColorModel(const DisplayProfile& profile);

    bool IsIdentity() const { return identity_; }
    // What the browser draws for the page's colour `srgb`; a failed read
    // stays one.
    Color Apply(Color srgb) const;
    // The profile's name ("" for sRGB).
    const std::string& name() const { return name_; }
    // How the profile's primaries compare with well-known ones, in a few
    // words for the play log: "sRGB", "sRGB-like", "P3-like", "Adobe RGB-like",
    // "Rec. 2020-like", "wide-gamut" or "narrow-gamut".
    std::string_view Kind() const { return kind_; }
    // The model in the play log's words: "sRGB", or "display profile
    // <name>, <kind>".
    std::string Description() const;

    // Two models alike draw every colour alike.
    friend bool operator==(const ColorModel& a, const ColorModel& b) {
        return a.identity_ == b.identity_ && a.matrix_ == b.matrix_;
    }

private:
    bool identity_ = true;
    Matrix3 matrix_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // linear sRGB to the display's linear RGB
    std::string name_;
    std::string_view kind_ = "sRGB";
};

}  // namespace quill
