// The play log of whole games in the simulated world, held against what the
// game stand-in itself recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/long_run.h"
#include "platform/log_lines.h"
#include "tools/quill_sim/simulation.h"

namespace quill::quill_sim {
namespace {

using log_test::EventsOf;
using log_test::LogEvents;

// The word of a line "Word WORD, N points, tiles C,R C,R ...", columns 1 to
// 7 and rows 1 to 8; nothing when the line is not of that form.
std::optional<std::string> WordOf(std::string_view line) {
    const auto take = [&line](std::string_view text) {
        if (!line.starts_with(text)) return false;
        line.remove_prefix(text.size());
        return true;
    };
    const auto takeWhile = [&line](char low, char high) {
        std::size_t n = 0;
        while (n < line.size() && line[n] >= low && line[n] <= high) ++n;
        const std::string_view taken = line.substr(0, n);
        line.remove_prefix(n);
        return taken;
    };
    const auto takeTile = [&take, &takeWhile] {
        return takeWhile('1', '7').size() == 1 && take(",") && takeWhile('1', '8').size() == 1;
    };
    if (!take("Word ")) return std::nullopt;
    const std::string word(takeWhile('A', 'Z'));
    if (word.empty() || !take(", ") || takeWhile('0', '9').empty() || !take(" points, tiles ") || !takeTile()) {
        return std::nullopt;
    }
    while (take(" ")) {
        if (!takeTile()) return std::nullopt;
    }
    if (!line.empty()) return std::nullopt;
    return word;
}

// The words of the "Word ..." lines, checking the rest of each line's form.
std::vector<std::string> LoggedWords(const std::vector<std::string>& events) {
    std::vector<std::string> words;
    for (const std::string& line : EventsOf(events, "Word ")) {
        if (const std::optional<std::string> word = WordOf(line)) {
            words.push_back(*word);
        } else {
            ADD_FAILURE() << "not a word line: " << line;
        }
    }
    return words;
}

long Count(const std::vector<std::string>& events, const std::string& event) {
    return std::count(events.begin(), events.end(), event);
}

TEST(SimPlayLog, AWordLineIsReadOnlyInItsWholeForm) {
    EXPECT_EQ(WordOf("Word QUILL, 12 points, tiles 1,1 2,2 7,8"), "QUILL");
    EXPECT_EQ(WordOf("Word AN, 2 points, tiles 3,4"), "AN");
    for (const char* bad :
         {"Word quill, 12 points, tiles 1,1", "Word QUILL, points, tiles 1,1", "Word QUILL, 12 points, tiles 8,1",
          "Word QUILL, 12 points, tiles 1,9", "Word QUILL, 12 points, tiles 1,1 ", "Word QUILL, 12 points, tiles 12,1",
          "Word QUILL, 12 points, tiles ", "Word , 12 points, tiles 1,1"}) {
        EXPECT_EQ(WordOf(bad), std::nullopt) << bad;
    }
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
