// Whole games with the browser showing the game larger than one device pixel
// a game pixel, as on laptops at 125 % or 150 % and 4K monitors at 200 % or
// 300 %, smoothed as a browser enlarges a canvas and crisp; and a browser
// dragged mid-play onto a monitor of another scale.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/clean_play.h"
#include "e2e/long_run.h"
#include "screen/scale_finder.h"
#include "tools/quill_sim/simulation.h"

namespace quill {
namespace {

using quill_sim::RunSimulation;
using quill_sim::SimulationOptions;
using quill_sim::SimulationSummary;

using testing::ExpectCleanPlay;

TEST(SimScale, AWholeGameAt125PercentSmoothed) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.games = 1;
    options.seconds = 600;
    options.displayScale = 1.25;
    const SimulationSummary s = RunSimulation(options);
    EXPECT_EQ(s.games, 1);
    EXPECT_GT(s.words, 20);
    ExpectCleanPlay(s, "1.25");
}

TEST(SimScale, WholeGamesAtEveryCommonScaleSmoothedAndCrisp) {
    QUILL_LONG_RUN();
    for (const double scale : {1.25, 1.5, 2.0, 3.0}) {
        for (const bool crisp : {false, true}) {
            SimulationOptions options;
            options.seed = 2;
            options.games = 1;
            options.seconds = 600;
            options.displayScale = scale;
            options.crisp = crisp;
            const SimulationSummary s = RunSimulation(options);
            const std::string name = std::to_string(scale) + (crisp ? " crisp" : " smoothed");
            EXPECT_EQ(s.games, 1) << name;
            EXPECT_GT(s.words, 20) << name;
            ExpectCleanPlay(s, name);
        }
    }
}

TEST(SimScale, ABrowserDraggedFromA100ToA150PercentMonitorPlaysOn) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seconds = 180;
    options.dragToScale = 1.5;
    const SimulationSummary s = RunSimulation(options);
    ExpectCleanPlay(s, "dragged");
    // Words went in on both monitors, and the log says both scales.
    EXPECT_GT(s.words, 40);
    EXPECT_NE(s.log.find("Scale 1: display 100 %, zoom 100 %"), std::string::npos);
    EXPECT_NE(s.log.find("Scale 1.5: display 150 %, zoom 100 %"), std::string::npos);
    const std::size_t moved = s.log.find("Scale 1.5");
    EXPECT_NE(s.log.find("Word ", moved), std::string::npos) << "no word after the move";
}

// The user has zoomed the page: the game is found at the zoom, said in the
// log, and played there. Zoomed in, the game is found from the part of it
// the drawing area shows, and the area is made large enough for all of it.
TEST(SimScale, AZoomedPageIsFoundAndPlayedAtItsScale) {
    QUILL_LONG_RUN();
    const struct {
        double display;
        double zoom;
        const char* line;
    } cases[] = {
        {1.25, 0.9, "Scale 1.125: display 125 %, zoom 90 %"}, {1.25, 1.1, "Scale 1.375: display 125 %, zoom 110 %"},
        {1.5, 0.8, "Scale 1.2: display 150 %, zoom 80 %"},    {1.25, 0.8, "Scale 1: display 125 %, zoom 80 %"},
        {1.0, 1.1, "Scale 1.1: display 100 %, zoom 110 %"},
    };
    for (const auto& c : cases) {
        SimulationOptions options;
        options.seconds = 90;
        options.displayScale = c.display;
        options.pageZoom = c.zoom;
        const SimulationSummary s = RunSimulation(options);
        ExpectCleanPlay(s, c.line);
        EXPECT_GT(s.words, 10) << c.line;
        EXPECT_NE(s.log.find(c.line), std::string::npos) << s.log;
    }
}

// The user zooms the page while Quill plays, the browser's size kept: in,
// which leaves only the top-left part of the game in the drawing area, and
// back. Quill finds the game at each new scale within seconds, sizes the
// area for it and plays on; a zoom too small to read is said, and nothing
// is clicked until the page is back at one it can read.
TEST(SimScale, AZoomChangedMidPlayIsFoundWithinSecondsAndPlayGoesOn) {
    QUILL_LONG_RUN();
    const struct {
        double display;
        std::vector<SimulationOptions::ZoomChange> changes;
        std::vector<const char*> lines;
    } cases[] = {
        {1.0,
         {{30, 1.1}, {60, 1.25}, {90, 1.0}, {120, 1.5}, {150, 0.9}, {165, 1.0}},
         {"Scale 1.1: display 100 %, zoom 110 %", "Scale 1.25: display 100 %, zoom 125 %",
          "Scale 1.5: display 100 %, zoom 150 %", "Obstacle: Page zoom too small: press Ctrl+0 in the browser"}},
        {1.25, {{30, 1.1}, {60, 0.9}, {90, 1.0}}, {"Scale 1.375: display 125 %, zoom 110 %"}},
    };
    for (const auto& c : cases) {
        SimulationOptions options;
        options.seconds = c.changes.back().atSecond + 30;
        options.displayScale = c.display;
        options.zoomChangesAt = c.changes;
        const SimulationSummary s = RunSimulation(options);
        const std::string name = "display " + std::to_string(c.display);
        ExpectCleanPlay(s, name);
        EXPECT_EQ(s.whileOffScreen, 0) << name;
        // The 15 s at 90 % on a 100 % monitor are the user's doing.
        EXPECT_LT(s.longestStall, 20.0) << name << ", status " << s.status << "\n" << s.log;
        for (const char* line : c.lines) EXPECT_NE(s.log.find(line), std::string::npos) << line << "\n" << s.log;
        // Back at 100 % and playing at the end.
        const std::size_t last = s.log.rfind("Scale ");
        EXPECT_NE(s.log.find("Word ", last), std::string::npos) << name << "\n" << s.log;
    }
}

