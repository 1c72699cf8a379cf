// Quill's main window as the probe finds it: by its class and title, its
// labels and slider by name, its menu items by the names the commands take.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/menu_tree.h"

namespace probe {

// Quill's main window, or nullptr when it is not there.
HWND FindQuill();
// Quill's main window; fails when it is not there.
HWND RequireQuill();

// The menu item called `name` (options, game, think, ..., start, save);
// fails with exit code 2 for any other name.
quill::Menu RequireMenu(std::string_view name);
// The control ID of a label (info, option, talk) or of the slider; fails
// with exit code 2 for any other name.
int ControlId(std::string_view name);
// The text of Quill's control `id`, or nothing when the window or the
// control is not there or does not answer.
std::optional<std::string> TextOfId(int id);

}  // namespace probe
