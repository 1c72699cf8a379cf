#include "screen/game_view.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/checked.h"

namespace quill {

bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance) {
    // A failed read (-1) has every bit set, so it splits into white.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) < tolerance; };
    return near(RedOf(sample), RedOf(reference)) && near(GreenOf(sample), GreenOf(reference)) &&
           near(BlueOf(sample), BlueOf(reference));
}

GameView::GameView(Bitmap picture, Point origin) : picture_(std::move(picture)), origin_(origin) {
    capture_ = Image::Of(picture_).Within(
        Rect{origin.x, origin.y, CheckedAdd(origin.x, kChildWidth), CheckedAdd(origin.y, kChildHeight)});
}

void GameView::Capture(const GameWindow& game) {
    if (desktop_ == nullptr) return;
    origin_ = Point{game.inner.left, game.inner.top};
    capture_ = desktop_->CaptureGame(game.inner);
    probesRead_.clear();
}

Color GameView::PixelAt(std::int32_t dx, std::int32_t dy) const {
    return capture_.At(CheckedAdd(origin_.x, dx), CheckedAdd(origin_.y, dy));
}

Image GameView::GameImage() const {
    Image image = capture_;
    image.left = CheckedSub(capture_.left, origin_.x);
    image.top = CheckedSub(capture_.top, origin_.y);
    return image;
}

bool GameView::ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const {
    ProbeRead read{dx, dy, first, second, tolerance, false};
    read.matched = read.Matches(PixelAt(dx, dy));
    NoteRead(read);
    return read.matched;
}

bool GameView::ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const {
    return ProbeMatches(dx, dy, reference, reference, tolerance);
}

void GameView::NoteRead(const ProbeRead& read) const {
    if (std::find(probesRead_.begin(), probesRead_.end(), read) == probesRead_.end()) probesRead_.push_back(read);
}

}  // namespace quill
