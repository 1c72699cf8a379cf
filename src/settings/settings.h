// The five options, kept as single characters of one 1024-character text and
// stored as exactly 1024 raw bytes in "Hollowbright.sav" beside the program.
// The bytes are turned into settings and back by plain functions; only
// LoadSettings and SaveSettings touch the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/shell.h"
#include "settings/option_facts.h"

namespace quill {

inline constexpr const char* kSettingsFileName = "Hollowbright.sav";

// The scale that turns a Frequency or Duration value into seconds.
std::int32_t SnoozySeconds(std::int32_t n);
std::string SnoozyText(std::int32_t n);

// A value as its option shows it: the number, or the clock text of the rests.
std::string ShownValue(Option option, std::int32_t value);
// The menu that shows an option, and its caption for a value ("Speed  100").
Menu OptionMenu(Option option);
std::string OptionCaption(Option option, std::int32_t value);

class Settings {
public:
    // Reads the file (creating it empty when missing), repairs the values and
    // writes the five menu captions. Answers "" or a few plain words about a
    // file that could not be read; the program then goes on with defaults.
    std::string LoadSettings(Files& files, Shell& shell);
    // Rewrites the whole file in one step. "" or what went wrong.
    std::string SaveSettings(Files& files) const;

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

// The settings a file's bytes hold. Exactly 1024 bytes are a settings file;
// any other length is not and gives a blank store (code 255 everywhere).
// Values outside their range are repaired; every other byte is kept as it is.
Settings ParseSettings(std::span<const std::uint8_t> bytes);
// The 1024 bytes to write: one byte per character of settingsText.
std::vector<std::uint8_t> SettingsBytes(const Settings& settings);

}  // namespace quill
