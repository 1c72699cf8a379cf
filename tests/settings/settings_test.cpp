#include "settings/settings.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "sim/sim_world.h"

namespace quill::sim {
namespace {

TEST(SnoozySecondsTest, TheGeometricScale) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {-1, 0},   {0, 0},    {1, 1},    {2, 2},    {5, 5},     {10, 13},   {20, 36},   {30, 74},
        {38, 122}, {50, 246}, {60, 429}, {70, 736}, {80, 1253}, {90, 2125}, {99, 3408}, {100, 3599},
    };
    for (const auto& [n, seconds] : cases) EXPECT_EQ(SnoozySeconds(n), seconds) << n;
}

TEST(SnoozySecondsTest, TextIsTheClockTextOfTheScale) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {{0, "0:00"},  {1, "0:01"},   {10, "0:13"},
                                                                     {50, "4:06"}, {99, "56:48"}, {100, "59:59"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(SnoozyText(n), text) << n;
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Loads from whatever the test put in the folder; answers the problem text.
    std::string Load() { return settings.LoadSettings(world.shell); }
    std::vector<std::int32_t> Values() const {
        std::vector<std::int32_t> values;
        for (Option o : kOptions) values.push_back(settings.Value(o));
        return values;
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (Menu m : {Menu::Speed, Menu::Frequency, Menu::Duration, Menu::Think, Menu::Length}) {
            captions.push_back(world.shell.MenuCaption(m));
        }
        return captions;
    }

    // Speed, Frequency, Duration, Think Time, Max Length.
    const std::vector<std::int32_t> blankStore = {100, 0, 0, 1, 4};
    SimWorld world;
    SimFiles& files = world.shell.Files();
    Settings settings;
};

TEST_F(SettingsFileTest, AMissingFileIsCreatedEmptyAndTheBlankStoreValuesShown) {
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(files.Get(kSettingsPath), std::vector<std::uint8_t>{});
    EXPECT_EQ(settings.appFolder(), "C:\\Quill\\");
    EXPECT_EQ(Values(), blankStore);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Speed  100", "Frequency  0:00", "Duration  0:00", "Think Time  1",
                                                    "Max Length  4"}));
}

TEST_F(SettingsFileTest, AFileOfAnyOtherLengthIsIgnoredAndLeftAsItIs) {
    const std::vector<std::vector<std::uint8_t>> wrongLength = {
        {}, SettingsFile({{907, 30}, {908, 50}, {103, 5}}, 1023), SettingsFile({{907, 30}, {908, 50}, {103, 5}}, 1025)};
    for (const std::vector<std::uint8_t>& file : wrongLength) {
        files.Put(kSettingsPath, file);
        EXPECT_EQ(Load(), "");
        EXPECT_EQ(Values(), blankStore) << file.size();
        EXPECT_EQ(files.Get(kSettingsPath), file) << file.size();
    }
}

TEST_F(SettingsFileTest, OutOfRangeValuesAreRepairedAtLoad) {
    struct Case {
        int position;
        int stored;
        Option option;
        std::int32_t loaded;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {103, 0, Option::ThinkTime, 1, "Think Time  1"},
        {103, 11, Option::ThinkTime, 1, "Think Time  1"},
        {103, 10, Option::ThinkTime, 10, "Think Time  10"},
        {104, 9, Option::MaxLength, 4, "Max Length  4"},
        {104, 2, Option::MaxLength, 4, "Max Length  4"},
        {104, 7, Option::MaxLength, 7, "Max Length  7"},
        {104, 3, Option::MaxLength, 3, "Max Length  3"},
        {907, 150, Option::Speed, 100, "Speed  100"},
        {907, 0, Option::Speed, 0, "Speed  0"},
        {907, 101, Option::Speed, 100, "Speed  100"},
        {908, 101, Option::Frequency, 0, "Frequency  0:00"},
        {908, 100, Option::Frequency, 100, "Frequency  59:59"},
        {909, 255, Option::Duration, 0, "Duration  0:00"},
        {909, 50, Option::Duration, 50, "Duration  4:06"},
    };
    for (const Case& c : cases) {
        files.Put(kSettingsPath, SettingsFile({{c.position, c.stored}}));
        EXPECT_EQ(Load(), "");
        EXPECT_EQ(settings.Value(c.option), c.loaded) << c.position << " holding " << c.stored;
        EXPECT_EQ(world.shell.MenuCaption(OptionMenu(c.option)), c.caption);
        EXPECT_EQ(files.Get(kSettingsPath), SettingsFile({{c.position, c.stored}}));  // repaired in memory only
    }
}

