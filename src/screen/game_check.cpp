#include "screen/game_check.h"

#include "platform/checked.h"

namespace quill {

GameCheck CheckGame(Desktop& desktop, const GameWindow* since, std::span<const Point> mustShow, double zoom) {
    GameCheck check;
    GameWindow& game = check.game;
    // Between the step's start and a click the user may close, minimise,
    // move or cover the browser: a word must never be half entered into
    // another window.
    game.window = FindGameWindow(desktop);
    if (game.window == 0 || (since != nullptr && game.window != since->window)) {
        check.obstacle = Obstacle::GameNotFound;
        return check;
    }
    if (desktop.IsMinimized(game.window)) {
        check.obstacle = Obstacle::GameMinimized;
        return check;
    }
    game.child = desktop.FindChildByClass(game.window, kRenderChildClass);
    if (game.child == 0 || (since != nullptr && game.child != since->child)) {
        check.obstacle = Obstacle::NoChildFound;
        return check;
    }
    game.outer = desktop.WindowRect(game.window);
    game.inner = desktop.WindowRect(game.child);
    // The browser may close or rebuild a window between the lookup and the
    // measuring; an empty rectangle is then no size to resize from.
    if (game.outer.Width() <= 0 || game.outer.Height() <= 0) {
        check.obstacle = Obstacle::GameNotFound;
        return check;
    }
    if (game.inner.Width() <= 0 || game.inner.Height() <= 0) {
        check.obstacle = Obstacle::NoChildFound;
        return check;
    }
    // Read every time: the browser may have been dragged to another monitor.
    game.scale = GameScale(desktop.DisplayScale(game.child), zoom);
    if (const Size wanted = game.scale.DrawingArea();
        game.inner.Width() != wanted.width || game.inner.Height() != wanted.height) {
        check.obstacle = Obstacle::ResizingBrowser;
        return check;
    }
    // Smaller than one device pixel a game pixel, neighbouring game pixels
    // share the device pixel a click lands on: a zoom found on a monitor of
    // a larger display scale, carried to this one.
    if (!game.scale.Readable()) {
        check.obstacle = Obstacle::PageZoomTooSmall;
        return check;
    }
    if (since != nullptr &&
        (!(game.inner == since->inner) || !(game.outer == since->outer) || !(game.scale == since->scale))) {
        check.obstacle = Obstacle::GameMoved;
        return check;
    }
    // Every pixel of the game on a monitor: a point on none still belongs to
    // the browser's rectangle, but nothing of it can be seen, and a press
    // there lands on the screen's edge.
    const Rect area = game.Area();
    if (!desktop.OnScreen(area)) {
        check.obstacle = Obstacle::GameOffScreen;
        return check;
    }
    for (Point offset : mustShow) {
        if (desktop.WindowAtPoint(game.ToScreen(offset)) != game.child) {
            check.obstacle = Obstacle::CornerHidden;
            return check;
        }
    }
    // A tooltip, a notification or a chat window over the middle of the game,
    // clear of every corner, hides what a step reads there, and one that
    // comes up between two clicks of a word hides what the word presses.
    if (desktop.AreaCovered(game.window, area)) check.obstacle = Obstacle::GameCovered;
    return check;
}

void ReportObstacle(Obstacle obstacle, StatusLine& status, Control& control, PlayEvents& events) {
    if (ObstacleText(obstacle).empty()) return;
    status.Show(ObstacleText(obstacle));
    if (obstacle == Obstacle::MouseOffGame) {
        status.Flash(50);
        control.Wait(150);
    }
    // The status line first: should the log line fail, its notice shows on top.
    events.ObstacleMet(obstacle);
}

}  // namespace quill
