// The whole program against the game stand-in while the desktop changes in
// the middle of a word: a window comes over part of the game, the page goes
// blank, the browser is dragged partly off the screen. No press goes into a
// game the program cannot wholly see, and play goes on once it can again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "e2e/long_run.h"
#include "sim/sim_world.h"
#include "standin/game_model.h"
#include "standin/standin_content.h"
#include "tools/quill_sim/simulation.h"
#include "words/word_list.h"

namespace quill {
namespace {

constexpr Point kInner{120, 140};

const WordList& Dictionary() {
    static const WordList words = [] {
        WordList w;
        w.ExpandWords(BuiltInWordText(), TwoLetterWords());
        return w;
    }();
    return words;
}

// Hands clicks to the stand-in and, at the first tile of a word, once,
// changes the world a moment later (in the program's next pass of events).
class FirstTileTrigger final : public sim::SimContent {
public:
    FirstTileTrigger(standin::GameModel& model, sim::SimContent& inner) : model_(model), inner_(inner) {}
    std::function<void()> onFirstTile;
    void Paint(Bitmap& screen, Rect area) override { inner_.Paint(screen, area); }
    void Click(Point local) override {
        inner_.Click(local);
        const auto& hit = model_.clicks().back().hit;
        if (onFirstTile && hit && hit->starts_with("tile")) std::exchange(onFirstTile, nullptr)();
    }

private:
    standin::GameModel& model_;
    sim::SimContent& inner_;
};

// The program playing the stand-in in its browser from Start.
struct PlayRig {
    PlayRig() {
        world.desktop.MoveCursorAsUser({1250, 1000});
        browser = world.AddBrowser(sim::kChromeTitle, kInner, sim::kGameSizedArea, &trigger);
        world.shell.Attach(main);
        world.shell.Activate();
        world.shell.Choose(Menu::Start);
    }
    // Program clicks handled so far.
    std::size_t Presses() const { return world.desktop.Clicks().size(); }
    bool RunUntilFirstTile() {
        return world.shell.RunUntil([this] { return changed; }, 120'000);
    }
    // Arms the change for the first tile of the next word.
    void AtFirstTile(std::function<void(PlayRig&)> change) {
        trigger.onFirstTile = [this, change] {
            world.scheduler.At(world.clock.NowMs(), [this, change] {
                change(*this);
                changed = true;
                pressesAtChange = Presses();
            });
        };
    }

    sim::SimWorld world;
    standin::GameModel model{standin::StandinOptions{}, [](std::string_view w) { return Dictionary().IsWord(w); }};
    standin::StandinContent content{model, [this] { return world.clock.NowMs(); }};
    FirstTileTrigger trigger{model, content};
    sim::SimBrowser browser;
    Mt19937Random random;
    Main main{world.desktop, world.shell, world.files, random};
    bool changed = false;
    std::size_t pressesAtChange = 0;
};

struct MidWordCase {
    const char* name;
    std::function<void(PlayRig&)> change;
    std::function<void(PlayRig&)> undo;
    const char* status;  // what the status line says while it lasts
};

TEST(SimCover, NothingIsPressedIntoAGameThatChangedUnderAWordAndPlayGoesOnAfterwards) {
    WindowId tooltip = 0;
    const MidWordCase cases[] = {
        {"a tooltip over the middle of the game, clear of every corner and tile",
         [&tooltip](PlayRig& r) {
             tooltip = r.world.desktop.AddWindow("Tooltip", "tooltips_class32",
                                                 Rect{kInner.x + 560, kInner.y + 20, kInner.x + 700, kInner.y + 44});
             r.world.desktop.SetTopmost(tooltip, true);
         },
         [&tooltip](PlayRig& r) { r.world.desktop.RemoveWindow(tooltip); }, "Game covered"},
        {"the page gone blank", [](PlayRig& r) { r.world.desktop.SetContent(r.browser.child, nullptr); },
         [](PlayRig& r) { r.world.desktop.SetContent(r.browser.child, &r.trigger); }, "Not in level"},
        {"the browser dragged half off the screen's right edge",
         [](PlayRig& r) {
             r.world.desktop.MoveWindow(r.browser.window, {1280 - 400, 100});
         },
         [](PlayRig& r) {
             r.world.desktop.MoveWindow(r.browser.window, {kInner.x - 8, kInner.y - 80});
         },
         "Game off screen"},
    };
    for (const MidWordCase& c : cases) {
        PlayRig r;
        r.AtFirstTile(c.change);
        ASSERT_TRUE(r.RunUntilFirstTile()) << c.name;
        const int accepted = r.model.stats().wordsAccepted;

        r.world.shell.RunFor(3'000);
        EXPECT_EQ(r.Presses(), r.pressesAtChange) << c.name;
        EXPECT_EQ(r.world.shell.LabelText(Label::Info), c.status) << c.name;

        c.undo(r);
        r.world.shell.RunFor(20'000);
        EXPECT_GT(r.model.stats().wordsAccepted, accepted) << c.name;
    }
}

// An hour of everyday faults, small windows coming and going over the game
// and the browser dragged partly off the screen among them.
// Among the faults, the user now and then holds Ctrl to pause: within a
// click's echo window too, whose late echo would leave the cursor on the
// game through the whole pause unless it is read back while paused.
TEST(SimCover, AnHourOfFaultsWithoutAPressIntoAGamePartlyHiddenOrTheCursorLeftOnIt) {
    QUILL_LONG_RUN();
    quill_sim::SimulationOptions options;
    options.seed = 2;
    options.seconds = 3600;
    options.faults = true;
    options.ctrlPauses = true;
    const quill_sim::SimulationSummary s = quill_sim::RunSimulation(options);

    EXPECT_GE(s.faults, 40);
    EXPECT_EQ(s.whileOverlapped, 0);
    EXPECT_EQ(s.whileOffScreen, 0);
    EXPECT_EQ(s.whileGameGone, 0);
    EXPECT_EQ(s.outside, 0);
    EXPECT_EQ(s.hitNothing, 0);
    EXPECT_EQ(s.cursorLeftOnGameMs, 0);
    EXPECT_LT(s.longestStall, 30.0);
    EXPECT_GT(s.words, 900);
}

}  // namespace
}  // namespace quill
