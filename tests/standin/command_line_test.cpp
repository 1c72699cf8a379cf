// The stand-in window program's command line.
#include "standin/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quill::standin {
namespace {

// With no arguments the parse still succeeds, and every field takes its default: the first browser
// title, an empty log path, and a window corner at 40,40.
TEST(StandinCommandLine, GoodArgumentsAreTaken) {
    const auto none = ParseStandinArgs({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, "Bookworm HD | Online Word Game | Club Pogo - Google Chrome");
    EXPECT_EQ(none->logFile, "");
    EXPECT_EQ(none->left, 40);
    EXPECT_EQ(none->top, 40);

    // Each option consumes the argument after it as its value. A --title of 4 is not used as text;
    // it selects the fourth browser title.
    const std::vector<std::string> args = {
        "--title", "4",     "--log", "C:\\tmp\\clicks.jsonl", "--seed", "99", "--words", "5", "--levels", "2", "--left",
        "0",       "--top", "700"};
    const auto parsed = ParseStandinArgs(args);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->title, "undefined - Torch");
    EXPECT_EQ(parsed->logFile, "C:\\tmp\\clicks.jsonl");
    // The seed, word count and level count end up in the nested game options, not in the parsed
    // arguments themselves. The seed compares as unsigned.
    EXPECT_EQ(parsed->options.seed, 99u);
    EXPECT_EQ(parsed->options.wordsPerLevel, 5);
    EXPECT_EQ(parsed->options.levelsPerGame, 2);
    EXPECT_EQ(parsed->left, 0);
    EXPECT_EQ(parsed->top, 700);
}

// Any one of these alone makes the whole parse return nothing. They cover an option with no value,
// an empty title or log path, zero words, a level count of 99999999999, a seed that is not a
// number, an unknown option, a bare word, a negative left edge, and a top that is not a number or
// is 16001.
TEST(StandinCommandLine, BadArgumentsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--title"},       {"--title", ""},    {"--log", ""}, {"--words", "0"}, {"--levels", "99999999999"},
        {"--seed", "abc"}, {"--speed", "3"},   {"stray"},     {"--log"},        {"--left", "-5"},
        {"--top", "x"},    {"--top", "16001"},
    };
    for (const auto& args : cases) {
        // The message names the option and its value, if it has one, so a failing case can be
        // picked out of the list.
        EXPECT_FALSE(ParseStandinArgs(args)) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(StandinCommandLine, AScaleAndTheSmoothingSwitchAreTakenWhereverTheyStand) {
    const auto none = ParseStandinArgs({});
    ASSERT_TRUE(none);
    // Without --scale no scale is set at all; it is not a scale of 1. Smoothing defaults to
    // bilinear.
    EXPECT_EQ(none->scale, std::nullopt);
    EXPECT_EQ(none->smoothing, Smoothing::kBilinear);

    // --nearest is a flag with no value, and it counts wherever it stands: before --scale, after
    // it, or among the game options.
    const struct {
        std::vector<std::string> args;
        std::optional<double> scale;
        Smoothing smoothing;
    } good[] = {
        {{"--scale", "1.25"}, 1.25, Smoothing::kBilinear},
        {{"--nearest", "--scale", "2"}, 2.0, Smoothing::kNearest},
        {{"--scale", "0.25", "--nearest"}, 0.25, Smoothing::kNearest},
        {{"--seed", "4", "--nearest", "--words", "3"}, std::nullopt, Smoothing::kNearest},
        {{"--scale", "5"}, 5.0, Smoothing::kBilinear},
    };
    for (const auto& c : good) {
        const auto parsed = ParseStandinArgs(c.args);
        ASSERT_TRUE(parsed) << c.args.front();
        EXPECT_EQ(parsed->scale, c.scale) << c.args.front();
        EXPECT_EQ(parsed->smoothing, c.smoothing) << c.args.front();
    }
    // The scale range runs from 0.25 to 5 inclusive, so 0.2 and 5.01 are refused. The value must
    // be plain decimal text, so a comma, a trailing letter, nan, inf, a minus sign and exponent
    // form all fail. A value after --nearest is a stray argument. "--seed --nearest" fails as a
    // whole.
    const std::vector<std::vector<std::string>> bad = {
        {"--scale", "0.2"},  {"--scale", "5.01"}, {"--scale", "1,25"}, {"--scale", ""},
        {"--scale", "1.5x"}, {"--scale", "nan"},  {"--scale", "inf"},  {"--scale", "-1"},
        {"--scale", "1e0"},  {"--scale"},         {"--nearest", "1"},  {"--seed", "--nearest"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(ParseStandinArgs(args)) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(StandinCommandLine, AZoomIsTakenAtAWholeSecondAfterTheStart) {
    EXPECT_EQ(ParseStandinArgs({})->zoomAt, std::nullopt);
    const std::vector<std::string> args = {"--zoom-at", "25:1.25", "--scale", "1.5"};
    const auto parsed = ParseStandinArgs(args);
    ASSERT_TRUE(parsed);
    // The zoom is the seconds and the scale before and after the colon, compared as one pair.
    // --scale is kept separately beside it.
    EXPECT_EQ(parsed->zoomAt, (StandinArgs::ZoomAt{25, 1.25}));
    EXPECT_EQ(parsed->scale, 1.5);
    // Refused zoom values include a missing half, second 0, a fractional second, a third part,
    // seconds that are not a number, and an empty value. Scales of 0.2 and 6 are refused, both
    // outside the range --scale allows.
    for (const char* bad : {"25", "25:", ":1.25", "0:1.25", "25:0.2", "25:6", "2.5:1", "25:1.25:1", "x:1", ""}) {
        const std::vector<std::string> zoomAt = {"--zoom-at", bad};
        EXPECT_FALSE(ParseStandinArgs(zoomAt)) << bad;
    }
}

TEST(StandinCommandLine, ATitleIsANumberOfTheFourOrAnyOtherText) {
    struct Case {
        std::string value;
        std::string title;
    };
    // Only the exact texts 1 to 4 select a browser title. "0", "5", " 2" and "2x" are kept as the
    // literal title, and UTF-8 bytes pass through unchanged.
    const std::vector<Case> cases = {
        {"1", "Bookworm HD | Online Word Game | Club Pogo - Google Chrome"},
        {"3", "undefined - Google Chrome"},
        // Edge's name holds a zero-width space (U+200B), in UTF-8 here.
        {"Bookworm HD | Online Word Game | Club Pogo - Personal - Microsoft\xe2\x80\x8b Edge",
         "Bookworm HD | Online Word Game | Club Pogo - Personal - Microsoft\xe2\x80\x8b Edge"},
        {"undefined - Brave", "undefined - Brave"},
        // Not one of the four numbers: the text itself.
        {"0", "0"},
        {"5", "5"},
        {" 2", " 2"},
        {"2x", "2x"},
    };
    for (const Case& c : cases) {
        // The trailing --seed checks that --title consumes exactly one argument, whatever its
        // text.
        const auto parsed = ParseStandinArgs(std::vector<std::string>{"--title", c.value, "--seed", "3"});
        ASSERT_TRUE(parsed) << c.value;
        EXPECT_EQ(parsed->title, c.title) << c.value;
        EXPECT_EQ(parsed->options.seed, 3u) << c.value;
    }
}

// Titles 1 and 2 name the game page and titles 3 and 4 an undefined page, each pair in the same
// order of browsers.
TEST(StandinCommandLine, TitlesAreTheBrowsersInTheProgramsOrder) {
    EXPECT_EQ(BrowserTitle(1), "Bookworm HD | Online Word Game | Club Pogo - Google Chrome");
    EXPECT_EQ(BrowserTitle(2), "Bookworm HD | Online Word Game | Club Pogo - Torch");
    EXPECT_EQ(BrowserTitle(3), "undefined - Google Chrome");
    EXPECT_EQ(BrowserTitle(4), "undefined - Torch");
}

}  // namespace
}  // namespace quill::standin
