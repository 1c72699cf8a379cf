/*
 * Turns the argument list into a StandinArgs. ParseStandinArgs walks the list, handles the lone
 * --nearest switch itself and hands every other switch, with the item after it, to Apply. Apply
 * parses and range-checks that value into its field, and any refusal discards the whole result.
 */
#include "standin/command_line.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "platform/number_text.h"
#include "standin/game_facts.h"

namespace quill::standin {
namespace {

// Far enough for any screen of several monitors.
constexpr int kMostPlace = 16'000;

// A scale as a decimal number, as "1.25"; nothing unless the whole text is
// one inside the range the stand-in can show.
std::optional<double> ParseScale(const std::string& text) {
    // from_chars with the fixed format takes plain decimals such as "0.5" and refuses exponent
    // forms. The test is written as a negated range check so that a NaN, which fails every
    // comparison, is refused too; an empty text or trailing characters also give nothing.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !(value >= kLeastScale && value <= kMostScale))
        return std::nullopt;
    return value;
}

// Answers whether the switch is known and its value usable; a field may already be written when it
// answers false, but the caller then drops everything. A repeated switch overwrites the earlier
// value.
bool Apply(StandinArgs& parsed, std::string_view name, const std::string& value) {
    if (name == "--zoom-at") {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos) return false;
        // Splits at the first colon: "30:1.5" gives 30 seconds and zoom 1.5, while "30:1:2" leaves
        // "1:2" for ParseScale, which refuses it.
        const auto seconds = ParseWhole<int>(value.substr(0, colon), 1, 100'000);
        const auto zoom = ParseScale(value.substr(colon + 1));
        if (!seconds || !zoom) return false;
        parsed.zoomAt = StandinArgs::ZoomAt{*seconds, *zoom};
        return true;
    }
    if (name == "--scale") {
        parsed.scale = ParseScale(value);
        return parsed.scale.has_value();
    }
    if (name == "--log") {
        parsed.logFile = value;
        return !value.empty();
    }
    if (name == "--seed") {
        const auto seed = ParseWhole<std::uint64_t>(value, 0, UINT64_MAX);
        if (seed) parsed.options.seed = *seed;
        return seed.has_value();
    }
    if (name == "--title") {
        const auto number = ParseWhole<int>(value, 1, kBrowserTitleCount);
        // A number in range picks a listed title, so "2" gives BrowserTitle(2); any other
        // non-empty text, "7" included, becomes the title itself.
        parsed.title = number ? std::string(BrowserTitle(*number)) : value;
        return !value.empty();
    }
    if (name == "--left" || name == "--top") {
        const auto place = ParseWhole<int>(value, 0, kMostPlace);
        // The conditional picks which field to assign, so one parse serves both switches.
        if (place) (name == "--left" ? parsed.left : parsed.top) = *place;
        return place.has_value();
    }
    // Only --words and --levels remain here, both limited to 1 to 1000; any other name is unknown.
    int* target = name == "--words"    ? &parsed.options.wordsPerLevel
                  : name == "--levels" ? &parsed.options.levelsPerGame
                                       : nullptr;
    if (target == nullptr) return false;
    const auto number = ParseWhole<int>(value, 1, 1000);
    if (number) *target = *number;
    return number.has_value();
}

}  // namespace

std::optional<StandinArgs> ParseStandinArgs(std::span<const std::string> args) {
    StandinArgs parsed;
    std::size_t i = 0;
    while (i < args.size()) {
        // The one switch without a value.
        if (args[i] == "--nearest") {
            parsed.smoothing = Smoothing::kNearest;
            ++i;
            continue;
        }
        // A value-taking switch in last place has no value and fails the parse. The next item is
        // always taken as the value, even when it starts with "--".
        if (i + 1 >= args.size() || !Apply(parsed, args[i], args[i + 1])) return std::nullopt;
        i += 2;
    }
    return parsed;
}

// Title 1 reads index 0. std::array::at throws std::out_of_range for numbers outside 1 to 4.
std::string_view BrowserTitle(int title) { return kBrowserTitles.at(static_cast<std::size_t>(title - 1)); }

}  // namespace quill::standin
