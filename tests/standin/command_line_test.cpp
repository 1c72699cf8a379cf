// The stand-in window program's command line.
#include "standin/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quill::standin {
namespace {

TEST(StandinCommandLine, GoodArgumentsAreTaken) {
    const auto none = ParseStandinArgs({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, 1);
    EXPECT_EQ(none->logFile, "");

    const std::vector<std::string> args = {
        "--title", "4", "--log", "C:\\tmp\\clicks.jsonl", "--seed", "99", "--words", "5", "--levels", "2"};
    const auto parsed = ParseStandinArgs(args);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->title, 4);
    EXPECT_EQ(parsed->logFile, "C:\\tmp\\clicks.jsonl");
    EXPECT_EQ(parsed->options.seed, 99u);
    EXPECT_EQ(parsed->options.wordsPerLevel, 5);
    EXPECT_EQ(parsed->options.levelsPerGame, 2);
}

TEST(StandinCommandLine, BadArgumentsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--title"},       {"--title", "0"},  {"--title", "5"}, {"--title", "2x"}, {"--title", ""},
        {"--title", "-1"}, {"--title", " 2"}, {"--log", ""},    {"--words", "0"},  {"--levels", "99999999999"},
        {"--seed", "abc"}, {"--speed", "3"},  {"stray"},        {"--log"},
    };
    for (const auto& args : cases) {
        EXPECT_FALSE(ParseStandinArgs(args)) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(StandinCommandLine, TitlesAreTheBrowsersInTheProgramsOrder) {
    EXPECT_EQ(BrowserTitle(1), "Bookworm HD | Online Word Game | Club Pogo - Google Chrome");
    EXPECT_EQ(BrowserTitle(2), "Bookworm HD | Online Word Game | Club Pogo - Torch");
    EXPECT_EQ(BrowserTitle(3), "undefined - Google Chrome");
    EXPECT_EQ(BrowserTitle(4), "undefined - Torch");
}

}  // namespace
}  // namespace quill::standin
