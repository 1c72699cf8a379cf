#include "sim/sim_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/sim_world.h"

namespace quill::sim {
namespace {

using Kind = MouseStep::Kind;

// Where the presses of a run of clicks landed.
struct Landed {
    int onTarget = 0;
    int atHome = 0;  // where the cursor waits between clicks, beside the game's board
    int elsewhere = 0;
};

// A game drawn at (100, 150), the cursor waiting beside its board, and
// clicks on its tiles one after another at a player's pace, each sent by
// `click`, under the input model `model`.
class BusyClicks {
public:
    static constexpr int kClicks = 200;
    static constexpr Point kHome{100 + 823, 150 + 462};

    explicit BusyClicks(const SimInputModel& model) {
        world.desktop.SetInputModel(model);
        world.AddBrowser(kChromeTitle, {100, 150});
        world.desktop.MoveCursorAsUser(kHome);
    }

    Landed Run(const std::function<void(Point target)>& click) {
        std::vector<Point> targets;
        for (int i = 0; i < kClicks; ++i) {
            targets.push_back(Point{200 + (i % 8) * 50, 300 + (i % 5) * 40});
            click(targets.back());
            world.shell.RunFor(40);
        }
        world.shell.RunFor(500);  // the last echoes
        Landed landed;
        const std::vector<SimClick>& clicks = world.desktop.Clicks();
        EXPECT_EQ(clicks.size(), targets.size());
        for (std::size_t i = 0; i < clicks.size() && i < targets.size(); ++i) {
            if (clicks[i].at == targets[i]) {
                ++landed.onTarget;
            } else if (clicks[i].at == kHome) {
                ++landed.atHome;
            } else {
                ++landed.elsewhere;
            }
        }
        return landed;
    }

    SimWorld world;
};

std::string Text(const Landed& l) {
    return std::to_string(l.onTarget) + " on target, " + std::to_string(l.atHome) + " at home, " +
           std::to_string(l.elsewhere) + " elsewhere";
}

TEST(SimInput, OnABusyMachineALateEchoOfTheMoveHomeCanTakeAPressWithoutItsOwnPosition) {
    // A move to the target with a press and a release after it: the press
    // lands wherever the cursor is when it is handled. On a busy machine the
    // last click's move home can come back between the move and the press.
    const auto unpositioned = [](BusyClicks& b) {
        return b.Run([&b](Point target) {
            const MouseStep events[] = {
                {Kind::Move, target}, {Kind::Press, {}}, {Kind::Release, {}}, {Kind::Move, BusyClicks::kHome}};
            b.world.input.QueueClick(events);
        });
    };
    // The press and the release carry the target themselves.
    const auto positioned = [](BusyClicks& b) {
        return b.Run([&b](Point target) {
            const MouseStep events[] = {
                {Kind::Press, target}, {Kind::Release, target}, {Kind::Move, BusyClicks::kHome}};
            b.world.input.QueueClick(events);
        });
    };

    BusyClicks quiet(SimInputModel::LikeWine());
    const Landed quietLanded = unpositioned(quiet);
    EXPECT_EQ(quietLanded.onTarget, BusyClicks::kClicks) << "quiet: " << Text(quietLanded);

    BusyClicks busy(SimInputModel::LikeBusyWine());
    const Landed busyLanded = unpositioned(busy);
    EXPECT_GT(busyLanded.atHome, 0) << "busy: " << Text(busyLanded);
    EXPECT_GT(busyLanded.onTarget, BusyClicks::kClicks * 3 / 4) << "busy: " << Text(busyLanded);

    BusyClicks busyPositioned(SimInputModel::LikeBusyWine());
    const Landed positionedLanded = positioned(busyPositioned);
    EXPECT_EQ(positionedLanded.onTarget, BusyClicks::kClicks) << "busy, positioned: " << Text(positionedLanded);
}

TEST(SimInput, OnABusyMachineEveryClickOfTheProgramLandsOnItsTargetAndTheCursorGetsHome) {
    BusyClicks busy(SimInputModel::LikeBusyWine());
    const Landed landed = busy.Run([&busy](Point target) { busy.world.desktop.Click(target); });
    EXPECT_EQ(landed.onTarget, BusyClicks::kClicks) << Text(landed);
    EXPECT_EQ(busy.world.desktop.CursorPos(), BusyClicks::kHome);
    EXPECT_EQ(busy.world.record.CursorNotRestored(), 0);
}

}  // namespace
}  // namespace quill::sim
