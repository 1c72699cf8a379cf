#include <gtest/gtest.h>

#include <vector>

#include "sim/sim_world.h"

namespace quill::sim {
namespace {

// Paints every pixel with its own position inside the child, so a capture
// shows exactly where the child landed; records its clicks.
class PatternContent final : public SimContent {
public:
    static Color Expected(Point local) { return Rgb(local.x % 256, local.y % 256, 77); }

    void Paint(Bitmap& screen, Rect area) override {
        for (std::int32_t y = area.top; y < area.bottom; ++y) {
            for (std::int32_t x = area.left; x < area.right; ++x) {
                if (screen.Inside(x, y)) screen.At(x, y) = PixelOf(Expected({x - area.left, y - area.top}));
            }
        }
    }
    void Click(Point local) override { clicks.push_back(local); }

    std::vector<Point> clicks;
};

class SimDesktopTest : public ::testing::Test {
protected:
    SimWorld world;
    SimDesktop& desktop = world.desktop;
};

TEST_F(SimDesktopTest, WindowAtPointAnswersTheInnermostShownWindowInZOrder) {
    const WindowId back = desktop.AddWindow("Back", "Plain", Rect{0, 0, 400, 400});
    const WindowId front = desktop.AddWindow("Front", "Plain", Rect{200, 200, 600, 600});
    const WindowId child = desktop.AddChild(front, "Inner", Rect{250, 250, 350, 350});
    world.shell.MakeTopmost();
    const WindowId quill = world.shell.WindowHandle();
    const Rect quillRect = world.shell.OuterRect();

    struct Case {
        Point p;
        WindowId expected;
    };
    const std::vector<Case> cases = {
        {{100, 100}, back},
        {{210, 210}, front},
        {{300, 300}, child},
        {{500, 500}, front},
        {{700, 700}, 0},
        {{quillRect.left, 0}, quill},
        {{quillRect.right - 1, quillRect.bottom - 1}, quill},
        {{quillRect.right, 0}, 0},  // right and bottom edges lie outside
    };
    for (const Case& c : cases) EXPECT_EQ(desktop.WindowAtPoint(c.p), c.expected) << c.p.x << "," << c.p.y;

    // A window added later goes in front of the others but stays behind the topmost one.
    const WindowId later = desktop.AddWindow("Later", "Plain", Rect{0, 0, 1280, 1024});
    EXPECT_EQ(desktop.WindowAtPoint({300, 300}), later);
    EXPECT_EQ(desktop.WindowAtPoint({quillRect.left + 1, 1}), quill);

    desktop.RemoveWindow(later);
    desktop.BringToFront(back);
    EXPECT_EQ(desktop.WindowAtPoint({300, 300}), back);
    desktop.SetMinimized(back, true);
    EXPECT_EQ(desktop.WindowAtPoint({300, 300}), child);
    desktop.SetVisible(front, false);
    EXPECT_EQ(desktop.WindowAtPoint({300, 300}), 0u);
    world.shell.Hide();
    EXPECT_EQ(desktop.WindowAtPoint({quillRect.left + 1, 1}), 0u);
}

TEST_F(SimDesktopTest, FindsWindowsByExactTitleAndChildrenByClassInZOrder) {
    const SimBrowser first = world.AddBrowser(kChromeTitle, {100, 100});
    const SimBrowser second = world.AddBrowser(kChromeTitle, {200, 200});
    EXPECT_EQ(desktop.FindWindowByTitle(kChromeTitle), second.window);  // the front one
    EXPECT_EQ(desktop.FindWindowByTitle("Bookworm HD"), 0u);
    EXPECT_EQ(desktop.FindChildByClass(first.window, kRenderChildClass), first.child);
    EXPECT_EQ(desktop.FindChildByClass(first.window, "Other"), 0u);
    desktop.SetMinimized(first.window, true);
    EXPECT_TRUE(desktop.IsMinimized(first.window));
    desktop.RemoveWindow(second.window);
    EXPECT_EQ(desktop.FindWindowByTitle(kChromeTitle), first.window);  // minimized windows are found too
    EXPECT_EQ(desktop.WindowRect(second.child), Rect{});
}

TEST_F(SimDesktopTest, ResizeKeepsThePlaceAndTheDrawingAreaFollowsTheWindow) {
    const SimBrowser b = world.AddBrowser(kChromeTitle, {100, 150}, {849, 590});
    const Rect outer = desktop.WindowRect(b.window);
    desktop.ResizeWindow(b.window, outer.Width() - 1, outer.Height() + 10);

    EXPECT_EQ(desktop.WindowRect(b.window),
              (Rect{outer.left, outer.top, outer.left + outer.Width() - 1, outer.top + outer.Height() + 10}));
    EXPECT_EQ(desktop.WindowRect(b.child), (Rect{100, 150, 100 + 848, 150 + 600}));
    EXPECT_EQ(desktop.Window(b.window)->resizeRequests, 1);
    EXPECT_EQ(desktop.Window(b.window)->lastResizeRequest, (Size{outer.Width() - 1, outer.Height() + 10}));

    desktop.MoveWindow(b.window, {0, 0});
    EXPECT_EQ(desktop.WindowRect(b.child),
              (Rect{kBrowserFrameSide, kBrowserFrameTop, kBrowserFrameSide + 848, kBrowserFrameTop + 600}));
}

TEST_F(SimDesktopTest, ARefusingWindowKeepsItsSizeButEveryRequestIsCounted) {
    const SimBrowser b = world.AddBrowser(kChromeTitle, {100, 150}, {900, 600});
    desktop.SetRefusesResize(b.window, true);
    const Rect outer = desktop.WindowRect(b.window);
    desktop.ResizeWindow(b.window, 10, 20);
    desktop.ResizeWindow(b.window, 30, 40);
    EXPECT_EQ(desktop.WindowRect(b.window), outer);
    EXPECT_EQ(desktop.WindowRect(b.child).Width(), 900);
    EXPECT_EQ(desktop.Window(b.window)->resizeRequests, 2);
    EXPECT_EQ(desktop.Window(b.window)->lastResizeRequest, (Size{30, 40}));
}

TEST_F(SimDesktopTest, ResizingATopmostWindowTakesItOutOfTheTopmostBand) {
    const WindowId other = desktop.AddWindow("Other", "Plain", Rect{0, 0, 100, 100});
    const WindowId w = desktop.AddWindow("Topmost", "Plain", Rect{0, 0, 100, 100});
    desktop.SetTopmost(w, true);
    desktop.BringToFront(other);
    EXPECT_EQ(desktop.WindowAtPoint({50, 50}), w);
    desktop.ResizeWindow(w, 100, 100);
    EXPECT_FALSE(desktop.Window(w)->topmost);
    EXPECT_EQ(desktop.WindowAtPoint({50, 50}), w);  // on top of the ordinary windows now
    desktop.BringToFront(other);
    EXPECT_EQ(desktop.WindowAtPoint({50, 50}), other);
}

TEST_F(SimDesktopTest, ClicksGoToTheContentUnderTheCursorAndAreRecorded) {
    PatternContent content;
    const SimBrowser b = world.AddBrowser(kChromeTitle, {100, 150}, kGameSizedArea, &content);
    const Point onGame{110, 170};
    const Point onFrame{95, 100};
    const Point onDesktop{5, 5};
    const Point home = desktop.CursorPos();
    for (Point p : {onGame, onFrame, onDesktop}) desktop.Click(p);
    ASSERT_EQ(content.clicks.size(), 1u);
    EXPECT_EQ(content.clicks[0], (Point{10, 20}));
    ASSERT_EQ(desktop.Clicks().size(), 3u);
    EXPECT_EQ(desktop.Clicks()[0].hit, b.child);
    EXPECT_EQ(desktop.Clicks()[0].at, onGame);
    EXPECT_EQ(desktop.Clicks()[1].hit, b.window);
    EXPECT_EQ(desktop.Clicks()[2].hit, 0u);
    EXPECT_EQ(desktop.Clicks()[2].time, world.clock.NowMs());
    EXPECT_EQ(desktop.CursorHistory(), (std::vector<Point>{onGame, home, onFrame, home, onDesktop, home}));
    EXPECT_EQ(desktop.CursorPos(), home);

    // The user moving the mouse is not the program's input.
    desktop.MoveCursorAsUser({1, 2});
    EXPECT_EQ(desktop.CursorPos(), (Point{1, 2}));
    EXPECT_EQ(desktop.CursorHistory().size(), 6u);
}

// Input as a real desktop handles it: queued, a few milliseconds late, and
// under Wine a move that comes back once more.
class LaggingInput : public SimDesktopTest {
protected:
    void SetUp() override {
        SimInputModel model = SimInputModel::LikeWine();
        model.echoChance = 1.0;
        desktop.SetInputModel(model);
        browser = world.AddBrowser(kChromeTitle, {100, 150}, kGameSizedArea, &content);
        desktop.MoveCursorAsUser(home);
    }
    // Lets the queued input be handled, as the program's waits do.
    void LetInputThrough() { world.shell.RunFor(50); }

