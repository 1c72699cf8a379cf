// The commands for Quill's message boxes (About, the saved picture): read
// one, and press its OK.
#include <string>
#include <vector>

#include "probe.h"
#include "quill_window.h"
#include "win32/unicode.h"

namespace probe {
namespace {

// The visible message box (dialog class #32770) that Quill's window owns.
HWND FindMessageBox() {
    // Search carries the owner in and the result out through EnumWindows' LPARAM, because the
    // callback is a lambda without captures, which converts to a plain function pointer.
    struct Search {
        HWND owner;
        HWND found;
    } search{FindQuill(), nullptr};
    // Without Quill's window there is no owner to match, and comparing GW_OWNER against nullptr
    // would instead match unowned dialogs.
    if (search.owner == nullptr) return nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (ClassOf(window) == "#32770" && GetWindow(window, GW_OWNER) == s->owner && IsWindowVisible(window)) {
                s->found = window;
                // Returning FALSE stops the enumeration at the first visible dialog that Quill
                // owns.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitMessageBox(DWORD ms) {
    HWND box = nullptr;
    // The assignment inside the predicate keeps the handle from the poll that succeeded, so the
    // box returned is the one the wait saw.
    if (!WaitFor(ms, [&] { return (box = FindMessageBox()) != nullptr; })) Fail("no message box of Quill appeared");
    return box;
}

std::vector<std::string> StaticTexts(HWND dialog) {
    std::vector<std::string> texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            // Buttons have other classes and are skipped, so only Static children are read.
            if (ClassOf(child) == "Static") {
                const std::optional<std::string> text = ControlText(child);
                // Static children whose text is empty, or that do not answer within the timeout,
                // are left out.
                if (text && !text->empty()) reinterpret_cast<std::vector<std::string>*>(data)->push_back(*text);
            }
            // Returning TRUE goes on through every child, so the texts come out in the order
            // EnumChildWindows visits them.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// msgbox [MS]: the box's title, then its texts.
int ReadMessageBox(int argc, char** argv) {
    const HWND box = WaitMessageBox(WaitArg(argc, argv, 2));
    // A title longer than 255 characters is cut there. The zeroed buffer yields an empty line if
    // the read fails.
    wchar_t title[256]{};
    GetWindowTextW(box, title, 256);
    Print(quill::win32::Narrow(title));
    for (const std::string& text : StaticTexts(box)) Print(text);
    return 0;
}

int Dismiss(int argc, char** argv) {
    const HWND box = WaitMessageBox(WaitArg(argc, argv, 2));
    const HWND ok = GetDlgItem(box, IDOK);
    // If the box has no OK button, the command falls back to IDCANCEL and lParam is nullptr.
    // Posting returns at once, and the wait below checks that the box closed.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(ok != nullptr ? IDOK : IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(ok));
    // The box counts as closed when its handle stops being valid. This wait is a fixed five
    // seconds, apart from the MS given on the command line.
    if (!WaitFor(5000, [&] { return !IsWindow(box); })) Fail("the message box did not close");
    return 0;
}

constexpr Command kCommands[] = {
    {"msgbox", 0, ReadMessageBox},
    {"dismiss", 0, Dismiss},
};

}  // namespace

std::span<const Command> MessageBoxCommands() { return kCommands; }

}  // namespace probe
