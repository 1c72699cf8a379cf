/*
 * Connects a GameModel to a screen. Every Paint, Click and PaintsAsBefore first catches up: it
 * reads the followed scale and monitor colours, then advances the model by the clock time since
 * the last call. Paint keeps one finished picture and repaints it only when the Look snapshot
 * changes. Away from scale 1 it paints page pixels and scales them to device pixels, then converts
 * the colours for the browser.
 */
#include "standin/standin_content.h"

#include <algorithm>
#include <utility>

#include "standin/renderer.h"

namespace quill::standin {

StandinContent::StandinContent(GameModel& model, std::function<Tick()> clock)
    : model_(model), clock_(std::move(clock)), last_(clock_()) {}

void StandinContent::CatchUp() {
    // A followed scale replaces whatever ShowAt set, at every catch-up.
    if (scaleNow_) scale_ = scaleNow_();
    if (coloursNow_) {
        MonitorColours colours = coloursNow_();
        if (!(colours == monitor_)) {
            // The profile is read once for each change, not at every paint.
            browser_ = BrowserColours(colours);
            monitor_ = std::move(colours);
            // The counter is part of the Look, so a colour change forces a repaint even when
            // nothing else changed.
            ++coloursChanged_;
        }
    }
    const Tick now = clock_();
    // A clock that stands still or steps back advances nothing, and time is then measured from the
    // new reading.
    if (now > last_) model_.Advance(now - last_);
    last_ = now;
}

void StandinContent::ShowAt(double scale, Smoothing smoothing) {
    scale_ = scale;
    smoothing_ = smoothing;
}

void StandinContent::FollowColours(std::function<MonitorColours()> colours) { coloursNow_ = std::move(colours); }

void StandinContent::FollowScale(std::function<double()> scale, Smoothing smoothing) {
    scaleNow_ = std::move(scale);
    smoothing_ = smoothing;
}

StandinContent::Look StandinContent::LookNow(Rect area) const {
    return Look{model_.scene(),
                model_.HasSavedGame(),
                model_.levelEndLayout(),
                model_.Busy(),
                model_.score(),
                model_.board(),
                scale_,
                smoothing_,
                coloursChanged_,
                Size{area.Width(), area.Height()}};
}

bool StandinContent::PaintsAsBefore(Rect area) {
    CatchUp();
    // Catching up first means the answer already reflects elapsed time and the current scale.
    return painted_ && LookNow(area) == pictured_;
}

void StandinContent::Paint(Bitmap& screen, Rect area) {
    CatchUp();
    // The picture is painted anew only when what it shows changed; the game
    // paints the same pixels from the same look, wherever the child is.
    Look look = LookNow(area);
    if (!painted_ || !(look == pictured_)) {
        // Kept false until the end, so a paint that stops part way is redone on the next call.
        painted_ = false;  // until the picture is painted in full
        const Size device{area.Width(), area.Height()};
        if (scale_ == 1.0) {
            if (picture_.width != device.width || picture_.height != device.height) {
                picture_ = Bitmap(device.width, device.height);
            }
            PaintRenderChild(model_, picture_, Rect{0, 0, device.width, device.height});
        } else {
            // For example, 110 device pixels at scale 1.1 hold 100 page pixels; at 1.5 they hold
            // 74, the last one shown in part.
            const Size page = PageSizeOf(device, scale_);
            if (page_.width != page.width || page_.height != page.height) page_ = Bitmap(page.width, page.height);
            PaintRenderChild(model_, page_, Rect{0, 0, page.width, page.height});
            picture_ = ScalePicture(page_, scale_, smoothing_, device);
        }
        browser_.Convert(picture_);
        pictured_ = std::move(look);
        painted_ = true;
    }
    // The part of the child on the screen.
    const Rect shown = area.Intersection(Rect{0, 0, screen.width, screen.height});
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    for (std::int32_t y = shown.top; y < shown.bottom; ++y) {
        // Picture coordinates are relative to the area: with area.left at -10, screen column 0
        // takes picture column 10.
        std::copy_n(&picture_.At(shown.left - area.left, y - area.top), shown.Width(), &screen.At(shown.left, y));
    }
}

void StandinContent::Click(Point local) {
    CatchUp();
    // For example, device x = 151 at scale 1.5 lands on page x = 100.
    model_.Click(scale_ == 1.0 ? local : PagePointOf(local, scale_));
}

}  // namespace quill::standin
