// The game's picture as a browser shows it on a display set above 100 %:
// the page is laid out in page pixels, and each page pixel covers s device
// pixels (display scale times page zoom). A browser enlarges or shrinks the
// game's canvas to fit, smoothing it unless the page asks for crisp pixels.
// Clicks come back in device pixels and land on the page pixel under them.
#pragma once

#include "platform/types.h"

namespace quill::standin {

// How a page pixel is spread over the device pixels: blended with its
// neighbours as Chromium draws an image at its default image-rendering
// (bilinear, weights in sixteenths), or each device pixel taking the page
// pixel under its centre.
enum class Smoothing { kBilinear, kNearest };

// The scales the stand-in can show: from a quarter up to five device pixels
// a page pixel.
inline constexpr double kLeastScale = 0.25;
inline constexpr double kMostScale = 5.0;

// How many device pixels a picture of `size` page pixels covers at `scale`:
// each side rounded to the nearest pixel, as a browser sizes a layer.
Size ScaledSize(Size size, double scale);

// The device pixels of a drawing area `device` large that shows `picture`
// (page pixels, its top-left corner at the area's) at `scale`. Device pixels
// past the picture's last page pixel repeat its edge. At scale 1 the result
// is the picture itself, cut or repeated at its edges to `device`.
Bitmap ScalePicture(const Bitmap& picture, double scale, Smoothing smoothing, Size device);

// The page pixel a device pixel falls in: floor(d / scale) on each axis.
Point PagePointOf(Point device, double scale);

// How many page pixels a drawing area `device` large holds at `scale`,
// counting a page pixel that shows only in part: what must be painted so
// that every device pixel has its page pixels.
Size PageSizeOf(Size device, double scale);

}  // namespace quill::standin
