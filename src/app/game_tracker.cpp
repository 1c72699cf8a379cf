#include "app/game_tracker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/checked.h"
#include "screen/game_check.h"
#include "screen/game_scale.h"

namespace quill {
namespace {

// Found at a size or in a place where it cannot be played: the browser did
// not take the size, or the game is partly off the screen or under a window.
bool KeptBySizeOrPlace(Obstacle obstacle) {
    return obstacle == Obstacle::ResizingBrowser || obstacle == Obstacle::GameOffScreen ||
           obstacle == Obstacle::CornerHidden || obstacle == Obstacle::GameCovered;
}

bool Inside(const Rect& area, const Rect& within) { return within.Intersection(area) == area; }

// How far to move a window for [low, high) to lie inside [withinLow,
// withinHigh), which is at least as long: the least distance.
std::int32_t Shift(std::int32_t low, std::int32_t high, std::int32_t withinLow, std::int32_t withinHigh) {
    if (high > withinHigh) return CheckedSub(withinHigh, high);
    if (low < withinLow) return CheckedSub(withinLow, low);
    return 0;
}

Point ShiftOnto(const Rect& window, const Rect& monitor) {
    return {Shift(window.left, window.right, monitor.left, monitor.right),
            Shift(window.top, window.bottom, monitor.top, monitor.bottom)};
}

// The least further move of `game`, already to be moved by `by`, that
// leaves `point` outside it and the game where `fits` allows; `by` when the
// point is outside already or no such move exists.
Point ClearOf(const Rect& game, Point by, Point point, const std::function<bool(const Rect&)>& fits) {
    const Rect moved{CheckedAdd(game.left, by.x), CheckedAdd(game.top, by.y), CheckedAdd(game.right, by.x),
                     CheckedAdd(game.bottom, by.y)};
    if (!moved.Contains(point)) return by;
    std::optional<Point> best;
    const auto consider = [&](std::int32_t dx, std::int32_t dy) {
        const Rect shifted{moved.left + dx, moved.top + dy, moved.right + dx, moved.bottom + dy};
        if (!fits(shifted)) return;
        if (!best || std::abs(dx) + std::abs(dy) < std::abs(best->x) + std::abs(best->y)) best = Point{dx, dy};
    };
    consider(point.x - moved.right, 0);     // left of the point
    consider(point.x + 1 - moved.left, 0);  // right of it
    consider(0, point.y - moved.bottom);    // above it
    consider(0, point.y + 1 - moved.top);   // below it
    if (!best) return by;
    return {by.x + best->x, by.y + best->y};
}

}  // namespace

std::optional<GameWindow> GameTracker::Track() {
    const GameCheck check = CheckGame(desktop_, nullptr, kCornerPoints, scales_.Zoom());
    // With the display scale, the monitor's colours: the searches for the
    // zoom below look in them too.
    if (check.game.window != 0) colours_.Follow(desktop_.MonitorColoursOf(check.game.window), events_);
    if (check.obstacle && KeptBySizeOrPlace(*check.obstacle)) {
        // The user may have zoomed the page out to make the game fit: the
        // next tick then sizes the drawing area for the zoom found.
        const auto clearAt = [this, &check](const GameScale& scale) {
            if (*check.obstacle != Obstacle::GameCovered && *check.obstacle != Obstacle::CornerHidden) return true;
            GameWindow smaller = check.game;
            smaller.scale = scale;
            if (desktop_.AreaCovered(smaller.window, smaller.Area())) return false;
            return std::all_of(kCornerPoints.begin(), kCornerPoints.end(), [this, &smaller](Point corner) {
                return desktop_.WindowAtPoint(smaller.ToScreen(corner)) == smaller.child;
            });
        };
        if (scales_.FoundSmallerWhileKept(view_, check.game, clearAt)) return std::nullopt;
    }
    if (check.obstacle == Obstacle::ResizingBrowser) {
        ReportObstacle(*check.obstacle, status_, control_, events_);
        const GameWindow& game = check.game;
        const Size wanted = game.scale.DrawingArea();
        const std::int32_t dW = CheckedSub(game.inner.Width(), wanted.width);
        const std::int32_t dH = CheckedSub(game.inner.Height(), wanted.height);
        control_.Wait(500);
        const Rect monitor = desktop_.MonitorArea(game.window);
        // The game as it showed before: at the scale it was played at, when
        // a new zoom is what the area is sized for.
        GameWindow shown = game;
        const GameWindow& played = sight_.game();
        if (played.window == game.window && played.child == game.child) shown.scale = played.scale;
        desktop_.ResizeWindow(game.window, CheckedSub(game.outer.Width(), dW), CheckedSub(game.outer.Height(), dH));
        KeepGameOnMonitor(game, shown.Area().Intersection(game.inner), monitor);
        control_.Wait(500);
        return std::nullopt;
    }
    if (check.obstacle == Obstacle::PageZoomTooSmall) {
        // Carried from a monitor of a larger display scale: the user is told
        // the remedy, and once the page shows at another zoom, the game is
        // looked for with room.
        ReportObstacle(*check.obstacle, status_, control_, events_);
        scales_.WatchTooSmall(view_, check.game);
        if (scales_.RoomWanted()) LookWithRoom(check.game);
        return std::nullopt;
    }
    if (check.obstacle) {
        ReportObstacle(*check.obstacle, status_, control_, events_);
        return std::nullopt;
    }
    if (scales_.RoomWanted()) {
        LookWithRoom(check.game);
        return std::nullopt;
    }
    return check.game;
}

void GameTracker::KeepGameOnMonitor(const GameWindow& before, const Rect& shownBefore, const Rect& monitor) {
    // Sizing grows the browser to the right and down, its corner kept: where
    // the game showed whole on its monitor before but will not now, or now
    // lies under the mouse and did not before, the browser moves, once. A
    // game the user had put partly off the screen is left where it is, and
    // so is one larger than the monitor: only a smaller page zoom mends
    // that. Worked out from the sizes asked for, not read back: the browser
    // lays out its drawing area in its own time.
    if (monitor.Width() <= 0 || monitor.Height() <= 0) return;
    const Rect game = before.Area();
    if (!Inside(shownBefore, monitor)) return;
    if (game.Width() > monitor.Width() || game.Height() > monitor.Height()) return;
    const Point onto = ShiftOnto(game, monitor);
    Point by = onto;
    // Grown or moved under the mouse where the user left it, the game could
    // not be played until the user moves it: moved a little further
    // instead, where the monitor has room for that and no window in front
    // (Quill's own among them) would cover it. A cursor the program parked
    // is parked again beside the game instead.
    const Point cursor = desktop_.CursorPos();
    if (!shownBefore.Contains(cursor) && !hand_.ParkedAt(cursor)) {
        by = ClearOf(game, by, cursor, [this, &before, &monitor](const Rect& at) {
            return Inside(at, monitor) && !desktop_.AreaCovered(before.window, at);
        });
    }
    if (by.x == 0 && by.y == 0) return;
    desktop_.MoveWindow(before.window, {CheckedAdd(before.outer.left, by.x), CheckedAdd(before.outer.top, by.y)});
    events_.BrowserMoved(by, by.x != onto.x || by.y != onto.y);
}

bool GameTracker::LookWithRoom(const GameWindow& game) {
    // Zoomed in with the browser's size kept, the page shows only the
    // top-left part of the game, too little of it to know any screen by. The
    // largest drawing area the monitor holds for a zoom larger than the one
    // believed shows the whole game at that zoom or any smaller one.
    scales_.LookingWithRoom();
    const Rect monitor = desktop_.MonitorArea(game.window);
    const Size frame{CheckedSub(game.outer.Width(), game.inner.Width()),
                     CheckedSub(game.outer.Height(), game.inner.Height())};
    std::optional<Size> room;
    for (const GameScale& scale : LargerReadableScales(game.scale)) {
        const Size area = scale.DrawingArea();
        if (CheckedAdd(area.width, frame.width) > monitor.Width() ||
            CheckedAdd(area.height, frame.height) > monitor.Height()) {
            continue;
        }
        if (!room || area.width > room->width) room = area;
    }
    // No room for a larger game on this monitor: a scale doubted may still
    // be told from a smaller one in the area as it is.
    if (!room) room = Size{game.inner.Width(), game.inner.Height()};
    ReportObstacle(Obstacle::ResizingBrowser, status_, control_, events_);
    const Rect before = game.outer;
    const Rect grown{before.left, before.top, CheckedAdd(before.left, CheckedAdd(room->width, frame.width)),
                     CheckedAdd(before.top, CheckedAdd(room->height, frame.height))};
    const Point by = ShiftOnto(grown, monitor);
    const bool moved = by.x != 0 || by.y != 0;
    desktop_.ResizeWindow(game.window, grown.Width(), grown.Height());
    if (moved) desktop_.MoveWindow(game.window, {CheckedAdd(grown.left, by.x), CheckedAdd(grown.top, by.y)});
    const Rect placed = desktop_.WindowRect(game.window);
    control_.Wait(500);
    bool found = false;
    if (control_.IsRunning()) {
        // Looked up again: the user may have closed or replaced the browser meanwhile.
        const GameWindow roomy = CheckGame(desktop_, nullptr, {}, scales_.Zoom()).game;
        if (roomy.window == game.window && roomy.child == game.child && roomy.inner.Width() > 0 &&
            roomy.inner.Height() > 0) {
            found = scales_.FoundWithRoom(view_, roomy);
        }
    }
    // Back as it was; found at another scale, the next tick sizes the area
    // for it. Where the user moved or sized the browser meanwhile (or closed
    // it), that is the user's to keep.
    const Rect now = desktop_.WindowRect(game.window);
    if (now.Width() == placed.Width() && now.Height() == placed.Height()) {
        desktop_.ResizeWindow(game.window, before.Width(), before.Height());
    }
    if (moved && now.left == placed.left && now.top == placed.top) {
        desktop_.MoveWindow(game.window, {before.left, before.top});
    }
    return found;
}

}  // namespace quill
