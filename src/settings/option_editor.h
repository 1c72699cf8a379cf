// The in-window editor for one option: the window changes colour, grows to
// show a help text, the slider takes the option's range and value, and Save
// stores the value and rewrites the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/files.h"
#include "platform/play_log.h"
#include "platform/shell.h"
#include "settings/settings.h"

namespace quill {

// The slider's range while no option is open.
inline constexpr std::int32_t kIdleMin = 0;
inline constexpr std::int32_t kIdleMax = 100;

class OptionEditor {
public:
    using SetColors = std::function<void(Color)>;
    OptionEditor(Shell& shell, Files& files, Settings& settings, PlayLog& log, SetColors setColors);

    void Open(Option option);  // the option's menu command was chosen
    void OnSliderChanged();
    void OnSaveChosen();

    bool IsOpen() const { return open_; }

private:
    Shell& shell_;
    Files& files_;
    Settings& settings_;
    PlayLog& log_;
    SetColors setColors_;
    bool open_ = false;
    std::optional<Option> edited_;  // open now (or last); none before any was opened
    std::int32_t grownBy_ = 0;      // what opening added to the window's height
};

// The help text shown while an option is open.
std::string OptionHelpText(Option option);

}  // namespace quill
