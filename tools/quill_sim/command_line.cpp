#include "tools/quill_sim/command_line.h"

#include <charconv>
#include <cstdint>

namespace quill::play {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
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
            ok = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX, o.seed);
        } else if (arg == "--seconds") {
            ok = ParseNumber<std::int64_t>(value, 0, 10'000'000, o.seconds);
        } else if (arg == "--games") {
            ok = ParseNumber<int>(value, 0, 1'000'000, o.games);
        } else {
            known = false;
            for (const auto& option : byteOptions) {
                if (arg == option.name) {
                    known = true;
                    ok = ParseNumber<int>(value, 0, 255, *option.target);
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
