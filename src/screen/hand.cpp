#include "screen/hand.h"

#include <array>

#include "platform/checked.h"
#include "screen/game_check.h"

namespace quill {
Hand::Hand(Desktop& desktop, Random& random, Control& control, StatusLine& status, PlayEvents& events,
           const Sight& sight)
    : desktop_(desktop), random_(random), control_(control), status_(status), events_(events), sight_(sight) {}

ClickOutcome Hand::ClickAt(std::int32_t dx, std::int32_t dy, std::int32_t settle) {
    if (!control_.IsRunning()) return ClickOutcome::Paused;
    // The step's waits let the world move on: each click looks again.
    const GameWindow& game = sight_.game();
    const std::array<Point, 1> target{{{dx, dy}}};
    if (const GameCheck check = CheckGame(desktop_, &game, target, game.scale.Zoom()); check.obstacle) {
        return Blocked(*check.obstacle);
    }
    // The user has the mouse: what becomes of the cursor is theirs.
    if (GuardMouse()) return ClickOutcome::Blocked;
    // The page can change under a word (a reload, a dialog); the rest of the
    // word is not pressed into it. The word stays half entered in the game,
    // which a later step that sees the same board can finish.
    if (!sight_.view().StillAsRead()) return Blocked(Obstacle::PageChanged);
    const Tick clicked = desktop_.TickCount();
    desktop_.Click(game.ToScreen({dx, dy}));
    unreadClick_ = clicked;
    Settle(settle);
    return ClickOutcome::Clicked;
}

ClickOutcome Hand::Blocked(Obstacle obstacle) {
    ReportObstacle(obstacle, status_, control_, events_);
    ReadBackAfterEchoes();
    return ClickOutcome::Blocked;
}

void Hand::Settle(std::int32_t settle) {
    // A shorter settle is followed by the word's next click, whose own
    // reading of the cursor sends an echo home, and then by a longer one.
    if (settle < kEchoWindowMs) {
        control_.Wait(settle);
        return;
    }
    const Tick settled = desktop_.TickCount() + settle;
    ReadBackAfterEchoes();
    // Whatever the waits, they pump the messages at least once.
    if (const Tick rest = settled - desktop_.TickCount(); rest > 0) control_.Wait(rest);
}

void Hand::ReadBackAfterEchoes() {
    if (!unreadClick_) return;
    const Tick over = *unreadClick_ + kEchoWindowMs;
    if (const Tick now = desktop_.TickCount(); now < over) control_.Wait(over - now);
    desktop_.CursorPos();
    // A pause cut the wait short: what has come is mended, the rest is left
    // for the first reading once play goes on.
    if (desktop_.TickCount() >= over) unreadClick_.reset();
}

void Hand::ReadBackOnceEchoesAreOver() {
    if (!unreadClick_ || desktop_.TickCount() < *unreadClick_ + kEchoWindowMs) return;
    desktop_.CursorPos();
    unreadClick_.reset();
}

ClickOutcome Hand::ClickInRect(const Rect& rect, std::int32_t settle) {
    const double r1 = random_.Next();
    const double r2 = random_.Next();
    const std::int32_t dx = CheckedAdd(rect.left, static_cast<std::int32_t>(r1 * rect.Width()));
    const std::int32_t dy = CheckedAdd(rect.top, static_cast<std::int32_t>(r2 * rect.Height()));
    return ClickAt(dx, dy, settle);
}

bool Hand::OverGame(Point p) const { return sight_.game().Area().Contains(p); }

bool Hand::MouseOnGame() {
    const Point cursor = desktop_.CursorPos();
    if (parkedAt_ && !(cursor == *parkedAt_)) parkedAt_.reset();  // the user has taken the mouse
    if (!OverGame(cursor)) return false;
    if (!parkedAt_) return true;
    ParkCursor(sight_.game());
    return OverGame(desktop_.CursorPos());
}

bool Hand::GuardMouse() {
    if (!MouseOnGame()) return false;
    ReportObstacle(Obstacle::MouseOffGame, status_, control_, events_);
    return true;
}

void Hand::ParkCursor(const GameWindow& game) {
    // In the strip right of the game; where that strip is off the screen (the
    // game at a monitor's right edge), a cursor sent there would stop at the
    // screen's edge, on the game: then left of the game, above or below it,
    // wherever the screen has room.
    const Rect area = game.Area();
    const Point strip = game.ToScreen(kParkPoint);
    const std::array<Point, 4> places = {{strip,
                                          {CheckedSub(area.left, kParkGap), strip.y},
                                          {strip.x, CheckedSub(area.top, kParkGap)},
                                          {strip.x, CheckedAdd(area.bottom, kParkGap)}}};
    Point park = strip;
    for (const Point& p : places) {
        if (!area.Contains(p) && desktop_.OnScreen(Rect{p.x, p.y, CheckedAdd(p.x, 1), CheckedAdd(p.y, 1)})) {
            park = p;
            break;
        }
    }
    parkedAt_ = desktop_.MoveCursor(park);
}

}  // namespace quill
