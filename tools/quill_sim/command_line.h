#pragma once

#include <string>
#include <vector>

#include "tools/quill_sim/simulation.h"

namespace quill::quill_sim {

// What quill-sim's arguments ask for.
enum class Request {
    kRun,      // play with `options`
    kHelp,     // print the usage
    kVersion,  // print the version
    kRefused,  // a mistake, told in `error`
};

struct CommandLine {
    Request request = Request::kRun;
    SimulationOptions options;
    bool json = false;
    bool signature = false;  // print only the run's signature
    std::string logPath;     // where to write the program's play log at the end; "" for nowhere
    // ICC profiles of the first and the second monitor, read by the caller
    // into the options; "" for none.
    std::string displayProfilePath;
    std::string dragToProfilePath;
    std::string error;  // one line naming the argument at fault
};

// Reads quill-sim's arguments (without the program name). --help anywhere
// asks for the usage, else --version anywhere for the version.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: quill-sim [--seed N] [--seconds N] [--games N] [--speed 0-255] [--think 0-255]\n"
    "                 [--max-length 0-255] [--frequency 0-255] [--duration 0-255] [--fixed-cost] [--faults]\n"
    "                 [--scale 0.25-5] [--zoom 0.25-5] [--crisp] [--drag-to 0.25-5] [--zoom-changes]\n"
    "                 [--ctrl-pauses] [--display-profile FILE.icc] [--drag-to-profile FILE.icc] [--hdr]\n"
    "                 [--json]\n"
    "                 [--signature] [--log FILE]\n"
    "       quill-sim --help | --version\n";

}  // namespace quill::quill_sim
