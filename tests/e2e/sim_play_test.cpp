// The whole program playing the game stand-in, unattended, in the simulated
// world: whole games from a fresh start, on the virtual clock.
#include <gtest/gtest.h>

#include "e2e/long_run.h"
#include "tools/quill_sim/simulation.h"

namespace quill::quill_sim {
namespace {

TEST(SimPlay, ThreeWholeGamesFromAFreshStartWithEveryClickOnTarget) {
    SimulationOptions options;
    options.seed = 7;
    options.games = 3;
    options.seconds = 3600;
    const SimulationSummary s = RunSimulation(options);

    EXPECT_GE(s.games, 3);
    EXPECT_EQ(s.missed, 0);
    EXPECT_EQ(s.outside, 0);
    EXPECT_EQ(s.stepFaults, 0);
    EXPECT_TRUE(s.cursorAlwaysReturned);
    EXPECT_GT(s.words, 50);
    EXPECT_GE(s.accepted * 100, s.words * 95) << s.accepted << " of " << s.words;
    EXPECT_GE(s.meanLength, 3.0);
    EXPECT_LE(s.meanLength, 4.0);  // Max Length 4 is good enough
    // Every menu and dialog of the game was recognised and its button clicked.
    for (int row = 1; row <= 15; ++row) EXPECT_GT(s.rows.count(row), 0u) << "row " << row;
}

TEST(SimPlay, ALongerMaxLengthAndSlowerPaceFindLongerWords) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seed = 11;
    options.games = 1;
    options.seconds = 3600;
    options.maxLength = 7;
    options.thinkTime = 2;
    options.speed = 60;
    const SimulationSummary s = RunSimulation(options);
    EXPECT_GE(s.games, 1);
    EXPECT_EQ(s.missed, 0);
    EXPECT_EQ(s.outside, 0);
    EXPECT_GT(s.meanLength, 5.0);
}

TEST(SimPlay, RestsInterruptPlayButNothingIsWasted) {
    SimulationOptions options;
    options.seed = 3;
    options.seconds = 240;
    options.frequency = 10;  // about 13 s of play between rests
    options.duration = 5;    // rests of about 5 s
    std::vector<std::string> statuses;
    const SimulationSummary s =
        RunSimulation(options, [&statuses](double, const std::string& text) { statuses.push_back(text); });
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Snoozy"), statuses.end());
    EXPECT_GT(s.accepted, 10);
    EXPECT_EQ(s.missed, 0);
    EXPECT_EQ(s.outside, 0);
}

TEST(SimPlay, TheSummaryIsOneLineOfJson) {
    SimulationSummary s;
    s.seconds = 1.5;
    s.clicks = 4;
    s.rows = {{11, 1}, {13, 2}};
    s.status = "No \"Submit\"\t";
    s.meanLength = 4.25;
    s.underUserMouse = 2;
    s.longestStall = 12.25;
    s.longestStallEnded = 300.5;
    s.rejected = 1;
    s.logMismatches = 3;
    EXPECT_EQ(SummaryJson(s),
              "{\"seconds\": 1.500, \"clicks\": 4, \"missed\": 0, \"outside\": 0, \"other_window\": 0, "
              "\"hit_nothing\": 0, \"under_user_mouse\": 2, \"while_paused\": 0, \"while_resting\": 0, "
              "\"while_minimized\": 0, \"while_covered\": 0, \"while_game_gone\": 0, \"while_overlapped\": 0, "
              "\"while_off_screen\": 0, \"cursor_not_restored\": 0, \"faults\": 0, \"step_faults\": 0, "
              "\"cursor_left_on_game_ms\": 0, \"longest_stall\": 12.250, "
              "\"longest_stall_ended\": 300.500, \"rows\": {\"11\": 1, \"13\": 2}, "
              "\"status\": \"No \\\"Submit\\\"\\u0009\", \"games\": 0, \"words\": 0, \"accepted\": 0, \"rejected\": 1, "
              "\"log_mismatches\": 3, \"mean_length\": 4.250}");
}

// An hour of an everyday desktop: the user's mouse on the game, the browser
// moved, resized, minimised, covered, closed and opened again, its page
// reloading or showing another tab, captures failing, play paused by hand.
TEST(SimPlay, AnHourOfDesktopFaultsWithoutAStrayClickOrAStall) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seed = 5;
    options.seconds = 3600;
    options.faults = true;
    const SimulationSummary s = RunSimulation(options);

    EXPECT_GE(s.faults, 40);
    EXPECT_EQ(s.outside, 0);
    EXPECT_EQ(s.otherWindow, 0);
    // Not asked of hitNothing: a window over the middle of the game, clear
    // of the four corners, can hide a dialog from the capture.
    EXPECT_EQ(s.underUserMouse, 0);
    EXPECT_EQ(s.whilePaused, 0);
    EXPECT_EQ(s.whileMinimized, 0);
    EXPECT_EQ(s.whileCovered, 0);
    EXPECT_EQ(s.whileGameGone, 0);
    EXPECT_EQ(s.cursorNotRestored, 0);
    EXPECT_EQ(s.stepFaults, 0);
    EXPECT_LT(s.longestStall, 30.0);
    EXPECT_GT(s.words, 900);
    EXPECT_LE(s.rejected * 100, s.words) << s.rejected << " of " << s.words;
}

TEST(SimPlay, TheSignatureRepeatsWithTheRunAndTellsAnotherRunApart) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seed = 2;
    options.seconds = 90;
    const std::uint64_t first = RunSimulation(options).signature;
    EXPECT_EQ(RunSimulation(options).signature, first);
    options.seed = 3;
    EXPECT_NE(RunSimulation(options).signature, first);
    options.seed = 2;
    options.speed = 90;
    EXPECT_NE(RunSimulation(options).signature, first);
}

}  // namespace
}  // namespace quill::quill_sim
