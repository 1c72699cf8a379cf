#include "screen/hand.h"

#include <array>

#include "platform/checked.h"
#include "screen/game_check.h"

namespace quill {

Hand::Hand(Desktop& desktop, Random& random, Control& control, StatusLine& status, PlayEvents& events)
    : desktop_(desktop), random_(random), control_(control), status_(status), events_(events) {}

ClickOutcome Hand::ClickAt(std::int32_t x, std::int32_t y, std::int32_t settle) {
    if (!control_.IsRunning()) return ClickOutcome::Paused;
    // The step's waits let the world move on: each click looks again.
    const std::array<Point, 1> target{{{CheckedSub(x, boardX()), CheckedSub(y, boardY())}}};
    if (const GameCheck check = CheckGame(desktop_, &game_, target); check.obstacle) {
        ReportObstacle(*check.obstacle, status_, control_, events_);
        return ClickOutcome::Blocked;
    }
    if (GuardMouse()) return ClickOutcome::Blocked;
    desktop_.Click(Point{x, y});
    control_.Wait(settle);
    return ClickOutcome::Clicked;
}

ClickOutcome Hand::ClickInGame(std::int32_t dx, std::int32_t dy, std::int32_t settle) {
    return ClickAt(CheckedAdd(boardX(), dx), CheckedAdd(boardY(), dy), settle);
}

ClickOutcome Hand::ClickInRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                               std::int32_t settleAddend) {
    const double r1 = random_.Next();
    const double r2 = random_.Next();
    const std::int32_t dx = CheckedAdd(left, static_cast<std::int32_t>(r1 * width));
    const std::int32_t dy = CheckedAdd(top, static_cast<std::int32_t>(r2 * height));
    return ClickInGame(dx, dy, CheckedAdd(stepDelay_, settleAddend));
}

void Hand::DrawStepDelay(std::int32_t speed) {
    const std::int32_t base = CheckedMul(100 - speed, 30);
    stepDelay_ = RandomDelay(random_, base);
}

bool Hand::OverGame(Point p) const {
    const std::int64_t dx = static_cast<std::int64_t>(p.x) - boardX();
    const std::int64_t dy = static_cast<std::int64_t>(p.y) - boardY();
    return dx >= 0 && dx < kGameWidth && dy >= 0 && dy < kGameHeight;
}

bool Hand::MouseOnGame() {
    const Point cursor = desktop_.CursorPos();
    if (parkedAt_ && !(cursor == *parkedAt_)) parkedAt_.reset();  // the user has taken the mouse
    if (!OverGame(cursor)) return false;
    if (!parkedAt_) return true;
    ParkCursor();
    return OverGame(desktop_.CursorPos());
}

bool Hand::GuardMouse() {
    if (!MouseOnGame()) return false;
    ReportObstacle(Obstacle::MouseOffGame, status_, control_, events_);
    return true;
}

void Hand::ParkCursor() {
    parkedAt_ = desktop_.MoveCursor({CheckedAdd(boardX(), kParkPoint.x), CheckedAdd(boardY(), kParkPoint.y)});
}

}  // namespace quill