// The zoom lands while a menu or a dialog shows, one whose probes, read at
// 100 % in the top-left part of the game at the new zoom, match too. A
// screen clicked on before (in the run's first game) is known by its
// landmarks as well, which do not show at 100 % now: it is taken for
// nothing, the game looked for at the other scales, and found at the new
// one before any click. A screen seen for the first time is known only by
// its probes: clicked at 100 %, it stays, and after two clicks the scale is
// doubted and the game looked for with room at the others; the game menu,
// which matches at neighbouring scales, is taken at the largest it shows
// at. A zoom too small to read is said as such, and nothing more is
// clicked until the user sets it back. Short levels bring these screens
// round often; the moments are those that land on the game menu (22 s, 41
// s), the level's "Okay!" (24 s, 43 s) and the farewell screen (20 s).
TEST(SimScale, AZoomThatLandsOnAMenuOrADialogIsFoundBeforeAClickOnAScreenSeenBefore) {
    QUILL_LONG_RUN();
    const struct {
        std::vector<SimulationOptions::ZoomChange> changes;
        const char* line;
        int misses;  // clicks beside the button: none on a screen seen before
    } cases[] = {
        {{{22, 1.25}}, "Scale 1.25: display 100 %, zoom 125 %", ScaleFinder::kClicksBeforeDoubt},
        {{{24, 1.25}}, "Scale 1.25: display 100 %, zoom 125 %", 0},
        {{{41, 1.25}}, "Scale 1.25: display 100 %, zoom 125 %", 0},
        {{{43, 1.25}}, "Scale 1.25: display 100 %, zoom 125 %", 0},
        {{{22, 1.5}}, "Scale 1.5: display 100 %, zoom 150 %", ScaleFinder::kClicksBeforeDoubt},
        {{{41, 1.1}}, "Scale 1.1: display 100 %, zoom 110 %", 0},
        {{{20, 0.9}, {50, 1.0}},
         "Obstacle: Page zoom too small: press Ctrl+0 in the browser",
         ScaleFinder::kClicksBeforeDoubt},
    };
    for (const auto& c : cases) {
        SimulationOptions options;
        options.seconds = 90;
        options.wordsPerLevel = 3;
        options.levelsPerGame = 2;
        options.zoomChangesAt = c.changes;
        const SimulationSummary s = RunSimulation(options);
        const std::string name = std::string(c.line) + " at " + std::to_string(c.changes.front().atSecond) + " s";
        const std::size_t found = s.log.find(c.line);
        EXPECT_NE(found, std::string::npos) << name << "\n" << s.log;
        EXPECT_EQ(s.log.find("Scale ", found + 1), std::string::npos) << name << ": found again\n" << s.log;
        EXPECT_NE(s.log.find("Word ", found), std::string::npos) << name << "\n" << s.log;
        EXPECT_EQ(s.hitNothing, c.misses) << name;
        EXPECT_EQ(s.outside + s.otherWindow + s.whileOffScreen + s.rejected + s.logMismatches, 0) << name;
    }
}

// The browser's drawing area is wider than the game by a strip on its right;
// here the monitor's edge cuts that strip, the game itself whole on the
// screen. Zoomed in, the game grows past the edge when Quill sizes the area
// for the zoom: it showed whole before, so Quill moves the browser back
// onto the monitor and plays on.
TEST(SimScale, AGameZoomedInPastTheMonitorsEdgeIsMovedBackOntoIt) {
    SimulationOptions options;
    options.seconds = 60;
    options.screen = {950, 1024};
    options.zoomChangesAt = {{15, 1.1}};
    const SimulationSummary s = RunSimulation(options);
    ExpectCleanPlay(s, "zoomed in at the monitor's edge");
    EXPECT_EQ(s.whileOffScreen, 0);
    const std::size_t found = s.log.find("Scale 1.1: display 100 %, zoom 110 %");
    ASSERT_NE(found, std::string::npos) << s.log;
    EXPECT_NE(s.log.find("Browser moved by"), std::string::npos) << s.log;
    EXPECT_NE(s.log.find("Word ", found), std::string::npos) << s.log;
    EXPECT_LT(s.longestStall, 20.0) << s.status << "\n" << s.log;
}

