/*
 * Exercises the simulated window shell and, through it, how the program handles queued commands,
 * plus the simulated files and clock. RecordingEvents attaches to the shell and logs each
 * delivered event with the virtual millisecond it arrived at, so tests can compare both order and
 * timing. The shell tests cover the fresh window's menus, what passes and waits cost in virtual
 * time, timers, menu reachability, slider clamping, text wrapping and the label and message logs.
 * QueuedCommandTest runs the program on the simulation and chooses two commands before one pass,
 * checking that a command made stale by the first is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_on_sim.h"
#include "sim/sim_world.h"

namespace quill::sim {
namespace {

// Writes down every event with the virtual time it arrived at.
class RecordingEvents final : public ShellEvents {
public:
    // Attaching here means every delivered event reaches this recorder; in SimShellTest this works
    // because events is declared after world, so the world is built first.
    explicit RecordingEvents(SimWorld& world) : world_(world) { world.shell.Attach(*this); }

    void OnActivated() override { Note("activate"); }
    void OnMenuChosen(Menu item) override { Note(std::string(MenuName(item))); }
    void OnTimer(Timer timer) override { Note(std::string(TimerName(timer))); }
    // The value is read when the event is delivered, so the log shows it after any clamping.
    void OnSliderChanged() override { Note("change " + std::to_string(world_.shell.SliderValue())); }

    std::vector<std::string> events;
    std::vector<Tick> times;

private:
    // events and times grow together, so one index gives an event and its arrival tick.
    void Note(std::string what) {
        events.push_back(std::move(what));
        times.push_back(world_.clock.NowMs());
    }
    SimWorld& world_;
};

class SimShellTest : public ::testing::Test {
protected:
    SimWorld world{SimWorldOptions{.startTick = 5000, .passCostMicros = 20}};
    SimShell& shell = world.shell;
    RecordingEvents events{world};
};

TEST_F(SimShellTest, StartsAsAFreshlyCreatedWindow) {
    const std::vector<std::pair<Menu, std::string>> captions = {{Menu::Options, "&Options"},
                                                                {Menu::Game, "&Game"},
                                                                {Menu::Think, "Think Time"},
                                                                {Menu::Length, "Max Length"},
                                                                {Menu::Speed, "Speed"},
                                                                {Menu::Snoozy, "&Snoozy"},
                                                                {Menu::Frequency, "&Frequency"},
                                                                {Menu::Duration, "&Duration"},
                                                                {Menu::Picture, "&Picture"},
                                                                {Menu::About, "&About"},
                                                                {Menu::Quit, "&Quit"},
                                                                {Menu::Start, "&Start"},
                                                                {Menu::Save, "&Save"}};
    for (const auto& [menu, caption] : captions) EXPECT_EQ(shell.MenuCaption(menu), caption);
    // Options and Start begin greyed and Save hidden; Think is enabled but still unreachable until
    // Options is, as a later test shows.
    EXPECT_FALSE(shell.MenuItem(Menu::Options).enabled);
    EXPECT_FALSE(shell.MenuItem(Menu::Start).enabled);
    EXPECT_FALSE(shell.MenuItem(Menu::Save).visible);
    EXPECT_TRUE(shell.MenuItem(Menu::Think).enabled);
    EXPECT_EQ(shell.ClientSize(), (Size{128, 32}));
    EXPECT_FALSE(shell.Topmost());
    for (Timer t : {Timer::Main, Timer::Clock, Timer::HotKey}) EXPECT_FALSE(shell.TimerEnabled(t));
}

TEST_F(SimShellTest, EachPassCostsTheFixedTimeAndAWaitJumpsToTheNextEvent) {
    shell.ProcessEvents();
    // One pass from 5,000,000 µs adds the fixed 20 µs.
    EXPECT_EQ(world.clock.NowMicros(), 5'000'020);

    // Nothing due: the wait goes straight to its deadline.
    shell.WaitForEvents(6000);
    EXPECT_EQ(world.clock.NowMs(), 6000);
    // A timer falls due before the deadline: the wait stops there.
    shell.SetTimerEnabled(Timer::Main, true);
    shell.WaitForEvents(9000);
    // The main timer was enabled at 6000 ms and falls due 100 ms later, at 6,100,000 µs.
    EXPECT_EQ(world.clock.NowMicros(), 6'100'000);
    // Something pending: the wait returns at once.
    shell.WaitForEvents(9000);
    EXPECT_EQ(world.clock.NowMicros(), 6'100'000);
    // A deadline already past never moves time back.
    shell.ProcessEvents();
    shell.WaitForEvents(10);
    // The pass delivering the main tick costs 20 µs; the 10 ms deadline lies far behind, and the
    // wait leaves the clock where it is.
    EXPECT_EQ(world.clock.NowMicros(), 6'100'020);
    // A world action counts as an event too.
    shell.SetTimerEnabled(Timer::Main, false);
    shell.At(6150, [] {});
    shell.WaitForEvents(9000);
    EXPECT_EQ(world.clock.NowMs(), 6150);
}

TEST_F(SimShellTest, ADueTimerFiresOncePerPassAndEnablingRestartsTheInterval) {
    shell.SetTimerEnabled(Timer::Clock, true);
    world.clock.AdvanceMicros(3'500'000);  // three and a half intervals overdue
    // Two passes after 3.5 s give one firing: overdue intervals are not caught up, and the next
    // interval starts from the firing.
    shell.ProcessEvents();
    shell.ProcessEvents();
    EXPECT_EQ(shell.TimerFireCount(Timer::Clock), 1);

    // Enabled again 400 ms later, although already running: due 1000 ms after that.
    world.clock.AdvanceMicros(400'000);
    // Re-enabling a running timer restarts its 1000 ms interval from now, so it has not fired 999
    // ms later and has 2 ms after that.
    shell.SetTimerEnabled(Timer::Clock, true);
    shell.RunFor(999);
    EXPECT_EQ(shell.TimerFireCount(Timer::Clock), 1);
    shell.RunFor(2);
    EXPECT_EQ(shell.TimerFireCount(Timer::Clock), 2);
}

TEST_F(SimShellTest, RunForDeliversTimersOnTheirIntervalsAndCommandsBeforeTimers) {
    shell.SetTimerEnabled(Timer::Main, true);
    shell.SetTimerEnabled(Timer::HotKey, true);
    shell.SetMenuEnabled(Menu::Start, true);
    // Chosen at 5100 ms, when the main timer's first tick is also due, so the log shows the
    // command going first.
    shell.At(5100, [this] { EXPECT_TRUE(shell.Choose(Menu::Start)); });
    shell.RunFor(200);
    // Each pass costs 20 microseconds and a timer's next interval starts when
    // it fires, so the 50 ms timer drifts just past the 200 ms mark.
    const std::vector<std::string> expected = {"Ctrl key", "Start", "main tick", "Ctrl key", "Ctrl key", "main tick"};
    EXPECT_EQ(events.events, expected);
    // The hot key timer's 50 ms interval puts its first Ctrl key at 5050.
    EXPECT_EQ(events.times.front(), 5050);
    EXPECT_EQ(events.times.back(), 5200);
    EXPECT_EQ(world.clock.NowMs(), 5200);
}

TEST_F(SimShellTest, OnlyReachableMenuItemsCanBeChosen) {
    struct Case {
        Menu item;
        bool reachable;
    };
    // Options disabled: nothing inside it is reachable, however deep.
    for (const Case& c :
         {Case{Menu::Start, false}, Case{Menu::Think, false}, Case{Menu::About, false}, Case{Menu::Save, false}}) {
        // A refused choice returns false and queues nothing, so none of these reach the log below.
        EXPECT_EQ(shell.Choose(c.item), c.reachable) << MenuName(c.item);
    }
    shell.SetMenuEnabled(Menu::Options, true);
    // Frequency sits under Snoozy, so greying Snoozy makes it unreachable while Think and About
    // stay reachable.
    shell.SetMenuEnabled(Menu::Snoozy, false);
    for (const Case& c : {Case{Menu::Think, true}, Case{Menu::Frequency, false}, Case{Menu::About, true}}) {
        EXPECT_EQ(shell.Choose(c.item), c.reachable) << MenuName(c.item);
    }
    shell.ProcessEvents();
    // Only the two accepted choices are delivered, in the order they were made.
    EXPECT_EQ(events.events, (std::vector<std::string>{"Think Time", "About"}));
}

TEST_F(SimShellTest, ACommandChosenWhileReachableIsDeliveredEvenIfItsItemIsGreyedBeforeItIsHandled) {
    // As on Windows: the click is judged when it is made; a WM_COMMAND already
    // in the queue still arrives, and the program must judge it then.
    shell.SetMenuEnabled(Menu::Options, true);
    shell.SetMenuEnabled(Menu::Start, true);
    ASSERT_TRUE(shell.Choose(Menu::Think));
    ASSERT_TRUE(shell.Choose(Menu::Start));
    // Greying the parent and hiding Start after the choices leaves both already queued commands in
    // place.
    shell.SetMenuEnabled(Menu::Options, false);
    shell.SetMenuVisible(Menu::Start, false);
    EXPECT_FALSE(shell.Choose(Menu::Think));  // a new click is refused
    shell.ProcessEvents();
    EXPECT_EQ(events.events, (std::vector<std::string>{"Think Time", "Start"}));
}

TEST_F(SimShellTest, TheMenusStartAsTheMenuTreeSaysAndAreReachedThroughTheirParents) {
    // Nothing is reachable until Options and Start are enabled; Save is hidden.
    for (const MenuRow& row : kMenuTree) EXPECT_FALSE(shell.MenuReachable(row.item)) << MenuName(row.item);
    shell.SetMenuEnabled(Menu::Options, true);
    shell.SetMenuEnabled(Menu::Start, true);
    for (const MenuRow& row : kMenuTree)
        EXPECT_EQ(shell.MenuReachable(row.item), row.item != Menu::Save) << MenuName(row.item);
    // Hiding a submenu takes its items with it, and nothing else.
    shell.SetMenuVisible(Menu::Game, false);
    const std::vector<std::pair<Menu, bool>> afterHiding = {{Menu::Game, false},    {Menu::Think, false},
                                                            {Menu::Speed, false},   {Menu::Snoozy, true},
                                                            {Menu::Duration, true}, {Menu::Quit, true}};
    for (const auto& [item, reachable] : afterHiding) EXPECT_EQ(shell.MenuReachable(item), reachable) << MenuName(item);
}

TEST_F(SimShellTest, QuitClosesTheWindowAndEndsEveryEvent) {
    shell.SetMenuEnabled(Menu::Options, true);
    shell.SetTimerEnabled(Timer::Main, true);
    ASSERT_TRUE(shell.Choose(Menu::Quit));
    // Quit is handled in the first pass; the main timer's ticks are then never delivered, and Quit
    // itself is not logged as a menu choice.
    shell.RunFor(1000);
    EXPECT_TRUE(shell.Closed());
    EXPECT_FALSE(shell.Visible());
    EXPECT_TRUE(events.events.empty());
    EXPECT_FALSE(shell.Choose(Menu::Think));
}

TEST_F(SimShellTest, TheSliderRaisesChangeWhenItsValueMovesAlsoByARange) {
    shell.SetSliderValue(50);
    // The first set raises change 50, so the slider's starting value is not 50.
    shell.SetSliderValue(50);        // no move, no event
    shell.SetSliderMin(1);           // 50 stays
    shell.SetSliderMax(10);          // clamps to 10
    shell.SetSliderValue(0);         // clamps to 1
    shell.SetSliderMin(3);           // clamps to 3
    // Refused with no event, while the Set calls above work whether or not the slider is enabled.
    EXPECT_FALSE(shell.SlideTo(7));  // disabled: the user cannot move it
    shell.SetSliderEnabled(true);
    EXPECT_TRUE(shell.SlideTo(70));  // clamps to 10
    EXPECT_EQ(events.events, (std::vector<std::string>{"change 50", "change 10", "change 1", "change 3", "change 10"}));
    EXPECT_EQ(shell.SliderMin(), 3);
    EXPECT_EQ(shell.SliderMax(), 10);
}

TEST_F(SimShellTest, TalkTextHeightIsThatOfItsWrappedLines) {
    struct Case {
        std::string text;
        std::int32_t lines;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"twenty characters ok", 1},
        {"twenty characters ok!", 2},
        {"one two three four five six", 2},
    };
    // Text wraps at 20 characters: 20 take one line, 21 take two, and the 27 characters of six
    // words take two; empty text has no height.
    for (const Case& c : cases) EXPECT_EQ(shell.SetTalkText(c.text), c.lines * kTalkLineHeight) << c.text;
    EXPECT_EQ(shell.TalkText(), "one two three four five six");
}

TEST_F(SimShellTest, LabelWritesAreKeptWithTheirTimesAndMessageBoxesWithTheScene) {
    shell.SetLabelText(Label::Info, "one");
    world.clock.AdvanceMicros(7000);
    shell.SetLabelText(Label::Info, "one");
    shell.SetLabelText(Label::Option, "not the status line");
    shell.Hide();
    shell.ShowMessage("Title", "Text", MessageIcon::Exclamation);
    ASSERT_EQ(shell.InfoHistory().size(), 2u);
    // A repeated write of the same text is still kept, 7 ms after the first; the Option label's
    // write is not part of this history.
    EXPECT_EQ(shell.InfoHistory()[1].time, 5007);
    EXPECT_EQ(shell.InfoHistory()[1].text, "one");
    ASSERT_EQ(shell.Messages().size(), 1u);
    EXPECT_EQ(shell.Messages()[0].info, "one");
    // The message records the info text and that the window was hidden when it appeared.
    EXPECT_FALSE(shell.Messages()[0].windowVisible);
    EXPECT_EQ(shell.Messages()[0].icon, MessageIcon::Exclamation);
}

// The program judges a queued command when it handles it: two commands
// chosen in one breath, each while it could be reached, of which the first
// makes the second unavailable.
class QueuedCommandTest : public ::testing::Test {
protected:
    // Each test starts from a program that has finished starting up.
    void SetUp() override { m.StartUp(); }
    void ChooseBoth(Menu first, Menu second) {
        ASSERT_TRUE(m.shell.Choose(first));
        ASSERT_TRUE(m.shell.Choose(second));
        // Both commands are queued before this single pass, so the second is judged after the
        // first has run.
        m.shell.ProcessEvents();
    }
    // Either an enabled slider or a visible Save marks an option's editor as open.
    bool EditorOpen() const { return m.shell.SliderEnabled() || m.shell.MenuItem(Menu::Save).visible; }

    MainOnSim m;
};

TEST_F(QueuedCommandTest, AnOptionChosenBeforeStartIsHandledAfterItDoesNotOpenWhilePlayRuns) {
    ChooseBoth(Menu::Start, Menu::Think);
    EXPECT_TRUE(m.main.IsRunning());
    // Think, handled after Start, left no trace: no option label, no change of height or colour,
    // and Options stays greyed while play runs.
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(m.shell.LabelText(Label::Option), "");
    EXPECT_EQ(m.shell.ClientHeight(), kClientHeight);
    EXPECT_FALSE(m.shell.MenuItem(Menu::Options).enabled);
    EXPECT_NE(m.shell.Background(), kEditColor);
}

TEST_F(QueuedCommandTest, StartChosenBeforeAnOptionOpensIsDroppedWhileTheOptionIsOpen) {
    ChooseBoth(Menu::Speed, Menu::Start);
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_TRUE(EditorOpen());
    // Start was dropped, so no timer started and its caption did not change.
    for (Timer t : {Timer::Main, Timer::Clock, Timer::HotKey}) EXPECT_FALSE(m.shell.TimerEnabled(t));
    EXPECT_EQ(m.shell.MenuCaption(Menu::Start), "&Start");
    // Save still closes the editor, and Start works again afterwards.
    m.Choose(Menu::Save);
    // Closing the editor with Save lets a later Start run play.
    m.ClickStart();
    EXPECT_TRUE(m.main.IsRunning());
}

TEST_F(QueuedCommandTest, SaveChosenTwiceSavesOnce) {
    m.Choose(Menu::Think);
    ChooseBoth(Menu::Save, Menu::Save);
    // The second Save finds the editor closed, so there is one info message and one file write.
    EXPECT_EQ(m.InfoWrites("Think saved"), 1);
    EXPECT_EQ(m.files.WriteCount(), 1);
    EXPECT_FALSE(EditorOpen());
}

TEST_F(QueuedCommandTest, StartQueuedBehindThePictureIsDroppedWhileThePictureIsTaken) {
    // The picture's own waits process events with the window hidden; a Start
    // met there would let play click the game while the picture is taken.
    ChooseBoth(Menu::Picture, Menu::Start);
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(m.Info(), "Picture saved");
    EXPECT_TRUE(m.shell.Visible());
    EXPECT_EQ(m.shell.Messages().size(), 1u);
    EXPECT_TRUE(m.files.Exists("C:\\Quill\\Quill.bmp"));
}

TEST(QueuedCommandStartUpTest, CommandsQueuedDuringStartUpAreDropped) {
    MainOnSim fresh;
    fresh.shell.PostCommand(Menu::Start);
    fresh.shell.PostCommand(Menu::Think);
    // Start and Think were posted before start-up; both are dropped, leaving the slider off and
    // the start prompt shown.
    fresh.StartUp();  // expanding the words processes events
    EXPECT_FALSE(fresh.main.IsRunning());
    EXPECT_FALSE(fresh.shell.SliderEnabled());
    EXPECT_EQ(fresh.Info(), "Click Start to begin");
}

TEST(SimFilesTest, FailuresLeaveTheFilesAsTheyWere) {
    SimFiles files("D:\\Games\\");
    EXPECT_EQ(files.ProgramFolder(), "D:\\Games\\");
    const std::string path = "C:\\Quill\\a.sav";
    // An empty string means success; a missing file is created empty.
    EXPECT_EQ(files.CreateIfMissing(path), "");
    EXPECT_EQ(files.Get(path), std::vector<std::uint8_t>{});
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(files.Replace(path, bytes), "");
    EXPECT_EQ(files.CreateIfMissing(path), "");  // an existing file is left alone
    EXPECT_EQ(files.Read(path, 3).bytes, bytes);

    files.SetReadOnly(true);
    EXPECT_EQ(files.Replace(path, std::vector<std::uint8_t>{9}), "folder is read-only");
    EXPECT_EQ(files.CreateIfMissing("C:\\Quill\\new.sav"), "folder is read-only");
    EXPECT_FALSE(files.Exists("C:\\Quill\\new.sav"));
    EXPECT_EQ(files.Get(path), bytes);
    // Only the one accepted Replace counts as a write: neither creating the empty file nor the
    // refused calls add to it.
    EXPECT_EQ(files.WriteCount(), 1);

    files.SetUnreadable(path, true);
    const FileRead read = files.Read(path, 3);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "file is locked");
    // A locked file and a missing one fail with different error texts.
    EXPECT_EQ(files.Read("C:\\Quill\\missing", 3).error, "file not found");
}

TEST(SimFilesTest, AFileLongerThanAskedForIsAnsweredWithoutItsBytes) {
    SimFiles files;
    files.Put("a", std::vector<std::uint8_t>(5, 7));
    const FileRead tooLong = files.Read("a", 4);
    EXPECT_TRUE(tooLong.ok);
    // A file over the limit succeeds but hands back no bytes and adds nothing to the bytes-read
    // count.
    EXPECT_TRUE(tooLong.tooLong);
    EXPECT_TRUE(tooLong.bytes.empty());
    EXPECT_EQ(files.BytesRead(), 0u);
    const FileRead exact = files.Read("a", 5);
    EXPECT_FALSE(exact.tooLong);
    EXPECT_EQ(exact.bytes.size(), 5u);
    EXPECT_EQ(files.BytesRead(), 5u);
}

TEST(SimFilesTest, AppendsMeasuresAndMovesOverAndALockedOrReadOnlyFileStaysAsItWas) {
    SimFiles files;
    EXPECT_EQ(files.FileSize("log"), std::nullopt);
    EXPECT_EQ(files.Append("log", "ab"), "");  // created when missing
    EXPECT_EQ(files.Append("log", "c"), "");
    EXPECT_EQ(files.FileSize("log"), 3u);
    files.Put("old", {9});
    // MoveOver replaces the target's content with the source's and removes the source.
    EXPECT_EQ(files.MoveOver("log", "old"), "");
    EXPECT_FALSE(files.Exists("log"));
    EXPECT_EQ(files.Get("old"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // With the source gone, a second move fails and the target keeps its content.
    EXPECT_EQ(files.MoveOver("log", "old"), "file not found");

    files.SetUnreadable("old", true);
    EXPECT_EQ(files.Append("old", "d"), "file is locked");
    EXPECT_EQ(files.Replace("old", std::vector<std::uint8_t>{1}), "file is locked");
    files.Put("log", {1});
    // A locked target refuses append, replace and move alike.
    EXPECT_EQ(files.MoveOver("log", "old"), "file is locked");
    files.SetUnreadable("old", false);
    files.SetReadOnly(true);
    EXPECT_EQ(files.Append("log", "d"), "folder is read-only");
    EXPECT_EQ(files.MoveOver("log", "old"), "folder is read-only");
    EXPECT_EQ(files.Get("log"), std::vector<std::uint8_t>{1});
    EXPECT_EQ(files.Get("old"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST(SimClockTest, RealisticModeAlsoCountsTheRealTimeSpentComputing) {
    SimClock clock(0, 20);
    clock.SetRealistic(true);
    // volatile keeps the loop's work from being optimised away, so real time passes before the
    // charge.
    volatile std::uint64_t sink = 0;
    for (std::uint64_t i = 0; i < 20'000'000; ++i) sink = sink + i;  // some real work between passes
    clock.ChargePass();
    // Realistic mode charges more than the fixed 20 µs pass cost.
    EXPECT_GT(clock.NowMicros(), 20);
    const std::int64_t afterWork = clock.NowMicros();
    clock.SetRealistic(false);
    clock.ChargePass();
    // With realistic mode off, a pass costs exactly the fixed 20 µs again.
    EXPECT_EQ(clock.NowMicros(), afterWork + 20);
}

}  // namespace
}  // namespace quill::sim
