#include "settings/settings.h"

#include "platform/time_text.h"

namespace quill {
namespace {

struct OptionRule {
    std::int32_t position;
    std::int32_t min;
    std::int32_t max;
    std::int32_t repairBelow;  // value a too-small stored value becomes
    std::int32_t repairAbove;  // value a too-large stored value becomes
    const char* label;
    Menu menu;
    bool snoozy;
};

const OptionRule& Rule(Option option) {
    static const std::array<OptionRule, 5> rules = {{
        {907, 0, 100, 0, 100, "Speed  ", Menu::Speed, false},
        {908, 0, 100, 0, 0, "Frequency  ", Menu::Frequency, true},
        {909, 0, 100, 0, 0, "Duration  ", Menu::Duration, true},
        {103, 1, 10, 1, 1, "Think Time  ", Menu::Think, false},
        {104, 3, 7, 4, 4, "Max Length  ", Menu::Length, false},
    }};
    return rules.at(static_cast<std::size_t>(option) - 1);
}

}  // namespace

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

Menu OptionMenu(Option option) { return Rule(option).menu; }

std::string OptionCaption(Option option, std::int32_t value) {
    const OptionRule& rule = Rule(option);
    return rule.label + (rule.snoozy ? SnoozyText(value) : std::to_string(value));
}

std::int32_t Settings::optionPosition(Option option) { return Rule(option).position; }

std::int32_t Settings::Value(Option option) const {
    return static_cast<unsigned char>(settingsText.at(static_cast<std::size_t>(optionPosition(option) - 1)));
}

void Settings::SetValue(Option option, std::int32_t value) {
    settingsText.at(static_cast<std::size_t>(optionPosition(option) - 1)) = static_cast<char>(value);
}

std::string Settings::LoadSettings(Shell& shell) {
    appFolder_ = shell.ProgramFolder();
    if (appFolder_.empty() || appFolder_.back() != '\\') appFolder_ += '\\';

    std::string problem = shell.EnsureFile(FilePath());
    settingsText.assign(kSettingsSize, '\xff');
    if (problem.empty()) {
        const FileRead file = shell.ReadFile(FilePath());
        if (!file.ok) {
            problem = file.error;
        } else if (file.bytes.size() == kSettingsSize) {
            settingsText.assign(file.bytes.begin(), file.bytes.end());
        }
    }

    for (Option option : kOptions) {
        const OptionRule& rule = Rule(option);
        std::int32_t value = Value(option);
        if (value < rule.min) value = rule.repairBelow;
        if (value > rule.max) value = rule.repairAbove;
        shell.SetMenuCaption(rule.menu, OptionCaption(option, value));
        SetValue(option, value);
    }
    return problem;
}

std::string Settings::SaveSettings(Shell& shell) const {
    const auto* data = reinterpret_cast<const std::uint8_t*>(settingsText.data());
    return shell.WriteFileAtomic(FilePath(), std::span<const std::uint8_t>(data, settingsText.size()));
}

}  // namespace quill
