#include "settings/settings.h"

#include <array>

#include "platform/time_text.h"

namespace quill {

std::int32_t SnoozySeconds(std::int32_t n) {
    if (n <= 0) return 0;
    // Kept in single precision on purpose: the scale's values come from it.
    float a = 1.0f;
    float sum = 0.0f;
    for (std::int32_t i = 0; i < n; ++i) {
        a = a * 1.0535f;
        sum = sum + a;
    }
    const auto seconds = static_cast<std::int32_t>(sum);
    return seconds == 3592 ? 3599 : seconds;
}

std::string SnoozyText(std::int32_t n) { return TimeText(SnoozySeconds(n)); }

std::string ShownValue(Option option, std::int32_t value) {
    return FactsOf(option).clockText ? SnoozyText(value) : std::to_string(value);
}

Menu OptionMenu(Option option) { return FactsOf(option).menu; }

std::string OptionCaption(Option option, std::int32_t value) {
    return std::string(FactsOf(option).captionLabel) + ShownValue(option, value);
}

namespace {

// Where each option's byte sits in the file, counted from 1. These places
// are the file's format: every file saved before has its options there.
struct OptionPlace {
    Option option;
    std::size_t position;
};
constexpr std::array<OptionPlace, kOptionCount> kOptionPlaces = {{
    {Option::Speed, 907},
    {Option::Frequency, 908},
    {Option::Duration, 909},
    {Option::ThinkTime, 103},
    {Option::MaxLength, 104},
}};

constexpr bool EachOptionItsOwnByteInsideTheFile() {
    for (std::size_t i = 0; i < kOptionPlaces.size(); ++i) {
        if (kOptionPlaces[i].option != kOptions[i]) return false;
        if (kOptionPlaces[i].position < 1 || kOptionPlaces[i].position > kSettingsSize) return false;
        for (std::size_t j = i + 1; j < kOptionPlaces.size(); ++j) {
            if (kOptionPlaces[i].position == kOptionPlaces[j].position) return false;
        }
    }
    return true;
}
static_assert(EachOptionItsOwnByteInsideTheFile(), "one place per option, in the order of the options, each apart");

}  // namespace

Settings::Settings() : fileBytes_(kSettingsSize, 0xFF) {
    // Code 255 is outside every option's range, so a new store holds the
    // values that repairing it gives.
    for (Option option : kOptions) SetValue(option, FactsOf(option).repaired);
}

Settings ParseSettings(std::span<const std::uint8_t> bytes) {
    Settings settings;
    if (bytes.size() != kSettingsSize) return settings;
    settings.fileBytes_.assign(bytes.begin(), bytes.end());
    for (const OptionPlace& place : kOptionPlaces) {
        const OptionFacts& facts = FactsOf(place.option);
        const std::int32_t stored = bytes[place.position - 1];
        settings.SetValue(place.option, stored < facts.min || stored > facts.max ? facts.repaired : stored);
    }
    return settings;
}

std::vector<std::uint8_t> SettingsBytes(const Settings& settings) {
    std::vector<std::uint8_t> bytes = settings.fileBytes_;
    for (const OptionPlace& place : kOptionPlaces) {
        bytes.at(place.position - 1) = static_cast<std::uint8_t>(settings.Value(place.option));
    }
    return bytes;
}

std::string Settings::LoadSettings(Files& files, Shell& shell) {
    std::string folder = files.ProgramFolder();
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    const std::string path = folder + kSettingsFileName;

    // Creating the file first means a first start leaves an empty one behind.
    std::string problem = files.CreateIfMissing(path);
    FileRead file;
    if (problem.empty()) {
        // Anything longer than a settings file is not one: its size is enough.
        file = files.Read(path, kSettingsSize);
        if (!file.ok) problem = file.error;
    }
    // A file that could not be read counts as no file: a new store.
    *this = ParseSettings(file.ok && !file.tooLong ? std::span<const std::uint8_t>(file.bytes)
                                                   : std::span<const std::uint8_t>());
    appFolder_ = folder;
    for (Option option : kOptions) shell.SetMenuCaption(OptionMenu(option), OptionCaption(option, Value(option)));
    return problem;
}

std::string Settings::SaveSettings(Files& files) const { return files.Replace(FilePath(), SettingsBytes(*this)); }

}  // namespace quill
