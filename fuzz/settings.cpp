// The bytes as the settings file's contents, of any length: the settings
// they give hold every option within its range, turn back into exactly 1024
// bytes, and those bytes give the same settings again.
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "check.h"
#include "settings/option_facts.h"

using quill_fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const quill::Settings settings = quill::ParseSettings(bytes);
    Require(settings.settingsText.size() == quill::kSettingsSize, "the settings text holds 1024 characters");
    for (const quill::OptionFacts& facts : quill::kOptionFacts) {
        const std::int32_t value = settings.Value(facts.option);
        Require(value >= facts.min && value <= facts.max, "every option is within its range");
    }

    const std::vector<std::uint8_t> out = quill::SettingsBytes(settings);
    Require(out.size() == quill::kSettingsSize, "the settings are written as exactly 1024 bytes");
    // A settings file keeps every byte but the repaired options; anything
    // else is the blank store, 255 everywhere but the options.
    for (std::size_t i = 0; i < out.size(); ++i) {
        bool isOption = false;
        for (const quill::OptionFacts& facts : quill::kOptionFacts) {
            isOption = isOption || static_cast<std::size_t>(facts.position - 1) == i;
        }
        if (isOption) continue;
        const std::uint8_t expected = size == quill::kSettingsSize ? data[i] : 0xFF;
        Require(out[i] == expected, "every byte but the options is kept (or blank for a file of another size)");
    }
    for (const quill::OptionFacts& facts : quill::kOptionFacts) {
        const std::int32_t stored = size == quill::kSettingsSize ? data[facts.position - 1] : 0xFF;
        const bool inRange = stored >= facts.min && stored <= facts.max;
        Require(settings.Value(facts.option) == (inRange ? stored : facts.repaired),
                "an option keeps a value in range and is repaired otherwise");
    }

    const quill::Settings again = quill::ParseSettings(out);
    Require(again.settingsText == settings.settingsText, "the written bytes read back as the same settings");
    return 0;
}
