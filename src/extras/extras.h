// The desktop picture and the About box, both on the Options menu.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/status_line.h"

namespace quill {

// The project's version, as the build passes it to every program.
inline constexpr int kVersion = QUILL_VERSION;

// Hides the window, saves the whole screen as "Quill.bmp" in the program's
// folder, shows the window again and tells the user where the picture is,
// or what went wrong.
struct PictureParts {
    Desktop& desktop;
    Shell& shell;
    StatusLine& status;
    Files& files;
    Control& control;
};
void SavePicture(const PictureParts& parts, const std::string& appFolder);

void ShowAbout(Shell& shell);

}  // namespace quill
