/*
 * Turns quill-sim's arguments into a CommandLine. After --help and --version, which are looked for
 * anywhere, each argument is matched against two tables: switches that set a bool to a fixed
 * value, and valued options whose store function parses the next argument into a field of the
 * CommandLine or its SimulationOptions. A repeated option overwrites its earlier value. The first
 * unknown argument, missing value or bad value ends parsing with a refusal that keeps whatever was
 * already read.
 */
#include "tools/quill_sim/command_line.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/number_text.h"

namespace quill::quill_sim {
namespace {

bool Given(const std::vector<std::string>& args, const char* name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

// Stores a value read from the text when it is one; says whether it was.
template <typename T>
std::function<bool(const std::string&)> Whole(T& out, T min, T max) {
    // The lambda holds a reference to `out`, so the field must outlive the function; here every
    // field belongs to `line`, which lives until parsing ends. On a bad value `out` keeps its
    // earlier value.
    return [&out, min, max](const std::string& text) {
        const std::optional<T> value = ParseWhole<T>(text, min, max);
        if (value) out = *value;
        return value.has_value();
    };
}

std::function<bool(const std::string&)> Decimal(double& out, double min, double max) {
    return [&out, min, max](const std::string& text) {
        const std::optional<double> value = ParseDecimal(text, min, max);
        if (value) out = *value;
        return value.has_value();
    };
}

std::function<bool(const std::string&)> FileName(std::string& out) {
    // The path is stored even when refused, but the refusal follows at once. Empty text or text
    // beginning with "--" is refused, so "--log --json" does not take --json as a file name.
    return [&out](const std::string& path) {
        out = path;
        return !path.empty() && !path.starts_with("--");
    };
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (Given(args, "--help")) {
        line.request = Request::kHelp;
        return line;
    }
    if (Given(args, "--version")) {
        line.request = Request::kVersion;
        return line;
    }
    SimulationOptions& o = line.options;
    // By hand, the tool counts real computing time on the virtual clock, as a
    // real machine would spend it; --fixed-cost makes a run reproducible.
    o.realistic = true;

    // Each entry writes its own fixed value; --fixed-cost writes false, undoing the realistic
    // default set above.
    const struct {
        const char* name;
        bool* target;
        bool value;
    } switches[] = {{"--json", &line.json, true},
                    {"--signature", &line.signature, true},
                    {"--fixed-cost", &o.realistic, false},
                    {"--faults", &o.faults, true},
                    {"--crisp", &o.crisp, true},
                    {"--zoom-changes", &o.zoomChanges, true},
                    {"--ctrl-pauses", &o.ctrlPauses, true},
                    {"--hdr", &o.hdr, true}};
    // The five settings take the settings file's raw bytes: 0 to 255.
    const struct {
        const char* name;
        std::function<bool(const std::string&)> store;
    } valued[] = {{"--seed", Whole<std::uint64_t>(o.seed, 0, UINT64_MAX)},
                  {"--seconds", Whole<std::int64_t>(o.seconds, 0, 10'000'000)},
                  {"--games", Whole(o.games, 0, 1'000'000)},
                  {"--speed", Whole(o.speed, 0, 255)},
                  {"--think", Whole(o.thinkTime, 0, 255)},
                  {"--max-length", Whole(o.maxLength, 0, 255)},
                  {"--frequency", Whole(o.frequency, 0, 255)},
                  {"--duration", Whole(o.duration, 0, 255)},
                  // Display scales, as a browser can show a page: 0.25 to 5.
                  {"--scale", Decimal(o.displayScale, 0.25, 5.0)},
                  {"--drag-to", Decimal(o.dragToScale, 0.25, 5.0)},
                  // The browser's zoom steps go from 25 % to 500 %.
                  {"--zoom", Decimal(o.pageZoom, 0.25, 5.0)},
                  // File names, never the next option mistaken for one.
                  {"--log", FileName(line.logPath)},
                  {"--display-profile", FileName(line.displayProfilePath)},
                  {"--drag-to-profile", FileName(line.dragToProfilePath)}};

    // Returns a copy of `line` with the request and error set; fields parsed before the mistake
    // remain in it.
    const auto refuse = [&line](std::string why) {
        line.request = Request::kRefused;
        line.error = std::move(why);
        return line;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Names are compared whole, so "--seed=5" is not split and is refused as an unknown
        // option.
        const auto flag =
            std::find_if(std::begin(switches), std::end(switches), [&arg](const auto& s) { return arg == s.name; });
        if (flag != std::end(switches)) {
            *flag->target = flag->value;
            continue;
        }
        const auto option =
            std::find_if(std::begin(valued), std::end(valued), [&arg](const auto& v) { return arg == v.name; });
        if (option == std::end(valued)) {
            // Only an argument beginning with '-' is called an option; a bare word such as a stray
            // value is an unexpected argument.
            return refuse(arg.starts_with("-") ? "unknown option " + arg : "unexpected argument " + arg);
        }
        if (i + 1 == args.size()) return refuse(arg + " needs a value");
        // ++i takes the value so the loop does not read it as an argument of its own, whatever it
        // looks like.
        const std::string& value = args[++i];
        if (!option->store(value)) return refuse("bad value for " + arg + ": " + value);
    }
    // With no arguments at all, the request stays kRun with the default options and realistic
    // timing.
    return line;
}

}  // namespace quill::quill_sim
