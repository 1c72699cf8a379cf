#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "app/main_on_sim.h"
#include "platform/checked.h"
#include "platform/log_lines.h"
#include "screen/game_picture.h"

namespace quill::sim {
namespace {

constexpr const char* kTorchTitle = "Bookworm HD | Online Word Game | Club Pogo - Torch";
constexpr const char* kUndefinedChrome = "undefined - Google Chrome";
constexpr const char* kUndefinedTorch = "undefined - Torch";

class MainTickTest : public ::testing::Test {
protected:
    void SetUp() override { m.StartUp(); }
    int Resizes(WindowId window) const { return m.desktop.Window(window)->resizeRequests; }

    MainOnSim m;
};

TEST_F(MainTickTest, TheGameWindowIsFoundByTheFirstTitleInOrder) {
    struct Case {
        std::vector<std::string> titles;  // added back to front
        int expected;                     // index of the window used; -1 for none
    };
    const std::vector<Case> cases = {
        {{kChromeTitle, kTorchTitle}, 0}, {{kTorchTitle, kUndefinedChrome}, 0},
        {{kUndefinedChrome}, 0},          {{kUndefinedTorch, kUndefinedChrome}, 1},
        {{kUndefinedTorch}, 0},           {{"Bookworm HD | Online Word Game | Club Pogo", "undefined"}, -1},
    };
    for (const Case& c : cases) {
        MainOnSim w;
        w.StartUp();
        std::vector<WindowId> windows;
        // Each drawing area is one pixel too wide, so the window the tick uses is the one it resizes.
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            const auto offset = static_cast<std::int32_t>(40 * i);
            windows.push_back(
                w.world.AddBrowser(c.titles[i], {100 + offset, 100 + offset}, {kChildWidth + 1, kChildHeight}).window);
        }
        w.ClickStart();
        w.shell.RunFor(700);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(w.desktop.Window(windows[i])->resizeRequests, static_cast<int>(i) == c.expected ? 1 : 0)
                << c.titles[0] << " / window " << i;
        }
        if (c.expected < 0) {
            EXPECT_EQ(w.Info(), "Game not found");
        }
    }
}

TEST_F(MainTickTest, ObstaclesAreShownOnceWhileTheyLast) {
    struct Case {
        const char* name;
        std::function<void(MainOnSim&)> scene;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no game", [](MainOnSim&) {}, "Game not found"},
        {"minimized",
         [](MainOnSim& w) {
             const SimBrowser b = w.world.AddBrowser(kChromeTitle, {100, 100}, {kChildWidth + 1, kChildHeight});
             w.desktop.SetMinimized(b.window, true);
         },
         "Game minimized"},
        {"no child",
         [](MainOnSim& w) {
             w.desktop.AddWindow(kChromeTitle, "Chrome_WidgetWin_1", Rect{0, 0, 900, 700});
         },
         "No child found"},
        {"child of another class",
         [](MainOnSim& w) {
             const WindowId window = w.desktop.AddWindow(kChromeTitle, "Chrome_WidgetWin_1", Rect{0, 0, 900, 700});
             w.desktop.AddChild(window, "Chrome_RenderWidgetHostHWND2", Rect{10, 10, 858, 610});
         },
         "No child found"},
        {"Quill over the corner (798, 1)",
         // Quill's window covers the screen's top-right corner, x 1144 on.
         [](MainOnSim& w) {
             w.world.AddBrowser(kChromeTitle, {400, 10});
         },
         "Corner hidden"},
    };
    for (const Case& c : cases) {
        MainOnSim w;
        w.StartUp();
        c.scene(w);
        w.ClickStart();
        w.shell.RunFor(3000);
        EXPECT_EQ(w.Info(), c.message) << c.name;
        EXPECT_EQ(w.InfoWrites(c.message), 1) << c.name;  // no flicker over some thirty ticks
        EXPECT_TRUE(w.desktop.Beeps().empty()) << c.name;
        EXPECT_TRUE(w.desktop.CursorHistory().empty()) << c.name;
        for (const SimWindow& window : w.world.windows.Windows()) EXPECT_EQ(window.resizeRequests, 0) << c.name;
    }
}

