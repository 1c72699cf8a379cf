#include "standin/standin_content.h"

#include <utility>

#include "standin/renderer.h"

namespace quill::standin {

StandinContent::StandinContent(GameModel& model, std::function<Tick()> clock)
    : model_(model), clock_(std::move(clock)), last_(clock_()) {}

void StandinContent::CatchUp() {
    if (scaleNow_) scale_ = scaleNow_();
    const Tick now = clock_();
    if (now > last_) model_.Advance(now - last_);
    last_ = now;
}

void StandinContent::ShowAt(double scale, Smoothing smoothing) {
    scale_ = scale;
    smoothing_ = smoothing;
}

void StandinContent::FollowScale(std::function<double()> scale, Smoothing smoothing) {
    scaleNow_ = std::move(scale);
    smoothing_ = smoothing;
}

void StandinContent::Paint(Bitmap& screen, Rect area) {
    CatchUp();
    if (scale_ == 1.0) {
        PaintRenderChild(model_, screen, area);
        return;
    }
    const Size device{area.Width(), area.Height()};
    const Size page = PageSizeOf(device, scale_);
    if (page_.width != page.width || page_.height != page.height) page_ = Bitmap(page.width, page.height);
    PaintRenderChild(model_, page_, Rect{0, 0, page.width, page.height});
    const Bitmap shown = ScalePicture(page_, scale_, smoothing_, device);
    for (std::int32_t y = 0; y < shown.height; ++y) {
        for (std::int32_t x = 0; x < shown.width; ++x) {
            if (screen.Inside(area.left + x, area.top + y)) screen.At(area.left + x, area.top + y) = shown.At(x, y);
        }
    }
}

void StandinContent::Click(Point local) {
    CatchUp();
    model_.Click(scale_ == 1.0 ? local : PagePointOf(local, scale_));
}

}  // namespace quill::standin
