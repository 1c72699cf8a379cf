/*
 * Tests how the simulated scheduler orders world events, queued input and virtual time in a world
 * that starts at 5000 ms and charges 20 µs per pass. A wait only moves the clock forward to the
 * next due item and never runs it. A pass runs what is due, and anything posted during a pass
 * waits for the next one. A sleep differs: queued input is handled as its time comes, while world
 * events still wait for a pass.
 */
#include "sim/sim_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/sim_world.h"

namespace quill::sim {
namespace {

class SimSchedulerTest : public ::testing::Test {
protected:
    SimWorld world{SimWorldOptions{.startTick = 5000, .passCostMicros = 20}};
    SimScheduler& scheduler = world.scheduler;
    std::vector<std::string> happened;
};

TEST_F(SimSchedulerTest, WorldEventsRunInTheFirstPassAtTheirTimeAndWhatTheyPostWaitsForTheNext) {
    scheduler.At(5010, [this] {
        happened.push_back("first");
        // Its time is already past, yet it does not run in the same pass as the event that posted
        // it.
        scheduler.At(5000, [this] { happened.push_back("posted by first"); });
    });
    scheduler.At(5010, [this] { happened.push_back("second"); });
    // Nothing is due at 5000 ms, so this pass only charges its cost.
    scheduler.Pass();
    EXPECT_TRUE(happened.empty());

    scheduler.WaitUntil(9'000'000);
    EXPECT_EQ(world.clock.NowMicros(), 5'010'000);  // the wait stops at the first event
    scheduler.WaitUntil(9'000'000);
    EXPECT_EQ(world.clock.NowMicros(), 5'010'000);  // and goes nowhere while it is due
    scheduler.Pass();
    EXPECT_EQ(happened, (std::vector<std::string>{"first", "second"}));
    scheduler.Pass();
    EXPECT_EQ(happened.back(), "posted by first");
}

TEST_F(SimSchedulerTest, AWaitStopsForQueuedInputAndASleepLetsOnlyTheInputThrough) {
    SimInputModel model;
    model.lagMicros = 40'000;
    world.input.SetModel(model);
    world.input.QueueMove({10, 10});
    const std::int64_t due = world.input.NextDueMicros().value();
    ASSERT_GT(due, world.clock.NowMicros());
    scheduler.WaitUntil(9'000'000);
    EXPECT_EQ(world.clock.NowMicros(), due);
    // A wait does not apply due input, so the cursor still shows where a fresh world puts it.
    EXPECT_EQ(world.input.Cursor(), (Point{1279, 1023}));  // due, but handled only in a pass
    scheduler.Pass();
    EXPECT_EQ(world.input.Cursor(), (Point{10, 10}));

    // A sleeping program's thread: the input is handled at its time, the
    // world's event waits for the next pass.
    scheduler.At(world.clock.NowMs() + 5, [this] { happened.push_back("event"); });
    world.input.QueueMove({20, 20});
    const std::int64_t before = world.clock.NowMicros();
    scheduler.Sleep(50'000);
    EXPECT_EQ(world.clock.NowMicros(), before + 50'000);
    EXPECT_EQ(world.input.Cursor(), (Point{20, 20}));
    EXPECT_TRUE(happened.empty());
    scheduler.Pass();
    EXPECT_EQ(happened, (std::vector<std::string>{"event"}));
}

TEST_F(SimSchedulerTest, AClickSettlesOnTheClockOnlyWhenTheInputModelHandlesInputLate) {
    world.AddBrowser(kChromeTitle, {100, 150});
    const Tick start = world.clock.NowMs();
    world.desktop.Click({400, 300});
    EXPECT_EQ(world.clock.NowMs(), start);  // handled at once: nothing to wait for
    ASSERT_EQ(world.record.Clicks().size(), 1u);

    world.input.SetModel(SimInputModel::LikeWine());
    world.desktop.Click({400, 300});
    // Under this model the click waits for its input to be handled, so at least the settle time
    // passes.
    EXPECT_GE(world.clock.NowMs() - start, ClickProtocol::kSettleMs);
    ASSERT_EQ(world.record.Clicks().size(), 2u);
    // The cursor ends back at a fresh world's starting point, not on the click.
    EXPECT_EQ(world.desktop.CursorPos(), (Point{1279, 1023}));
}

}  // namespace
}  // namespace quill::sim
