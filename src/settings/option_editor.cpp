#include "settings/option_editor.h"

#include <string>

#include "platform/appearance.h"

namespace quill {

std::string OptionHelpText(Option option) {
    const OptionFacts& facts = FactsOf(option);
    if (facts.helpAfter.empty()) return std::string(facts.helpBefore);
    return std::string(facts.helpBefore) + kCaption + std::string(facts.helpAfter);
}

OptionEditor::OptionEditor(Shell& shell, StatusLine& status, Files& files, Settings& settings, SettingsEvents& events,
                           SetColors setColors)
    : shell_(shell),
      status_(status),
      files_(files),
      settings_(settings),
      events_(events),
      setColors_(std::move(setColors)) {}

void OptionEditor::Open(Option option) {
    if (open_) return;  // the menus that open an option are hidden while one is open
    const OptionFacts& facts = FactsOf(option);
    setColors_(kEditColor);
    shell_.SetMenuVisible(Menu::Start, false);
    shell_.SetMenuVisible(Menu::Options, false);
    edited_ = option;
    const std::int32_t value = settings_.Value(option);
    // The slider rests at 0 to 100 between edits; only a narrower range is set.
    if (facts.min != kIdleMin || facts.max != kIdleMax) {
        shell_.SetSliderMin(facts.min);
        shell_.SetSliderMax(facts.max);
    }
    shell_.SetSliderValue(value);
    status_.Write(ShownValue(option, value));
    shell_.SetLabelText(Label::Option, std::string(facts.name));
    grownBy_ = shell_.SetTalkText(OptionHelpText(option)) + 50;
    shell_.SetClientHeight(shell_.ClientHeight() + grownBy_);
    shell_.SetSliderEnabled(true);
    shell_.SetMenuVisible(Menu::Save, true);
    open_ = true;
}

void OptionEditor::OnSliderChanged() {
    if (!edited_) return;  // no option opened yet
    status_.Write(ShownValue(*edited_, shell_.SliderValue()));
}

void OptionEditor::OnSaveChosen() {
    if (!open_) return;
    setColors_(kNormalColor);
    const std::int32_t value = shell_.SliderValue();
    shell_.SetMenuVisible(Menu::Save, false);
    shell_.SetSliderEnabled(false);
    shell_.SetLabelText(Label::Option, "");
    shell_.SetTalkText("");
    shell_.SetClientHeight(shell_.ClientHeight() - grownBy_);
    shell_.SetSliderMin(kIdleMin);
    shell_.SetSliderMax(kIdleMax);
    shell_.SetMenuVisible(Menu::Options, true);
    shell_.SetMenuVisible(Menu::Start, true);
    open_ = false;

    if (!edited_) return;
    const OptionFacts& facts = FactsOf(*edited_);
    settings_.SetValue(facts.option, value);
    const std::string problem = settings_.SaveSettings(files_);
    shell_.SetMenuCaption(facts.menu, OptionCaption(facts.option, value));
    // Logged before the status is set: the status line shortens a long
    // reason, and its own message says more than a log's notice would.
    if (problem.empty()) {
        events_.SettingsSaved(std::string(facts.name) + " " + ShownValue(facts.option, value));
    } else {
        events_.SettingsNotSaved(problem);
    }
    // A file that cannot be written keeps the value for this run only; say so.
    status_.Write(problem.empty() ? std::string(facts.confirm) : "Not saved: " + problem);
}

}  // namespace quill
