#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/quill_sim/simulation.h"

namespace quill::play {

struct CommandLine {
    SimulationOptions options;
    bool json = false;
    bool signature = false;  // print only the run's signature
    std::string logPath;     // where to write the program's play log at the end; "" for nowhere
};

// Reads quill-sim's arguments (without the program name). On a mistake,
// nothing, with `error` saying what was wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kUsage =
    "usage: quill-sim [--seed N] [--seconds N] [--games N] [--speed 0-255] [--think 0-255]\n"
    "                 [--max-length 0-255] [--frequency 0-255] [--duration 0-255] [--fixed-cost] [--faults]\n"
    "                 [--json] [--signature] [--log FILE]\n";

}  // namespace quill::play
