// The bytes as the settings file's contents, of any length: the settings
// they give hold every option within its range, turn back into exactly 1024
// bytes, and those bytes give the same settings again.
#include "settings/settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "check.h"
#include "settings/option_facts.h"

using quill_fuzz::Require;

namespace {

// Where the file keeps each option, counted from 1, as saved files have it.
struct Place {
    quill::Option option;
    std::size_t position;
};
constexpr std::array<Place, 5> kPlaces = {{{quill::Option::Speed, 907},
                                           {quill::Option::Frequency, 908},
                                           {quill::Option::Duration, 909},
                                           {quill::Option::ThinkTime, 103},
                                           {quill::Option::MaxLength, 104}}};

bool IsOptionByte(std::size_t index) {
    for (const Place& place : kPlaces) {
        if (place.position - 1 == index) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const bool isSettingsFile = size == quill::kSettingsSize;
    const quill::Settings settings = quill::ParseSettings(bytes);
    for (const Place& place : kPlaces) {
        const quill::OptionFacts& facts = quill::FactsOf(place.option);
        const std::int32_t value = settings.Value(place.option);
        Require(value >= facts.min && value <= facts.max, "every option is within its range");
        const std::int32_t stored = isSettingsFile ? data[place.position - 1] : 0xFF;
        const bool inRange = stored >= facts.min && stored <= facts.max;
        Require(value == (inRange ? stored : facts.repaired),
                "an option keeps a value in range and is repaired otherwise");
    }

    const std::vector<std::uint8_t> out = quill::SettingsBytes(settings);
    Require(out.size() == quill::kSettingsSize, "the settings are written as exactly 1024 bytes");
    // A settings file keeps every byte but the options; anything else is a
    // new store, 255 everywhere but the options.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (IsOptionByte(i)) continue;
        const std::uint8_t expected = isSettingsFile ? data[i] : 0xFF;
        Require(out[i] == expected, "every byte but the options is kept (or 255 for a file of another size)");
    }
    for (const Place& place : kPlaces) {
        Require(out[place.position - 1] == settings.Value(place.option), "each option is written at its place");
    }

    const quill::Settings again = quill::ParseSettings(out);
    for (const Place& place : kPlaces) {
        Require(again.Value(place.option) == settings.Value(place.option),
                "the written bytes read back as the same values");
    }
    Require(quill::SettingsBytes(again) == out, "the written bytes read back as the same bytes");
    return 0;
}
