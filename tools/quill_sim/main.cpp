// quill-sim: the whole program playing the game stand-in in the simulated
// world, on a virtual clock, printing each change of the status line (or,
// with --signature, only a hash of every click and status change), and with
// --log FILE writing the program's play log to FILE at the end.
//
// Exit code 0 after a run, --help or --version; 1 when the log could not be
// written; 2 for a mistake in the arguments, told in one line with the usage
// after it on standard error, or a display profile that cannot be read.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/quill_sim/command_line.h"
#include "tools/quill_sim/simulation.h"

namespace {

// A file's bytes, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    if (!read) return std::nullopt;
    return bytes;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quill::quill_sim;
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.request) {
        case Request::kHelp:
            std::fputs(kUsage, stdout);
            return 0;
        case Request::kVersion:
            std::printf("quill-sim %d\n", QUILL_VERSION);
            return 0;
        case Request::kRefused:
            std::fprintf(stderr, "quill-sim: %s\n%s", line.error.c_str(), kUsage);
            return 2;
        case Request::kRun:
            break;
    }
    SimulationOptions options = line.options;
    for (const auto& [path, bytes] : {std::pair{line.displayProfilePath, &options.displayProfile},
                                      std::pair{line.dragToProfilePath, &options.dragToProfile}}) {
        if (path.empty()) continue;
        std::optional<std::vector<std::uint8_t>> read = ReadWhole(path);
        if (!read) {
            std::fprintf(stderr, "quill-sim: %s: cannot be read\n", path.c_str());
            return 2;
        }
        *bytes = std::move(*read);
    }
    StatusListener print;
    if (!line.signature) {
        print = [](double seconds, const std::string& text) { std::printf("%9.3f  %s\n", seconds, text.c_str()); };
    }
    const SimulationSummary summary = RunSimulation(options, print);
    if (line.signature) std::printf("signature %016llx\n", static_cast<unsigned long long>(summary.signature));
    if (line.json) std::printf("%s\n", SummaryJson(summary).c_str());
    if (!line.logPath.empty() && !WriteWhole(line.logPath, summary.log)) {
        std::fprintf(stderr, "quill-sim: could not write the log to %s\n", line.logPath.c_str());
        return 1;
    }
    return 0;
}
