#include "screen/screen.h"

#include <cmath>
#include <cstdlib>

#include "platform/checked.h"

namespace quill {

bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance) {
    // A failed read (-1) has every bit set, so it splits into white.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) < tolerance; };
    return near(RedOf(sample), RedOf(reference)) && near(GreenOf(sample), GreenOf(reference)) &&
           near(BlueOf(sample), BlueOf(reference));
}

Screen::Screen(Desktop& desktop, Shell& shell, Random& random, Control& control)
    : desktop_(desktop), shell_(shell), random_(random), control_(control) {}

void Screen::CaptureScreen() { capture_ = desktop_.CaptureScreen(); }

Color Screen::PixelAt(std::int32_t dx, std::int32_t dy) const {
    return capture_.At(CheckedAdd(boardX, dx), CheckedAdd(boardY, dy));
}

bool Screen::IsInk(std::int32_t dx, std::int32_t dy) const { return PixelAt(dx, dy) == 0; }

bool Screen::ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const {
    const Color sample = PixelAt(dx, dy);
    return ColorsMatch(sample, first, tolerance) || ColorsMatch(sample, second, tolerance);
}

bool Screen::ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const {
    return ColorsMatch(PixelAt(dx, dy), reference, tolerance);
}

void Screen::ClickAt(std::int32_t x, std::int32_t y, std::int32_t settle) {
    if (!control_.IsRunning()) return;
    const Point home = desktop_.CursorPos();
    desktop_.SetCursorPos({x, y});
    desktop_.LeftClick();
    desktop_.SetCursorPos(home);
    control_.Pause(settle);
}

void Screen::ClickInRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                         std::int32_t settleAddend) {
    const double r1 = random_.Next();
    const double r2 = random_.Next();
    const std::int32_t x = CheckedAdd(CheckedAdd(boardX, left), static_cast<std::int32_t>(r1 * width));
    const std::int32_t y = CheckedAdd(CheckedAdd(boardY, top), static_cast<std::int32_t>(r2 * height));
    ClickAt(x, y, CheckedAdd(stepDelay, settleAddend));
}

void Screen::DrawStepDelay(std::int32_t speed) {
    const std::int32_t base = CheckedMul(100 - speed, 30);
    stepDelay = RandomDelay(random_, base);
}

bool Screen::MouseOverGame() {
    const Point p = desktop_.CursorPos();
    const std::int64_t dx = static_cast<std::int64_t>(p.x) - boardX;
    const std::int64_t dy = static_cast<std::int64_t>(p.y) - boardY;
    return dx >= 0 && dx < kGameWidth && dy >= 0 && dy < kGameHeight;
}

bool Screen::GuardMouse() {
    if (!MouseOverGame()) return false;
    ShowStatus("Mouse off game!");
    shell_.SetLabelBold(Label::Info, true);
    control_.Pause(50);
    shell_.SetLabelBold(Label::Info, false);
    control_.Pause(150);
    return true;
}

void Screen::ShowStatus(std::string_view text) {
    if (shell_.LabelText(Label::Info) != text) shell_.SetLabelText(Label::Info, text);
}

}  // namespace quill
