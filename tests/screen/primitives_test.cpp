#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/hand_rig.h"
#include "sim/sim_world.h"

namespace quill {
namespace {

using testing::GameOf;

struct ColorCase {
    Color sample;
    Color reference;
    std::int32_t tolerance;
    bool matches;
};

TEST(ColorsMatch, ComparesEveryChannelStrictlyWithinTheTolerance) {
    const ColorCase cases[] = {
        {Rgb(10, 20, 30), Rgb(10, 20, 30), 1, true},
        {Rgb(10, 20, 30), Rgb(10, 20, 30), 0, false},
        {Rgb(16, 20, 30), Rgb(10, 20, 30), 7, true},
        {Rgb(17, 20, 30), Rgb(10, 20, 30), 7, false},
        {Rgb(10, 20, 37), Rgb(10, 20, 30), 7, false},  // one channel out is enough
        {Rgb(10, 13, 30), Rgb(10, 20, 30), 7, false},
        {kFailedRead, Rgb(255, 255, 255), 7, true},  // a failed read is white
        {kFailedRead, Rgb(250, 250, 250), 7, true},
        {kFailedRead, Rgb(250, 250, 250), 5, false},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(ColorsMatch(c.sample, c.reference, c.tolerance), c.matches)
            << c.sample << " vs " << c.reference << " at " << c.tolerance;
    }
}

// A paused or running program as the primitives see it, on the sim clock.
class FakeControl final : public Control {
public:
    explicit FakeControl(sim::SimWorld& world) : world_(world) {}
    bool IsRunning() const override { return running; }
    void Wait(std::int64_t ms) override {
        waits.push_back(ms);
        world_.clock.AdvanceMicros(ms * 1000);
    }
    void DoEvents() override {}
    bool running = true;
    std::vector<std::int64_t> waits;

private:
    sim::SimWorld& world_;
};

// The hand and the view on a world with one browser.
using StepRig = testing::HandRig<FakeControl>;

// A browser with the game's drawing area at (100, 50), looked at by the step.
class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        browser = world.AddBrowser(sim::kChromeTitle, {100, 50});
        sight.Look(GameOf(world, browser));
    }

    // Moves the browser so that its drawing area's corner is at `inner`, and looks there.
    void MoveGameTo(Point inner) {
        world.desktop.MoveWindow(browser.window, {inner.x - sim::kBrowserFrameSide, inner.y - sim::kBrowserFrameTop});
        sight.Look(GameOf(world, browser));
    }

    sim::SimWorld world;
    sim::SimBrowser browser;
    StepRig rig{world};
    sim::ScriptedRandom& random = rig.random;
    FakeControl& control = rig.control;
    Hand& hand = rig.hand;
    GameView& view = rig.view;
    Sight& sight = rig.sight;
};

