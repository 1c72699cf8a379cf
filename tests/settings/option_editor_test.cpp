/*
 * Tests the settings editor through the simulated main program, driving the same menu and slider
 * calls a user would make. Each test starts from a settings file with known bytes and a started,
 * paused program. It then opens an option from its menu, moves the slider and chooses Save, and
 * checks the shell's slider range, texts, window height, colour and menu visibility, the saved
 * file bytes and the in-memory settings. The order choose option, then slide, then Save is the
 * order the editor needs.
 */
#include "settings/option_editor.h"

#include <gtest/gtest.h>

#include "app/main_on_sim.h"
#include "settings/settings_file.h"

namespace quill::sim {
namespace {

// The window with a settings file holding Speed 100, Frequency 50, Duration 0,
// Think Time 1 and Max Length 4, started up and paused.
class OptionEditorTest : public ::testing::Test {
protected:
    // Each pair is a 1-based file position and its byte: 907 Speed, 908 Frequency, 909 Duration,
    // 103 Think Time and 104 Max Length, as the cases below confirm. Every other byte is 255.
    void SetUp() override {
        m.files.Put(kSettingsPath, SettingsFile({{907, 100}, {908, 50}, {909, 0}, {103, 1}, {104, 4}}));
        m.StartUp();
    }
    std::uint8_t FileByte(int position) const {
        // Positions count from 1, so position 103 reads index 102. value() throws if the file is
        // missing and at() throws past the end, so a lost or short file fails the test loudly.
        return m.files.Get(kSettingsPath).value().at(static_cast<std::size_t>(position - 1));
    }

