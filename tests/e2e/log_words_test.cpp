// quill-sim's count of the play log's word lines that differ from what the
// game received.
#include "tools/quill_sim/log_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quill::quill_sim {
namespace {

using Words = std::vector<std::string>;

TEST(LogWords, TheWordOfEachWordLineInOrder) {
    const std::string log =
        "2024-01-02 03:04:05  Started\r\n"
        "2024-01-02 03:04:09  Word EARL, 4 points, tiles 1,1 1,2 2,2 3,2\r\n"
        "2024-01-02 03:04:10  Obstacle: Mouse off game!\r\n"
        "2024-01-02 03:04:12  Word QUACK, 12 points, tiles 1,1 2,1 2,2 3,2\r\n";
    EXPECT_EQ(LoggedWords(log), (Words{"EARL", "QUACK"}));
    EXPECT_EQ(LoggedWords(""), Words{});
}

TEST(LogWords, EachWordThatWentInAsAnotherOrWentMissingCountsOne) {
    struct Case {
        const char* name;
        Words logged;
        Words received;
        int apart;
    };
    const Words run = {"EARL", "CONS", "TYNE", "OAT", "RAIN"};
    const std::vector<Case> cases = {
        {"the same", run, run, 0},
        {"nothing either side", {}, {}, 0},
        {"one went in as another", run, {"EARL", "AECONS", "TYNE", "OAT", "RAIN"}, 1},
        {"a Submit never arrived", run, {"EARL", "CONS", "OAT", "RAIN"}, 1},
        {"received, never logged", {"EARL", "OAT"}, {"EARL", "CONS", "OAT"}, 1},
        {"first and last", run, {"WINEARL", "CONS", "TYNE", "OAT", "RAINS"}, 2},
        {"nothing received", run, {}, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordsApart(c.logged, c.received), c.apart) << c.name;
        EXPECT_EQ(WordsApart(c.received, c.logged), c.apart) << c.name << ", the other way";
    }
}

TEST(LogWords, ALongRunWithScatteredDifferencesIsCountedExactly) {
    // Far more differences than the first band holds, spread over a run as
    // long as ten hours of play.
    Words logged;
    for (int i = 0; i < 12000; ++i) logged.push_back("W" + std::to_string(i));
    Words received = logged;
    for (int i = 0; i < 40; ++i) received.erase(received.begin() + 100 + i * 250);            // Submits lost
    for (int i = 0; i < 30; ++i) received.at(static_cast<std::size_t>(50 + i * 300)) += "S";  // words grown
    EXPECT_EQ(WordsApart(logged, received), 70);
}

}  // namespace
}  // namespace quill::quill_sim
