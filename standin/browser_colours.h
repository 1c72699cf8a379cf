// The colours a browser of Chrome's family puts on the screen for the page's
// sRGB colours, on the monitor that shows its window. The browser reads the
// monitor's ICC profile and keeps only its three colorants: each colour goes
// through the sRGB curve to linear light, through one matrix from sRGB's
// primaries to the profile's (white kept), and back through the sRGB curve;
// the profile's own tone curves play no part. A profile it cannot read, or
// one whose white point is not D50, it ignores: the colours go out as they
// are. With Windows HDR on the page is drawn as sRGB and Windows brightens
// it, so a copy of the screen comes back washed out.
//
// The stand-in's own reading of the browser, written apart from the
// program's colour model, so that the two can witness each other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop.h"
#include "platform/types.h"

namespace quill::standin {

// A display profile's colorants as the browser keeps them: X, Y and Z (rows)
// of red, green and blue (columns), adapted to D50 as the profile holds them.
using Colorants = std::array<std::array<double, 3>, 3>;

// The colorants of a profile the browser takes, or none when it ignores the
// profile: bytes too short, a size larger than the bytes, no 'acsp'
// signature, a tag table or a tag beyond the size, an rXYZ, gXYZ or bXYZ tag
// missing or not of the XYZ type, a white point (wtpt) farther than 0.04 from
// D50 in X, Y or Z, or colorants that span no colour space. A profile without
// a wtpt tag says nothing against D50 and is taken. Any bytes are safe.
std::optional<Colorants> BrowserColorants(std::span<const std::uint8_t> profile);

// Windows HDR: a capture of the page comes back lifted and greyed. Each
// channel c (0 to 255) is first lifted, 40 + 0.75 c, then pulled a quarter of
// the way toward the mean of the pixel's three lifted channels:
//     out = 40 + (9 c + r + g + b) / 16, rounded.
// Black reads 40, white 231, pure red (199, 56, 56): no matrix of a profile
// does that.
Pixel HdrWashedOut(Pixel page);

class BrowserColours {
public:
    // A monitor without a profile: the page's colours as they are.
    BrowserColours() = default;
    explicit BrowserColours(const MonitorColours& monitor);

    // Whether pictures come out other than the page drew them.
    bool Changes() const { return kind_ != Kind::kAsDrawn; }
    // What the screen shows for one of the page's pixels.
    Pixel Convert(Pixel page) const;
    // Every pixel of a picture, in place; nothing to do when nothing changes.
    void Convert(Bitmap& picture) const;

private:
    enum class Kind { kAsDrawn, kProfile, kHdr };
    Pixel ThroughProfile(Pixel page) const;

    Kind kind_ = Kind::kAsDrawn;
    // For a profile: the page's 8-bit channels in linear light, the matrix
    // from sRGB's primaries to the profile's (row by row), and the sRGB curve
    // back to 8 bits over linear light in fine steps.
    std::array<float, 256> linear_{};
    std::array<float, 9> matrix_{};
    std::vector<std::uint8_t> encoded_;
};

}  // namespace quill::standin