TEST_F(Primitives, TheGameAreaIncludesBothEdgesAndNothingBeyond) {
    ASSERT_EQ((Point{sight.game().inner.left, sight.game().inner.top}), (Point{100, 50}));
    const struct {
        Point offset;
        bool over;
    } cases[] = {{{0, 0}, true}, {{799, 599}, true}, {{800, 0}, false}, {{0, 600}, false}, {{-1, 10}, false}};
    for (const auto& c : cases) {
        world.desktop.MoveCursorAsUser({100 + c.offset.x, 50 + c.offset.y});
        EXPECT_EQ(hand.GuardMouse(), c.over) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(Primitives, AClickPutsTheCursorBackAndSettles) {
    world.desktop.MoveCursorAsUser({1200, 900});
    EXPECT_EQ(hand.ClickAt(200, 150, 250), ClickOutcome::Clicked);
    ASSERT_EQ(world.desktop.Clicks().size(), 1u);
    EXPECT_EQ(world.desktop.Clicks()[0].at, (Point{300, 200}));
    EXPECT_EQ(world.desktop.CursorPos(), (Point{1200, 900}));
    EXPECT_EQ(control.waits, std::vector<std::int64_t>{250});
}

TEST_F(Primitives, NothingIsClickedOrMovedWhilePaused) {
    world.desktop.MoveCursorAsUser({1200, 900});
    control.running = false;
    EXPECT_EQ(hand.ClickAt(200, 150, 250), ClickOutcome::Paused);
    EXPECT_TRUE(world.desktop.Clicks().empty());
    EXPECT_TRUE(world.desktop.CursorHistory().empty());
    EXPECT_TRUE(control.waits.empty());
}

TEST_F(Primitives, ClickInRectDrawsColumnThenRowInsideTheRectangle) {
    random.Append({0.0, 0.99999, 0.99999, 0.0});
    hand.ClickInRect(Rect{356, 144, 356 + 127, 144 + 15}, 540);
    hand.ClickInRect(Rect{356, 144, 356 + 127, 144 + 15}, 540);
    hand.ClickInRect(Rect{21, 19, 22, 20}, 40);  // a 1 x 1 rectangle is always its corner
    ASSERT_EQ(world.desktop.Clicks().size(), 3u);
    EXPECT_EQ(world.desktop.Clicks()[0].at, (Point{100 + 356, 50 + 158}));
    EXPECT_EQ(world.desktop.Clicks()[1].at, (Point{100 + 482, 50 + 144}));
    EXPECT_EQ(world.desktop.Clicks()[2].at, (Point{100 + 21, 50 + 19}));
    // A settle of the echo window or more reads the cursor back where the window ends.
    EXPECT_EQ(control.waits, (std::vector<std::int64_t>{250, 290, 250, 290, 40}));
}

TEST_F(Primitives, TheMouseGuardBlinksAndStopsTheStep) {
    world.desktop.MoveCursorAsUser({500, 300});
    EXPECT_TRUE(hand.GuardMouse());
    EXPECT_TRUE(hand.GuardMouse());
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Mouse off game!");
    EXPECT_EQ(world.shell.InfoHistory().size(), 1u);  // written once, not on every blink
    EXPECT_FALSE(world.shell.LabelBold(Label::Info));
    EXPECT_EQ(control.waits, (std::vector<std::int64_t>{50, 150, 50, 150}));
    EXPECT_EQ(rig.events.obstacles, (std::vector<Obstacle>{Obstacle::MouseOffGame, Obstacle::MouseOffGame}));
    world.desktop.MoveCursorAsUser({1200, 900});
    EXPECT_FALSE(hand.GuardMouse());
}

// Each way the world can change between the start of a step and one of its
// clicks; none of them may end in a click.
struct ObstacleCase {
    const char* name;
    std::function<void(sim::SimWorld&, const sim::SimBrowser&)> change;
    std::string status;  // what the status line says afterwards
};

TEST_F(Primitives, EveryClickLooksAgainAndIsNotMadeWhenTheGameIsNotThere) {
    const std::vector<ObstacleCase> cases = {
        {"the browser closed", [](auto& w, auto& b) { w.desktop.RemoveWindow(b.window); }, "Game not found"},
        {"another page in the browser",
         [](auto& w, auto& b) { w.desktop.SetTitle(b.window, "New Tab - Google Chrome"); }, "Game not found"},
        {"minimised", [](auto& w, auto& b) { w.desktop.SetMinimized(b.window, true); }, "Game minimized"},
        {"the drawing area gone", [](auto& w, auto& b) { w.desktop.RemoveChild(b.child); }, "No child found"},
        {"resized by the user",
         [](auto& w, auto& b) {
             const Rect r = w.desktop.WindowRect(b.window);
             w.desktop.SetWindowRect(b.window, Rect{r.left, r.top, r.right + 40, r.bottom});
         },
         "Resizing browser"},
        {"moved by the user",
         [](auto& w, auto& b) {
             w.desktop.MoveWindow(b.window, {300, 200});
         },
         ""},
        {"a window over the point",
         [](auto& w, auto&) {
             w.desktop.AddWindow("Notes", "Edit", Rect{250, 150, 350, 250});
         },
         "Corner hidden"},
        {"the user's mouse on the game",
         [](auto& w, auto&) {
             w.desktop.MoveCursorAsUser({700, 500});
         },
         "Mouse off game!"},
    };
    for (const ObstacleCase& c : cases) {
        sim::SimWorld w;
        const sim::SimBrowser b = w.AddBrowser(sim::kChromeTitle, {100, 50});
        StepRig s{w};
        s.sight.Look(GameOf(w, b));
        w.desktop.MoveCursorAsUser({1200, 900});
        c.change(w, b);

        EXPECT_EQ(s.hand.ClickAt(200, 150, 250), ClickOutcome::Blocked) << c.name;
        EXPECT_TRUE(w.desktop.Clicks().empty()) << c.name;
        EXPECT_TRUE(w.desktop.CursorHistory().empty()) << c.name;
        EXPECT_EQ(w.shell.LabelText(Label::Info), c.status) << c.name;
        // The play log hears of it too, but for a game that only moved.
        EXPECT_EQ(s.events.obstacles.size(), c.status.empty() ? 0u : 1u) << c.name;
    }
}

TEST_F(Primitives, ACursorParkedOverTheGameByAMoveOfTheBrowserIsParkedAgain) {
    hand.ParkCursor(sight.game());
    EXPECT_EQ(world.desktop.CursorPos(), (Point{100 + 823, 50 + 462}));
    // The browser moves left under the parked cursor; nobody is at the mouse.
    MoveGameTo({300, 50});
    ASSERT_TRUE((Rect{300, 50, 300 + 800, 50 + 600}).Contains(world.desktop.CursorPos()));

    EXPECT_FALSE(hand.GuardMouse());
    EXPECT_EQ(world.desktop.CursorPos(), (Point{300 + 823, 50 + 462}));
    EXPECT_TRUE(world.shell.InfoHistory().empty());

    // A cursor the user put on the game stops play, also on the parked point.
    world.desktop.MoveCursorAsUser({400, 300});
    EXPECT_TRUE(hand.GuardMouse());
    world.desktop.MoveCursorAsUser({300 + 823, 50 + 462});
    MoveGameTo({500, 50});
    EXPECT_TRUE(hand.GuardMouse());
    EXPECT_EQ(world.desktop.CursorPos(), (Point{300 + 823, 50 + 462}));
}

// With the game at the screen's right edge, the strip right of it is off the
// screen, and a cursor sent there stops at the edge, on the game: it is
// parked beside the game where the screen has room, and play goes on.
TEST_F(Primitives, WhereTheStripRightOfTheGameIsOffTheScreenTheCursorIsParkedBesideTheGame) {
    const Size screen = world.windows.ScreenSize();
    MoveGameTo({screen.width - 805, 50});
    const Rect game{screen.width - 805, 50, screen.width - 5, 650};
    hand.ParkCursor(sight.game());
    const Point parked = world.desktop.CursorPos();
    EXPECT_FALSE(game.Contains(parked)) << parked.x << "," << parked.y;
    EXPECT_LT(parked.x, game.left);
    EXPECT_FALSE(hand.GuardMouse());
    EXPECT_TRUE(world.shell.InfoHistory().empty());
}

TEST_F(Primitives, ACaptureCopiesTheDrawingAreaAndNothingMore) {
    view.Capture(sight.game());
    EXPECT_EQ(world.desktop.LastCapturePixels(), 848 * 600);
    const Image image = view.GameImage();
    EXPECT_EQ((Rect{image.left, image.top, image.left + image.width, image.top + image.height}),
              (Rect{0, 0, 848, 600}));
    // Beyond the drawing area, even where the browser's frame is, nothing was read.
    EXPECT_EQ(view.PixelAt(-1, 10), kFailedRead);
    EXPECT_EQ(view.PixelAt(848, 10), kFailedRead);
    EXPECT_NE(view.PixelAt(847, 599), kFailedRead);
}

TEST_F(Primitives, ProbesOutsideTheScreenReadAsWhite) {
    MoveGameTo({1270, 1000});
    view.Capture(sight.game());
    EXPECT_EQ(world.desktop.LastCapturePixels(), 10 * 24);  // the part on the 1280 x 1024 screen
    EXPECT_EQ(view.PixelAt(20, 30), kFailedRead);
    EXPECT_TRUE(view.ProbeMatches(20, 30, Rgb(255, 255, 255), 7));
    EXPECT_NE(view.PixelAt(9, 23), kFailedRead);
}

}  // namespace
}  // namespace quill
