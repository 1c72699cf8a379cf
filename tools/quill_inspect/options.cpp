#include "options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace quill_inspect {
namespace {

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<quill::Point> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    // Far beyond any screen, an origin would only overflow the probe arithmetic.
    constexpr std::int32_t kFarthest = 1'000'000;
    if (!x || !y || *x < -kFarthest || *x > kFarthest || *y < -kFarthest || *y > kFarthest) return std::nullopt;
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
