// The window's menus, written down once: where each item sits, its caption
// before start-up writes the option values in, and how it starts (enabled,
// shown). The Windows menu bar, the simulated window and the test of whether
// the user can reach an item all read this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quill {

enum class Menu {
    Options,    // mnuOptions "&Options"
    Game,       // mnuGame "&Game"
    Think,      // mnuThink
    Length,     // mnuLength
    Speed,      // mnuSpeed
    Snoozy,     // mnuSnoozy "&Snoozy"
    Frequency,  // mnuFrequency
    Duration,   // mnuDuration
    Picture,    // mnuPicture "&Picture"
    About,      // mnuAbout "&About"
    Quit,       // mnuQuit "&Quit"
    Start,      // mnuStart "&Start", on the bar
    Save,       // mnuSave "&Save", on the bar
};
inline constexpr int kMenuCount = 13;

struct MenuRow {
    Menu item;
    std::string_view name;       // the control's name, "mnuStart"
    std::optional<Menu> parent;  // none: on the bar
    bool popup;                  // opens a submenu rather than being a command
    std::string_view caption;
    bool enabled;  // as the window is created
    bool visible;
};

// In the order the items are shown, each after its parent. Options and Start
// stay grey until start-up is done; Save shows only while an option is open.
inline constexpr std::array<MenuRow, kMenuCount> kMenuTree = {{
    {Menu::Options, "mnuOptions", std::nullopt, true, "&Options", false, true},
    {Menu::Game, "mnuGame", Menu::Options, true, "&Game", true, true},
    {Menu::Think, "mnuThink", Menu::Game, false, "Think Time", true, true},
    {Menu::Length, "mnuLength", Menu::Game, false, "Max Length", true, true},
    {Menu::Speed, "mnuSpeed", Menu::Game, false, "Speed", true, true},
    {Menu::Snoozy, "mnuSnoozy", Menu::Options, true, "&Snoozy", true, true},
    {Menu::Frequency, "mnuFrequency", Menu::Snoozy, false, "&Frequency", true, true},
    {Menu::Duration, "mnuDuration", Menu::Snoozy, false, "&Duration", true, true},
    {Menu::Picture, "mnuPicture", Menu::Options, false, "&Picture", true, true},
    {Menu::About, "mnuAbout", Menu::Options, false, "&About", true, true},
    {Menu::Quit, "mnuQuit", Menu::Options, false, "&Quit", true, true},
    {Menu::Start, "mnuStart", std::nullopt, false, "&Start", false, true},
    {Menu::Save, "mnuSave", std::nullopt, false, "&Save", true, false},
}};

constexpr const MenuRow& MenuRowOf(Menu item) { return kMenuTree.at(static_cast<std::size_t>(item)); }
// The caption an item has when the window is created; Start shows it again
// whenever play is paused.
constexpr std::string_view FirstCaption(Menu item) { return MenuRowOf(item).caption; }

namespace menu_tree_checks {

constexpr bool OneRowPerItemInOrder() {
    for (std::size_t i = 0; i < kMenuTree.size(); ++i) {
        if (static_cast<std::size_t>(kMenuTree[i].item) != i) return false;
    }
    return static_cast<int>(Menu::Save) + 1 == kMenuCount;
}

// Every parent is a popup shown before its children, so the menus can be
// built in one pass down the table.
constexpr bool ParentsArePopupsBeforeTheirItems() {
    for (std::size_t i = 0; i < kMenuTree.size(); ++i) {
        const std::optional<Menu> parent = kMenuTree[i].parent;
        if (!parent) continue;
        if (static_cast<std::size_t>(*parent) >= i || !MenuRowOf(*parent).popup) return false;
    }
    return true;
}

}  // namespace menu_tree_checks

static_assert(menu_tree_checks::OneRowPerItemInOrder(), "one row per Menu value, in enum order");
static_assert(menu_tree_checks::ParentsArePopupsBeforeTheirItems(), "a parent is a popup listed before its items");

// An item the user can choose now: it and every menu above it shown and
// enabled. `shownAndEnabled(item)` answers for one item alone.
template <typename ShownAndEnabled>
bool MenuReachable(Menu item, ShownAndEnabled shownAndEnabled) {
    for (std::optional<Menu> m = item; m; m = MenuRowOf(*m).parent) {
        if (!shownAndEnabled(*m)) return false;
    }
    return true;
}

}  // namespace quill
