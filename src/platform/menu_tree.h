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

// The items, in the order of the table below, which holds their captions.
enum class Menu { Options, Game, Think, Length, Speed, Snoozy, Frequency, Duration, Picture, About, Quit, Start, Save };
inline constexpr int kMenuCount = 13;

struct MenuRow {
    Menu item;
    std::optional<Menu> parent;  // none: on the bar
    bool popup;                  // opens a submenu rather than being a command
    std::string_view caption;
    bool enabled;  // as the window is created
    bool visible;
};

// In the order the items are shown, each after its parent. Options and Start
// stay grey until start-up is done; Save shows only while an option is open.
inline constexpr std::array<MenuRow, kMenuCount> kMenuTree = {{
    {Menu::Options, std::nullopt, true, "&Options", false, true},
    {Menu::Game, Menu::Options, true, "&Game", true, true},
    {Menu::Think, Menu::Game, false, "Think Time", true, true},
    {Menu::Length, Menu::Game, false, "Max Length", true, true},
    {Menu::Speed, Menu::Game, false, "Speed", true, true},
    {Menu::Snoozy, Menu::Options, true, "&Snoozy", true, true},
    {Menu::Frequency, Menu::Snoozy, false, "&Frequency", true, true},
    {Menu::Duration, Menu::Snoozy, false, "&Duration", true, true},
    {Menu::Picture, Menu::Options, false, "&Picture", true, true},
    {Menu::About, Menu::Options, false, "&About", true, true},
    {Menu::Quit, Menu::Options, false, "&Quit", true, true},
    {Menu::Start, std::nullopt, false, "&Start", false, true},
    {Menu::Save, std::nullopt, false, "&Save", true, false},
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