// Dragged from a monitor at 150 % to one at 100 % with the page at 80 %,
// the game is too small to read there, and Quill says so; the user sets the
// page back to 100 % a few seconds later, while the level waits, nothing on
// it moving. Quill sees the page drawn anew and plays on.
TEST(SimScale, APageSetBackSoonAfterItWasFoundTooSmallIsPlayedAgain) {
    SimulationOptions options;
    options.seconds = 90;
    options.displayScale = 1.5;
    options.pageZoom = 0.8;
    options.dragToScale = 1.0;  // a third of the way in: at 30 s
    options.zoomChangesAt = {{33, 1.0}};
    const SimulationSummary s = RunSimulation(options);
    ExpectCleanPlay(s, "set back after too small");
    const std::size_t small = s.log.find("Obstacle: Page zoom too small: press Ctrl+0 in the browser");
    ASSERT_NE(small, std::string::npos) << s.log;
    EXPECT_NE(s.log.find("Scale 1: display 100 %, zoom 100 %", small), std::string::npos) << s.log;
    EXPECT_LT(s.longestStall, 20.0) << s.status << "\n" << s.log;
}

// Quill parks the cursor beside the game after Start. Zoomed in, the game
// grows under that point: the cursor is Quill's to park again, and the
// browser stays where it is (moved, under a small monitor, it could come to
// lie under Quill's own window).
TEST(SimScale, AGameZoomedInUnderTheParkedCursorParksItAgainAndStaysPut) {
    SimulationOptions options;
    options.seconds = 60;
    options.zoomChangesAt = {{15, 1.1}};
    const SimulationSummary s = RunSimulation(options);
    ExpectCleanPlay(s, "zoomed in under the parked cursor");
    const std::size_t found = s.log.find("Scale 1.1: display 100 %, zoom 110 %");
    ASSERT_NE(found, std::string::npos) << s.log;
    EXPECT_EQ(s.log.find("Browser moved by"), std::string::npos) << s.log;
    EXPECT_EQ(s.log.find("Mouse off game!"), std::string::npos) << s.log;
    EXPECT_NE(s.log.find("Word ", found), std::string::npos) << s.log;
}

// At 150 % the game is 1200 x 900 device pixels: on a 1280 x 880 screen it
// cannot show whole wherever the browser is, and the user zooms the page
// out to 80 %.
// Quill, kept from play by the game off the screen, finds the game at the
// zoom in what the drawing area shows, sizes the area for it and plays.
TEST(SimScale, AGameTooLargeForTheScreenIsPlayedOnceThePageIsZoomedOutToFit) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seconds = 90;
    options.displayScale = 1.5;
    // 900 device pixels of game height do not fit on 880: moving the browser
    // cannot mend that.
    options.screen = {1280, 880};
    for (const double zoom : {1.0, 0.8}) {
        options.pageZoom = zoom;
        const SimulationSummary s = RunSimulation(options);
        const std::string name = "zoom " + std::to_string(zoom);
        ExpectCleanPlay(s, name);
        if (zoom == 1.0) {
            EXPECT_EQ(s.clicks, 0) << name;
            EXPECT_EQ(s.status, "Game off screen") << name;
        } else {
            EXPECT_GT(s.words, 10) << name;
            EXPECT_NE(s.log.find("Scale 1.2: display 150 %, zoom 80 %"), std::string::npos) << s.log;
        }
    }
}

// Below one device pixel a game pixel the letters run together and a click
// can land on a neighbour: the user is told how to mend it, the play log
// records it once as what stands in the way, and nothing is clicked until
// then.
TEST(SimScale, APageZoomedTooSmallToReadIsNotPlayedAndTheUserIsToldTheRemedy) {
    QUILL_LONG_RUN();
    for (const auto& [display, zoom] : {std::pair{1.0, 0.8}, std::pair{1.0, 0.5}, std::pair{1.25, 0.75}}) {
        SimulationOptions options;
        options.seconds = 30;
        options.displayScale = display;
        options.pageZoom = zoom;
        const SimulationSummary s = RunSimulation(options);
        const std::string name = std::to_string(display) + " x " + std::to_string(zoom);
        EXPECT_EQ(s.clicks, 0) << name;
        EXPECT_EQ(s.status, "Page zoom too small: press Ctrl+0 in the browser") << name;
        const std::string said = "Obstacle: Page zoom too small: press Ctrl+0 in the browser";
        const std::size_t first = s.log.find(said);
        EXPECT_NE(first, std::string::npos) << s.log;
        EXPECT_EQ(s.log.find(said, first + 1), std::string::npos) << s.log;
    }
}

}  // namespace
}  // namespace quill
