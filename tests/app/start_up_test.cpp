/*
 * Tests `StartUp` on the simulated machine. From a blank folder it seeds the random source from
 * the time of day, leaves an empty settings file, shows the default captions and waits for Start
 * with no timer running. The shell's calls are checked for their order, and a second `StartUp`
 * does nothing. A read-only folder or a locked settings file is reported and the defaults are
 * used. A long reason is shortened on the status line while `Info()` keeps it whole.
 */
#include <gtest/gtest.h>

#include "app/main_on_sim.h"

namespace quill::sim {
namespace {

// Gives -1 when the call was never made.
std::ptrdiff_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
    const auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? -1 : it - calls.begin();
}

TEST(StartUpTest, FromABlankFolderTheWindowIsReadyAndNothingRuns) {
    MainOnSim m;
    m.desktop.SetTimeOfDaySeed(4242);
    m.StartUp();

    // Exactly one seed, the time-of-day one, and no draws before Start.
    EXPECT_EQ(m.random.Seeds(), (std::vector<std::uint64_t>{4242}));
    EXPECT_EQ(m.random.Draws(), 0u);
    // The settings file holds no bytes.
    EXPECT_EQ(m.files.Get("C:\\Quill\\Hollowbright.sav"), std::vector<std::uint8_t>{});
    const std::vector<std::pair<Menu, std::string>> captions = {
        {Menu::Speed, "Speed  100"},    {Menu::Frequency, "Frequency  0:00"}, {Menu::Duration, "Duration  0:00"},
        {Menu::Think, "Think Time  1"}, {Menu::Length, "Max Length  4"},      {Menu::Start, "&Start"}};
    for (const auto& [menu, caption] : captions) EXPECT_EQ(m.shell.MenuCaption(menu), caption);
    EXPECT_EQ(m.Info(), "Click Start to begin");
    EXPECT_TRUE(m.shell.MenuItem(Menu::Start).enabled);
    EXPECT_TRUE(m.shell.MenuItem(Menu::Options).enabled);
    EXPECT_FALSE(m.shell.MenuItem(Menu::Save).visible);
    for (Timer t : {Timer::Main, Timer::Clock, Timer::HotKey}) EXPECT_FALSE(m.shell.TimerEnabled(t));
    EXPECT_TRUE(m.shell.Topmost());
    EXPECT_EQ(m.shell.Background(), kNormalColor);
    EXPECT_EQ(m.shell.TextColor(), Rgb(0, 0, 0));
    EXPECT_FALSE(m.main.IsRunning());

    // Nothing plays until the user starts.
    m.shell.RunFor(5000);
    EXPECT_EQ(m.desktop.FindWindowCalls(), 0);
    EXPECT_EQ(m.Info(), "Click Start to begin");
}

TEST(StartUpTest, RunsInOrderAndOnlyAtTheFirstActivation) {
    MainOnSim m;
    m.shell.RecordCalls(true);
    m.StartUp();
    const std::vector<std::string>& calls = m.shell.Calls();
    // The Speed caption stands for the settings being loaded; it must come before "Expanding
    // words".
    const std::ptrdiff_t loaded = IndexOf(calls, "SetMenuCaption Speed Speed  100");
    const std::ptrdiff_t expanding = IndexOf(calls, "SetLabelText status line Expanding words");
    const std::ptrdiff_t topmost = IndexOf(calls, "MakeTopmost");
    const std::ptrdiff_t start = IndexOf(calls, "SetMenuEnabled Start 1");
    const std::ptrdiff_t options = IndexOf(calls, "SetMenuEnabled Options 1");
    const std::ptrdiff_t ready = IndexOf(calls, "SetLabelText status line Click Start to begin");
    EXPECT_GE(loaded, 0);
    EXPECT_LT(loaded, expanding);
    EXPECT_LT(expanding, topmost);
    EXPECT_LT(topmost, start);
    EXPECT_LT(topmost, options);
    EXPECT_LT(start, ready);
    EXPECT_LT(options, ready);
    // The ready text must be the very last call.
    EXPECT_EQ(ready, static_cast<std::ptrdiff_t>(calls.size()) - 1);

    const std::size_t before = calls.size();
    // A second activation adds no calls and no second seed.
    m.StartUp();
    EXPECT_EQ(m.shell.Calls().size(), before);
    EXPECT_EQ(m.random.Seeds().size(), 1u);
}

TEST(StartUpTest, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOnWithTheDefaults) {
    MainOnSim m;
    m.files.SetReadOnly(true);
    m.StartUp();
    EXPECT_FALSE(m.files.Exists("C:\\Quill\\Hollowbright.sav"));
    EXPECT_EQ(m.Info(), "Settings not loaded: folder is read-only");
    EXPECT_EQ(m.shell.MenuCaption(Menu::Speed), "Speed  100");
    EXPECT_TRUE(m.shell.MenuItem(Menu::Start).enabled);
    m.ClickStart();
    EXPECT_TRUE(m.main.IsRunning());
}

// A locked file is reported and the defaults are used. Its bytes are left as they were, and its
// Speed 30 is never read.
TEST(StartUpTest, AnUnreadableSettingsFileIsReportedAndItsBytesAreNotUsed) {
    MainOnSim m;
    std::vector<std::uint8_t> file(1024, 255);
    file.at(906) = 30;  // Speed 30
    m.files.Put("C:\\Quill\\Hollowbright.sav", file);
    m.files.SetUnreadable("C:\\Quill\\Hollowbright.sav", true);
    m.StartUp();
    EXPECT_EQ(m.Info(), "Settings not loaded: file is locked");
    EXPECT_EQ(m.shell.MenuCaption(Menu::Speed), "Speed  100");
    EXPECT_EQ(m.files.Get("C:\\Quill\\Hollowbright.sav"), file);
}

TEST(StartUpTest, ALongReasonIsShortenedToTheStatusLine) {
    MainOnSim m;
    m.files.SetReadOnly(true);
    const std::string words = "The process cannot access the file because it is being used by another process.";
    m.files.SetSystemWords(words);
    m.StartUp();
    EXPECT_EQ(m.Info(), "Settings not loaded: " + words);
    const std::string& shown = m.shell.ShownInfo();
    // The shown text fits the status line while the whole message does not; the shown text keeps
    // its start and ends in "...".
    EXPECT_TRUE(FitsStatusLine(shown)) << shown;
    EXPECT_FALSE(FitsStatusLine(m.Info()));
    EXPECT_TRUE(shown.starts_with("Settings not loaded: The")) << shown;
    EXPECT_TRUE(shown.ends_with("...")) << shown;
}

}  // namespace
}  // namespace quill::sim