TEST_F(MainTickTest, AnyCornerCoveredByAnotherWindowHidesTheGameAndAnyOtherPointCoversIt) {
    struct Case {
        Point covered;        // relative to the board origin
        const char* blocked;  // the status, or nothing when the game is played
    };
    const Point origin{100, 120};
    for (const Case& c :
         {Case{{1, 1}, "Corner hidden"}, Case{{798, 1}, "Corner hidden"}, Case{{798, 598}, "Corner hidden"},
          Case{{1, 598}, "Corner hidden"}, Case{{400, 300}, "Game covered"}, Case{{0, 0}, "Game covered"},
          Case{{799, 599}, "Game covered"}, Case{{800, 300}, nullptr}, Case{{-1, -1}, nullptr}}) {
        MainOnSim w;
        w.StartUp();
        w.world.AddBrowser(kChromeTitle, origin);
        const Point p{origin.x + c.covered.x, origin.y + c.covered.y};
        w.desktop.AddWindow("Notepad", "Notepad", Rect{p.x, p.y, p.x + 1, p.y + 1});
        w.ClickStart();
        w.shell.RunFor(300);
        if (c.blocked != nullptr) {
            EXPECT_EQ(w.Info(), c.blocked) << c.covered.x << "," << c.covered.y;
        }
        EXPECT_EQ(w.desktop.Beeps().size(), c.blocked != nullptr ? 0u : 1u) << c.covered.x << "," << c.covered.y;
    }
}

TEST_F(MainTickTest, ADrawingAreaOnePixelTooWideAsksForAWindowOnePixelNarrowerInPlace) {
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, {100, 120}, {kChildWidth + 1, kChildHeight});
    const Rect outer = m.desktop.WindowRect(b.window);
    m.ClickStart();
    m.shell.RunFor(700);
    EXPECT_EQ(m.Info(), "Resizing browser");
    ASSERT_EQ(Resizes(b.window), 1);
    EXPECT_EQ(m.desktop.Window(b.window)->lastResizeRequest, (Size{outer.Width() - 1, outer.Height()}));
    EXPECT_EQ(m.desktop.WindowRect(b.window).left, outer.left);
    EXPECT_EQ(m.desktop.WindowRect(b.window).top, outer.top);
    EXPECT_EQ(m.desktop.WindowRect(b.child), (Rect{100, 120, 948, 720}));

    // Now the right size: parked beside the game with a beep, and never resized again.
    m.shell.RunFor(5000);
    EXPECT_EQ(Resizes(b.window), 1);
    ASSERT_EQ(m.desktop.Beeps().size(), 1u);
    // Parked in the strip right of the game, measured from the board origin (100, 120).
    EXPECT_EQ(m.desktop.CursorHistory().at(0), (Point{100 + 823, 120 + 462}));
}

// Sizing the browser grows it to the right and down. Where that pushes part
// of the game off its monitor, or under the mouse where the user left it,
// the browser is moved, once, and the log says so; a game the user had put
// partly off the screen stays.
TEST(MainTickMoves, SizingThatPushesTheGameOffItsMonitorMovesTheBrowserBackOnce) {
    const struct {
        Size screen;
        Point inner;         // the small drawing area's corner
        Point cursor;        // where the user left the mouse
        Point movedInnerTo;  // where the tick leaves it; as it was when not moved
        const char* said;    // the play log's reason; nothing when not moved
        const char* status;  // when not moved
        Rect inFront{};      // a window in front of the browser, when not empty
    } cases[] = {
        {{1280, 1024}, {500, 500}, {5, 5}, {480, 424}, "so that the whole game shows on its monitor", nullptr},
        {{1280, 1024}, {100, 600}, {5, 5}, {100, 424}, "so that the whole game shows on its monitor", nullptr},
        // Moved back onto the monitor, the game would lie under the mouse:
        // four pixels higher, it does not.
        {{1280, 1024}, {500, 500}, {1270, 1020}, {480, 420}, "so that the game shows clear of the mouse", nullptr},
        // Not where a window in front would cover it: ten pixels left instead.
        {{1280, 1024},
         {500, 500},
         {1270, 1020},
         {470, 424},
         "so that the game shows clear of the mouse",
         nullptr,
         {1272, 500, 1280, 510}},
        // Grown under the mouse, on its monitor still.
        {{1280, 1024}, {100, 100}, {850, 650}, {50, 100}, "so that the game shows clear of the mouse", nullptr},
        // The user had put the game partly off the screen.
        {{1280, 1024}, {1000, 500}, {5, 5}, {1000, 500}, nullptr, "Game off screen"},
        // The game is taller than the screen: nowhere to move it to.
        {{1280, 580}, {100, 100}, {5, 5}, {100, 100}, nullptr, "Game off screen"},
    };
    for (const auto& c : cases) {
        MainOnSim w(SimWorldOptions{c.screen});
        w.StartUp();
        w.desktop.MoveCursorAsUser(c.cursor);
        const SimBrowser b = w.world.AddBrowser(kChromeTitle, c.inner, {600, 400});
        if (c.inFront.Width() > 0) w.desktop.AddWindow("Notepad", "Notepad", c.inFront);
        w.ClickStart();
        w.shell.RunFor(3000);
        const std::string name = std::to_string(c.inner.x) + "," + std::to_string(c.inner.y);
        const Rect inner = w.desktop.WindowRect(b.child);
        EXPECT_EQ((Point{inner.left, inner.top}), c.movedInnerTo) << name;
        EXPECT_EQ(inner.Width(), kChildWidth);
        const auto log = log_test::Text(w.files.Get(w.files.ProgramFolder() + "Quill.log"));
        EXPECT_EQ(log.find("Browser moved by") != std::string::npos, c.said != nullptr) << log;
        if (c.said != nullptr) {
            EXPECT_NE(log.find(c.said), std::string::npos) << name << "\n" << log;
            EXPECT_NE(w.Info(), "Game off screen");
            EXPECT_NE(w.Info(), "Mouse off game!");
        } else {
            EXPECT_EQ(w.Info(), c.status);
        }
    }
}

