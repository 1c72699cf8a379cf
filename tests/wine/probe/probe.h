// What the probe's commands share: how a command is run, its answers and
// failures, waiting, and reading a window of another process.
//
// Answers go to standard output in UTF-8, one value per line. Exit code 0
// on success, 1 when the window (or what was asked of it) is not there or a
// wait timed out, 2 for a wrong command line.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace probe {

// One command: its name, how many arguments it needs at least, and what it
// does with the whole command line (argv[1] is the command's name).
struct Command {
    std::string_view name;
    int arguments;
    int (*run)(int argc, char** argv);
};

// The commands, by what they look at; each file of commands lists its own.
std::span<const Command> QuillCommands();
std::span<const Command> MessageBoxCommands();
std::span<const Command> BrowserCommands();
std::span<const Command> DesktopCommands();
std::span<const Command> ScaleCommands();

inline constexpr DWORD kDefaultWaitMs = 10000;

void Print(const std::string& line);
void PrintRect(const RECT& r);  // "left top right bottom"
[[noreturn]] void Fail(const std::string& why, int code = 1);
// Fails with the usage text and exit code 2.
[[noreturn]] void FailUsage();

// argv[index] as milliseconds to wait, kDefaultWaitMs when it is not given.
DWORD WaitArg(int argc, char** argv, int index);

// Polls `ready` every 50 ms until it answers true or the time is up.
template <typename Ready>
bool WaitFor(DWORD ms, Ready ready) {
    const ULONGLONG deadline = GetTickCount64() + ms;
    for (;;) {
        if (ready()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
}

std::string ClassOf(HWND window);
// WM_GETTEXT across processes, with a timeout so a hung window cannot hang the probe.
std::optional<std::string> ControlText(HWND control);

}  // namespace probe
