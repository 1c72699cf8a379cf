// The play log of whole games in the simulated world, held against what the
// game stand-in itself recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e/long_run.h"
#include "platform/log_lines.h"
#include "tools/quill_sim/simulation.h"

namespace quill::quill_sim {
namespace {

using log_test::EventsOf;
using log_test::LogEvents;

// The words of the "Word ..." lines, checking the rest of each line's form.
std::vector<std::string> LoggedWords(const std::vector<std::string>& events) {
    static const std::regex kWord(R"(Word ([A-Z]+), (\d+) points, tiles [1-7],[1-8]( [1-7],[1-8])*)");
    std::vector<std::string> words;
    for (const std::string& line : EventsOf(events, "Word ")) {
        std::smatch match;
        if (std::regex_match(line, match, kWord)) {
            words.push_back(match[1].str());
        } else {
            ADD_FAILURE() << "not a word line: " << line;
        }
    }
    return words;
}

long Count(const std::vector<std::string>& events, const std::string& event) {
    return std::count(events.begin(), events.end(), event);
}

TEST(SimPlayLog, OneLinePerWordTheGameReceivedInOrderAndEveryLevelAndGameEnd) {
    SimulationOptions options;
    options.seed = 5;
    options.games = 2;
    options.seconds = 3600;
    const SimulationSummary s = RunSimulation(options);
    const std::vector<std::string> events = LogEvents(s.log);

    ASSERT_GE(s.games, 2);
    ASSERT_GT(s.submittedWords.size(), 20u);
    EXPECT_EQ(LoggedWords(events), s.submittedWords);
    EXPECT_EQ(events.front(), "Started");
    // Every level end was seen: the program's click on it is what moved
    // the game on. The run stops as the second game ends, maybe before the
    // program has seen its game-over screen.
    EXPECT_EQ(Count(events, "Level ended"), s.levels);
    EXPECT_GE(Count(events, "Game ended"), s.games - 1);
    EXPECT_LE(Count(events, "Game ended"), s.games);
    // The browser starts at the wrong size.
    EXPECT_EQ(EventsOf(events, "Obstacle"),
              (std::vector<std::string>{"Obstacle: Resizing browser", "Obstacle cleared: Resizing browser"}));
}

TEST(SimPlayLog, WordsStillMatchThroughAnHourOfDesktopFaults) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seed = 4;
    options.seconds = 3600;
    options.faults = true;
    const SimulationSummary s = RunSimulation(options);
    const std::vector<std::string> events = LogEvents(s.log);

    ASSERT_GT(s.faults, 20);
    EXPECT_EQ(LoggedWords(events), s.submittedWords);
    // Every obstacle that began was cleared, but maybe the last.
    const std::vector<std::string> obstacles = EventsOf(events, "Obstacle");
    ASSERT_GT(obstacles.size(), 10u);
    for (std::size_t i = 0; i + 1 < obstacles.size(); i += 2) {
        EXPECT_TRUE(obstacles[i].starts_with("Obstacle: ")) << i << ": " << obstacles[i];
        EXPECT_EQ(obstacles[i + 1], "Obstacle cleared: " + obstacles[i].substr(10)) << i;
    }
    EXPECT_GT(Count(events, "Obstacle: Mouse off game!"), 0);
    EXPECT_GT(Count(events, "Paused"), 0);
}

// Two hours of desktop faults, many of them in the middle of a word: each
// word cut short is finished before the next, so the game gets exactly the
// words the log says, and none of them is a stranger's.
void EveryWordGoesInAsLogged(std::uint64_t seed) {
    QUILL_LONG_RUN();
    SimulationOptions options;
    options.seed = seed;
    options.seconds = 7200;
    options.faults = true;
    const SimulationSummary s = RunSimulation(options);
    ASSERT_GT(s.faults, 80);
    ASSERT_GT(s.words, 2000);
    EXPECT_EQ(s.logMismatches, 0);
    EXPECT_EQ(s.rejected, 0);
    EXPECT_EQ(s.stepFaults, 0);
}

TEST(SimPlayLog, TwoHoursOfDesktopFaultsAndTheGameGetsEveryWordAsLoggedSeed1) { EveryWordGoesInAsLogged(1); }
TEST(SimPlayLog, TwoHoursOfDesktopFaultsAndTheGameGetsEveryWordAsLoggedSeed2) { EveryWordGoesInAsLogged(2); }

}  // namespace
}  // namespace quill::quill_sim
