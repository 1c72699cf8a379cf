// What the main window writes to Quill.log as play starts, meets obstacles,
// rests, pauses and saves its settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_on_sim.h"
#include "platform/log_lines.h"

namespace quill::sim {
namespace {

using log_test::LogEvents;
using log_test::Text;

// Log file that `Events` reads back from the simulated files after each run.
constexpr const char* kLogPath = "C:\\Quill\\Quill.log";
// Settings file; two tests make it unreadable so that saving or loading fails with `kLongReason`.
constexpr const char* kSettingsPath = "C:\\Quill\\Hollowbright.sav";
// Too long for the status line, so the shown text ends in "..." while `Info()` and the log keep it
// whole.
const std::string kLongReason =
    "The process cannot access the file because it is being used by another process, and it says so at length.";

// Reads the log back and keeps only the event part of each line, so the expected lists do not
// depend on the clock.
std::vector<std::string> Events(const MainOnSim& m) { return LogEvents(Text(m.files.Get(kLogPath))); }

// Each obstacle gives one line as it begins and one as it clears, though every tick in between
// meets it again.
TEST(PlayLogEventsTest, StartPauseAndEachObstacleOnceAsItBeginsAndClears) {
    MainOnSim m;
    m.StartUp();
    m.ClickStart();
    // No browser yet, so the first ticks meet "Game not found".
    m.shell.RunFor(500);
    // One pixel too wide: the next tick asks for a resize, which stands as the "Resizing browser"
    // obstacle until it takes.
    const SimBrowser browser = m.world.AddBrowser(kChromeTitle, {100, 100}, {kChildWidth + 1, kChildHeight});
    m.shell.RunFor(3000);
    m.desktop.MoveCursorAsUser({300, 300});  // the user's mouse on the game
    m.shell.RunFor(1000);
    // Moving the cursor off the game clears the obstacle the previous move raised.
    m.desktop.MoveCursorAsUser({1000, 900});
    m.shell.RunFor(1000);
    m.desktop.SetMinimized(browser.window, true);
    m.shell.RunFor(500);
    // With the window gone, "Game not found" comes back as a new obstacle.
    m.desktop.RemoveWindow(browser.window);
    m.shell.RunFor(500);
    // The second click pauses, which is logged as "Paused".
    m.ClickStart();

    EXPECT_EQ(Events(m), (std::vector<std::string>{
                             "Started",
                             "Obstacle: Game not found",
                             "Obstacle cleared: Game not found",
                             "Obstacle: Resizing browser",
                             "Obstacle cleared: Resizing browser",
                             "Colours: sRGB",
                             "Scale 1: display 100 %, zoom 100 %",
                             "Obstacle: Mouse off game!",
                             "Obstacle cleared: Mouse off game!",
                             "Obstacle: Game minimized",
                             "Obstacle cleared: Game minimized",
                             "Obstacle: Game not found",
                             "Paused",
                         }));
}

// Play meets "Game not found", rests, then meets the same obstacle again after the rest without a
// second obstacle line.
TEST(PlayLogEventsTest, ARestIsLoggedAsItBeginsAndEndsAndTheObstacleItInterruptedIsNotRepeated) {
    // Frequency 1 and Duration 1 with draws of 0: a rest of half a second, half a second after Start.
    MainOnSim m(SimWorldOptions{.passCostMicros = 0}, {0.0, 0.0});
    m.StartUp();
    // Set after `StartUp`, so these values replace whatever start-up loaded.
    m.main.settings().SetValue(Option::Frequency, 1);
    m.main.settings().SetValue(Option::Duration, 1);
    m.ClickStart();
    m.shell.RunFor(1400);
    // The tick after the rest looked for the game again, yet the expected log below holds no
    // second "Obstacle: Game not found".
    ASSERT_EQ(m.Info(), "Game not found");  // after the rest
    EXPECT_EQ(Events(m),
              (std::vector<std::string>{"Started", "Obstacle: Game not found", "Rest begun for 0:01", "Rest ended"}));
}

// Each save logs the saved option's shown text, and a failed save logs the system's whole words.
TEST(PlayLogEventsTest, SavedSettingsAreLoggedAndAReasonTheStatusLineShortensGoesInWhole) {
    MainOnSim m;
    m.StartUp();
    m.Choose(Menu::Speed);
    m.shell.SlideTo(60);
    m.Choose(Menu::Save);
    // Slider position 50 is logged as the option's text "4:06", not as the number.
    m.Choose(Menu::Frequency);
    m.shell.SlideTo(50);
    m.Choose(Menu::Save);
    // From here the settings file cannot be written, and the system's reason for that is
    // `kLongReason`.
    m.files.SetUnreadable(kSettingsPath, true);
    m.files.SetSystemWords(kLongReason);
    m.Choose(Menu::Think);
    m.Choose(Menu::Save);

    EXPECT_EQ(m.Info(), "Not saved: " + kLongReason);
    EXPECT_TRUE(m.shell.ShownInfo().ends_with("...")) << m.shell.ShownInfo();
    EXPECT_EQ(Events(m), (std::vector<std::string>{"Settings saved: Speed 60", "Settings saved: Frequency 4:06",
                                                   "Settings not saved: " + kLongReason}));
}

// A locked settings file fails at `StartUp`, before any Start, and that failure alone is logged.
TEST(PlayLogEventsTest, ASettingsFileThatCannotBeReadIsLoggedWithItsWholeReason) {
    MainOnSim m;
    m.files.Put(kSettingsPath, std::vector<std::uint8_t>(1024, 255));
    m.files.SetUnreadable(kSettingsPath, true);
    m.files.SetSystemWords(kLongReason);
    m.StartUp();
    EXPECT_TRUE(m.shell.ShownInfo().ends_with("...")) << m.shell.ShownInfo();
    EXPECT_EQ(Events(m), std::vector<std::string>{"Settings not loaded: " + kLongReason});
}

// A read-only folder makes the log fail from the first line. The user is told once, and play
// carries on unlogged.
TEST(PlayLogEventsTest, ALogThatCannotBeWrittenIsShownOnceAndPlayGoesOn) {
    MainOnSim m;
    m.StartUp();
    m.files.SetReadOnly(true);
    m.ClickStart();
    EXPECT_EQ(m.Info(), "Log not written: folder is read-only");
    m.shell.RunFor(500);
    const SimBrowser browser = m.world.AddBrowser(kChromeTitle, {100, 100}, {kChildWidth + 1, kChildHeight});
    m.shell.RunFor(3000);
    // Obstacles came and went, each a line that could not be written.
    EXPECT_EQ(m.desktop.Window(browser.window)->resizeRequests, 1);
    // Play got past finding and resizing the game as far as the board gate.
    EXPECT_EQ(m.Info(), "Not in level");  // the step went on to look at the board
    EXPECT_EQ(m.main.stepFaults(), 0);
    EXPECT_EQ(m.InfoWrites("Log not written: folder is read-only"), 1);
    // No log file was ever created.
    EXPECT_FALSE(m.files.Exists(kLogPath));

    m.files.SetReadOnly(false);
    // A line goes in here, so the next failure is shown to the user once more.
    m.ClickStart();  // pause: written
    m.files.SetReadOnly(true);
    m.ClickStart();  // start: fails again, and says so again
    EXPECT_EQ(m.InfoWrites("Log not written: folder is read-only"), 2);
    // Only the pause line was written, because both Starts failed.
    EXPECT_EQ(Events(m), std::vector<std::string>{"Paused"});
}

// At start-up the settings message holds the status line, so Start shows the log failure again.
// Three seconds of ticks then add no further write.
TEST(PlayLogEventsTest, ALogFailureHiddenBehindTheSettingsProblemAtStartUpIsShownAtStart) {
    MainOnSim m;
    m.files.SetReadOnly(true);
    m.StartUp();
    EXPECT_EQ(m.Info(), "Settings not loaded: folder is read-only");
    m.ClickStart();
    EXPECT_EQ(m.Info(), "Log not written: folder is read-only");
    m.shell.RunFor(3000);
    EXPECT_EQ(m.InfoWrites("Log not written: folder is read-only"), 2);
}

}  // namespace
}  // namespace quill::sim