TEST_F(SettingsFileTest, ThinkTimeZeroAndMaxLengthNineTogetherLoadTheDefaults) {
    files.Put(kSettingsPath, SettingsFile({{103, 0}, {104, 9}}));
    Load();
    EXPECT_EQ(settings.Value(Option::ThinkTime), 1);
    EXPECT_EQ(settings.Value(Option::MaxLength), 4);
}

TEST_F(SettingsFileTest, SaveWritesExactly1024BytesAndKeepsEveryOtherByte) {
    std::vector<std::uint8_t> file(1024);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
    file[103 - 1] = 5;
    file[104 - 1] = 6;
    file[907 - 1] = 80;
    file[908 - 1] = 20;
    file[909 - 1] = 200;  // out of range: saved repaired
    files.Put(kSettingsPath, file);
    Load();
    settings.SetValue(Option::Speed, 42);
    EXPECT_EQ(settings.SaveSettings(world.shell), "");

    const std::vector<std::uint8_t> saved = files.Get(kSettingsPath).value();
    ASSERT_EQ(saved.size(), 1024u);
    EXPECT_EQ(saved[907 - 1], 42);
    EXPECT_EQ(saved[909 - 1], 0);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (position == 907 || position == 909) continue;
        EXPECT_EQ(saved[i], file[i]) << "position " << position;
    }
}

TEST_F(SettingsFileTest, AReadOnlyFolderIsReportedAndLeavesNoFile) {
    files.SetReadOnly(true);
    const std::string problem = Load();
    EXPECT_NE(problem, "");
    EXPECT_EQ(Values(), blankStore);
    settings.SetValue(Option::Speed, 10);
    EXPECT_NE(settings.SaveSettings(world.shell), "");
    EXPECT_FALSE(files.Exists(kSettingsPath));
    EXPECT_EQ(settings.Value(Option::Speed), 10);  // kept in memory for this run
}

TEST_F(SettingsFileTest, AReadOnlyFolderStillLoadsTheFileThatIsThere) {
    const std::vector<std::uint8_t> file = SettingsFile({{907, 30}, {103, 5}});
    files.Put(kSettingsPath, file);
    files.SetReadOnly(true);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(settings.Value(Option::Speed), 30);
    EXPECT_EQ(settings.Value(Option::ThinkTime), 5);
    EXPECT_NE(settings.SaveSettings(world.shell), "");
    EXPECT_EQ(files.Get(kSettingsPath), file);  // the old file stays whole
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndTheDefaultsUsed) {
    files.Put(kSettingsPath, SettingsFile({{907, 30}}));
    files.SetUnreadable(kSettingsPath, true);
    EXPECT_NE(Load(), "");
    EXPECT_EQ(Values(), blankStore);
}

TEST(SettingsFolderTest, AProgramFolderWithoutATrailingBackslashGetsOne) {
    SimWorld world(SimWorldOptions{.programFolder = "D:\\Games\\Quill"});
    Settings settings;
    settings.LoadSettings(world.shell);
    EXPECT_EQ(settings.appFolder(), "D:\\Games\\Quill\\");
    EXPECT_TRUE(world.shell.Files().Exists("D:\\Games\\Quill\\Hollowbright.sav"));
}

}  // namespace
}  // namespace quill::sim
