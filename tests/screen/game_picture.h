// A browser drawing area that shows a fixed picture and records the clicks
// it receives, for tests of what a step sees and does.
#pragma once

#include <vector>

#include "platform/types.h"
#include "screen/screen_table.h"
#include "sim/sim_content.h"

namespace quill::testing {

class GamePicture final : public sim::SimContent {
public:
    GamePicture() : picture(848, 600, PixelOf(Rgb(255, 255, 255))) {}

    void Paint(Bitmap& screen, Rect area) override {
        for (std::int32_t y = 0; y < picture.height; ++y) {
            for (std::int32_t x = 0; x < picture.width; ++x) {
                if (screen.Inside(area.left + x, area.top + y))
                    screen.At(area.left + x, area.top + y) = picture.At(x, y);
            }
        }
    }
    void Click(Point local) override { clicks.push_back(local); }

    void Set(std::int32_t x, std::int32_t y, Color c) { picture.At(x, y) = PixelOf(c); }
    void Paint(const Probe& probe) { Set(probe.dx, probe.dy, probe.first); }
    // Paints both probes of a row (rows 12 and 13 also need the green mark decided).
    void Show(const ScreenRow& row) {
        Paint(row.first);
        Paint(row.second);
    }
    void Clear() { std::fill(picture.pixels.begin(), picture.pixels.end(), PixelOf(Rgb(255, 255, 255))); }

    Bitmap picture;
    std::vector<Point> clicks;
};

}  // namespace quill::testing
