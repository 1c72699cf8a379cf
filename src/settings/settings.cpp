#include "settings/settings.h"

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

std::int32_t Settings::optionPosition(Option option) { return FactsOf(option).position; }

std::int32_t Settings::Value(Option option) const {
    return static_cast<unsigned char>(settingsText.at(static_cast<std::size_t>(optionPosition(option) - 1)));
}

void Settings::SetValue(Option option, std::int32_t value) {
    settingsText.at(static_cast<std::size_t>(optionPosition(option) - 1)) = static_cast<char>(value);
}

Settings ParseSettings(std::span<const std::uint8_t> bytes) {
    Settings settings;
    if (bytes.size() == kSettingsSize) settings.settingsText.assign(bytes.begin(), bytes.end());
    for (Option option : kOptions) {
        const OptionFacts& facts = FactsOf(option);
        const std::int32_t value = settings.Value(option);
        if (value < facts.min || value > facts.max) settings.SetValue(option, facts.repaired);
    }
    return settings;
}

std::vector<std::uint8_t> SettingsBytes(const Settings& settings) {
    return std::vector<std::uint8_t>(settings.settingsText.begin(), settings.settingsText.end());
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
    // A file that could not be read counts as no file: the blank store.
    *this = ParseSettings(file.ok && !file.tooLong ? std::span<const std::uint8_t>(file.bytes)
                                                   : std::span<const std::uint8_t>());
    appFolder_ = folder;
    for (Option option : kOptions) shell.SetMenuCaption(OptionMenu(option), OptionCaption(option, Value(option)));
    return problem;
}

std::string Settings::SaveSettings(Files& files) const { return files.Replace(FilePath(), SettingsBytes(*this)); }

}  // namespace quill
