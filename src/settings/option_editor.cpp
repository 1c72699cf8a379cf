#include "settings/option_editor.h"

#include <optional>
#include <string>

#include "platform/appearance.h"

namespace quill {
namespace {

struct EditorEntry {
    Option option;
    const char* name;                                            // lblOption
    const char* confirm;                                         // lblInfo after Save
    std::optional<std::pair<std::int32_t, std::int32_t>> range;  // none: the idle 0 to 100
    bool snoozy;                                                 // shown as clock text
};

const EditorEntry& Entry(Option option) {
    static const std::array<EditorEntry, 5> entries = {{
        {Option::Speed, "Speed", "Speed saved", std::nullopt, false},
        {Option::Frequency, "Frequency", "Frequency saved", std::nullopt, true},
        {Option::Duration, "Duration", "Duration saved", std::nullopt, true},
        {Option::ThinkTime, "Think Time", "Think saved", std::pair{1, 10}, false},
        {Option::MaxLength, "Max Length", "Max saved", std::pair{3, 7}, false},
    }};
    return entries.at(static_cast<std::size_t>(option) - 1);
}

const EditorEntry* EntryAt(std::int32_t position) {
    for (Option option : kOptions) {
        if (Settings::optionPosition(option) == position) return &Entry(option);
    }
    return nullptr;
}

std::string ShownValue(const EditorEntry& entry, std::int32_t value) {
    return entry.snoozy ? SnoozyText(value) : std::to_string(value);
}

}  // namespace

std::string OptionHelpText(Option option) {
    const std::string caption = kCaption;
    switch (option) {
        case Option::ThinkTime:
            return "How many seconds do you want to allow the auto to search for words before it clicks the best "
                   "one found at that point?";
        case Option::MaxLength:
            return "What word length do you want the auto to shoot for? Slide the bar to what's 'good enough'.";
        case Option::Speed:
            return "This setting controls the overall game Speed for everything " + caption +
                   " clicks. If you are having any problems, lowering the Speed here could fix it. Please note "
                   "that I sometimes program for tomorrow's computers, so the fastest 100 Speed might not work for "
                   "everyone quite yet.";
        case Option::Frequency:
            return "Would you like " + caption +
                   " to completely stop clicking once in a while? I have included an entire range of minutes "
                   "(even seconds) to choose from. One great way to assist a sluggish game's java is to pause very "
                   "quickly every couple of seconds. Set this Frequency option to force random breaks as often as "
                   "you need them.";
        case Option::Duration:
            return "This option stores the actual number of minutes that the auto will stop and snoozy for you. "
                   "With nothing being clicked, it will appear that you have stepped away from your machine for the "
                   "Duration you specify here. Approximately how many minutes do you want " +
                   caption + " to rest?";
    }
    return {};
}

OptionEditor::OptionEditor(Shell& shell, Settings& settings, SetColors setColors)
    : shell_(shell), settings_(settings), setColors_(std::move(setColors)) {}

void OptionEditor::Open(Option option) {
    if (open_) return;  // the menus that open an option are hidden while one is open
    const EditorEntry& entry = Entry(option);
    setColors_(kEditColor);
    shell_.SetMenuVisible(Menu::Start, false);
    shell_.SetMenuVisible(Menu::Options, false);
    editedPosition = Settings::optionPosition(option);
    const std::int32_t value = settings_.Value(option);
    if (entry.range) {
        shell_.SetSliderMin(entry.range->first);
        shell_.SetSliderMax(entry.range->second);
    }
    shell_.SetSliderValue(value);
    shell_.SetLabelText(Label::Info, ShownValue(entry, value));
    shell_.SetLabelText(Label::Option, entry.name);
    grownBy_ = shell_.SetTalkText(OptionHelpText(option)) + 50;
    shell_.SetClientHeight(shell_.ClientHeight() + grownBy_);
    shell_.SetSliderEnabled(true);
    shell_.SetMenuVisible(Menu::Save, true);
    open_ = true;
}

void OptionEditor::scrBar_Change() {
    const EditorEntry* entry = EntryAt(editedPosition);
    if (entry == nullptr) return;  // no option opened yet
    shell_.SetLabelText(Label::Info, ShownValue(*entry, shell_.SliderValue()));
}

void OptionEditor::mnuSave_Click() {
    if (!open_) return;
    setColors_(kNormalColor);
    const std::int32_t v = shell_.SliderValue();
    shell_.SetMenuVisible(Menu::Save, false);
    shell_.SetSliderEnabled(false);
    shell_.SetLabelText(Label::Option, "");
    shell_.SetTalkText("");
    shell_.SetClientHeight(shell_.ClientHeight() - grownBy_);
    shell_.SetSliderMin(0);
    shell_.SetSliderMax(100);
    shell_.SetMenuVisible(Menu::Options, true);
    shell_.SetMenuVisible(Menu::Start, true);
    open_ = false;

    const EditorEntry* entry = EntryAt(editedPosition);
    if (entry == nullptr) return;
    settings_.SetValue(entry->option, v);
    const std::string problem = settings_.SaveSettings(shell_);
    shell_.SetMenuCaption(OptionMenu(entry->option), OptionCaption(entry->option, v));
    // A file that cannot be written keeps the value for this run only; say so.
    shell_.SetLabelText(Label::Info, problem.empty() ? std::string(entry->confirm) : "Not saved: " + problem);
}

}  // namespace quill
