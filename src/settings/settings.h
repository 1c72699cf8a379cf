// The five options, kept as single characters of one 1024-character text and
// stored as exactly 1024 raw bytes in "Hollowbright.sav" beside the program.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/shell.h"

namespace quill {

enum class Option { Speed = 1, Frequency = 2, Duration = 3, ThinkTime = 4, MaxLength = 5 };
inline constexpr std::array<Option, 5> kOptions = {Option::Speed, Option::Frequency, Option::Duration,
                                                   Option::ThinkTime, Option::MaxLength};
inline constexpr std::size_t kSettingsSize = 1024;
inline constexpr const char* kSettingsFileName = "Hollowbright.sav";

// The scale that turns a Frequency or Duration value into seconds.
std::int32_t SnoozySeconds(std::int32_t n);
std::string SnoozyText(std::int32_t n);

// The menu that shows an option, and its caption for a value ("Speed  100").
Menu OptionMenu(Option option);
std::string OptionCaption(Option option, std::int32_t value);

class Settings {
public:
    // Reads the file (creating it empty when missing), repairs the values and
    // writes the five menu captions. Answers "" or a few plain words about a
    // file that could not be read; the program then goes on with defaults.
    std::string LoadSettings(Shell& shell);
    // Rewrites the whole file in one step. "" or what went wrong.
    std::string SaveSettings(Shell& shell) const;

    // Position (1-based) of an option in settingsText.
    static std::int32_t optionPosition(Option option);
    std::int32_t Value(Option option) const;
    void SetValue(Option option, std::int32_t value);

    const std::string& appFolder() const { return appFolder_; }
    std::string FilePath() const { return appFolder_ + kSettingsFileName; }

    // 1024 characters; a setting is the code of the character at its position.
    std::string settingsText = std::string(kSettingsSize, '\xff');

private:
    std::string appFolder_;
};

}  // namespace quill
