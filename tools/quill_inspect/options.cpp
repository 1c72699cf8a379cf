#include "options.h"

#include <cstdint>
#include <string_view>

#include "platform/number_text.h"

namespace quill_inspect {
namespace {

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

ParsedOptions Fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "--words") return {Options{true, {}, {}}, {}};
    Options options;
    bool havePicture = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--origin") {
            if (i + 1 == args.size()) return Fail("--origin needs X,Y");
            const auto origin = ParsePoint(args[++i]);
            if (!origin) return Fail("--origin needs two whole numbers X,Y within a million of 0, not " + args[i]);
            options.origin = *origin;
        } else if (arg.starts_with("--")) {
            return Fail("unknown option " + arg);
        } else if (havePicture) {
            return Fail("one picture at a time");
        } else {
            options.picture = arg;
            havePicture = true;
        }
    }
    if (!havePicture) return Fail("no picture given");
    return {options, {}};
}

}  // namespace quill_inspect
