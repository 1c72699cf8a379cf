// What the hand makes sure of between the clicks of one step: the game is
// still wholly in sight, the page still answers what the step read, and the
// user's cursor is read back home once a click's late echoes are over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/hand_rig.h"
#include "sim/sim_world.h"

namespace quill {
namespace {

using testing::GameOf;
using testing::HandRig;
using testing::HeardEvents;

constexpr Point kInner{100, 50};
constexpr Point kUserCursor{2000, 1500};  // off the game at every scale tried

// The program's waits: the world's input is handled at its times while
// they last, as while the program pumps its messages.
class WorldControl final : public Control {
public:
    explicit WorldControl(sim::SimWorld& world) : world_(world) {}
    bool IsRunning() const override { return true; }
    void Wait(std::int64_t ms) override {
        waits.push_back(ms);
        world_.scheduler.Sleep(ms * 1000);
        world_.scheduler.Pass();
    }
    void DoEvents() override { world_.scheduler.Pass(); }
    std::vector<std::int64_t> waits;

private:
    sim::SimWorld& world_;
};

// A page of one colour with one dark game pixel, which a test can change,
// drawn at `scale` device pixels a game pixel.
class OnePixelPage final : public sim::SimContent {
public:
    Color fill = Rgb(200, 120, 40);
    Point dark{10, 10};  // in game pixels from the drawing area's corner
    GameScale scale;
    void Paint(Bitmap& screen, Rect area) override {
        const GameScale::Span columns = scale.DevicePixels(dark.x);
        const GameScale::Span rows = scale.DevicePixels(dark.y);
        for (std::int32_t y = std::max(area.top, 0); y < std::min(area.bottom, screen.height); ++y) {
            for (std::int32_t x = std::max(area.left, 0); x < std::min(area.right, screen.width); ++x) {
                const std::int32_t dx = x - area.left, dy = y - area.top;
                const bool isDark = dx >= columns.first && dx < columns.last && dy >= rows.first && dy < rows.last;
                screen.At(x, y) = PixelOf(isDark ? Rgb(0, 0, 0) : fill);
            }
        }
    }
    void Click(Point) override {}
};

// The page in its browser, made before the hand's rig that is made from it.
struct LookWorld {
    static constexpr Size kScreen{2560, 2048};  // room for the game at 1.5
    sim::SimWorld world{sim::SimWorldOptions{.screen = kScreen}};
    OnePixelPage page;
    sim::SimBrowser browser;
};

// A browser showing the page at a display scale, its game found for the
// step, and the hand and the view of the step; the user's mouse away from
// the game.
struct LookRig : LookWorld, HandRig<WorldControl> {
    explicit LookRig(double scale = 1.0) : HandRig<WorldControl>(world) {
        page.scale = GameScale(scale, 1.0);
        world.windows.SetMonitors({{Rect{0, 0, kScreen.width, kScreen.height}, scale, {}}});
        browser = world.AddBrowser(sim::kChromeTitle, kInner, page.scale.DrawingArea(), &page);
        game = GameOf(world, browser);
        game.scale = page.scale;
        world.desktop.MoveCursorAsUser(kUserCursor);
    }
    // The step begins: its look at the game found for it, and the probes it decides on.
    void ReadStep() {
        sight.Look(game);
        ASSERT_TRUE(view.ProbeMatches(300, 300, Rgb(200, 120, 40), 5));
        ASSERT_FALSE(view.ProbeMatches(500, 200, Rgb(0, 0, 0), 5));
    }
    std::size_t Presses() const { return world.desktop.Clicks().size(); }