// Quill grows the browser for a moment to look for a zoomed page, moved
// onto its monitor where it would not fit, and then puts it back. Moved by
// the user meanwhile, the browser stays where the user put it.
TEST(MainTickMoves, ABrowserTheUserMovesWhileTheGameIsLookedForWithRoomStaysWhereTheUserPutIt) {
    for (const bool userMoves : {false, true}) {
        MainOnSim w;
        w.StartUp();
        testing::GamePicture page;  // something the game never shows
        for (std::int32_t x = 0; x < 300; ++x) page.Set(x, 100, Rgb(40, 90, 200));
        const SimBrowser b = w.world.AddBrowser(kChromeTitle, {400, 250}, kGameSizedArea, &page);
        const Rect before = w.desktop.WindowRect(b.window);
        // The user's hand, quicker than the look: it watches the browser
        // every 50 ms and drags it away as soon as Quill has grown it.
        const Point userPut{120, 90};
        bool grown = false;
        std::function<void()> watch = [&] {
            const Rect now = w.desktop.WindowRect(b.window);
            if (now.Width() > before.Width()) {
                grown = true;
                EXPECT_NE(now.left, before.left) << "not moved to fit its monitor";
                if (userMoves) w.world.windows.MoveWindow(b.window, userPut);
                return;
            }
            w.world.scheduler.At(w.Now() + 50, watch);
        };
        watch();
        w.ClickStart();
        w.shell.RunFor(5000);
        ASSERT_TRUE(grown) << "never looked for with room: " << ::testing::PrintToString(w.InfoTextsSince(0));
        w.shell.RunFor(2000);
        const Rect after = w.desktop.WindowRect(b.window);
        const Point at = userMoves ? userPut : Point{before.left, before.top};
        EXPECT_EQ((Point{after.left, after.top}), at) << (userMoves ? "moved by the user" : "left alone");
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
    }
}

TEST_F(MainTickTest, ADrawingAreaCaughtWithoutASizeIsNotResizedFrom) {
    // A browser rebuilding its drawing area: the window is there, the area has no size yet.
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, {100, 120}, {0, 0});
    m.ClickStart();
    m.shell.RunFor(1000);
    EXPECT_EQ(m.Info(), "No child found");
    EXPECT_EQ(Resizes(b.window), 0);
}

TEST_F(MainTickTest, ARefusingBrowserIsAskedOnEveryTickAndATickNeverReenters) {
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, {100, 120}, {900, 650});
    m.desktop.SetRefusesResize(b.window, true);
    m.ClickStart();
    m.shell.RunFor(10'000);
    // Each attempt waits about a second, and the ticks that fall due meanwhile are skipped.
    EXPECT_GE(Resizes(b.window), 8);
    EXPECT_LE(Resizes(b.window), 10);
    EXPECT_GE(m.shell.TimerFireCount(Timer::Main), 90);
    // Said once, and logged once, however many attempts it takes.
    EXPECT_EQ(m.InfoWrites("Resizing browser"), 1);
    EXPECT_EQ(m.desktop.Window(b.window)->lastResizeRequest,
              (Size{m.desktop.WindowRect(b.window).Width() - 52, m.desktop.WindowRect(b.window).Height() - 50}));
    EXPECT_TRUE(m.desktop.Beeps().empty());
}

TEST_F(MainTickTest, ThePauseInsideAResizeEndsEarlyAndTheResizeIsStillSent) {
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, {100, 120}, {900, 600});
    m.ClickStart();
    const Tick start = m.Now();
    m.shell.At(start + 200, [this] { m.shell.Choose(Menu::Start); });  // paused inside the first wait
    m.shell.RunFor(150);  // returns when the tick that began at +100 returns
    EXPECT_FALSE(m.main.IsRunning());
    EXPECT_EQ(Resizes(b.window), 1);
    EXPECT_EQ(m.InfoTextsSince(m.shell.InfoHistory().size() - 2),
              (std::vector<std::string>{"Resizing browser", "Paused"}));
    EXPECT_LE(m.Now() - start, 201);  // not the second of waiting a playing tick takes
}

