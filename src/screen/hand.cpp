#include "screen/hand.h"

#include <array>
#include <span>

#include "platform/checked.h"
#include "screen/game_check.h"

namespace quill {
namespace {

// The mean of the colours, rounded; a failed read if any of them is one.
Color AverageColor(std::span<const Color> colors) {
    if (colors.empty()) return kFailedRead;
    if (colors.size() == 1) return colors.front();
    std::int64_t r = 0, g = 0, b = 0;
    for (const Color c : colors) {
        if (c == kFailedRead) return kFailedRead;
        r += RedOf(c);
        g += GreenOf(c);
        b += BlueOf(c);
    }
    const auto n = static_cast<std::int64_t>(colors.size());
    const auto mean = [n](std::int64_t sum) { return static_cast<int>((sum + n / 2) / n); };
    return Rgb(mean(r), mean(g), mean(b));
}

}  // namespace

Hand::Hand(Desktop& desktop, Random& random, Control& control, StatusLine& status, PlayEvents& events)
    : desktop_(desktop), random_(random), control_(control), status_(status), events_(events) {}

ClickOutcome Hand::ClickAt(std::int32_t dx, std::int32_t dy, std::int32_t settle) {
    if (!control_.IsRunning()) return ClickOutcome::Paused;
    // The step's waits let the world move on: each click looks again.
    const std::array<Point, 1> target{{{dx, dy}}};
    if (const GameCheck check = CheckGame(desktop_, &game_, target, game_.scale.Zoom()); check.obstacle) {
        return Blocked(*check.obstacle);
    }
    // The user has the mouse: what becomes of the cursor is theirs.
    if (GuardMouse()) return ClickOutcome::Blocked;
    // The page can change under a word (a reload, a dialog); the rest of the
    // word is not pressed into it. The word stays half entered in the game,
    // which a later step that sees the same board can finish.
    if (!PageAsRead()) return Blocked(Obstacle::PageChanged);
    const Tick clicked = desktop_.TickCount();
    desktop_.Click(game_.ToScreen({dx, dy}));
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

bool Hand::PageAsRead() {
    if (page_ == nullptr) return true;
    const std::span<const ProbeRead> read = page_->ProbesRead();
    // Each probe's game pixel is the device pixels the browser shows it as,
    // read as their average, as the step's view read them.
    const GameScale& scale = game_.scale;
    lookPoints_.clear();
    for (const ProbeRead& probe : read) {
        const GameScale::Span columns = scale.DevicePixels(probe.dx);
        const GameScale::Span rows = scale.DevicePixels(probe.dy);
        for (std::int32_t y = rows.first; y < rows.last; ++y) {
            for (std::int32_t x = columns.first; x < columns.last; ++x) {
                lookPoints_.push_back({CheckedAdd(page_->boardX(), x), CheckedAdd(page_->boardY(), y)});
            }
        }
    }
    if (lookPoints_.empty()) return true;
    lookColors_.assign(lookPoints_.size(), kFailedRead);
    desktop_.ReadPixels(lookPoints_, lookColors_);
    std::size_t next = 0;
    for (const ProbeRead& probe : read) {
        const GameScale::Span columns = scale.DevicePixels(probe.dx);
        const GameScale::Span rows = scale.DevicePixels(probe.dy);
        const auto count =
            static_cast<std::size_t>(columns.last - columns.first) * static_cast<std::size_t>(rows.last - rows.first);
        const std::span<const Color> seen = std::span<const Color>(lookColors_).subspan(next, count);
        next += count;
        const bool matches = count == 1 ? probe.Matches(seen.front()) : probe.MatchesSeen(AverageColor(seen), seen);
        if (matches != probe.matched) return false;
    }
    return true;
}

ClickOutcome Hand::ClickInRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                               std::int32_t settleAddend) {
    const double r1 = random_.Next();
    const double r2 = random_.Next();
    const std::int32_t dx = CheckedAdd(left, static_cast<std::int32_t>(r1 * width));
    const std::int32_t dy = CheckedAdd(top, static_cast<std::int32_t>(r2 * height));
    return ClickAt(dx, dy, CheckedAdd(stepDelay_, settleAddend));
}

void Hand::DrawStepDelay(std::int32_t speed) {
    const std::int32_t base = CheckedMul(100 - speed, 30);
    stepDelay_ = RandomDelay(random_, base);
}

bool Hand::OverGame(Point p) const { return game_.Area().Contains(p); }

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
    // In the strip right of the game; where that strip is off the screen (the
    // game at a monitor's right edge), a cursor sent there would stop at the
    // screen's edge, on the game: then left of the game, above or below it,
    // wherever the screen has room.
    const Rect area = game_.Area();
    const Point strip = game_.ToScreen(kParkPoint);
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
