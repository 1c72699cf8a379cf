/*
 * Implements the helpers that every command file shares. Print writes one line to standard output
 * and flushes it. Fail writes to standard error and exits with its code. WaitArg reads an optional
 * wait in milliseconds. ClassOf and ControlText read a window of another process, and ControlText
 * uses SendMessageTimeoutW so that a hung window gives nothing rather than blocking the probe.
 */
#include "probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "win32/unicode.h"

namespace probe {

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Each line is flushed so a script reading a pipe sees it at once, while a watch command is
    // still running.
    std::fflush(stdout);
}

void PrintRect(const RECT& r) {
    Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
          std::to_string(r.bottom));
}

void Fail(const std::string& why, int code) {
    std::fprintf(stderr, "quill-probe: %s\n", why.c_str());
    std::exit(code);
}

DWORD WaitArg(int argc, char** argv, int index) {
    return argc > index ? static_cast<DWORD>(std::strtoul(argv[index], nullptr, 10)) : kDefaultWaitMs;
}

std::string ClassOf(HWND window) {
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    return quill::win32::Narrow(name);
}

std::optional<std::string> ControlText(HWND control) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return std::nullopt;
    // The text may change between the two messages: leave room for a longer one.
    std::wstring text(std::max<DWORD_PTR>(length + 1, 512), L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied))
        return std::nullopt;
    // copied is the number of characters WM_GETTEXT stored, without the terminator. For example, a
    // five-character text in the 512-character buffer leaves a string of five.
    text.resize(copied);
    return quill::win32::Narrow(text);
}

}  // namespace probe