    GameWindow game;
};

class HandLook : public ::testing::Test {
protected:
    LookRig rig;
    sim::SimWorld& world = rig.world;
    OnePixelPage& page = rig.page;
    WorldControl& control = rig.control;
    HeardEvents& events = rig.events;
    Hand& hand = rig.hand;
    GameView& view = rig.view;
};

TEST_F(HandLook, AWindowThatComesOverTheGameBetweenTwoClicksStopsTheSecond) {
    rig.ReadStep();
    ASSERT_EQ(hand.ClickAt(200, 200, 50), ClickOutcome::Clicked);
    // A notification comes up over the middle, clear of the next target.
    world.desktop.AddWindow("Notification", "tooltips_class32",
                            Rect{kInner.x + 500, kInner.y + 300, kInner.x + 700, kInner.y + 360});
    EXPECT_EQ(hand.ClickAt(250, 200, 50), ClickOutcome::Blocked);
    EXPECT_EQ(rig.Presses(), 1u);
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Game covered");
    EXPECT_EQ(events.obstacles, std::vector<Obstacle>{Obstacle::GameCovered});
}

struct PageChange {
    const char* name;
    std::function<void(OnePixelPage&, sim::SimWorld&, const sim::SimBrowser&)> change;
    bool clicked;
};

// At a display scale the view looks again at each probe's device pixels.
TEST_F(HandLook, EachClickLooksAgainAtThePixelsTheStepDecidedOn) {
    const PageChange cases[] = {
        {"nothing changed", [](auto&, auto&, auto&) {}, true},
        {"the page went blank", [](auto&, auto& w, auto& b) { w.desktop.SetContent(b.child, nullptr); }, false},
        {"a probe that matched no longer does", [](auto& p, auto&, auto&) { p.fill = Rgb(40, 120, 200); }, false},
        {"a probe that did not match now does",
         [](auto& p, auto&, auto&) {
             p.dark = {500, 200};
         },
         false},
        {"a pixel no probe read changed",
         [](auto& p, auto&, auto&) {
             p.dark = {600, 400};
         },
         true},
    };
    for (const double scale : {1.0, 1.25, 1.5}) {
        for (const PageChange& c : cases) {
            const std::string name = std::string(c.name) + " at " + std::to_string(scale);
            LookRig r(scale);
            r.ReadStep();
            ASSERT_EQ(r.hand.ClickAt(200, 200, 50), ClickOutcome::Clicked) << name;

            c.change(r.page, r.world, r.browser);
            EXPECT_EQ(r.hand.ClickAt(250, 200, 50) == ClickOutcome::Clicked, c.clicked) << name;
            EXPECT_EQ(r.Presses(), c.clicked ? 2u : 1u) << name;
            // Not worth a word: the next step reads the page afresh and says what it shows.
            EXPECT_TRUE(r.world.shell.InfoHistory().empty()) << name;
            EXPECT_TRUE(r.events.obstacles.empty()) << name;
        }
    }
}

TEST_F(HandLook, TheLookCopiesOnlyTheProbedPixelsAndLeavesTheStepsCaptureAsItWas) {
    rig.ReadStep();
    const int captures = world.desktop.CaptureCount();
    const Color before = view.PixelAt(300, 300);
    page.fill = Rgb(10, 10, 10);  // the page changes on the screen after the capture
    EXPECT_EQ(hand.ClickAt(200, 200, 50), ClickOutcome::Blocked);
    EXPECT_EQ(world.desktop.CaptureCount(), captures);
    EXPECT_EQ(world.desktop.PixelLooks(), 1);
    EXPECT_EQ(world.windows.PixelsLookedAt(), 2);
    EXPECT_EQ(view.PixelAt(300, 300), before);
}

// Under Wine the first move of a click comes back late, up to 200 ms after
// it, and puts the cursor back on the click's target.
sim::SimInputModel EchoingInput() {
    return sim::SimInputModel{.echoChance = 1.0, .echoLagMicros = 200'000, .settlesTakeTime = true, .seed = 3};
}

TEST_F(HandLook, ALongSettleSendsTheCursorHomeFromAnEchoOnceTheEchoWindowHasPassed) {
    world.desktop.SetInputModel(EchoingInput());
    rig.ReadStep();
    const Tick start = world.clock.NowMs();
    ASSERT_EQ(hand.ClickAt(200, 200, 1500), ClickOutcome::Clicked);
    // As left at the end of the settle, with nothing read since.
    EXPECT_EQ(world.input.Cursor(), kUserCursor);
    // The settle keeps its length, the reading back inside it.
    EXPECT_EQ(world.clock.NowMs() - start, ClickProtocol::kSettleMs + 1500);
    // The settle is split where the echo window ends, counted from the click.
    ASSERT_EQ(control.waits.size(), 2u);
    EXPECT_EQ(control.waits[0] + ClickProtocol::kSettleMs, Hand::kEchoWindowMs);
}

TEST_F(HandLook, AClickStoppedAfterAShortSettleStillSendsTheLastClicksEchoHome) {
    world.desktop.SetInputModel(EchoingInput());
    rig.ReadStep();
    ASSERT_EQ(hand.ClickAt(200, 200, 40), ClickOutcome::Clicked);
    world.desktop.AddWindow("Notification", "tooltips_class32",
                            Rect{kInner.x + 500, kInner.y + 300, kInner.x + 700, kInner.y + 360});
    ASSERT_EQ(hand.ClickAt(250, 200, 40), ClickOutcome::Blocked);
    // The step stands still from here: a second passes with nothing read.
    world.scheduler.Sleep(1'000'000);
    EXPECT_EQ(world.input.Cursor(), kUserCursor);
}

}  // namespace
}  // namespace quill
