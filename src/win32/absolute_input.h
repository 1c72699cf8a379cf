// Mouse input as SendInput wants it: screen points as 0 to 65535 across the
// virtual screen (every monitor), and the flags of each event. Plain
// arithmetic, free of windows.h, so the native tests can hold it against a
// table; win32_desktop.cpp checks the flags against windows.h.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/click_protocol.h"
#include "platform/types.h"

namespace quill::win32 {

// One coordinate: `pixel` on a virtual screen that starts at `origin` (it is
// negative when a monitor lies left of or above the primary one) and is
// `extent` pixels long. Windows maps a normalised n back to the pixel
// origin + floor(n * extent / 65536), so aim at the middle of the pixel;
// points beyond the screen go to its nearest edge, where Windows would clamp
// the cursor anyway.
constexpr std::int32_t NormalisedCoordinate(std::int32_t pixel, std::int32_t origin, std::int32_t extent) {
    if (extent <= 0) return 0;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{pixel} - origin, 0, extent - 1);
    const std::int64_t n = (offset * 65536 + 32768) / extent;
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, 65535));
}

// The pixel a normalised coordinate lands on, as Windows computes it.
constexpr std::int32_t PixelOfNormalised(std::int32_t n, std::int32_t origin, std::int32_t extent) {
    return static_cast<std::int32_t>(origin + (std::int64_t{n} * extent) / 65536);
}

constexpr Point NormalisedPoint(Point p, Rect virtualScreen) {
    return Point{NormalisedCoordinate(p.x, virtualScreen.left, virtualScreen.Width()),
                 NormalisedCoordinate(p.y, virtualScreen.top, virtualScreen.Height())};
}

// MOUSEINPUT's dwFlags, as windows.h has them.
inline constexpr std::uint32_t kMouseMove = 0x0001;
inline constexpr std::uint32_t kMouseLeftDown = 0x0002;
inline constexpr std::uint32_t kMouseLeftUp = 0x0004;
inline constexpr std::uint32_t kMouseVirtualDesk = 0x4000;
inline constexpr std::uint32_t kMouseAbsolute = 0x8000;

// One MOUSEINPUT's coordinates and flags.
struct MouseInputFields {
    Point normalised;
    std::uint32_t flags = 0;
    friend bool operator==(const MouseInputFields&, const MouseInputFields&) = default;
};

// An event with a position moves the cursor there in the same input as its
// button, so that nothing handled between them can move the button's event.
constexpr MouseInputFields MouseInputOf(const MouseStep& step, Rect virtualScreen) {
    MouseInputFields fields;
    if (step.at) {
        fields.normalised = NormalisedPoint(*step.at, virtualScreen);
        fields.flags = kMouseMove | kMouseAbsolute | kMouseVirtualDesk;
    }
    if (step.kind == MouseStep::Kind::Press) fields.flags |= kMouseLeftDown;
    if (step.kind == MouseStep::Kind::Release) fields.flags |= kMouseLeftUp;
    return fields;
}

}  // namespace quill::win32
