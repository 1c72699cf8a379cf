/*
 * Tests `PlayLog`, which appends time-stamped event lines to `Quill.log` in the folder given by
 * `SetFolder`. It writes through simulated files and uses a desktop whose clock the test sets.
 * Write failures go to a notice callback that the fixture collects. The tests check the line
 * format and that repeated obstacles, scales, endings and step faults are dropped. They also check
 * the move to `Quill.old.log` at `kLogLimit` and that a failure notice is given once per run of
 * failing writes. The fixture's members are declared in the order `log` needs, since `log` is
 * built from references to the members before it.
 */
#include "app/play_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log_lines.h"
#include "platform/still_ports.h"
#include "sim/sim_files.h"

namespace quill {
namespace {

using log_test::LogEvents;
using log_test::Text;

constexpr const char* kLogPath = "C:\\Quill\\Quill.log";
constexpr const char* kOldLogPath = "C:\\Quill\\Quill.old.log";

// A desktop whose clock the test sets.
class ClockDesktop final : public StillDesktop {
public:
    // The local time each line is stamped with; tests change it between lines.
    LocalTime now{2024, 3, 7, 9, 5, 2};
    LocalTime LocalTimeNow() override { return now; }
};

class PlayLogTest : public ::testing::Test {
protected:
    // Until this call no folder is known and nothing is written, as the test at
    // `NothingIsWrittenBeforeTheFolderIsKnown` shows. `kLogPath` is this folder plus the file
    // name.
    void SetUp() override { log.SetFolder("C:\\Quill\\"); }
    std::vector<std::string> Events() const { return LogEvents(Text(files.Get(kLogPath))); }

    sim::SimFiles files;
    ClockDesktop desktop;
    std::vector<std::string> notices;  // what the user was told of the log
    // Declared last, so `files`, `desktop` and `notices` are already built when it takes them.
    PlayLog log{files, desktop, [this](std::string_view notice) { notices.emplace_back(notice); }};
};

// Each line is a 19-character stamp, two spaces, the event and CR LF, for example "2024-03-07
// 09:05:02  Started\r\n".
TEST_F(PlayLogTest, EachLineHasTheLocalTimeInFrontAndEndsInCrLf) {
    log.Started();
    desktop.now = LocalTime{2024, 12, 31, 23, 59, 58};
    log.WordEntered("QUIZ", 22, "3,4 4,4 4,5");
    EXPECT_EQ(Text(files.Get(kLogPath)),
              "2024-03-07 09:05:02  Started\r\n"
              "2024-12-31 23:59:58  Word QUIZ, 22 points, tiles 3,4 4,4 4,5\r\n");
    EXPECT_TRUE(notices.empty());
}

// The tests' own reader of the log's lines takes only lines of that form.
TEST(PlayLogLines, AnEventIsReadOnlyFromALineWithADateAndTimeInFront) {
    EXPECT_EQ(log_test::EventOf("2024-03-07 09:05:02  Started"), "Started");
    // The rejected cases are: an empty event, one space, an unpadded month, a "T" separator, no
    // stamp at all, and a non-digit in the seconds.
    for (const char* bad : {"2024-03-07 09:05:02  ", "2024-03-07 09:05:02 Started", "2024-3-07 09:05:02  Started",
                            "2024-03-07T09:05:02  Started", "Started", "2024-03-07 09:05:0x  Started"}) {
        EXPECT_EQ(log_test::EventOf(bad), std::nullopt) << bad;
    }
}

TEST_F(PlayLogTest, NothingIsWrittenBeforeTheFolderIsKnown) {
    // Never given a folder, so no file at all may appear.
    PlayLog early(files, desktop, [this](std::string_view notice) { notices.emplace_back(notice); });
    early.Started();
    early.ObstacleMet(Obstacle::GameNotFound);
    EXPECT_TRUE(files.All().empty());
}

// Repeats of the same obstacle are dropped. A new obstacle first clears the old one. `PlayGoesOn`
// clears any obstacle and writes the scale only once.
TEST_F(PlayLogTest, AnObstacleIsWrittenWhenItBeginsChangesAndClearsNotOnEveryTick) {
    log.ObstacleMet(Obstacle::GameNotFound);
    log.ObstacleMet(Obstacle::GameNotFound);
    log.ObstacleMet(Obstacle::GameMinimized);
    log.PlayGoesOn(GameScale{});
    log.PlayGoesOn(GameScale{});
    log.ObstacleMet(Obstacle::GameNotFound);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Obstacle: Game not found", "Obstacle cleared: Game not found",
                                                  "Obstacle: Game minimized", "Obstacle cleared: Game minimized",
                                                  "Scale 1: display 100 %, zoom 100 %", "Obstacle: Game not found"}));
}