    MainOnSim m;
};

// All five options run in one fixture, so each case starts from the state the previous case's Save
// left behind.
TEST_F(OptionEditorTest, EachOptionOpensSlidesAndSaves) {
    struct Case {
        Menu menu;
        Option option;
        int position;
        std::int32_t min, max, stored;
        std::string name, shownStored;
        std::int32_t slideTo;
        std::string shownSlid, caption, confirm;
    };
    // Frequency and Duration show clock text, not the number: stored 50 shows "4:06", which is 246
    // seconds, and slid 10 shows "0:13". Every other option shows its plain number.
    const std::vector<Case> cases = {
        {Menu::Think, Option::ThinkTime, 103, 1, 10, 1, "Think Time", "1", 7, "7", "Think Time  7", "Think saved"},
        {Menu::Length, Option::MaxLength, 104, 3, 7, 4, "Max Length", "4", 6, "6", "Max Length  6", "Max saved"},
        {Menu::Speed, Option::Speed, 907, 0, 100, 100, "Speed", "100", 55, "55", "Speed  55", "Speed saved"},
        {Menu::Frequency, Option::Frequency, 908, 0, 100, 50, "Frequency", "4:06", 0, "0:00", "Frequency  0:00",
         "Frequency saved"},
        {Menu::Duration, Option::Duration, 909, 0, 100, 0, "Duration", "0:00", 10, "0:13", "Duration  0:13",
         "Duration saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken fresh on each pass, so the check at the end proves the editor returned the window
        // to the height it had before opening.
        const std::int32_t height = m.shell.ClientHeight();
        m.Choose(c.menu);

        EXPECT_EQ(m.shell.SliderMin(), c.min);
        EXPECT_EQ(m.shell.SliderMax(), c.max);
        EXPECT_EQ(m.shell.SliderValue(), c.stored);
        EXPECT_TRUE(m.shell.SliderEnabled());
        EXPECT_EQ(m.Info(), c.shownStored);
        EXPECT_EQ(m.shell.LabelText(Label::Option), c.name);
        EXPECT_EQ(m.shell.TalkText(), OptionHelpText(c.option));
        // Setting the same help text again returns the height the label measured for it. The next
        // line expects the window to grow by that height plus 50.
        const std::int32_t talkHeight = m.shell.SetTalkText(OptionHelpText(c.option));  // what the label measured
        EXPECT_EQ(m.shell.ClientHeight(), height + talkHeight + 50);
        EXPECT_EQ(m.shell.Background(), kEditColor);
        EXPECT_FALSE(m.shell.MenuItem(Menu::Start).visible);
        EXPECT_FALSE(m.shell.MenuItem(Menu::Options).visible);
        EXPECT_TRUE(m.shell.MenuItem(Menu::Save).visible);
        // Choose returns false here because Start is hidden while an option is open.
        EXPECT_FALSE(m.shell.Choose(Menu::Start));  // no play while editing

        ASSERT_TRUE(m.shell.SlideTo(c.slideTo));
        EXPECT_EQ(m.Info(), c.shownSlid);
        m.Choose(Menu::Save);

        EXPECT_EQ(m.Info(), c.confirm);
        EXPECT_EQ(m.shell.MenuCaption(c.menu), c.caption);
        // The slid value lands at the option's own position in the file, and the file keeps its
        // 1024 bytes.
        EXPECT_EQ(FileByte(c.position), c.slideTo);
        EXPECT_EQ(m.files.Get(kSettingsPath)->size(), 1024u);
        EXPECT_EQ(m.main.settings().Value(c.option), c.slideTo);
        EXPECT_EQ(m.shell.ClientHeight(), height);
        EXPECT_EQ(m.shell.Background(), kNormalColor);
        EXPECT_EQ(m.shell.LabelText(Label::Option), "");
        EXPECT_EQ(m.shell.TalkText(), "");
        EXPECT_FALSE(m.shell.MenuItem(Menu::Save).visible);
        EXPECT_TRUE(m.shell.MenuItem(Menu::Start).visible);
        EXPECT_TRUE(m.shell.MenuItem(Menu::Options).visible);
        EXPECT_FALSE(m.shell.SliderEnabled());
        // Closing the editor disables the slider and puts its range back to 0 to 100, whatever
        // range the option had used.
        EXPECT_EQ(m.shell.SliderMin(), 0);
        EXPECT_EQ(m.shell.SliderMax(), 100);
    }
}

TEST(OptionHelpTextTest, TheWindowCaptionStandsBetweenThePiecesOfTheLastThree) {
    EXPECT_EQ(OptionHelpText(Option::ThinkTime),
              "How many seconds do you want to allow the auto to search for words before it clicks the best one "
              "found at that point?");
    EXPECT_EQ(OptionHelpText(Option::MaxLength),
              "What word length do you want the auto to shoot for? Slide the bar to what's 'good enough'.");
    const std::vector<std::pair<Option, std::string>> withCaption = {
        {Option::Speed, "for everything Quill clicks. If you"},
        {Option::Frequency, "Would you like Quill to completely stop clicking"},
        {Option::Duration, "how many minutes do you want Quill to rest?"},
    };
    for (const auto& [option, piece] : withCaption) {
        const std::string text = OptionHelpText(option);
        EXPECT_NE(text.find(piece), std::string::npos) << text;
        // find and rfind agree only when the caption occurs once. The piece checked just above
        // contains it, so it cannot be missing.
        EXPECT_EQ(text.find("Quill"), text.rfind("Quill")) << "the caption once only: " << text;
    }
}

TEST_F(OptionEditorTest, FrequencyShowsTheClockTextAllTheWayAlongTheSlider) {
    m.Choose(Menu::Frequency);
    EXPECT_EQ(m.Info(), "4:06");
    m.shell.SlideTo(100);
    EXPECT_EQ(m.Info(), "59:59");
    m.shell.SlideTo(1);
    EXPECT_EQ(m.Info(), "0:01");
}

// Max Length uses the range 3 to 7. Speed opening afterwards with 0 to 100 and its stored 100
// shows that each option sets its own range rather than keeping the last one.
TEST_F(OptionEditorTest, SpeedAfterMaxLengthSlidesFromZeroToAHundred) {
    m.Choose(Menu::Length);
    m.shell.SlideTo(3);
    m.Choose(Menu::Save);
    m.Choose(Menu::Speed);
    EXPECT_EQ(m.shell.SliderMin(), 0);
    EXPECT_EQ(m.shell.SliderMax(), 100);
    EXPECT_EQ(m.shell.SliderValue(), 100);
    EXPECT_EQ(m.Info(), "100");
    m.shell.SlideTo(0);
    EXPECT_EQ(m.Info(), "0");
}

TEST_F(OptionEditorTest, ASliderChangeBeforeAnyOptionWasOpenedChangesNothing) {
    m.shell.RecordCalls(true);
    // Calls holds only this call, so the slider event made no shell call at all while no option
    // was open.
    m.shell.SetSliderValue(40);  // raises OnSliderChanged
    EXPECT_EQ(m.Info(), "Click Start to begin");
    EXPECT_EQ(m.shell.Calls(), (std::vector<std::string>{"SetSliderValue 40"}));
}

TEST_F(OptionEditorTest, ASaveThatCannotBeWrittenIsReportedAndTheValueKeptForThisRun) {
    const std::vector<std::uint8_t> before = m.files.Get(kSettingsPath).value();
    m.files.SetReadOnly(true);
    m.Choose(Menu::Speed);
    m.shell.SlideTo(60);
    m.Choose(Menu::Save);
    // The failed write is reported, yet the value, the menu caption and the closed editor all act
    // as if the save had succeeded. Only the file keeps its old bytes.
    EXPECT_EQ(m.Info(), "Not saved: folder is read-only");
    EXPECT_EQ(m.files.Get(kSettingsPath), before);
    EXPECT_EQ(m.main.settings().Value(Option::Speed), 60);
    EXPECT_EQ(m.shell.MenuCaption(Menu::Speed), "Speed  60");
    EXPECT_TRUE(m.shell.MenuItem(Menu::Start).visible);  // the editor is closed all the same
    EXPECT_EQ(m.shell.ClientHeight(), 32);
}

TEST_F(OptionEditorTest, SavedValuesTakeEffectAtOnce) {
    m.Choose(Menu::Frequency);
    m.shell.SlideTo(1);
    m.Choose(Menu::Save);
    m.Choose(Menu::Duration);
    m.shell.SlideTo(1);
    m.Choose(Menu::Save);
    m.ClickStart();
    m.shell.RunFor(3000);
    // Frequency 1 and Duration 1 are both 1 second on the scale, so 3000 ms of running is long
    // enough for at least one snooze under the new values.
    EXPECT_GE(m.InfoWrites("Snoozy"), 1);
}

}  // namespace
}  // namespace quill::sim
