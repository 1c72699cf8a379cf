// The input as a command line, split into arguments at each NUL or newline
// byte, read by quill-sim's and by quill-inspect's parsers. Either answers
// --help and --version wherever they stand; what either accepts keeps every
// value within its range; what either refuses comes with a reason in one line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "tools/quill_inspect/options.h"
#include "tools/quill_sim/command_line.h"

using quill_fuzz::Require;

namespace {

// Splits at every NUL or newline byte, so n separators give n+1 arguments, empty ones included:
// "a\n\nb" gives "a", "", "b", and a trailing separator adds a last, empty argument.
std::vector<std::string> ArgumentsOf(std::string_view text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    // The loop runs while start is at most the size so that text ending in a separator still
    // yields its final empty piece; after the last piece start is size + 1 and the loop stops.
    while (start <= text.size()) {
        // The explicit length of 2 is needed because a view made from the literal alone would stop
        // at its NUL and search for no separator at all.
        std::size_t end = text.find_first_of(std::string_view("\0\n", 2), start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// Only an exact match counts: "--help=x" or "--helpx" is not the option.
bool ArgumentGiven(const std::vector<std::string>& args, std::string_view name) {
    for (const std::string& arg : args) {
        if (arg == name) return true;
    }
    return false;
}

// --help anywhere asks for the usage, else --version anywhere for the
// version; either way nothing else is read.
template <typename Request>
std::optional<Request> Asked(const std::vector<std::string>& args, Request help, Request version) {
    // Help is tested first, so a line holding both --help and --version must be answered with the
    // help request.
    if (ArgumentGiven(args, "--help")) return help;
    if (ArgumentGiven(args, "--version")) return version;
    return std::nullopt;
}

// The checks go in steps: a help or version request ends the check before anything else is looked
// at, and a refusal ends it before the option checks.
void CheckSim(const std::vector<std::string>& args) {
    using quill::quill_sim::Request;
    const quill::quill_sim::CommandLine line = quill::quill_sim::ParseCommandLine(args);
    const std::optional<Request> asked = Asked(args, Request::kHelp, Request::kVersion);
    if (asked) {
        Require(line.request == *asked, "quill-sim answers --help, else --version, wherever it stands");
        return;
    }
    if (line.request == Request::kRefused) {
        Require(!line.error.empty(), "quill-sim says why it refuses a command line");
        Require(line.error.find('\n') == std::string::npos, "quill-sim says why in one line");
        return;
    }
    Require(line.request == Request::kRun, "quill-sim runs what it does not refuse");
    Require(line.error.empty(), "an accepted command line has no error");
    const quill::quill_sim::SimulationOptions& o = line.options;
    // Whatever text a value came from, any accepted line must hold these bounds.
    Require(o.seconds >= 0 && o.seconds <= 10'000'000, "--seconds within 0 to 10000000");
    Require(o.games >= 0 && o.games <= 1'000'000, "--games within 0 to 1000000");
    for (const int byte : {o.speed, o.thinkTime, o.maxLength, o.frequency, o.duration}) {
        Require(byte >= 0 && byte <= 255, "the five settings within 0 to 255");
    }
    Require(line.json == ArgumentGiven(args, "--json"), "--json is on exactly when given");
    Require(line.signature == ArgumentGiven(args, "--signature"), "--signature is on exactly when given");
    Require(line.logPath.empty() == !ArgumentGiven(args, "--log"), "--log names a file exactly when given");
    Require(!line.logPath.starts_with("--"), "--log never takes the next option for its file");
}

void CheckInspect(const std::vector<std::string>& args) {
    using quill_inspect::Request;
    const quill_inspect::Options o = quill_inspect::ParseOptions(args);
    const std::optional<Request> asked = Asked(args, Request::kHelp, Request::kVersion);
    if (asked) {
        Require(o.request == *asked, "quill-inspect answers --help, else --version, wherever it stands");
        return;
    }
    if (o.request == Request::kRefused) {
        Require(!o.error.empty(), "quill-inspect says why it refuses a command line");
        Require(o.error.find('\n') == std::string::npos, "quill-inspect says why in one line");
        return;
    }
    Require(o.error.empty(), "an accepted command line has no error");
    // The same range as the origins the bitmap target derives from file bytes.
    Require(o.origin.x >= -1'000'000 && o.origin.x <= 1'000'000 && o.origin.y >= -1'000'000 && o.origin.y <= 1'000'000,
            "--origin within a million of 0");
    if (o.request == Request::kWords) {
        // Accepting --words means it was the only argument given.
        Require(args.size() == 1 && args[0] == "--words", "--words stands alone");
    } else {
        Require(o.request == Request::kInspect, "quill-inspect inspects what it does not refuse");
        // An empty picture name is allowed only when an empty argument appears, which the splitter
        // produces for adjacent separators.
        Require(!o.picture.empty() || ArgumentGiven(args, ""), "a picture is named");
        // "-" is the one picture name starting with a dash that may be accepted.
        Require(!o.picture.starts_with("-") || o.picture == "-", "an option is not taken for a picture");
    }
}

}  // namespace

// Both parsers are given the same argument list, so each input exercises both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empty pieces count as arguments too; only an empty input is none at all.
    const std::vector<std::string> args =
        size == 0 ? std::vector<std::string>{} : ArgumentsOf({reinterpret_cast<const char*>(data), size});
    CheckSim(args);
    CheckInspect(args);
    return 0;
}