// The scale is display times zoom, for example 1.25 × 1.1 = 1.375 and 1.5 × (1/3) = 0.5. The zoom
// is shown as a rounded percent, so 1/3 appears as 33 %. A changed display or zoom is written even
// at the same scale, and `Started` makes the next scale be written again.
TEST_F(PlayLogTest, TheScaleIsWrittenOnceAfterStartAndWhenItChanges) {
    log.PlayGoesOn(GameScale{1.25, 1.0});
    log.PlayGoesOn(GameScale{1.25, 1.0});
    log.PlayGoesOn(GameScale{1.25, 1.1});
    // The same scale from another display and zoom is said again.
    log.PlayGoesOn(GameScale{1.5, 1.0 / 3.0});
    log.PlayGoesOn(GameScale{1.0, 0.5});
    log.Started();
    log.PlayGoesOn(GameScale{1.0, 0.5});
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Scale 1.25: display 125 %, zoom 100 %", "Scale 1.375: display 125 %, zoom 110 %",
                            "Scale 0.5: display 150 %, zoom 33 %", "Scale 0.5: display 100 %, zoom 50 %", "Started",
                            "Scale 0.5: display 100 %, zoom 50 %"}));
}

// An ending is written once. A word, or a different screen including `Ending::None`, lets the same
// ending be written again.
TEST_F(PlayLogTest, AnEndIsWrittenOnceUntilAWordOrAnotherScreenComesBetween) {
    log.ScreenShows(Ending::Level);
    log.ScreenShows(Ending::Level);  // recognised again before the game moved on
    log.WordEntered("CAT", 5, "1,1 1,2 1,3");
    log.ScreenShows(Ending::Level);
    log.ScreenShows(Ending::Game);
    log.ScreenShows(Ending::Game);
    log.ScreenShows(Ending::None);  // the game's menus
    log.ScreenShows(Ending::Game);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level ended", "Word CAT, 5 points, tiles 1,1 1,2 1,3", "Level ended",
                                                  "Game ended", "Game ended"}));
}

TEST_F(PlayLogTest, TheEventsSayWhatHappenedInFixedWordsEachOnOneLine) {
    log.Paused();
    // 302 seconds is shown as minutes and seconds: 5 × 60 + 2 gives "5:02".
    log.RestBegun(302);
    log.RestEnded();
    log.SettingsSaved("Frequency 4:06");
    log.SettingsNotSaved("disk is full");
    // Both "\r\n" and "\n" become one space, so the reason stays on one line.
    log.SettingsNotLoaded("The media is write protected.\r\nCheck the disk.\nOr another");
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Paused", "Rest begun for 5:02", "Rest ended", "Settings saved: Frequency 4:06",
                            "Settings not saved: disk is full",
                            "Settings not loaded: The media is write protected. Check the disk. Or another"}));
}

// "2024-03-07 09:05:02  Started\r\n"
constexpr std::uint64_t kStartedLine = 30;

