// The one judge on the simulated desktop: what it takes for the game to be
// read and clicked, beyond being found at its size. The whole game area must
// be the browser's drawing area, on the screen, with no other window over
// it, at every display scale.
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

// The world a case is set in: one monitor at a display scale, of a size
// users have at that scale, with the browser's drawing area at kInner, sized
// for the game at that scale.
struct Scene {
    explicit Scene(double displayScale)
        : scale(displayScale, 1.0),
          world(sim::SimWorldOptions{displayScale == 1.0 ? Size{1280, 1024} : Size{1920, 1080}}) {
        world.windows.SetMonitors({{Rect{0, 0, screen().width, screen().height}, displayScale, {}}});
        browser = world.AddBrowser(sim::kChromeTitle, kInner, scale.DrawingArea());
    }
    Size screen() const { return world.windows.ScreenSize(); }
    // A rectangle given in game pixels from the board origin, on the screen.
    Rect FromOrigin(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const {
        return Rect{kInner.x + scale.Extent(left), kInner.y + scale.Extent(top), kInner.x + scale.Extent(right),
                    kInner.y + scale.Extent(bottom)};
    }
    void AddOver(Rect r) { world.desktop.AddWindow("Over", "Edit", r); }
    // Drags the browser so its drawing area's corner is at `inner`.
    void MoveInnerTo(Point inner) {
        world.desktop.MoveWindow(browser.window, {inner.x - sim::kBrowserFrameSide, inner.y - sim::kBrowserFrameTop});
    }

    GameScale scale;
    sim::SimWorld world;
    sim::SimBrowser browser;
};

struct JudgeCase {
    const char* name;
    std::function<void(Scene&)> scene;
    std::optional<Obstacle> obstacle;
};

const std::array<JudgeCase, 18>& JudgeCases() {
    static const std::array<JudgeCase, 18> cases = {{
        {"nothing in front", [](Scene&) {}, std::nullopt},
        {"a tooltip over the middle", [](Scene& s) { s.AddOver(s.FromOrigin(380, 290, 480, 310)); },
         Obstacle::GameCovered},
        {"a notification over the bottom edge", [](Scene& s) { s.AddOver(s.FromOrigin(300, 560, 700, 700)); },
         Obstacle::GameCovered},
        {"one device pixel of the game's first column",
         [](Scene& s) {
             const Rect r = s.FromOrigin(-50, 300, 0, 301);
             s.AddOver(Rect{r.left, r.top, r.right + 1, r.bottom});
         },
         Obstacle::GameCovered},
        {"a window over a corner is the corner test's", [](Scene& s) { s.AddOver(s.FromOrigin(700, -40, 900, 40)); },
         Obstacle::CornerHidden},
        {"a window in front but clear of the game, in the strip beside it",
         [](Scene& s) { s.AddOver(s.FromOrigin(800, 100, 848, 300)); }, std::nullopt},
        {"a window in front but clear of the game, above it", [](Scene& s) { s.AddOver(s.FromOrigin(0, -80, 800, 0)); },
         std::nullopt},
        {"a hidden window over the middle",
         [](Scene& s) {
             const WindowId over = s.world.desktop.AddWindow("Over", "Edit", s.FromOrigin(300, 200, 500, 400));
             s.world.desktop.SetVisible(over, false);
         },
         std::nullopt},
        {"a minimised window over the middle",
         [](Scene& s) {
             const WindowId over = s.world.desktop.AddWindow("Over", "Edit", s.FromOrigin(300, 200, 500, 400));
             s.world.desktop.SetMinimized(over, true);
         },
         std::nullopt},
        {"a window of no size over the middle", [](Scene& s) { s.AddOver(s.FromOrigin(400, 300, 400, 400)); },
         std::nullopt},
        {"a window over the middle but behind the browser",
         [](Scene& s) {
             s.AddOver(s.FromOrigin(300, 200, 500, 400));
             s.world.desktop.BringToFront(s.browser.window);
         },
         std::nullopt},
        {"a topmost window over the middle",
         [](Scene& s) {
             const WindowId over =
                 s.world.desktop.AddWindow("Quill", std::string(kMainWindowClass), s.FromOrigin(300, 200, 436, 278));
             s.world.desktop.SetTopmost(over, true);
             s.world.desktop.BringToFront(s.browser.window);
         },
         Obstacle::GameCovered},
        {"half the game beyond the screen's right edge",
         [](Scene& s) {
             s.MoveInnerTo({s.screen().width - s.scale.Extent(400), 100});
         },
         Obstacle::GameOffScreen},
        {"the game's left edge beyond the screen's",
         [](Scene& s) {
             s.MoveInnerTo({-2, 100});
         },
         Obstacle::GameOffScreen},
        {"the game's last device column one pixel beyond the screen's right edge",
         [](Scene& s) {
             s.MoveInnerTo({s.screen().width - s.scale.Extent(800) + 1, 100});
         },
         Obstacle::GameOffScreen},
        {"the game's last device row one pixel beyond the screen's bottom edge",
         [](Scene& s) {
             s.MoveInnerTo({100, s.screen().height - s.scale.Extent(600) + 1});
         },
         Obstacle::GameOffScreen},
        {"the game's last device column on the screen's last column",
         [](Scene& s) {
             s.MoveInnerTo({s.screen().width - s.scale.Extent(800), 100});
         },
         std::nullopt},
        {"the game's last device row on the screen's last row",
         [](Scene& s) {
             s.MoveInnerTo({100, s.screen().height - s.scale.Extent(600)});
         },
         std::nullopt},
    }};
    return cases;
}

TEST(CheckGame, TheWholeGameAreaMustBeTheDrawingAreaOnTheScreen) {
    for (const double scale : {1.0, 1.25, 1.5}) {
        for (const JudgeCase& c : JudgeCases()) {
            Scene s(scale);
            c.scene(s);
            const std::string name = std::string(c.name) + " at " + std::to_string(scale);
            const GameCheck check = CheckGame(s.world.desktop, nullptr, kCornerPoints, 1.0);
            ASSERT_EQ(check.game.scale.Value(), scale) << name;
            EXPECT_EQ(check.obstacle, c.obstacle) << name;
            if (!c.obstacle || *c.obstacle != Obstacle::CornerHidden) continue;
            // The corner test comes first and keeps its word.
            EXPECT_EQ(ObstacleText(*check.obstacle), "Corner hidden") << name;
        }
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
    // the screen's edge instead: no click goes in, wherever its target.
    EXPECT_EQ(clickCheck({600, 300}), Obstacle::GameOffScreen);
    EXPECT_EQ(clickCheck({100, 300}), Obstacle::GameOffScreen);
    EXPECT_EQ(std::string(ObstacleText(Obstacle::GameOffScreen)), "Game off screen");
    EXPECT_EQ(std::string(ObstacleText(Obstacle::GameCovered)), "Game covered");
}

}  // namespace
}  // namespace quill
