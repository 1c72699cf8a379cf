// The game in other browsers of Chrome's family (Edge, Brave, Opera, ...),
// whose titles carry the browser's own name and sometimes a profile name or
// a zero-width space: which window is the game, and whole play in one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/random.h"
#include "screen/game_window.h"
#include "sim/sim_world.h"
#include "standin/game_model.h"
#include "standin/standin_content.h"
#include "words/word_list.h"

namespace quill::sim {
namespace {

// The page's own title; the family titles append a browser suffix after " - ", and the cases below
// check that this title behind a prefix, standing alone, or followed by a different dash is not
// taken as the game.
constexpr const char* kPageTitle = "Bookworm HD | Online Word Game | Club Pogo";
// Edge writes its own name with a zero-width space (U+200B) in it.
const std::string kEdgeTitle = std::string(kPageTitle) + " - Personal - Microsoft\xe2\x80\x8b Edge";
const std::string kBraveTitle = std::string(kPageTitle) + " - Brave";

// One window of a case; the defaults give a visible, unminimized window with the render child, so
// a case lists only what it changes, as {kEdgeTitle, ""} drops the child.
struct BrowserWindow {
    std::string title;
    std::string childClass = kRenderChildClass;  // empty: no child at all
    bool hidden = false;
    bool minimized = false;
};

TEST(BrowserFamily, TheGameWindowIsAFourTitleOneElseTheFrontmostShownFamilyBrowserWithADrawingArea) {
    struct Case {
        const char* name;
        std::vector<BrowserWindow> backToFront;
        // Counted in backToFront, so 0 is the backmost window.
        int expected;  // index of the game window; -1 for none
    };
    // As the cases expect, a Chrome title or one of the four titles wins even behind or minimized.
    // Otherwise a shown family window with the render child beats any hidden or minimized one in
    // front of it. With none shown, the frontmost minimized one is taken. A window without that
    // child class is never chosen.
    const std::vector<Case> cases = {
        {"Edge, with a profile and a zero-width space", {{kEdgeTitle}}, 0},
        {"Brave", {{kBraveTitle}}, 0},
        {"Opera before the page has named itself", {{"undefined - Opera"}}, 0},
        {"a Chrome title behind wins", {{kChromeTitle}, {kEdgeTitle}}, 0},
        {"the last of the four titles behind wins", {{"undefined - Torch"}, {kBraveTitle}}, 0},
        {"a minimized Chrome title still wins", {{kChromeTitle, kRenderChildClass, false, true}, {kEdgeTitle}}, 0},
        {"the frontmost of two", {{kBraveTitle}, {kEdgeTitle}}, 1},
        {"in front without a drawing area", {{kBraveTitle}, {kEdgeTitle, ""}}, 0},
        {"in front with a child of another class", {{kBraveTitle}, {kEdgeTitle, "Chrome_WidgetWin_0"}}, 0},
        {"in front but hidden", {{kBraveTitle}, {kEdgeTitle, kRenderChildClass, true}}, 0},
        {"in front but minimized", {{kBraveTitle}, {kEdgeTitle, kRenderChildClass, false, true}}, 0},
        {"the only one, without a drawing area", {{kEdgeTitle, ""}}, -1},
        {"the only one, minimized", {{kBraveTitle, kRenderChildClass, false, true}}, 0},
        {"the frontmost of two minimized",
         {{kBraveTitle, kRenderChildClass, false, true}, {kEdgeTitle, kRenderChildClass, false, true}},
         1},
        {"minimized in front of a hidden one",
         {{kBraveTitle, kRenderChildClass, true}, {kEdgeTitle, kRenderChildClass, false, true}},
         1},
        {"the page's title further in", {{std::string("Home - ") + kPageTitle + " - Brave"}}, -1},
        {"the page's title alone", {{kPageTitle}}, -1},
        {"the page's title with another dash", {{std::string(kPageTitle) + " \xe2\x80\x93 Brave"}}, -1},
        {"undefined without its dash", {{"undefined Opera"}, {"undefined"}}, -1},
        {"not a browser at all", {{"Notepad"}}, -1},
    };
    for (const Case& c : cases) {
        SimWorld world;
        std::vector<WindowId> windows;
        for (const BrowserWindow& b : c.backToFront) {
            // Every window gets the same top-level class and rect, so only the title, the child,
            // visibility and minimization tell the cases apart.
            const WindowId window = world.desktop.AddWindow(b.title, "Chrome_WidgetWin_1", Rect{50, 50, 950, 750});
            if (!b.childClass.empty()) world.desktop.AddChild(window, b.childClass, Rect{58, 130, 906, 730});
            world.desktop.SetVisible(window, !b.hidden);
            world.desktop.SetMinimized(window, b.minimized);
            windows.push_back(window);
        }
        // FindGameWindow answering 0 is what the test takes as no game window found.
        const WindowId expected = c.expected < 0 ? 0 : windows.at(static_cast<std::size_t>(c.expected));
        EXPECT_EQ(FindGameWindow(world.desktop), expected) << c.name;
    }
}

// The stand-in's game in a browser window of the simulated desktop.
struct GameInBrowser {
    // The members are built in declaration order. content keeps the model, and browser is handed
    // &content, so reordering the members would pass on an unbuilt object. The lambdas capture
    // world and words by reference, so both must outlive this object.
    GameInBrowser(SimWorld& world, const WordList& words, const std::string& title, Point inner)
        : model(standin::StandinOptions{}, [&words](std::string_view word) { return words.IsWord(word); }),
          content(model, [&world] { return world.clock.NowMs(); }),
          // Opened at another size, as a browser window usually is.
          browser(world.AddBrowser(title, inner, kBrowserStartSize, &content)) {}

