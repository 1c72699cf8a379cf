/*
 * Tests the settings store in three layers. The pure functions come first: the Frequency and
 * Duration seconds scale with its clock text, parsing and re-serialising the 1024-byte file,
 * per-option repair of bad bytes, and menu captions. Loading and saving through the simulated
 * files follow, with missing, wrong-sized, huge, unreadable and read-only cases. Parsing never
 * fails; anything but exactly 1024 bytes gives the blank store of defaults.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <tuple>

#include "settings/settings_file.h"
#include "sim/sim_world.h"

namespace quill::sim {
namespace {

TEST(SnoozySecondsTest, TheGeometricScale) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {-1, 0},   {0, 0},    {1, 1},    {2, 2},    {5, 5},     {10, 13},   {20, 36},   {30, 74},
        {38, 122}, {50, 246}, {60, 429}, {70, 736}, {80, 1253}, {90, 2125}, {99, 3408}, {100, 3599},
    };
    // Negative input clamps to 0, and 100 gives 3599 seconds, the most the clock text can show.
    for (const auto& [n, seconds] : cases) EXPECT_EQ(SnoozySeconds(n), seconds) << n;
}

TEST(SnoozySecondsTest, TextIsTheClockTextOfTheScale) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {{0, "0:00"},  {1, "0:01"},   {10, "0:13"},
                                                                     {50, "4:06"}, {99, "56:48"}, {100, "59:59"}};
    // The text is minutes and seconds of the scale: 50 is 246 s, shown "4:06", 99 is 3408 s, shown
    // "56:48", and 100 is 3599 s, shown "59:59".
    for (const auto& [n, text] : cases) EXPECT_EQ(SnoozyText(n), text) << n;
}

// Speed, Frequency, Duration, Think Time, Max Length.
const std::vector<std::int32_t> kBlankStore = {100, 0, 0, 1, 4};

// Reads the values in kOptions order, which must match the order of kBlankStore.
std::vector<std::int32_t> ValuesOf(const Settings& settings) {
    std::vector<std::int32_t> values;
    for (Option o : kOptions) values.push_back(settings.Value(o));
    return values;
}

TEST(ParseSettingsTest, AnyLengthButExactly1024BytesGivesTheBlankStore) {
    // Both 1023 and 1025 are included, so being one byte off either way is enough to reject the
    // file.
    for (std::size_t size : {0u, 1u, 1023u, 1025u, 4096u}) {
        std::vector<std::uint8_t> bytes(size, 30);  // every byte a valid value for every option
        const Settings settings = ParseSettings(bytes);
        EXPECT_EQ(ValuesOf(settings), kBlankStore) << size;
        // Code 255 everywhere else, as in a new store.
        EXPECT_EQ(SettingsBytes(settings), SettingsFile({{907, 100}, {908, 0}, {909, 0}, {103, 1}, {104, 4}})) << size;
    }
    // Bytes 909 and 104 hold 255 here and are repaired: Duration to 0 and Max Length to 4. This
    // gives {30, 50, 0, 5, 4}.
    EXPECT_EQ(ValuesOf(ParseSettings(SettingsFile({{907, 30}, {908, 50}, {103, 5}}))),
              (std::vector<std::int32_t>{30, 50, 0, 5, 4}));
    // Settings made in the program, before any file was read, are that same store.
    EXPECT_EQ(ValuesOf(Settings()), kBlankStore);
    EXPECT_EQ(SettingsBytes(Settings()), SettingsFile({{907, 100}, {908, 0}, {909, 0}, {103, 1}, {104, 4}}));
}

TEST(ParseSettingsTest, DamagedValuesAreRepairedAsEachOptionSays) {
    struct Case {
        int position;
        int stored;
        Option option;
        std::int32_t loaded;
    };
    // The repairs differ by option. Think Time outside 1 to 10 becomes 1, Max Length outside 3 to
    // 7 becomes 4, Speed above 100 is cut to 100, and Frequency and Duration above 100 fall to 0.
    const std::vector<Case> cases = {
        {103, 0, Option::ThinkTime, 1},  {103, 11, Option::ThinkTime, 1},  {103, 10, Option::ThinkTime, 10},
        {104, 9, Option::MaxLength, 4},  {104, 2, Option::MaxLength, 4},   {104, 7, Option::MaxLength, 7},
        {104, 3, Option::MaxLength, 3},  {907, 150, Option::Speed, 100},   {907, 0, Option::Speed, 0},
        {907, 101, Option::Speed, 100},  {908, 101, Option::Frequency, 0}, {908, 100, Option::Frequency, 100},
        {909, 255, Option::Duration, 0}, {909, 50, Option::Duration, 50},
    };
    for (const Case& c : cases) {
        const Settings settings = ParseSettings(SettingsFile({{c.position, c.stored}}));
        EXPECT_EQ(settings.Value(c.option), c.loaded) << c.position << " holding " << c.stored;
    }
    // Think Time 0 and Max Length 9 together: both take their defaults.
    const Settings both = ParseSettings(SettingsFile({{103, 0}, {104, 9}}));
    EXPECT_EQ(both.Value(Option::ThinkTime), 1);
    EXPECT_EQ(both.Value(Option::MaxLength), 4);
}

TEST(ParseSettingsTest, BytesGoBackAsTheyCameWithOnlyTheRepairsAndChanges) {
    std::vector<std::uint8_t> file(1024);
    // Every byte gets a value that varies with its index and wraps at 256, so a byte the writer
    // loses or moves would show.
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
    file[103 - 1] = 5;
    file[104 - 1] = 6;
    file[907 - 1] = 80;
    file[908 - 1] = 20;
    file[909 - 1] = 200;  // out of range: written repaired
    Settings settings = ParseSettings(file);
    settings.SetValue(Option::Speed, 42);

    std::vector<std::uint8_t> expected = file;
    expected[907 - 1] = 42;
    expected[909 - 1] = 0;
    EXPECT_EQ(SettingsBytes(settings), expected);
    // Parsing a file that needs no repair and writing it back returns it byte for byte.
    EXPECT_EQ(SettingsBytes(ParseSettings(expected)), expected);  // a clean file reads back unchanged
}

TEST(OptionCaptionTest, EachOptionShowsItsValueAfterItsName) {
    const std::vector<std::tuple<Option, std::int32_t, Menu, std::string>> cases = {
        {Option::Speed, 100, Menu::Speed, "Speed  100"},
        {Option::Frequency, 0, Menu::Frequency, "Frequency  0:00"},
        {Option::Frequency, 100, Menu::Frequency, "Frequency  59:59"},
        {Option::Duration, 50, Menu::Duration, "Duration  4:06"},
        {Option::ThinkTime, 10, Menu::Think, "Think Time  10"},
        {Option::MaxLength, 3, Menu::Length, "Max Length  3"},
    };
    for (const auto& [option, value, menu, caption] : cases) {
        EXPECT_EQ(OptionCaption(option, value), caption);
        EXPECT_EQ(OptionMenu(option), menu);
    }
}

// Loading and saving through the files beside the program.
class SettingsFileTest : public ::testing::Test {
protected:
    // Loads from whatever the test put in the folder; answers the problem text.
    std::string Load() { return settings.LoadSettings(files, world.shell); }
    // Listed in the same option order as kBlankStore, so captions and values line up.
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (Menu m : {Menu::Speed, Menu::Frequency, Menu::Duration, Menu::Think, Menu::Length}) {
            captions.push_back(world.shell.MenuCaption(m));
        }
        return captions;
    }

    SimWorld world;
    SimFiles& files = world.files;
    Settings settings;
};

TEST_F(SettingsFileTest, AMissingFileIsCreatedEmptyAndTheBlankStoreValuesShown) {
    EXPECT_EQ(Load(), "");
    // The created file is empty, so the next load treats it as a wrong-length file and again uses
    // the blank store.
    EXPECT_EQ(files.Get(kSettingsPath), std::vector<std::uint8_t>{});
    EXPECT_EQ(settings.appFolder(), "C:\\Quill\\");
    EXPECT_EQ(ValuesOf(settings), kBlankStore);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Speed  100", "Frequency  0:00", "Duration  0:00", "Think Time  1",
                                                    "Max Length  4"}));
}

TEST_F(SettingsFileTest, AFileOfAnyOtherLengthIsIgnoredAndLeftAsItIs) {
    const std::vector<std::vector<std::uint8_t>> wrongLength = {
        {}, SettingsFile({{907, 30}, {908, 50}, {103, 5}}, 1023), SettingsFile({{907, 30}, {908, 50}, {103, 5}}, 1025)};
    for (const std::vector<std::uint8_t>& file : wrongLength) {
        files.Put(kSettingsPath, file);
        EXPECT_EQ(Load(), "");
        EXPECT_EQ(ValuesOf(settings), kBlankStore) << file.size();
        EXPECT_EQ(files.Get(kSettingsPath), file) << file.size();
    }
}

TEST_F(SettingsFileTest, AHugeFileIsJudgedByItsSizeWithoutBeingRead) {
    // 8 << 20 is 8388608 bytes. BytesRead staying 0 shows the length is judged before any byte is
    // read.
    files.Put(kSettingsPath, std::vector<std::uint8_t>(8 << 20, 30));
    EXPECT_EQ(Load(), "");  // not a settings file, which is no problem to report
    EXPECT_EQ(ValuesOf(settings), kBlankStore);
    EXPECT_EQ(files.BytesRead(), 0u);
}

TEST_F(SettingsFileTest, RepairsAreShownAndKeptInMemoryOnly) {
    // Think Time 0 is repaired to 1 and Duration 255 to 0. Frequency 100 is valid and shows
    // "59:59". The captions show these repairs while the file is neither rewritten nor written at
    // all.
    const std::vector<std::uint8_t> file = SettingsFile({{103, 0}, {908, 100}, {909, 255}});
    files.Put(kSettingsPath, file);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Speed  100", "Frequency  59:59", "Duration  0:00", "Think Time  1",
                                                    "Max Length  4"}));
    EXPECT_EQ(files.Get(kSettingsPath), file);
    EXPECT_EQ(files.WriteCount(), 0);
}

TEST_F(SettingsFileTest, SaveReplacesTheFileWithTheSettingsBytes) {
    // Byte 500 carries no option and survives the save. Duration 200 and the 255 bytes of
    // Frequency, Think Time and Max Length are written in their repaired form.
    files.Put(kSettingsPath, SettingsFile({{907, 80}, {500, 7}, {909, 200}}));
    Load();
    settings.SetValue(Option::Speed, 42);
    EXPECT_EQ(settings.SaveSettings(files), "");
    EXPECT_EQ(files.Get(kSettingsPath), SettingsBytes(settings));
    // Every blank option is saved repaired; the byte that carries no option is kept.
    EXPECT_EQ(files.Get(kSettingsPath), SettingsFile({{907, 42}, {908, 0}, {909, 0}, {103, 1}, {104, 4}, {500, 7}}));
}

TEST_F(SettingsFileTest, AReadOnlyFolderIsReportedAndLeavesNoFile) {
    files.SetReadOnly(true);
    // With no file and no right to create one, load reports a problem yet still leaves the blank
    // store usable.
    const std::string problem = Load();
    EXPECT_NE(problem, "");
    EXPECT_EQ(ValuesOf(settings), kBlankStore);
    settings.SetValue(Option::Speed, 10);
    EXPECT_NE(settings.SaveSettings(files), "");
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
    // Saving fails even though loading worked, and the existing file is left whole.
    EXPECT_NE(settings.SaveSettings(files), "");
    EXPECT_EQ(files.Get(kSettingsPath), file);  // the old file stays whole
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndTheDefaultsUsed) {
    files.Put(kSettingsPath, SettingsFile({{907, 30}}));
    files.SetUnreadable(kSettingsPath, true);
    EXPECT_NE(Load(), "");
    EXPECT_EQ(ValuesOf(settings), kBlankStore);
}

TEST(SettingsFolderTest, AProgramFolderWithoutATrailingBackslashGetsOne) {
    // The folder is given without its trailing backslash. Both appFolder and the created file's
    // path show one was added.
    SimWorld world(SimWorldOptions{.programFolder = "D:\\Games\\Quill"});
    Settings settings;
    settings.LoadSettings(world.files, world.shell);
    EXPECT_EQ(settings.appFolder(), "D:\\Games\\Quill\\");
    EXPECT_TRUE(world.files.Exists("D:\\Games\\Quill\\Hollowbright.sav"));
}

}  // namespace
}  // namespace quill::sim
