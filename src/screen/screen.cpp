/*
 * Holds one step's view of the game and acts on it. SetGame fixes the board origin, and every
 * probe, click, cursor park and over-game test measures from it. CaptureScreen takes the one
 * picture that PixelAt, the probes and GameImage read, so it must follow SetGame. Each click goes
 * through ClickAt, which checks that play runs and that nothing stands in the way before touching
 * the desktop. The cursor guard and the status line share the Info label, and the guard's parked
 * point carries from one call to the next.
 */
#include "screen/screen.h"

#include <cmath>
#include <cstdlib>

#include "platform/checked.h"

namespace quill {

// The test is strict, so a tolerance of 0 matches nothing and 1 matches only equal channels: red
// 100 against 104 passes at tolerance 5 but fails at 4.
bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance) {
    // A failed read (-1) has every bit set, so it splits into white.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) < tolerance; };
    return near(RedOf(sample), RedOf(reference)) && near(GreenOf(sample), GreenOf(reference)) &&
           near(BlueOf(sample), BlueOf(reference));
}

Screen::Screen(Desktop& desktop, Shell& shell, Random& random, Control& control)
    : desktop_(desktop), shell_(shell), random_(random), control_(control) {}

void Screen::SetGame(const GameWindow& game) {
    game_ = game;
    boardX_ = game.inner.left;
    boardY_ = game.inner.top;
}

void Screen::CaptureScreen() { capture_ = desktop_.CaptureGame(game_.inner); }

Color Screen::PixelAt(std::int32_t dx, std::int32_t dy) const {
    return capture_.At(CheckedAdd(boardX_, dx), CheckedAdd(boardY_, dy));
}

Image Screen::GameImage() const {
    Image image = capture_;
    // Shifting the corner by the board origin puts the origin at (0, 0): a capture whose left is
    // 300 with boardX 300 gets left 0.
    image.left = CheckedSub(capture_.left, boardX_);
    image.top = CheckedSub(capture_.top, boardY_);
    return image;
}

bool Screen::IsInk(std::int32_t dx, std::int32_t dy) const { return PixelAt(dx, dy) == 0; }

bool Screen::ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const {
    const Color sample = PixelAt(dx, dy);
    return ColorsMatch(sample, first, tolerance) || ColorsMatch(sample, second, tolerance);
}

bool Screen::ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const {
    return ColorsMatch(PixelAt(dx, dy), reference, tolerance);
}

ClickOutcome Screen::ClickAt(std::int32_t x, std::int32_t y, std::int32_t settle) {
    if (!control_.IsRunning()) return ClickOutcome::Paused;
    const Point target{x, y};
    if (const auto obstacle = ClickObstacle(target)) {
        ShowObstacle(*obstacle);
        return ClickOutcome::Blocked;
    }
    desktop_.Click(target);
    control_.Wait(settle);
    return ClickOutcome::Clicked;
}

ClickOutcome Screen::ClickInGame(std::int32_t dx, std::int32_t dy, std::int32_t settle) {
    return ClickAt(CheckedAdd(boardX_, dx), CheckedAdd(boardY_, dy), settle);
}

ClickOutcome Screen::ClickInRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                 std::int32_t settleAddend) {
    const double r1 = random_.Next();
    const double r2 = random_.Next();
    // The fraction is scaled and then truncated toward zero: left 100, width 40 and r1 0.5 give dx
    // 120.
    const std::int32_t dx = CheckedAdd(left, static_cast<std::int32_t>(r1 * width));
    const std::int32_t dy = CheckedAdd(top, static_cast<std::int32_t>(r2 * height));
    return ClickInGame(dx, dy, CheckedAdd(stepDelay_, settleAddend));
}

std::optional<std::string_view> Screen::ClickObstacle(Point target) {
    // The step's waits let the world move on: the user closes, minimises,
    // moves or covers the browser, or puts the mouse on the game. Each click
    // looks again, so that a word is never half entered into another window.
    if (game_.window == 0 || FindGameWindow(desktop_) != game_.window) return kGameNotFound;
    if (desktop_.IsMinimized(game_.window)) return kGameMinimized;
    if (desktop_.FindChildByClass(game_.window, kRenderChildClass) != game_.child) return kNoChildFound;
    const Rect inner = desktop_.WindowRect(game_.child);
    // A size change is checked before position, so a game that was both moved and resized is
    // reported as resizing.
    if (inner.Width() != game_.inner.Width() || inner.Height() != game_.inner.Height()) return kResizingBrowser;
    // A game that only moved gives an empty text, which ShowObstacle leaves off the status line.
    if (!(inner == game_.inner) || !(desktop_.WindowRect(game_.window) == game_.outer)) return "";
    if (desktop_.WindowAtPoint(target) != game_.child) return kCornerHidden;
    if (MouseOverGame()) return kMouseOffGame;
    return std::nullopt;
}

void Screen::ShowObstacle(std::string_view text) {
    if (text == kMouseOffGame) {
        BlinkMouseOff();
    } else if (!text.empty()) {
        ShowStatus(text);
    }
}

void Screen::DrawStepDelay(std::int32_t speed) {
    // At speed 100 the base is 0, at speed 40 it is 1800, and at speed 0 it is 3000 milliseconds
    // before RandomDelay draws from it.
    const std::int32_t base = CheckedMul(100 - speed, 30);
    stepDelay_ = RandomDelay(random_, base);
}

bool Screen::OverGame(Point p) const {
    // The subtraction is done in 64 bits so that far-off cursor positions cannot overflow. The
    // area is half-open: x runs from boardX to boardX + 799.
    const std::int64_t dx = static_cast<std::int64_t>(p.x) - boardX_;
    const std::int64_t dy = static_cast<std::int64_t>(p.y) - boardY_;
    return dx >= 0 && dx < kGameWidth && dy >= 0 && dy < kGameHeight;
}

bool Screen::MouseOverGame() { return OverGame(desktop_.CursorPos()); }

bool Screen::GuardMouse() {
    const Point cursor = desktop_.CursorPos();
    // A cursor seen anywhere but the parked point clears the parked state, so a later hover counts
    // as the user's own.
    if (parkedAt_ && !(cursor == *parkedAt_)) parkedAt_.reset();  // the user has taken the mouse
    if (!OverGame(cursor)) return false;
    if (parkedAt_) {
        // Nobody moved the cursor: the game moved under the point where it
        // was parked. Waiting for the user to move it would wait forever.
        ParkCursor();
        if (!MouseOverGame()) return false;
    }
    BlinkMouseOff();
    return true;
}

void Screen::BlinkMouseOff() {
    ShowStatus(kMouseOffGame);
    FlashStatus(50);
    control_.Wait(150);
}

void Screen::ParkCursor() {
    parkedAt_ = desktop_.MoveCursor({CheckedAdd(boardX_, kParkPoint.x), CheckedAdd(boardY_, kParkPoint.y)});
}

void Screen::ShowStatus(std::string_view text) {
    // Reading the label first means a repeated status text is not written again on every step.
    if (shell_.LabelText(Label::Info) != text) shell_.SetLabelText(Label::Info, text);
}

void Screen::WriteStatus(std::string_view text) { shell_.SetLabelText(Label::Info, text); }

void Screen::FlashStatus(std::int64_t ms) {
    // The wait goes through control_ and holds the step, so the bold lasts the full `ms`.
    shell_.SetLabelBold(Label::Info, true);
    control_.Wait(ms);
    shell_.SetLabelBold(Label::Info, false);
}

}  // namespace quill
