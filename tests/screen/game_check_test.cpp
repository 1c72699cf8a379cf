// The one judge on the simulated desktop: what it takes for the game to be
// read and clicked, beyond being found at its size. The whole game area must
// be the browser's drawing area, on the screen, with no other window over it.
#include "screen/game_check.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "sim/sim_world.h"

namespace quill {
namespace {

// The drawing area's corner, where the tests put the browser.
constexpr Point kInner{100, 120};

struct JudgeCase {
    const char* name;
    std::function<void(sim::SimWorld&, const sim::SimBrowser&)> scene;
    std::optional<Obstacle> obstacle;
};

void AddOver(sim::SimWorld& w, Rect r) { w.desktop.AddWindow("Over", "Edit", r); }

// A window of this rectangle relative to the board origin.
Rect FromOrigin(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return Rect{kInner.x + left, kInner.y + top, kInner.x + right, kInner.y + bottom};
}

const std::array<JudgeCase, 15>& JudgeCases() {
    static const std::array<JudgeCase, 15> cases = {{
        {"nothing in front", [](auto&, auto&) {}, std::nullopt},
        {"a tooltip over the middle", [](auto& w, auto&) { AddOver(w, FromOrigin(380, 290, 480, 310)); },
         Obstacle::GameCovered},
        {"a notification over the bottom edge", [](auto& w, auto&) { AddOver(w, FromOrigin(300, 560, 700, 700)); },
         Obstacle::GameCovered},
        {"one pixel of the game's first column", [](auto& w, auto&) { AddOver(w, FromOrigin(-50, 300, 1, 301)); },
         Obstacle::GameCovered},
        {"a window over a corner is the corner test's",
         [](auto& w, auto&) { AddOver(w, FromOrigin(700, -40, 900, 40)); }, Obstacle::CornerHidden},
        {"a window in front but clear of the game, in the strip beside it",
         [](auto& w, auto&) { AddOver(w, FromOrigin(800, 100, 848, 300)); }, std::nullopt},
        {"a window in front but clear of the game, above it",
         [](auto& w, auto&) { AddOver(w, FromOrigin(0, -80, 800, 0)); }, std::nullopt},
        {"a hidden window over the middle",
         [](auto& w, auto&) {
             const WindowId over = w.desktop.AddWindow("Over", "Edit", FromOrigin(300, 200, 500, 400));
             w.desktop.SetVisible(over, false);
         },
         std::nullopt},
        {"a minimised window over the middle",
         [](auto& w, auto&) {
             const WindowId over = w.desktop.AddWindow("Over", "Edit", FromOrigin(300, 200, 500, 400));
             w.desktop.SetMinimized(over, true);
         },
         std::nullopt},
        {"a window of no size over the middle", [](auto& w, auto&) { AddOver(w, FromOrigin(400, 300, 400, 400)); },
         std::nullopt},
        {"a window over the middle but behind the browser",
         [](auto& w, auto& b) {
             AddOver(w, FromOrigin(300, 200, 500, 400));
             w.desktop.BringToFront(b.window);
         },
         std::nullopt},
        {"a topmost window over the middle",
         [](auto& w, auto& b) {
             const WindowId over =
                 w.desktop.AddWindow("Quill", std::string(kMainWindowClass), FromOrigin(300, 200, 436, 278));
             w.desktop.SetTopmost(over, true);
             w.desktop.BringToFront(b.window);
         },
         Obstacle::GameCovered},
        {"half the game beyond the screen's right edge",
         [](auto& w, auto& b) {
             w.desktop.MoveWindow(b.window, {1280 - 400 - sim::kBrowserFrameSide, 100});
         },
         Obstacle::GameOffScreen},
        {"the game's left edge beyond the screen's",
         [](auto& w, auto& b) {
             w.desktop.MoveWindow(b.window, {-2 - sim::kBrowserFrameSide, 100});
         },
         Obstacle::GameOffScreen},
        {"the game's last row on the screen's last row",
         [](auto& w, auto& b) {
             w.desktop.MoveWindow(b.window, {100, 1024 - 600 - sim::kBrowserFrameTop});
         },
         std::nullopt},
    }};
    return cases;
}

TEST(CheckGame, TheWholeGameAreaMustBeTheDrawingAreaOnTheScreen) {
    for (const JudgeCase& c : JudgeCases()) {
        sim::SimWorld w;
        const sim::SimBrowser b = w.AddBrowser(sim::kChromeTitle, kInner);
        c.scene(w, b);
        const GameCheck check = CheckGame(w.desktop, nullptr, kCornerPoints, 1.0);
        EXPECT_EQ(check.obstacle, c.obstacle) << c.name;
        if (!c.obstacle || *c.obstacle != Obstacle::CornerHidden) continue;
        // The corner test comes first and keeps its word.
        EXPECT_EQ(ObstacleText(*check.obstacle), "Corner hidden") << c.name;
    }
}

TEST(CheckGame, AClickTargetOffTheScreenOrCoveredStopsTheClickAsTheMainTickIsStopped) {
    sim::SimWorld w;
    const sim::SimBrowser b = w.AddBrowser(sim::kChromeTitle, {1280 - 500, 100});
    const GameWindow game{b.window, b.child, w.desktop.WindowRect(b.window), w.desktop.WindowRect(b.child),
                          GameScale{}};
    const auto clickCheck = [&](Point offset) {
        const std::array<Point, 1> target{offset};
        return CheckGame(w.desktop, &game, target, 1.0).obstacle;
    };
    // The game lies half beyond the right edge, where a press would land on
    // the screen's edge instead. A click's own check judges its target (the
    // main tick's corner test keeps such a game from being played at all).
    EXPECT_EQ(clickCheck({600, 300}), Obstacle::GameOffScreen);
    EXPECT_EQ(clickCheck({100, 300}), std::nullopt);
    EXPECT_EQ(std::string(ObstacleText(Obstacle::GameOffScreen)), "Game off screen");
    EXPECT_EQ(std::string(ObstacleText(Obstacle::GameCovered)), "Game covered");
}

}  // namespace
}  // namespace quill
