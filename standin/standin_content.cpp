#include "standin/standin_content.h"

#include <utility>

#include "standin/renderer.h"

namespace quill::standin {

StandinContent::StandinContent(GameModel& model, std::function<Tick()> clock)
    : model_(model), clock_(std::move(clock)), last_(clock_()) {}

void StandinContent::CatchUp() {
    const Tick now = clock_();
    if (now > last_) model_.Advance(now - last_);
    last_ = now;
}

void StandinContent::Paint(Bitmap& screen, Rect area) {
    CatchUp();
    PaintRenderChild(model_, screen, area);
}

void StandinContent::Click(Point local) {
    CatchUp();
    model_.Click(local);
}

}  // namespace quill::standin
