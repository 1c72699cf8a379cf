#include "tools/quill_sim/command_line.h"

#include <cstdint>

#include "platform/number_text.h"

namespace quill::play {
namespace {

template <typename T>
bool Store(std::optional<T> value, T& out) {
    if (value) out = *value;
    return value.has_value();
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    SimulationOptions& o = line.options;
    // By hand, the tool counts real computing time on the virtual clock, as a
    // real machine would spend it; --fixed-cost makes a run reproducible.
    o.realistic = true;
    // Option values are the settings file's raw bytes: 0 to 255.
    const struct {
        const char* name;
        int* target;
    } byteOptions[] = {{"--speed", &o.speed},
                       {"--think", &o.thinkTime},
                       {"--max-length", &o.maxLength},
                       {"--frequency", &o.frequency},
                       {"--duration", &o.duration}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            line.json = true;
            continue;
        }
        if (arg == "--signature") {
            line.signature = true;
            continue;
        }
        if (arg == "--fixed-cost") {
            o.realistic = false;
            continue;
        }
        if (arg == "--faults") {
            o.faults = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = false;
        bool known = true;
        if (arg == "--seed") {
            ok = Store(ParseWhole<std::uint64_t>(value, 0, UINT64_MAX), o.seed);
        } else if (arg == "--seconds") {
            ok = Store(ParseWhole<std::int64_t>(value, 0, 10'000'000), o.seconds);
        } else if (arg == "--games") {
            ok = Store(ParseWhole<int>(value, 0, 1'000'000), o.games);
        } else if (arg == "--log") {
            line.logPath = value;
            ok = !value.empty();
        } else {
            known = false;
            for (const auto& option : byteOptions) {
                if (arg == option.name) {
                    known = true;
                    ok = Store(ParseWhole<int>(value, 0, 255), *option.target);
                }
            }
        }
        if (!known) {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace quill::play