    PatternContent content;
    SimBrowser browser;
    const Point home{1200, 900};
    const Point tile{400, 300};
};

TEST_F(LaggingInput, SeparateCallsLetThePressLandWhereTheCursorWasPutBack) {
    // Move there, press, move back, each its own call: the press waits in the
    // queue while the moves do not, and lands at home, outside the game.
    world.input.SetCursorPos(tile);
    world.input.SendPress();
    world.input.SetCursorPos(home);
    LetInputThrough();
    ASSERT_EQ(desktop.Clicks().size(), 1u);
    EXPECT_EQ(desktop.Clicks()[0].at, home);
    EXPECT_TRUE(content.clicks.empty());
}

TEST_F(LaggingInput, AClickIsOneBatchThatLandsOnItsTargetAndLeavesTheCursorHome) {
    for (int i = 0; i < 20; ++i) {
        desktop.Click({tile.x + i, tile.y});
        // Back home at once, although every first move is echoed late.
        EXPECT_EQ(desktop.CursorPos(), home) << i;
        LetInputThrough();
        EXPECT_EQ(desktop.CursorPos(), home) << i;
    }
    ASSERT_EQ(desktop.Clicks().size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(desktop.Clicks()[static_cast<std::size_t>(i)].hit, browser.child) << i;
    EXPECT_EQ(content.clicks.size(), 20u);
    EXPECT_EQ(world.record.CursorNotRestored(), 0);
}

TEST_F(LaggingInput, TheUsersMoveQueuedBehindAClickIsKeptAndCursorReadsLag) {
    world.input.SendPress();  // still queued: the cursor reads as before
    desktop.MoveCursorAsUser({10, 10});
    EXPECT_EQ(desktop.CursorPos(), home);
    LetInputThrough();
    EXPECT_EQ(desktop.CursorPos(), (Point{10, 10}));
    EXPECT_EQ(desktop.UserCursor(), (Point{10, 10}));
}

TEST_F(LaggingInput, TheCursorStaysOnTheScreenAsWindowsKeepsIt) {
    EXPECT_EQ(desktop.MoveCursor({-50, 5000}), (Point{0, 1023}));
    EXPECT_EQ(desktop.MoveCursor({2000, 10}), (Point{1279, 10}));
}

TEST_F(SimDesktopTest, ACaptureCanFailAndAClickActivatesItsWindow) {
    PatternContent content;
    const SimBrowser b = world.AddBrowser(kChromeTitle, {100, 150}, kGameSizedArea, &content);
    const WindowId cover = desktop.AddWindow("Notes", "Edit", Rect{0, 0, 300, 300});
    const Rect game = desktop.WindowRect(b.child);
    desktop.SetCaptureFails(true);
    EXPECT_EQ(desktop.CaptureGame(game).pixels, nullptr);
    EXPECT_TRUE(desktop.CaptureWholeScreen().pixels.empty());
    desktop.SetCaptureFails(false);
    EXPECT_NE(desktop.CaptureGame(game).pixels, nullptr);
    EXPECT_FALSE(desktop.CaptureWholeScreen().pixels.empty());

    EXPECT_EQ(desktop.WindowAtPoint({200, 200}), cover);
    desktop.Click({500, 500});
    EXPECT_EQ(desktop.WindowAtPoint({200, 200}), b.child);  // the browser came to the front
}

TEST_F(SimDesktopTest, CaptureComposesTheWindowsBackToFrontIncludingQuillsOwnWindow) {
    PatternContent content;
    // Partly off the left of the screen, and partly under Quill's window.
    const SimBrowser b = world.AddBrowser(kChromeTitle, {-100, 20}, {1400, 600}, &content);
    const WindowId cover = desktop.AddWindow("Cover", "Plain", Rect{500, 300, 600, 400}, Rgb(1, 2, 3));
    world.shell.MakeTopmost();
    world.shell.SetColors(Rgb(210, 180, 120), Rgb(0, 0, 0));
    const Rect quill = world.shell.OuterRect();

    const Bitmap whole = desktop.CaptureWholeScreen();
    const Image image = Image::Of(whole);
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 1024);
    EXPECT_EQ(image.At(5, 1000), kDesktopColor);
    EXPECT_EQ(image.At(0, 10), desktop.Window(b.window)->fill);      // the browser's frame
    EXPECT_EQ(image.At(0, 20), PatternContent::Expected({100, 0}));  // drawing area, clipped on the left
    EXPECT_EQ(image.At(300, 619), PatternContent::Expected({400, 599}));
    EXPECT_EQ(image.At(550, 350), Rgb(1, 2, 3));              // a window in front of the game
    EXPECT_EQ(image.At(quill.left, 30), Rgb(210, 180, 120));  // Quill over the game
    EXPECT_EQ(image.At(quill.left - 1, 30), PatternContent::Expected({quill.left - 1 + 100, 10}));

    // The game's capture is the drawing area's part of the same screen: the
    // part off the screen is not there, and neither is the frame around it.
    const Rect area = desktop.WindowRect(b.child);
    const Image game = desktop.CaptureGame(area);
    EXPECT_EQ((Rect{game.left, game.top, game.left + game.width, game.top + game.height}), (Rect{0, 20, 1280, 620}));
    EXPECT_EQ(desktop.LastCapturePixels(), 1280 * 600);
    EXPECT_EQ(game.At(0, 20), PatternContent::Expected({100, 0}));
    EXPECT_EQ(game.At(0, 19), kFailedRead);
    EXPECT_EQ(game.At(550, 350), Rgb(1, 2, 3));
    EXPECT_EQ(game.At(quill.left, 30), Rgb(210, 180, 120));

    // One buffer, reused; the window's colours and visibility show at the next capture.
    world.shell.SetColors(Rgb(0, 0, 0), Rgb(255, 255, 255));
    desktop.SetMinimized(cover, true);
    Image again = desktop.CaptureGame(area);
    EXPECT_EQ(again.pixels, game.pixels);
    EXPECT_EQ(again.At(quill.left, 30), Rgb(0, 0, 0));
    EXPECT_EQ(again.At(550, 350), PatternContent::Expected({650, 330}));
    // A window just hidden stays on the composed screen until the next frame;
    // a copy of the whole screen waits for that frame, as after a compositor flush.
    world.shell.Hide();
    again = desktop.CaptureGame(area);
    EXPECT_EQ(again.At(quill.left, 30), Rgb(0, 0, 0));
    const Tick hiddenAt = world.clock.NowMs();
    EXPECT_EQ(Image::Of(desktop.CaptureWholeScreen()).At(quill.left, 30),
              PatternContent::Expected({quill.left + 100, 10}));
    EXPECT_LE(world.clock.NowMs() - hiddenAt, 17);
    again = desktop.CaptureGame(area);
    EXPECT_EQ(again.At(quill.left, 30), PatternContent::Expected({quill.left + 100, 10}));
    EXPECT_EQ(desktop.CaptureCount(), 6);
}

TEST(SimWorldTest, QuillsWindowStandsInTheTopRightCornerAndFollowsItsHeight) {
    SimWorld world(SimWorldOptions{.screen = {1024, 768}});
    const Rect outer = world.shell.OuterRect();
    EXPECT_EQ(outer.right, 1024);
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(outer.Width(), kFrameLeft + 128 + kFrameRight);
    EXPECT_EQ(outer.Height(), kFrameTop + 32 + kFrameBottom);
    EXPECT_EQ(world.desktop.WindowRect(world.shell.WindowHandle()), outer);
    EXPECT_EQ(world.desktop.FindWindowByTitle("Quill"), world.shell.WindowHandle());

    world.shell.SetClientHeight(100);
    EXPECT_EQ(world.desktop.WindowRect(world.shell.WindowHandle()).Height(), kFrameTop + 100 + kFrameBottom);
    EXPECT_EQ(world.desktop.ScreenSize(), (Size{1024, 768}));
}

}  // namespace
}  // namespace quill::sim
