// The command lines of quill-sim and quill-inspect: what the parsers read,
// and how the programs answer --help, --version and mistakes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/quill_inspect/options.h"
#include "tools/quill_sim/command_line.h"

namespace {

using quill::quill_sim::ParseCommandLine;
using quill_inspect::ParseOptions;

// Every valued option goes in at once with --json and --log; without --fixed-cost the options stay
// realistic, and faults and signature stay off.
TEST(SimCommandLine, ReadsEveryOption) {
    const auto line =
        ParseCommandLine({"--seed", "5", "--seconds", "90", "--games", "2", "--speed", "80", "--think", "3",
                          "--max-length", "6", "--frequency", "12", "--duration", "4", "--json", "--log", "play.log"});
    ASSERT_EQ(line.request, quill::quill_sim::Request::kRun) << line.error;
    EXPECT_EQ(line.options.seed, 5u);
    EXPECT_EQ(line.options.seconds, 90);
    EXPECT_EQ(line.options.games, 2);
    EXPECT_EQ(line.options.speed, 80);
    EXPECT_EQ(line.options.thinkTime, 3);
    EXPECT_EQ(line.options.maxLength, 6);
    EXPECT_EQ(line.options.frequency, 12);
    EXPECT_EQ(line.options.duration, 4);
    EXPECT_TRUE(line.json);
    EXPECT_TRUE(line.options.realistic);
    EXPECT_FALSE(line.options.faults);
    EXPECT_FALSE(line.signature);
    EXPECT_EQ(line.logPath, "play.log");

    // The switches alone: --fixed-cost turns realistic off, and with no --log the log path stays
    // empty.
    const auto switches = ParseCommandLine({"--fixed-cost", "--faults", "--signature"});
    ASSERT_EQ(switches.request, quill::quill_sim::Request::kRun) << switches.error;
    EXPECT_FALSE(switches.options.realistic);
    EXPECT_TRUE(switches.options.faults);
    EXPECT_TRUE(switches.signature);
    EXPECT_FALSE(switches.json);
    EXPECT_TRUE(switches.logPath.empty());
}

// The seed is read as a full unsigned 64-bit value, so 2^64−1 is taken while 2^64 is refused in
// the manners test below; 255 is the highest speed, as 256 is refused, and zero games and zero
// think time are accepted.
TEST(SimCommandLine, TheLargestSeedAndTheEdgesOfEachRangeAreTaken) {
    const auto line = ParseCommandLine(
        {"--seed", "18446744073709551615", "--seconds", "10000000", "--games", "0", "--speed", "255", "--think", "0"});
    ASSERT_EQ(line.request, quill::quill_sim::Request::kRun) << line.error;
    EXPECT_EQ(line.options.seed, UINT64_MAX);
    EXPECT_EQ(line.options.seconds, 10'000'000);
    EXPECT_EQ(line.options.speed, 255);
}

// The picture and --origin may come in either order, and "-317,72" is read as the option's value,
// not as an option.
TEST(InspectCommandLine, ReadsThePictureAndTheOriginInEitherOrder) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"shot.bmp", "--origin", "-317,72"}, {"--origin", "-317,72", "shot.bmp"}}) {
        const auto options = ParseOptions(args);
        ASSERT_EQ(options.request, quill_inspect::Request::kInspect) << options.error;
        EXPECT_EQ(options.picture, "shot.bmp");
        EXPECT_EQ(options.origin, (quill::Point{-317, 72}));
    }
    // With no --origin the origin is (0,0), and with no --display-profile there is no profile at
    // all rather than an empty name.
    const auto plain = ParseOptions({"shot.bmp"});
    EXPECT_EQ(plain.origin, (quill::Point{0, 0}));
    EXPECT_EQ(plain.displayProfile, std::nullopt);
    EXPECT_EQ(ParseOptions({"shot.bmp", "--display-profile", "p3.icc"}).displayProfile, "p3.icc");
    EXPECT_EQ(ParseOptions({"--words"}).request, quill_inspect::Request::kWords);
}

