/*
 * Tests the main window's Start/Pause toggle on a simulated shell. Start enables the Main, Clock
 * and HotKey timers, disables Options and shows the play clock in the Start caption. Pause puts
 * back "&Start", the normal colours and Options, and turns off Clock and HotKey while leaving Main
 * on. Other tests cover play seconds across pauses, Ctrl held down as a pause key, how long `Wait`
 * runs, and the text colour `SetColors` picks.
 */
#include <gtest/gtest.h>

#include "app/main_on_sim.h"

namespace quill::sim {
namespace {

class StartPauseTest : public ::testing::Test {
protected:
    // Each test begins from the ready window that `StartUp` leaves.
    void SetUp() override { m.StartUp(); }
    MainOnSim m;
};

TEST_F(StartPauseTest, StartRunsTheTimersAndShowsTheClockPauseStopsThem) {
    m.ClickStart();
    EXPECT_TRUE(m.main.IsRunning());
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "0:00");
    EXPECT_TRUE(m.shell.MenuItem(Menu::Start).enabled);
    EXPECT_FALSE(m.shell.MenuItem(Menu::Options).enabled);
    for (Timer t : {Timer::Main, Timer::Clock, Timer::HotKey}) EXPECT_TRUE(m.shell.TimerEnabled(t));
    EXPECT_EQ(m.Info(), "Click Start to begin");  // Start leaves the status line
    EXPECT_EQ(m.shell.Background(), kNormalColor);
    // Start leaves `parkPending` set.
    EXPECT_TRUE(m.main.parkPending());

    // Rest colours, so the pause can be seen to bring back the normal colours.
    m.main.SetColors(kRestColor);  // as a rest would
    m.ClickStart();
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "&Start");
    EXPECT_EQ(m.Info(), "Paused");
    EXPECT_EQ(m.shell.Background(), kNormalColor);
    EXPECT_EQ(m.shell.TextColor(), Rgb(0, 0, 0));
    EXPECT_TRUE(m.shell.MenuItem(Menu::Options).enabled);
    EXPECT_TRUE(m.shell.TimerEnabled(Timer::Main));  // left on; its ticks idle
    EXPECT_FALSE(m.shell.TimerEnabled(Timer::Clock));
    EXPECT_FALSE(m.shell.TimerEnabled(Timer::HotKey));
}

// Only the time spent playing counts: 3.5 s shows "0:03", and the 10 s pause adds nothing.
TEST_F(StartPauseTest, ThePlayClockCountsOnlyWhilePlayingAndContinuesAfterAPause) {
    m.ClickStart();
    m.shell.RunFor(3500);
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "0:03");
    m.ClickStart();
    m.shell.RunFor(10000);
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "&Start");
    m.ClickStart();
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "0:03");
    m.shell.RunFor(1001);  // a full interval after Start, whose pass cost a few microseconds
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "0:04");
    EXPECT_EQ(m.main.playSeconds(), 4);
}

// The HotKey timer polls Ctrl, and pausing turns that timer off, so three seconds held still give
// one "Paused", written within 50 ms of the press.
TEST_F(StartPauseTest, HoldingCtrlPausesExactlyOnce) {
    m.ClickStart();
    m.shell.RunFor(200);
    const Tick pressed = m.Now();
    m.desktop.SetCtrlDown(true);
    m.shell.RunFor(3000);
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(m.InfoWrites("Paused"), 1);
    const LabelWrite* paused = nullptr;
    for (const LabelWrite& w : m.shell.InfoHistory()) {
        if (w.text == "Paused") paused = &w;
    }
    ASSERT_NE(paused, nullptr);
    EXPECT_LE(paused->time - pressed, 50);  // the next poll of the key
}

// While paused nothing starts on Ctrl, not even from a direct `OnHotKeyTick`.
TEST_F(StartPauseTest, CtrlWhilePausedDoesNothing) {
    m.desktop.SetCtrlDown(true);
    m.shell.RunFor(2000);
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(m.InfoWrites("Paused"), 0);
    m.main.OnHotKeyTick();  // even a late poll of the key
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "&Start");
}

// A zero or negative wait while running, or any wait while paused, makes exactly one pass of
// events and takes at most 1 ms.
TEST_F(StartPauseTest, PauseMakesOnePassForNothingOrWhilePausedAndEndsAtAPause) {
    struct Case {
        bool running;
        std::int64_t ms;
    };
    for (const Case& c : {Case{true, 0}, Case{true, -5}, Case{false, 1000}, Case{false, 0}}) {
        // Clicks only when the running state differs from the case, so the loop flips between
        // cases as needed.
        if (m.main.IsRunning() != c.running) m.ClickStart();
        const std::int64_t passes = m.shell.PassCount();
        const Tick before = m.Now();
        m.main.Wait(c.ms);
        EXPECT_EQ(m.shell.PassCount() - passes, 1) << c.running << " " << c.ms;
        EXPECT_LE(m.Now() - before, 1);
    }

    // A long wait while playing ends in the pass that sees the user pause.
    if (!m.main.IsRunning()) m.ClickStart();
    const Tick before = m.Now();
    // A Start choice 300 ms in pauses play, and `Wait(5000)` returns within that pass, 300 to 301
    // ms later.
    m.shell.At(before + 300, [this] { m.shell.Choose(Menu::Start); });
    m.main.Wait(5000);
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_GE(m.Now() - before, 300);
    EXPECT_LE(m.Now() - before, 301);

    // And a plain wait lasts its time.
    m.ClickStart();
    const Tick start = m.Now();
    m.main.Wait(700);
    EXPECT_GE(m.Now() - start, 700);
    EXPECT_LE(m.Now() - start, 701);
}

// Only exact black gets white text; one unit off in any channel already gets black.
TEST(SetColorsTest, OnlyBlackGetsWhiteText) {
    MainOnSim m;
    const std::vector<std::pair<Color, Color>> cases = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255)}, {Rgb(0, 0, 1), Rgb(0, 0, 0)},       {Rgb(1, 0, 0), Rgb(0, 0, 0)},
        {Rgb(210, 180, 120), Rgb(0, 0, 0)}, {Rgb(255, 255, 255), Rgb(0, 0, 0)},
    };
    for (const auto& [background, text] : cases) {
        m.main.SetColors(background);
        EXPECT_EQ(m.shell.Background(), background);
        EXPECT_EQ(m.shell.TextColor(), text) << background;
    }
}

}  // namespace
}  // namespace quill::sim
