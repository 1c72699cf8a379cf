// The commands that read and drive Quill's main window: labels and menu
// captions by WM_GETTEXT of their controls (each menu caption has a hidden
// mirror control, since menus of another process cannot be read under
// Wine), menu states by a registered message, the slider by SBM_GETPOS; it
// is driven by posting WM_COMMAND, WM_HSCROLL and WM_SYSCOMMAND.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "probe.h"
#include "quill_window.h"
#include "win32/control_ids.h"

namespace probe {
namespace {

using quill::Menu;
namespace ids = quill::win32;

// The handle printed as a decimal number, the same form that find and wait-window give, so scripts
// can compare them.
std::string HandleText(HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

int ScrollCode(std::string_view action) {
    if (action == "lineleft") return SB_LINELEFT;
    if (action == "lineright") return SB_LINERIGHT;
    if (action == "pageleft") return SB_PAGELEFT;
    if (action == "pageright") return SB_PAGERIGHT;
    if (action == "left") return SB_LEFT;
    if (action == "right") return SB_RIGHT;
    if (action == "thumb") return SB_THUMBPOSITION;
    // Fail never returns, so no value follows. An unknown action exits with code 2, like a wrong
    // command line.
    Fail("no scroll action called '" + std::string(action) + "'", 2);
}

// Seconds since `start`, to a tenth.
std::string SecondsSince(ULONGLONG start) {
    char text[32];
    // For example, 2380 ms after start this gives "2.4".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(GetTickCount64() - start) / 1000.0);
    return text;
}

int Find(int, char**) {
    Print(HandleText(RequireQuill()));
    return 0;
}

int WaitWindow(int argc, char** argv) {
    if (!WaitFor(WaitArg(argc, argv, 2), [] { return FindQuill() != nullptr; })) Fail("Quill's window did not appear");
    Print(HandleText(FindQuill()));
    return 0;
}

int WaitGone(int argc, char** argv) {
    if (!WaitFor(WaitArg(argc, argv, 2), [] { return FindQuill() == nullptr; })) Fail("Quill's window is still there");
    return 0;
}

int Label(int, char** argv) {
    // ControlId runs first and exits with code 2 for an unknown name. TextOfId then gives nothing
    // when the window, the control or its answer is missing.
    const std::optional<std::string> text = TextOfId(ControlId(argv[2]));
    if (!text) Fail("cannot read the label");
    Print(*text);
    return 0;
}

// wait-label LABEL TEXT [MS] and wait-caption MENU TEXT [MS].
int WaitText(int argc, char** argv) {
    // One function serves both commands. The command name in argv[1] chooses between a label's
    // control ID and the hidden control that mirrors the menu item's caption.
    const int id =
        std::string_view(argv[1]) == "wait-label" ? ControlId(argv[2]) : ids::MenuMirrorId(RequireMenu(argv[2]));
    const std::string wanted = argv[3];
    std::optional<std::string> last;
    // last keeps the latest reading so that a timeout reports what the control last said. The
    // comparison is made on the optional, so a failed read never equals the wanted text.
    if (!WaitFor(WaitArg(argc, argv, 4), [&] { return (last = TextOfId(id)) == wanted; }))
        Fail("expected '" + wanted + "', read '" + last.value_or("<nothing>") + "'");
    Print(*last);
    return 0;
}

int Caption(int, char** argv) {
    const std::optional<std::string> text = TextOfId(ids::MenuMirrorId(RequireMenu(argv[2])));
    if (!text) Fail("cannot read the caption");
    Print(*text);
    return 0;
}

int MenuState(int, char** argv) {
    // RegisterWindowMessageW gives the same number in every process for the same name, and that
    // number is how Quill's window recognises this query.
    const UINT message = RegisterWindowMessageW(ids::kMenuStateMessage);
    DWORD_PTR state = 0;
    // wParam carries the menu's index and the answer comes back as the message result. The known
    // bit tells a real answer apart from a window that returned 0 without handling the message.
    if (!SendMessageTimeoutW(RequireQuill(), message, ids::MenuIndex(RequireMenu(argv[2])), 0, SMTO_ABORTIFHUNG, 2000,
                             &state) ||
        (state & ids::kMenuStateKnown) == 0)
        Fail("the window did not answer the menu state");
    Print(std::string((state & ids::kMenuStateEnabled) ? "enabled" : "disabled") +
          ((state & ids::kMenuStateVisible) ? " visible" : " hidden"));
    return 0;
}

int MenuCommand(int, char** argv) {
    const Menu item = RequireMenu(argv[2]);
    // Options, Game and Snoozy are rejected as submenus, with exit code 2 because the name came
    // from the command line.
    if (item == Menu::Options || item == Menu::Game || item == Menu::Snoozy) Fail("a submenu is no command", 2);
    // The command is posted, not sent, so it returns before the window acts. Callers wait on a
    // label or caption to see its effect. A high word of 0 marks the WM_COMMAND as coming from a
    // menu.
    PostMessageW(RequireQuill(), WM_COMMAND, MAKEWPARAM(ids::MenuCommandId(item), 0), 0);
    return 0;
}

int KeyMenu(int, char** argv) {
    // lParam holds the first character of the argument, the letter that Alt would be pressed with.
    // Anything after that first byte is ignored.
    PostMessageW(RequireQuill(), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(argv[2][0]));
    return 0;
}

int Slider(int, char**) {
    const HWND bar = GetDlgItem(RequireQuill(), ids::kIdSlider);
    DWORD_PTR pos = 0;
    // SBM_GETPOS asks the scroll bar control itself for its position, with the same two-second
    // limit as the text reads.
    if (bar == nullptr || !SendMessageTimeoutW(bar, SBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &pos))
        Fail("cannot read the slider");
    Print(std::to_string(static_cast<int>(pos)));
    return 0;
}

int Scroll(int argc, char** argv) {
    const int code = ScrollCode(argv[2]);
    // The position matters only for thumb; every other action sends 0 in the high word.
    const int pos = argc > 3 ? std::atoi(argv[3]) : 0;
    if (code == SB_THUMBPOSITION && argc < 4) Fail("thumb needs a position", 2);
    const HWND window = RequireQuill();
    const HWND bar = GetDlgItem(window, ids::kIdSlider);
    // WM_HSCROLL goes to the parent window with the bar's handle in lParam, the way a scroll bar
    // control notifies its parent.
    PostMessageW(window, WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar));
    return 0;
}

int ClientRect(int, char**) {
    RECT r{};
    GetClientRect(RequireQuill(), &r);
    // A client rectangle always starts at 0,0, so right and bottom are the width and height.
    Print(std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
    return 0;
}

int ClientScreenRect(int, char**) {
    const HWND window = RequireQuill();
    RECT r{};
    GetClientRect(window, &r);
    // Mapping two points converts both corners of the client rectangle to screen coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    PrintRect(r);
    return 0;
}

int ControlRect(int, char** argv) {
    const HWND control = GetDlgItem(RequireQuill(), ControlId(argv[2]));
    RECT r{};
    if (control == nullptr || !GetWindowRect(control, &r)) Fail("cannot find the control");
    PrintRect(r);
    return 0;
}

int Alignment(int, char** argv) {
    const HWND control = GetDlgItem(RequireQuill(), ControlId(argv[2]));
    if (control == nullptr) Fail("cannot find the control");
    // SS_TYPEMASK keeps only the static control's type bits. Any type other than the three text
    // alignments prints "other".
    const auto type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & SS_TYPEMASK;
    Print(type == SS_LEFT ? "left" : type == SS_CENTER ? "center" : type == SS_RIGHT ? "right" : "other");
    return 0;
}

int WindowRect(int, char**) {
    RECT r{};
    GetWindowRect(RequireQuill(), &r);
    PrintRect(r);
    return 0;
}

int Close(int, char**) {
    // Posting WM_CLOSE returns without waiting, so scripts follow it with wait-gone.
    PostMessageW(RequireQuill(), WM_CLOSE, 0, 0);
    return 0;
}

// Follows a label for a while and prints each text it shows; a test reads
// the history afterwards, a demonstration shows it as it comes.
int WatchLabel(int argc, char** argv) {
    const int id = ControlId(argv[2]);
    const double seconds = std::atof(argv[3]);
    // The default period is one second. strtoul and atof give 0 for text that is not a number, and
    // the check below rejects that as a usage error.
    const DWORD every = argc > 4 ? static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10)) : 1000;
    if (seconds <= 0 || every == 0) FailUsage();
    const ULONGLONG start = GetTickCount64();
    const ULONGLONG end = start + static_cast<ULONGLONG>(seconds * 1000.0);
    std::optional<std::string> last;
    while (GetTickCount64() < end) {
        // The watch ends with exit code 1 as soon as the window is gone, before the time is up.
        if (FindQuill() == nullptr) {
            Print(SecondsSince(start) + "\t<gone>");
            return 1;
        }
        // A read that gets no answer shows as its own text, so both the hang and the recovery
        // appear as changes in the history.
        const std::string text = TextOfId(id).value_or("<no answer>");
        // last starts empty, so the first reading is always printed.
        if (text != last) Print(SecondsSince(start) + "\t" + text);
        last = text;
        Sleep(every);
    }
    return 0;
}

// The number is the least count of arguments after the command name, and Run refuses fewer.
// Optional waits are not counted.
constexpr Command kCommands[] = {
    {"find", 0, Find},
    {"wait-window", 0, WaitWindow},
    {"wait-gone", 0, WaitGone},
    {"label", 1, Label},
    {"wait-label", 2, WaitText},
    {"wait-caption", 2, WaitText},
    {"caption", 1, Caption},
    {"menu-state", 1, MenuState},
    {"command", 1, MenuCommand},
    {"keymenu", 1, KeyMenu},
    {"slider", 0, Slider},
    {"scroll", 1, Scroll},
    {"client-rect", 0, ClientRect},
    {"client-screen-rect", 0, ClientScreenRect},
    {"control-rect", 1, ControlRect},
    {"alignment", 1, Alignment},
    {"window-rect", 0, WindowRect},
    {"close", 0, Close},
    {"watch-label", 2, WatchLabel},
};

}  // namespace

std::span<const Command> QuillCommands() { return kCommands; }

}  // namespace probe
