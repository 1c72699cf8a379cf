// The pinned runs of tests/pinned_signatures.txt: each must still give its
// signature, so that a change meant to keep play as it is shows that it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/long_run.h"
#include "tools/quill_sim/command_line.h"
#include "tools/quill_sim/simulation.h"

namespace quill::quill_sim {
namespace {

struct PinnedRun {
    std::string signature;  // 16 hex digits, as quill-sim prints it
    std::vector<std::string> args;
    std::string line;
    int number = 0;  // the run's place in the file, from 1
};

// gtest names a failed run by its line, not by its bytes.
void PrintTo(const PinnedRun& run, std::ostream* out) { *out << run.line; }

std::vector<PinnedRun> PinnedRuns() {
    std::ifstream in(std::string(QUILL_SOURCE_DIR) + "/tests/pinned_signatures.txt");
    std::vector<PinnedRun> runs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream words(line);
        PinnedRun run;
        run.line = line;
        run.number = static_cast<int>(runs.size()) + 1;
        words >> run.signature;
        for (std::string arg; words >> arg;) run.args.push_back(arg);
        runs.push_back(run);
    }
    return runs;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

TEST(PinnedSignatures, TheFileListsRunsWithAndWithoutDesktopFaults) {
    const std::vector<PinnedRun> runs = PinnedRuns();
    ASSERT_FALSE(runs.empty()) << "tests/pinned_signatures.txt is missing or empty";
    bool withFaults = false;
    bool without = false;
    for (const PinnedRun& run : runs) {
        const bool faults = std::find(run.args.begin(), run.args.end(), "--faults") != run.args.end();
        (faults ? withFaults : without) = true;
    }
    EXPECT_TRUE(withFaults);
    EXPECT_TRUE(without);
}

class PinnedRunTest : public testing::TestWithParam<PinnedRun> {};

TEST_P(PinnedRunTest, GivesItsSignature) {
    // The same runs give the same signatures in any build.
    QUILL_LONG_RUN();
    const PinnedRun& run = GetParam();
    const CommandLine command = ParseCommandLine(run.args);
    ASSERT_EQ(command.request, Request::kRun) << run.line << ": " << command.error;
    ASSERT_FALSE(command.options.realistic) << run.line << ": a pinned run needs --fixed-cost to repeat";
    const std::string got = Hex(RunSimulation(command.options).signature);
    EXPECT_EQ(got, run.signature) << run.line;
    // What each run gave, for the test script to print without running it again.
    const std::filesystem::path folder = std::filesystem::path(QUILL_BINARY_DIR) / "pinned_runs";
    std::filesystem::create_directories(folder);
    char name[16];
    std::snprintf(name, sizeof name, "%03d.txt", run.number);
    std::ofstream out(folder / name, std::ios::trunc);
    std::string args;
    for (const std::string& arg : run.args) args += (args.empty() ? "" : " ") + arg;
    out << got << "  pinned " << run.signature << "  quill-sim " << args << "\n";
}

INSTANTIATE_TEST_SUITE_P(Pinned, PinnedRunTest, testing::ValuesIn(PinnedRuns()),
                         [](const testing::TestParamInfo<PinnedRun>& param) {
                             return "line" + std::to_string(param.index + 1);
                         });

}  // namespace
}  // namespace quill::quill_sim