// At `kLogLimit - 30` the line fits exactly, so the log reaches `kLogLimit` and stays. One byte
// more and the full log replaces the old one, and a new log starts with the line.
TEST_F(PlayLogTest, AtOneMegabyteTheLogMovesOverTheOldOneAndANewOneBeginsWithTheNextLine) {
    struct Case {
        std::uint64_t before;  // bytes in the log before the line
        bool moves;
    };
    for (const Case& c :
         {Case{kLogLimit - kStartedLine, false}, Case{kLogLimit - kStartedLine + 1, true}, Case{kLogLimit, true}}) {
        // Both files are reset each round, because the same `log` is used for every case.
        files.Put(kOldLogPath, {'o', 'l', 'd'});
        const std::vector<std::uint8_t> full(c.before, 'x');
        files.Put(kLogPath, full);
        log.Started();
        if (c.moves) {
            EXPECT_EQ(files.Get(kOldLogPath), full) << c.before;
            EXPECT_EQ(Events(), std::vector<std::string>{"Started"}) << c.before;
        } else {
            EXPECT_EQ(Text(files.Get(kOldLogPath)), "old") << c.before;
            EXPECT_EQ(files.FileSize(kLogPath), kLogLimit) << c.before;
        }
    }
    EXPECT_TRUE(notices.empty());
}

// The held-open old log cannot be replaced, so the full log keeps its bytes, takes no line and
// gives the notice "file is locked".
TEST_F(PlayLogTest, ALogThatCannotMoveOnTakesNoFurtherLine) {
    const std::vector<std::uint8_t> full(kLogLimit, 'x');
    files.Put(kLogPath, full);
    files.Put(kOldLogPath, {'o', 'l', 'd'});
    files.SetUnreadable(kOldLogPath, true);  // held open by another program
    log.Started();
    EXPECT_EQ(files.Get(kLogPath), full);
    EXPECT_EQ(Text(files.Get(kOldLogPath)), "old");
    EXPECT_EQ(notices, std::vector<std::string>{"Log not written: file is locked"});
}

// A notice is given on the first failure and not again until a line has gone in. Events met while
// failing are still remembered.
TEST_F(PlayLogTest, AFailedWriteIsShownOnceUntilALineHasGoneInAgain) {
    files.SetReadOnly(true);
    log.Started();
    EXPECT_EQ(notices, std::vector<std::string>{"Log not written: folder is read-only"});
    log.ObstacleMet(Obstacle::GameNotFound);
    log.Paused();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(files.Exists(kLogPath));

    files.SetReadOnly(false);
    log.Started();
    files.SetReadOnly(true);
    log.Paused();
    EXPECT_EQ(notices, (std::vector<std::string>{"Log not written: folder is read-only",
                                                 "Log not written: folder is read-only"}));
    // Only what went in; the obstacle is remembered all the same, and its
    // clearing is written once the log takes lines again.
    files.SetReadOnly(false);
    log.PlayGoesOn(GameScale{});
    // The failed "Paused" and obstacle lines are absent. The obstacle's clearing still appears
    // once the log accepts lines again.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Started", "Obstacle cleared: Game not found",
                                                  "Scale 1: display 100 %, zoom 100 %"}));
}

// Each distinct fault text is written once, even when it comes back after another text, as
// "overflow" does here.
TEST_F(PlayLogTest, AStepFaultIsWrittenOnceForEachKind) {
    log.StepEndedByFault("overflow");
    log.StepEndedByFault("overflow");
    log.StepEndedByFault("array::at: __n (which is 9) >= _Nm (which is 9)");
    log.StepEndedByFault("overflow");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Step ended by a fault: overflow",
                                        "Step ended by a fault: array::at: __n (which is 9) >= _Nm (which is 9)"}));
}

// Months, days and time fields are zero-padded to two digits.
TEST(TimeStampTest, EveryFieldHasItsFixedWidth) {
    EXPECT_EQ(TimeStamp(LocalTime{2024, 6, 1, 8, 0, 0}), "2024-06-01 08:00:00");
    EXPECT_EQ(TimeStamp(LocalTime{2031, 11, 30, 23, 59, 59}), "2031-11-30 23:59:59");
}

}  // namespace
}  // namespace quill
