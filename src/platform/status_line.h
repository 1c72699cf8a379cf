// The status line: the one line the program talks to its user in
// while it plays. Everything the program says there goes through here.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/control.h"
#include "platform/shell.h"

namespace quill {

class StatusLine {
public:
    StatusLine(Shell& shell, Control& control) : shell_(shell), control_(control) {}

    // Writes `text` only when the line does not already show it, so that a
    // message about something lasting does not flicker.
    void Show(std::string_view text) {
        if (shell_.LabelText(Label::Info) != text) shell_.SetLabelText(Label::Info, text);
    }
    // Writes `text` even when the line already shows it.
    void Write(std::string_view text) { shell_.SetLabelText(Label::Info, text); }
    // Shows the line in bold for `ms` milliseconds: a wait, which ends early
    // when play is paused.
    void Flash(std::int64_t ms) {
        shell_.SetLabelBold(Label::Info, true);
        control_.Wait(ms);
        shell_.SetLabelBold(Label::Info, false);
    }

private:
    Shell& shell_;
    Control& control_;
};

}  // namespace quill
