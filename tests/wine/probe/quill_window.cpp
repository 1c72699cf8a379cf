/*
 * Finds Quill's main window by its window class and the exact title Quill, and turns the names the
 * commands take into menu items and control IDs. A name it does not know exits with code 2.
 * TextOfId looks the window up anew on every call, so a poll keeps working if the window appears
 * or is recreated, and it gives nothing at whichever step is missing.
 */
#include "quill_window.h"

#include <array>

#include "probe.h"
#include "win32/control_ids.h"

namespace probe {
namespace {

using quill::Menu;
namespace ids = quill::win32;

struct MenuName {
    const char* name;
    Menu item;
};
// RequireMenu scans this array in order and returns the first exact, case-sensitive match.
constexpr std::array<MenuName, quill::kMenuCount> kMenuNames = {{
    {"options", Menu::Options},
    {"game", Menu::Game},
    {"think", Menu::Think},
    {"length", Menu::Length},
    {"speed", Menu::Speed},
    {"snoozy", Menu::Snoozy},
    {"frequency", Menu::Frequency},
    {"duration", Menu::Duration},
    {"picture", Menu::Picture},
    {"about", Menu::About},
    {"quit", Menu::Quit},
    {"start", Menu::Start},
    {"save", Menu::Save},
}};

}  // namespace

// FindWindowW must match both the class and the exact title, so a window with another title is not
// found.
HWND FindQuill() { return FindWindowW(ids::kMainWindowClass, L"Quill"); }

HWND RequireQuill() {
    const HWND window = FindQuill();
    if (window == nullptr) Fail("Quill's window is not there");
    return window;
}

Menu RequireMenu(std::string_view name) {
    for (const MenuName& entry : kMenuNames) {
        if (name == entry.name) return entry.item;
    }
    Fail("no menu item called '" + std::string(name) + "'", 2);
}

int ControlId(std::string_view name) {
    if (name == "slider") return ids::kIdSlider;
    if (name == "info") return ids::kIdInfo;
    // These names also serve control-rect, alignment and ink-rect, which pass the ID to
    // GetDlgItem.
    if (name == "option") return ids::kIdOption;
    if (name == "talk") return ids::kIdTalk;
    Fail("no label called '" + std::string(name) + "'", 2);
}

std::optional<std::string> TextOfId(int id) {
    const HWND window = FindQuill();
    if (window == nullptr) return std::nullopt;
    const HWND control = GetDlgItem(window, id);
    // GetDlgItem searches only the direct children of Quill's window.
    if (control == nullptr) return std::nullopt;
    return ControlText(control);
}

}  // namespace probe
