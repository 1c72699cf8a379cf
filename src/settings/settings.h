// The five options, as five numbers, and the file that keeps them:
// "Hollowbright.sav" beside the program, exactly 1024 raw bytes with each
// option one byte at a fixed place. Only ParseSettings and SettingsBytes know
// those places; only LoadSettings and SaveSettings touch the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/shell.h"
#include "settings/option_facts.h"

namespace quill {

inline constexpr const char* kSettingsFileName = "Hollowbright.sav";
// A settings file holds exactly this many bytes; any other length is not one.
inline constexpr std::size_t kSettingsSize = 1024;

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
    // A new store: every option at the value a missing file gives it.
    Settings();

    // Reads the file (creating it empty when missing), repairs the values and
    // writes the five menu captions. Answers "" or a few plain words about a
    // file that could not be read; the program then goes on with defaults.
    std::string LoadSettings(Files& files, Shell& shell);
    // Rewrites the whole file in one step. "" or what went wrong.
    std::string SaveSettings(Files& files) const;

    std::int32_t Value(Option option) const { return values_.at(Index(option)); }
    // A value within the option's range, as the option editor's slider keeps it.
    void SetValue(Option option, std::int32_t value) { values_.at(Index(option)) = value; }

    const std::string& appFolder() const { return appFolder_; }
    std::string FilePath() const { return appFolder_ + kSettingsFileName; }

private:
    friend Settings ParseSettings(std::span<const std::uint8_t> bytes);
    friend std::vector<std::uint8_t> SettingsBytes(const Settings& settings);

    static std::size_t Index(Option option) { return static_cast<std::size_t>(option) - 1; }

    std::array<std::int32_t, kOptionCount> values_{};  // in Option order
    // The file as it was read (code 255 everywhere in a new store). The bytes
    // that carry no option mean nothing to the program, but they are the
    // user's and go back into the file unchanged.
    std::vector<std::uint8_t> fileBytes_;
    std::string appFolder_;
};

// The settings a file's bytes hold. Exactly 1024 bytes are a settings file;
// any other length is not and gives a new store. Values outside their range
// are repaired; every other byte is kept for writing back.
Settings ParseSettings(std::span<const std::uint8_t> bytes);
// The 1024 bytes to write: the bytes that were read, with each option's
// value in its place.
std::vector<std::uint8_t> SettingsBytes(const Settings& settings);

}  // namespace quill
