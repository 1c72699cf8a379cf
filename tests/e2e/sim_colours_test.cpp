// Whole games on monitors with colour profiles, the simulated browser
// drawing the game's colours for the profile of the monitor it is on: of a
// wide-gamut laptop, an Adobe RGB monitor and a narrow panel, at 100 % and
// 150 %; a profile changed mid-play and a drag between monitors with
// different profiles; a browser forced to sRGB on a monitor with a profile;
// and a monitor with HDR on, where nothing can be matched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/clean_play.h"
#include "e2e/long_run.h"
#include "platform/log_lines.h"
#include "screen/lcms_profiles.h"
#include "tools/quill_sim/simulation.h"

namespace quill {
namespace {

using quill_sim::RunSimulation;
using quill_sim::SimulationOptions;
using quill_sim::SimulationSummary;
using testing::ExpectCleanPlay;

std::vector<std::uint8_t> Profile(const char* what) {
    for (const testing::Display& d : testing::kDisplays) {
        if (std::string(d.what) == what) return testing::LcmsProfileBytes(d);
    }
    ADD_FAILURE() << "no display " << what;
    return {};
}

std::vector<std::string> ColoursLogged(const SimulationSummary& s) {
    return log_test::EventsOf(log_test::LogEvents(s.log), "Colours");
}

TEST(SimColours, WholeGamesOnMonitorsWithProfilesAt100And150Percent) {
    QUILL_LONG_RUN();
    const struct {
        const char* display;
        const char* said;
    } displays[] = {
        {"Display P3", "Colours: display profile Display P3, P3-like"},
        {"Adobe RGB", "Colours: display profile Adobe RGB, Adobe RGB-like"},
        {"a narrow panel", "Colours: display profile a narrow panel, narrow-gamut"},
    };
    for (const auto& d : displays) {
        for (const double scale : {1.0, 1.5}) {
            const std::string name = std::string(d.display) + " at " + std::to_string(scale);
            SimulationOptions options;
            options.games = 1;
            options.seconds = 600;
            options.displayScale = scale;
            options.displayProfile = Profile(d.display);
            const SimulationSummary s = RunSimulation(options);
            EXPECT_EQ(s.games, 1) << name;
            EXPECT_GT(s.words, 20) << name;
            ExpectCleanPlay(s, name);
            EXPECT_EQ(ColoursLogged(s), std::vector<std::string>{d.said}) << name;
        }
    }
}

TEST(SimColours, AProfileChangedMidPlayAndADragToAMonitorWithAnotherProfileGoOn) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seconds = 300;
    options.displayProfile = Profile("Display P3");
    options.profileChangesAt = {{50, Profile("Adobe RGB")}};
    options.dragToScale = 1.5;  // at 100 s
    options.dragToProfile = Profile("a narrow panel");
    const SimulationSummary s = RunSimulation(options);
    EXPECT_GT(s.words, 30);
    ExpectCleanPlay(s, "changed and dragged");
    EXPECT_EQ(ColoursLogged(s), (std::vector<std::string>{
                                    "Colours: display profile Display P3, P3-like",
                                    "Colours: display profile Adobe RGB, Adobe RGB-like",
                                    "Colours: display profile a narrow panel, narrow-gamut",
                                }));
}

// Dragged from a narrow panel at 150 % to a P3 laptop at 100 % with the
// page at 80 %, the game is too small to read there; the user sets the page
// back to 100 % a few seconds later. Quill looks for the page in the
// laptop's colours, not in the panel's it last played in, and plays on.
TEST(SimColours, APageSetBackAfterADragToAMonitorWithAnotherProfileIsPlayedAgain) {
    SimulationOptions options;
    options.seconds = 90;
    options.displayScale = 1.5;
    options.displayProfile = Profile("a narrow panel");
    options.pageZoom = 0.8;
    options.dragToScale = 1.0;  // at 30 s
    options.dragToProfile = Profile("Display P3");
    options.zoomChangesAt = {{33, 1.0}};
    const SimulationSummary s = RunSimulation(options);
    ExpectCleanPlay(s, "set back after a drag");
    const std::size_t small = s.log.find("Obstacle: Page zoom too small: press Ctrl+0 in the browser");
    ASSERT_NE(small, std::string::npos) << s.log;
    EXPECT_NE(s.log.find("Scale 1: display 100 %, zoom 100 %", small), std::string::npos) << s.log;
    EXPECT_LT(s.longestStall, 20.0) << s.status << "\n" << s.log;
    EXPECT_EQ(ColoursLogged(s), (std::vector<std::string>{
                                    "Colours: display profile a narrow panel, narrow-gamut",
                                    "Colours: display profile Display P3, P3-like",
                                }));
}

TEST(SimColours, ABrowserForcedToSrgbOnAMonitorWithAProfilePlaysAWholeGame) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.games = 1;
    options.seconds = 600;
    options.displayProfile = Profile("Display P3");
    options.browserForcesSrgb = true;
    const SimulationSummary s = RunSimulation(options);
    EXPECT_EQ(s.games, 1);
    ExpectCleanPlay(s, "forced to sRGB");
    // The first steps go on in the profile's colours and find no level;
    // a second later, the game shows in sRGB's.
    EXPECT_EQ(ColoursLogged(s), (std::vector<std::string>{
                                    "Colours: display profile Display P3, P3-like",
                                    "Colours: sRGB, as the browser draws the game on this display",
                                }));
}

TEST(SimColours, WithHdrOnNothingIsClickedAndTheStatusSaysWhatToMend) {
    SimulationOptions options;
    options.seconds = 20;
    options.displayProfile = Profile("Display P3");
    options.hdr = true;
    const SimulationSummary s = RunSimulation(options);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.status, "HDR is on: turn HDR off for this display");
    EXPECT_EQ(ColoursLogged(s), (std::vector<std::string>{"Colours: sRGB, HDR on"}));
}

}  // namespace
}  // namespace quill