TEST_F(MainTickTest, TheCursorIsParkedWithABeepOncePerStart) {
    const Point origin{200, 150};
    const SimBrowser b = m.world.AddBrowser(kChromeTitle, origin);
    m.desktop.SetMinimized(b.window, true);  // not playable at the first ticks
    m.ClickStart();
    m.shell.RunFor(1000);
    EXPECT_TRUE(m.desktop.Beeps().empty());
    m.desktop.SetMinimized(b.window, false);
    m.shell.RunFor(2000);
    const Point park{origin.x + 823, origin.y + 462};
    ASSERT_EQ(m.desktop.Beeps().size(), 1u);
    ASSERT_FALSE(m.desktop.CursorHistory().empty());
    EXPECT_EQ(m.desktop.CursorHistory().front(), park);
    EXPECT_EQ(m.desktop.CursorPos(), park);

    m.ClickStart();  // pause
    m.ClickStart();  // and start again
    m.shell.RunFor(2000);
    EXPECT_EQ(m.desktop.Beeps().size(), 2u);
    EXPECT_EQ(Resizes(b.window), 0);  // exactly 848 x 600 all along
}

TEST_F(MainTickTest, WhilePausedTicksNeitherSearchNorTouchTheCursor) {
    m.world.AddBrowser(kChromeTitle, {200, 150});
    m.ClickStart();
    m.shell.RunFor(1000);
    m.ClickStart();
    const int finds = m.desktop.FindWindowCalls();
    const std::size_t cursor = m.desktop.CursorHistory().size();
    const std::size_t captures = m.desktop.CaptureCount();
    const int ticks = m.shell.TimerFireCount(Timer::Main);
    m.desktop.MoveCursorAsUser({300, 300});  // the user's mouse over the game
    m.shell.RunFor(5000);
    EXPECT_GE(m.shell.TimerFireCount(Timer::Main) - ticks, 45);  // the main tick still ticks, idle
    EXPECT_EQ(m.desktop.FindWindowCalls(), finds);
    EXPECT_EQ(m.desktop.CursorHistory().size(), cursor);
    EXPECT_EQ(static_cast<std::size_t>(m.desktop.CaptureCount()), captures);
    EXPECT_EQ(m.desktop.CursorPos(), (Point{300, 300}));
    EXPECT_EQ(m.Info(), "Paused");
}

}  // namespace
}  // namespace quill::sim

namespace quill::sim {
namespace {

// A drawing area whose painting throws, as deep in a step as a fault can be.
class ThrowingContent final : public SimContent {
public:
    std::function<void()> fault;
    void Paint(Bitmap&, Rect) override {
        if (fault) fault();
    }
    void Click(Point) override {}
};

TEST(StepBoundary, AStepFaultEndsItsStepQuietlyAndIsLoggedOnceForEachKind) {
    MainOnSim m;
    m.StartUp();
    ThrowingContent content;
    int thrown = 0;
    content.fault = [&thrown] { throw StepFault(++thrown % 2 == 0 ? "overflow" : "bad index"); };
    m.world.AddBrowser(kChromeTitle, {100, 120}, kGameSizedArea, &content);
    m.ClickStart();
    m.shell.RunFor(2000);

    EXPECT_GT(thrown, 10);
    EXPECT_EQ(m.main.stepFaults(), thrown);
    EXPECT_TRUE(m.main.IsRunning());
    const auto text = log_test::Text(m.files.Get(m.files.ProgramFolder() + "Quill.log"));
    EXPECT_EQ(log_test::EventsOf(log_test::LogEvents(text), "Step"),
              (std::vector<std::string>{"Step ended by a fault: bad index", "Step ended by a fault: overflow"}));
}

TEST(StepBoundary, AnyOtherExceptionIsNoStepFaultAndGoesOnToTheTop) {
    MainOnSim m;
    m.StartUp();
    ThrowingContent content;
    content.fault = [] { throw std::runtime_error("out of memory for the capture"); };
    m.world.AddBrowser(kChromeTitle, {100, 120}, kGameSizedArea, &content);
    m.ClickStart();
    EXPECT_THROW(m.shell.RunFor(2000), std::runtime_error);
    EXPECT_EQ(m.main.stepFaults(), 0);
}

}  // namespace
}  // namespace quill::sim
