// The in-window editor for one option: the window changes colour, grows to
// show a help text, the slider takes the option's range and value, and Save
// stores the value and rewrites the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/status_line.h"
#include "settings/settings.h"

namespace quill {

// The slider's range while no option is open.
inline constexpr std::int32_t kIdleMin = 0;
inline constexpr std::int32_t kIdleMax = 100;

// What the editor tells of the options it saves, for the play log to hear.
class SettingsEvents {
public:
    virtual ~SettingsEvents() = default;
    // The option and the value it was saved with ("Speed 60").
    virtual void SettingsSaved(std::string_view what) = 0;
    virtual void SettingsNotSaved(std::string_view reason) = 0;
};

class OptionEditor {
public:
    using SetColors = std::function<void(Color)>;
    OptionEditor(Shell& shell, StatusLine& status, Files& files, Settings& settings, SettingsEvents& events,
                 SetColors setColors);

    void Open(Option option);  // the option's menu command was chosen
    void OnSliderChanged();
    void OnSaveChosen();

    bool IsOpen() const { return open_; }

private:
    Shell& shell_;
    StatusLine& status_;
    Files& files_;
    Settings& settings_;
    SettingsEvents& events_;
    SetColors setColors_;
    bool open_ = false;
    std::optional<Option> edited_;  // open now (or last); none before any was opened
    std::int32_t grownBy_ = 0;      // what opening added to the window's height
};

// The help text shown while an option is open.
std::string OptionHelpText(Option option);

}  // namespace quill
