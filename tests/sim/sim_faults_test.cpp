#include "sim/sim_faults.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen/game_window.h"
#include "sim/sim_world.h"

namespace quill::sim {
namespace {

// The game's area cut into a grid of cells, each counting the faults that
// reached it.
class Grid {
public:
    static constexpr int kCells = 4;

    // `seen` in screen pixels, `game` the game's area on the screen then.
    void Mark(const Rect& seen, const Rect& game) {
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                const Rect cell{game.left + game.Width() * column / kCells, game.top + game.Height() * row / kCells,
                                game.left + game.Width() * (column + 1) / kCells,
                                game.top + game.Height() * (row + 1) / kCells};
                const Rect common = cell.Intersection(seen);
                if (common.Width() > 0 && common.Height() > 0) ++hits_.at(row).at(column);
            }
        }
    }
    // The cells no fault reached, as "row,column" texts.
    std::string Empty() const {
        std::string empty;
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                if (hits_.at(row).at(column) == 0) empty += std::to_string(row) + "," + std::to_string(column) + " ";
            }
        }
        return empty;
    }

private:
    std::array<std::array<int, kCells>, kCells> hits_{};
};

// On a monitor at 150 % the game is 1200 x 900 device pixels. The user's
// mouse and the windows that cover part of the game land all over it, the
// bottom-right of the game included, wherever the browser is at the time.
TEST(FaultInjector, TheMouseAndPartCoversReachEveryPartOfTheGameAtItsScale) {
    SimWorld world(SimWorldOptions{{1920, 1080}});
    world.windows.SetMonitors({{Rect{0, 0, 1920, 1080}, 1.5, {}}});
    SimBrowser browser = world.AddBrowser("Game - Google Chrome", {100, 100}, {1272, 900});
    FaultInjector faults(world, browser, nullptr, 7, [](bool) {});
    Grid mouse;
    Grid covers;
    int seen = 0;
    faults.OnBegin([&](Fault fault) {
        if (fault != Fault::UserMouse && fault != Fault::CoveredPartly) return;
        // Looked at once the fault has begun.
        world.scheduler.At(world.clock.NowMs() + 1, [&, fault] {
            const Rect game = world.GameArea(browser);
            ASSERT_EQ(game.Width(), 1200);
            ++seen;
            if (fault == Fault::UserMouse) {
                const Point at = world.desktop.UserCursor();
                mouse.Mark(Rect{at.x, at.y, at.x + 1, at.y + 1}, game);
                return;
            }
            for (const SimWindow& window : world.windows.Windows()) {
                if (window.title == "Calculator") covers.Mark(window.rect, game);
            }
        });
    });
    faults.Start();
    world.shell.RunFor(100LL * 3600 * 1000);
    ASSERT_GT(seen, 500);
    EXPECT_EQ(mouse.Empty(), "") << "cells of the game the user's mouse never rested on";
    EXPECT_EQ(covers.Empty(), "") << "cells of the game no part cover reached";
}

}  // namespace
}  // namespace quill::sim