    standin::GameModel model;
    standin::StandinContent content;
    SimBrowser browser;
};

TEST(BrowserFamily, TheGameIsPlayedInTheBrowserFoundAndNoOther) {
    struct Case {
        std::vector<std::string> backToFront;
        // The index in backToFront of the one browser whose game should be played.
        std::size_t played;
    };
    const std::vector<Case> cases = {
        {{kEdgeTitle}, 0},
        {{kBraveTitle}, 0},
        {{kChromeTitle, kEdgeTitle}, 0},
        {{kBraveTitle, kEdgeTitle}, 1},
    };
    WordList words;
    words.ExpandWords(BuiltInWordText(), TwoLetterWords());
    for (const Case& c : cases) {
        // Wide enough for two browsers side by side, neither covering the other.
        SimWorld world(SimWorldOptions{.screen = {2000, 1200}});
        // GameInBrowser is held by pointer because content and browser refer into the same object,
        // which must therefore never move as the vector grows.
        std::vector<std::unique_ptr<GameInBrowser>> games;
        for (std::size_t i = 0; i < c.backToFront.size(); ++i) {
            // Each browser sits 960 pixels right of the one before, so two land at x 20 and x 980
            // on the 2000-pixel screen without overlapping.
            const Point inner{static_cast<std::int32_t>(20 + 960 * i), 100};
            games.push_back(std::make_unique<GameInBrowser>(world, words, c.backToFront[i], inner));
        }
        Mt19937Random random;
        Main main(world.desktop, world.shell, world.files, random);
        world.shell.Attach(main);
        world.shell.Activate();
        ASSERT_TRUE(world.shell.Choose(Menu::Start));
        // Sixty simulated seconds, enough for the game that was found to accept at least two
        // words.
        world.shell.RunFor(60'000);

        const std::string name = c.backToFront.back();
        for (std::size_t i = 0; i < games.size(); ++i) {
            const standin::GameModel& model = games[i]->model;
            if (i == c.played) {
                EXPECT_GE(model.stats().wordsAccepted, 2) << name;
                // The played browser was also sized so that its drawing area is exactly the game's
                // width.
                EXPECT_EQ(world.desktop.WindowRect(games[i]->browser.child).Width(), kChildWidth) << name;
            } else {
                // Every other browser must get neither a click nor a resize request.
                EXPECT_TRUE(model.clicks().empty()) << name << ": window " << i << " was clicked";
                EXPECT_EQ(world.desktop.Window(games[i]->browser.window)->resizeRequests, 0) << name;
            }
        }
    }
}

TEST(BrowserFamily, AMinimizedFamilyBrowserIsCalledMinimizedNotMissing) {
    WordList words;
    words.ExpandWords(BuiltInWordText(), TwoLetterWords());
    SimWorld world;
    GameInBrowser game(world, words, kEdgeTitle, {20, 100});
    Mt19937Random random;
    Main main(world.desktop, world.shell, world.files, random);
    world.shell.Attach(main);
    world.shell.Activate();
    // The browser is minimized before Start, so the very first ticks already find it minimized.
    world.desktop.SetMinimized(game.browser.window, true);
    ASSERT_TRUE(world.shell.Choose(Menu::Start));
    world.shell.RunFor(5'000);
    // For five seconds the ticks only report the state; they click nothing.
    EXPECT_EQ(world.shell.LabelText(Label::Info), "Game minimized");
    EXPECT_TRUE(game.model.clicks().empty());

    // Once the browser is restored, play carries on in the same window with no further Start.
    world.desktop.SetMinimized(game.browser.window, false);
    world.shell.RunFor(30'000);
    EXPECT_GE(game.model.stats().wordsAccepted, 1);
}

}  // namespace
}  // namespace quill::sim
