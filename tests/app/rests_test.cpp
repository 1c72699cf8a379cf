#include <gtest/gtest.h>

#include <map>

#include "app/main_on_sim.h"
#include "platform/time_text.h"

namespace quill::sim {
namespace {

// No cost for a pass of events, so ticks fall exactly every 100 ms and the
// rest arithmetic can be checked to the millisecond.
const SimWorldOptions kExactTicks{.passCostMicros = 0};

struct Rests : MainOnSim {
    Rests(std::int32_t frequency, std::int32_t duration, std::vector<double> script,
          const SimWorldOptions& options = kExactTicks)
        : MainOnSim(options, std::move(script)) {
        StartUp();
        main.settings().SetValue(Option::Frequency, frequency);
        main.settings().SetValue(Option::Duration, duration);
    }
    // Start, and run up to the time of the first tick, which schedules the first rest.
    Tick StartAndTickOnce() {
        ClickStart();
        shell.RunFor(100);
        return Now();
    }
    bool RunUntilInfo(const std::string& text, Tick limitMs) {
        return shell.RunUntil([this, &text] { return Info() == text; }, limitMs);
    }
    // When the rest begins: the time "Snoozy" was written.
    Tick RestBegan() const {
        for (const LabelWrite& w : shell.InfoHistory()) {
            if (w.text == "Snoozy") return w.time;
        }
        return -1;
    }
};

TEST(SnoozyTest, FrequencyOrDurationZeroNeverRests) {
    for (auto [frequency, duration] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
        Rests m(frequency, duration, {});
        m.StartAndTickOnce();
        m.shell.RunFor(60'000);
        EXPECT_EQ(m.random.Draws(), 0u);
        EXPECT_EQ(m.main.rests().startTick(), 0);
        EXPECT_EQ(m.InfoWrites("Snoozy"), 0);
        EXPECT_EQ(m.Info(), "Game not found");  // every tick went on to look for the game
    }
}

TEST(SnoozyTest, RestsStartAndLastBetweenHalfAndOneAndAHalfTimesTheScale) {
    struct Case {
        std::int32_t duration;
        double r;
        Tick gap;  // before the rest, with Frequency 1; milliseconds
        Tick lo;   // the rest's length, both ends included
        Tick hi;
    };
    const std::vector<Case> cases = {
        {1, 0.0, 500, 500, 500},
        {1, 0.5, 1000, 1000, 1000},
        {1, 0.9999, 1499, 1499, 1499},
        {100, 0.0, 500, 1'799'500, 1'799'500},
        {100, 0.5, 1000, 3'599'000, 3'599'000},
        {100, 0.9999, 1499, 5'398'000, 5'398'499},
        // Draws so close to 1 that single precision would round them up to 1.
        {1, 0.99999999, 1499, 1499, 1499},
        {100, 0.99999999, 1499, 5'398'000, 5'398'499},
    };
    for (const Case& c : cases) {
        // Frequency 1 draws the same r for the gap before the rest; the rest's length is drawn second.
        Rests m(1, c.duration, {c.r, c.r});
        const Tick scheduled = m.StartAndTickOnce();
        const Tick restStart = m.main.rests().startTick();
        EXPECT_EQ(restStart - scheduled, c.gap) << c.r;

        ASSERT_TRUE(m.RunUntilInfo("Snoozy", 2000));
        EXPECT_GT(m.RestBegan(), restStart);
        EXPECT_EQ(m.main.rests().startTick(), 0);
        const Tick length = m.main.rests().endTick() - m.RestBegan();
        EXPECT_GE(length, c.lo) << c.duration << " " << c.r;
        EXPECT_LE(length, c.hi) << c.duration << " " << c.r;
        EXPECT_EQ(m.random.Draws(), 2u);
        EXPECT_EQ(m.shell.Background(), Rgb(0, 0, 0));
        EXPECT_EQ(m.shell.TextColor(), Rgb(255, 255, 255));
    }
}

TEST(SnoozyTest, TheRestBeginsAtTheFirstTickAfterTheScheduledMoment) {
    Rests m(1, 1, {0.0, 0.0});  // scheduled 500 ms after the first tick: exactly on the sixth tick
    const Tick first = m.StartAndTickOnce();
    ASSERT_TRUE(m.RunUntilInfo("Snoozy", 2000));
    EXPECT_EQ(m.RestBegan(), first + 600);
}

TEST(SnoozyTest, TheCountdownShowsTheTimeLeftRoundedHalvesToEven) {
    struct Case {
        double r;  // Duration 3: a rest of r * 3 + 1.5 seconds
        Tick leftMs;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {0.5, 2900, "0:03"}, {0.5, 2500, "0:02"},     {0.5, 1500, "0:02"},
        {0.5, 500, "0:00"},  {0.49967, 1499, "0:01"}, {0.49967, 499, "0:00"},
    };
    for (const Case& c : cases) {
        Rests m(1, 3, {0.0, c.r});
        m.StartAndTickOnce();
        ASSERT_TRUE(m.RunUntilInfo("Snoozy", 2000));
        const Tick end = m.main.rests().endTick();
        m.shell.RunUntil(end + 100);  // up to the first tick past the end
        std::map<Tick, std::string> shownAt;
        for (const LabelWrite& w : m.shell.InfoHistory()) shownAt[w.time] = w.text;
        ASSERT_TRUE(shownAt.contains(end - c.leftMs)) << "no tick with " << c.leftMs << " ms left";
        EXPECT_EQ(shownAt[end - c.leftMs], c.shown) << c.leftMs << " ms left";

        // The first tick past the end empties the label on light blue.
        EXPECT_EQ(m.Info(), "");
        EXPECT_EQ(m.shell.Background(), Rgb(120, 220, 230));
        EXPECT_EQ(m.shell.TextColor(), Rgb(0, 0, 0));
        EXPECT_EQ(m.main.rests().endTick(), 0);
    }
}

TEST(SnoozyTest, RestsAreTakenEvenWhenTheGameCannotBeFound) {
    Rests m(1, 1, {0.0, 0.0});
    m.StartAndTickOnce();
    m.shell.RunFor(1300);
    std::vector<std::string> shown;
    for (const std::string& text : m.InfoTextsSince(0)) {
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // From the first tick on; what start-up wrote before is not this test's business.
    const auto from = std::find(shown.begin(), shown.end(), "Game not found");
    EXPECT_EQ(std::vector<std::string>(from, shown.end()),
              (std::vector<std::string>{"Game not found", "Snoozy", "0:00", "", "Game not found"}));
}

TEST(SnoozyTest, APauseDuringARestAndStartPlaysAtOnceWithAFreshSchedule) {
    Rests m(1, 100, {0.0, 0.0, 0.25});
    m.StartAndTickOnce();
    ASSERT_TRUE(m.RunUntilInfo("Snoozy", 2000));
    m.shell.RunFor(5000);
    m.ClickStart();  // pause
    EXPECT_EQ(m.Info(), "Paused");
    EXPECT_EQ(m.shell.Background(), kNormalColor);
    m.shell.RunFor(3000);
    m.ClickStart();  // start
    EXPECT_EQ(m.main.rests().endTick(), 0);
    m.shell.RunFor(100);
    const Tick tick = m.Now();
    EXPECT_EQ(m.main.rests().endTick(), 0);
    EXPECT_EQ(m.main.rests().startTick(), tick + 750);  // Frequency 1 with the third draw, 0.25
    EXPECT_EQ(m.Info(), "Game not found");              // and the same tick went on to look for the game
    EXPECT_EQ(m.random.Draws(), 3u);
}

TEST(SnoozyTest, WhileRestingTheGameIsNotSearchedResizedClickedOrParked) {
    // A browser one pixel too wide: the first tick resizes it (a second of
    // waiting), the next one begins a two-second rest before anything is parked.
    Rests m(1, 2, {0.0, 0.5}, SimWorldOptions{});
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, {100, 100}, {kChildWidth + 1, kChildHeight});
    m.StartAndTickOnce();
    ASSERT_TRUE(m.RunUntilInfo("Snoozy", 3000));
    EXPECT_EQ(m.desktop.Window(b.window)->resizeRequests, 1);
    const int finds = m.desktop.FindWindowCalls();
    const int captures = m.desktop.CaptureCount();
    m.desktop.SetWindowRect(b.window, Rect{92, 20, 92 + 880, 20 + 700});  // the user drags it bigger
    m.shell.RunFor(1900);
    EXPECT_NE(m.Info(), "Snoozy");  // counting down
    EXPECT_EQ(m.desktop.FindWindowCalls(), finds);
    EXPECT_EQ(m.desktop.Window(b.window)->resizeRequests, 1);
    EXPECT_EQ(m.desktop.CaptureCount(), captures);
    EXPECT_TRUE(m.desktop.Clicks().empty());
    EXPECT_TRUE(m.desktop.CursorHistory().empty());
    EXPECT_TRUE(m.desktop.Beeps().empty());

    // After the rest, play goes on by itself.
    m.shell.RunFor(500);
    EXPECT_GT(m.desktop.FindWindowCalls(), finds);
    EXPECT_EQ(m.desktop.Window(b.window)->resizeRequests, 2);
}

}  // namespace
}  // namespace quill::sim
