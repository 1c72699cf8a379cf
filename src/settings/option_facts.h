// Everything about the five options in one table: its range and what an
// out-of-range value becomes, how it is shown, its menu item and the texts of
// its editor. Where each is kept in the settings file is the file's own
// business (settings.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/menu_tree.h"

namespace quill {

enum class Option { Speed = 1, Frequency = 2, Duration = 3, ThinkTime = 4, MaxLength = 5 };
inline constexpr std::size_t kOptionCount = 5;

struct OptionFacts {
    Option option;
    std::int32_t min;
    std::int32_t max;
    // What a stored value outside min..max becomes at load; a new store
    // (code 255 everywhere) therefore loads this value too.
    std::int32_t repaired;
    bool clockText;  // shown as SnoozyText of the value, not as the number
    Menu menu;
    std::string_view captionLabel;  // the menu caption is this, then the shown value
    std::string_view name;          // the option line while the option is open
    std::string_view confirm;       // the status line after Save
    // The help text in the talk line: the first piece, then (when there is a second
    // piece) the window's caption and the second piece.
    std::string_view helpBefore;
    std::string_view helpAfter;
};

inline constexpr std::array<OptionFacts, kOptionCount> kOptionFacts = {{
    {Option::Speed, 0, 100, 100, false, Menu::Speed, "Speed  ", "Speed", "Speed saved",
     "This setting controls the overall game Speed for everything ",
     " clicks. If you are having any problems, lowering the Speed here could fix it. Please note that I sometimes "
     "program for tomorrow's computers, so the fastest 100 Speed might not work for everyone quite yet."},
    {Option::Frequency, 0, 100, 0, true, Menu::Frequency, "Frequency  ", "Frequency", "Frequency saved",
     "Would you like ",
     " to completely stop clicking once in a while? I have included an entire range of minutes (even seconds) to "
     "choose from. One great way to assist a sluggish game's java is to pause very quickly every couple of "
     "seconds. Set this Frequency option to force random breaks as often as you need them."},
    {Option::Duration, 0, 100, 0, true, Menu::Duration, "Duration  ", "Duration", "Duration saved",
     "This option stores the actual number of minutes that the auto will stop and snoozy for you. With nothing "
     "being clicked, it will appear that you have stepped away from your machine for the Duration you specify "
     "here. Approximately how many minutes do you want ",
     " to rest?"},
    {Option::ThinkTime, 1, 10, 1, false, Menu::Think, "Think Time  ", "Think Time", "Think saved",
     "How many seconds do you want to allow the auto to search for words before it clicks the best one found at "
     "that point?",
     ""},
    {Option::MaxLength, 3, 7, 4, false, Menu::Length, "Max Length  ", "Max Length", "Max saved",
     "What word length do you want the auto to shoot for? Slide the bar to what's 'good enough'.", ""},
}};

constexpr const OptionFacts& FactsOf(Option option) { return kOptionFacts.at(static_cast<std::size_t>(option) - 1); }

// The option a menu command opens, if it opens one.
constexpr std::optional<Option> OptionOfMenu(Menu item) {
    for (const OptionFacts& facts : kOptionFacts) {
        if (facts.menu == item) return facts.option;
    }
    return std::nullopt;
}

// The options in the order the settings are read: Speed, Frequency, Duration,
// Think Time, Max Length.
inline constexpr std::array<Option, kOptionCount> kOptions = {Option::Speed, Option::Frequency, Option::Duration,
                                                              Option::ThinkTime, Option::MaxLength};

namespace option_facts_checks {

constexpr bool OneRowPerOptionInOrder() {
    for (std::size_t i = 0; i < kOptionFacts.size(); ++i) {
        if (static_cast<std::size_t>(kOptionFacts[i].option) != i + 1 || kOptions[i] != kOptionFacts[i].option)
            return false;
    }
    return true;
}

constexpr bool ValuesFitAByte() {
    for (const OptionFacts& f : kOptionFacts) {
        // One byte each in the file, repaired into a range that leaves out
        // 255, so that a new store loads the repaired values.
        if (f.min < 0 || f.max > 254 || f.min > f.max || f.repaired < f.min || f.repaired > f.max) return false;
    }
    return true;
}

constexpr bool MenusDiffer() {
    for (std::size_t i = 0; i < kOptionFacts.size(); ++i) {
        for (std::size_t j = i + 1; j < kOptionFacts.size(); ++j) {
            if (kOptionFacts[i].menu == kOptionFacts[j].menu) return false;
        }
        if (MenuRowOf(kOptionFacts[i].menu).popup) return false;
    }
    return true;
}

}  // namespace option_facts_checks

static_assert(option_facts_checks::OneRowPerOptionInOrder(), "one row per Option, in enum order");
static_assert(option_facts_checks::ValuesFitAByte(), "each option a byte other than 255, repaired in range");
static_assert(option_facts_checks::MenusDiffer(), "each option its own menu command");

}  // namespace quill
