/*
 * Turns quill-inspect's argument list into one Options value, choosing the request and refusing at
 * the first mistake. --help, --version and --words are looked for anywhere in the list, in that
 * order, before anything else is read, so --help wins even beside a bad value. Otherwise the
 * arguments are read left to right: the three valued options take the next argument, anything else
 * beginning with '-' is refused, and the first plain argument becomes the picture.
 */
#include "options.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/number_text.h"

namespace quill_inspect {
namespace {

// Splits at the first comma only, so the y text is everything after it. No comma, or either half
// outside ±1,000,000, gives nothing.
std::optional<quill::Point> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // Far beyond any screen, an origin would only overflow the probe arithmetic.
    constexpr std::int32_t kFarthest = 1'000'000;
    const auto x = quill::ParseWhole<std::int32_t>(text.substr(0, comma), -kFarthest, kFarthest);
    const auto y = quill::ParseWhole<std::int32_t>(text.substr(comma + 1), -kFarthest, kFarthest);
    if (!x || !y) return std::nullopt;
    return quill::Point{*x, *y};
}

// Matches whole arguments anywhere, values included, so "--origin --help" still counts as --help.
bool Given(const std::vector<std::string>& args, std::string_view name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

Options Only(Request request) {
    Options options;
    options.request = request;
    return options;
}

Options Refuse(std::string why) {
    Options options = Only(Request::kRefused);
    options.error = std::move(why);
    return options;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    if (Given(args, "--help")) return Only(Request::kHelp);
    if (Given(args, "--version")) return Only(Request::kVersion);
    if (Given(args, "--words")) {
        // --words must stand alone: even "--words --words" has two arguments and is refused.
        if (args.size() == 1) return Only(Request::kWords);
        return Refuse("--words takes no picture and no other option");
    }
    Options options;
    bool havePicture = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--origin") {
            // A valued option given last has no value; otherwise ++i takes the next argument, so
            // the loop never reads it as a picture or an option.
            if (i + 1 == args.size()) return Refuse("--origin needs a value X,Y");
            const auto origin = ParsePoint(args[++i]);
            if (!origin)
                return Refuse("bad value for --origin: " + args[i] + " (two whole numbers X,Y within a million of 0)");
            options.origin = *origin;
        } else if (arg == "--scale") {
            if (i + 1 == args.size()) return Refuse("--scale needs a value S");
            // On a bad or out-of-range value the optional is left empty, which the next line turns
            // into a refusal.
            options.scale = quill::ParseDecimal(args[++i], 0.25, 5.0);
            if (!options.scale) return Refuse("bad value for --scale: " + args[i] + " (a number from 0.25 to 5)");
        } else if (arg == "--display-profile") {
            if (i + 1 == args.size()) return Refuse("--display-profile needs a value FILE.icc");
            options.displayProfile = args[++i];
        } else if (arg.starts_with("-") && arg.size() > 1) {
            return Refuse("unknown option " + arg);
        } else if (havePicture) {
            return Refuse("one picture at a time, not also " + arg);
        } else {
            options.picture = arg;
            havePicture = true;
        }
    }
    if (!havePicture) return Refuse("no picture given");
    return options;
}

}  // namespace quill_inspect