// What a program wrote and returned.
struct Answer {
    // Stays -1 when the program did not exit normally, for instance when a signal ended it, since
    // WIFEXITED is then false.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps every byte, so the exact comparisons of output see line endings as written.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Arguments here are plain words: quoting them for the shell is enough.
Answer Run(const std::string& program, const std::vector<std::string>& args) {
    // Each stream goes to a file in gtest's temporary directory named after the current test;
    // stdin comes from /dev/null so a program that reads input sees end of file instead of
    // waiting.
    const std::filesystem::path dir = testing::TempDir();
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path out = dir / (name + ".out"), err = dir / (name + ".err");
    std::string command = "'" + program + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    // On POSIX std::system returns a wait status, not the exit code; WEXITSTATUS gives the code
    // only when WIFEXITED holds.
    const int status = std::system(command.c_str());
    Answer answer;
    if (WIFEXITED(status)) answer.exitCode = WEXITSTATUS(status);
    answer.out = ReadAll(out);
    answer.err = ReadAll(err);
    // Removing both files after reading lets the next Run in the same test reuse the same names.
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return answer;
}

struct MannerCase {
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // exactly
    std::string err;  // exactly
};

void CheckManners(const std::string& program, const std::vector<MannerCase>& cases) {
    for (const MannerCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += " " + arg;
        // Any failure below is labelled with the program and its arguments, e.g. the path followed
        // by " --seed x".
        SCOPED_TRACE(program + shown);
        const Answer answer = Run(program, c.args);
        EXPECT_EQ(answer.exitCode, c.exitCode);
        EXPECT_EQ(answer.out, c.out);
        EXPECT_EQ(answer.err, c.err);
    }
}

// --help wins wherever it stands, even after an unknown option or in place of a missing value,
// printing the usage on stdout with exit 0; every mistake exits 2, leaves stdout empty and writes
// the program's name, the message and the usage on stderr.
TEST(ToolManners, QuillSimAnswersHelpVersionAndMistakes) {
    const std::string usage = quill::quill_sim::kUsage;
    // For "unknown option --frob" the expected stderr is "quill-sim: unknown option --frob", a
    // newline, then the whole usage.
    const auto refused = [&usage](const std::string& line) { return "quill-sim: " + line + "\n" + usage; };
    CheckManners(QUILL_SIM_EXE,
                 {
                     {{"--help"}, 0, usage, ""},
                     {{"--seed", "1", "--json", "--help"}, 0, usage, ""},
                     {{"--frob", "--help"}, 0, usage, ""},
                     {{"--seconds", "--help"}, 0, usage, ""},
                     {{"--version"}, 0, "quill-sim " + std::to_string(QUILL_VERSION) + "\n", ""},
                     {{"--frob"}, 2, "", refused("unknown option --frob")},
                     {{"--json", "-x"}, 2, "", refused("unknown option -x")},
                     {{"stray"}, 2, "", refused("unexpected argument stray")},
                     {{"--seed", "x"}, 2, "", refused("bad value for --seed: x")},
                     {{"--seconds", "-1"}, 2, "", refused("bad value for --seconds: -1")},
                     {{"--speed", "256"}, 2, "", refused("bad value for --speed: 256")},
                     {{"--seed", "18446744073709551616"}, 2, "", refused("bad value for --seed: 18446744073709551616")},
                     {{"--games", "1", "--seconds"}, 2, "", refused("--seconds needs a value")},
                     {{"--log"}, 2, "", refused("--log needs a value")},
                     {{"--log", ""}, 2, "", refused("bad value for --log: ")},
                     {{"--log", "--json"}, 2, "", refused("bad value for --log: --json")},
                 });
}

// For quill-inspect --origin must be two whole numbers X,Y each within a million of 0, so 1000001
// is refused; exactly one picture is needed, except with --words, which takes nothing else.
TEST(ToolManners, QuillInspectAnswersHelpVersionAndMistakes) {
    const std::string usage = quill_inspect::kUsage;
    const auto refused = [&usage](const std::string& line) { return "quill-inspect: " + line + "\n" + usage; };
    CheckManners(QUILL_INSPECT_EXE,
                 {
                     {{"--help"}, 0, usage, ""},
                     {{"shot.bmp", "--origin", "1,2", "--help"}, 0, usage, ""},
                     {{"--words", "--help"}, 0, usage, ""},
                     {{"--version"}, 0, "quill-inspect " + std::to_string(QUILL_VERSION) + "\n", ""},
                     {{"--frob"}, 2, "", refused("unknown option --frob")},
                     {{"shot.bmp", "--origin", "1;2"},
                      2,
                      "",
                      refused("bad value for --origin: 1;2 (two whole numbers X,Y within a million of 0)")},
                     {{"shot.bmp", "--origin", "0,1000001"},
                      2,
                      "",
                      refused("bad value for --origin: 0,1000001 (two whole numbers X,Y within a million of 0)")},
                     {{"shot.bmp", "--origin"}, 2, "", refused("--origin needs a value X,Y")},
                     {{"shot.bmp", "--display-profile"}, 2, "", refused("--display-profile needs a value FILE.icc")},
                     {{}, 2, "", refused("no picture given")},
                     {{"a.bmp", "b.bmp"}, 2, "", refused("one picture at a time, not also b.bmp")},
                     {{"--words", "a.bmp"}, 2, "", refused("--words takes no picture and no other option")},
                 });
}

}  // namespace
