#include "win32/menu_bar.h"

#include "win32/control_ids.h"
#include "win32/unicode.h"

namespace quill::win32 {
namespace {

struct MenuShape {
    Menu item;
    std::optional<Menu> parent;  // none: on the bar
    bool popup;
    const char* caption;
};

// The menus in the order they are shown, each after its parent.
constexpr std::array<MenuShape, kMenuCount> kShape = {{
    {Menu::Options, std::nullopt, true, "&Options"},
    {Menu::Game, Menu::Options, true, "&Game"},
    {Menu::Think, Menu::Game, false, "Think Time"},
    {Menu::Length, Menu::Game, false, "Max Length"},
    {Menu::Speed, Menu::Game, false, "Speed"},
    {Menu::Snoozy, Menu::Options, true, "&Snoozy"},
    {Menu::Frequency, Menu::Snoozy, false, "&Frequency"},
    {Menu::Duration, Menu::Snoozy, false, "&Duration"},
    {Menu::Picture, Menu::Options, false, "&Picture"},
    {Menu::About, Menu::Options, false, "&About"},
    {Menu::Quit, Menu::Options, false, "&Quit"},
    {Menu::Start, std::nullopt, false, "&Start"},
    {Menu::Save, std::nullopt, false, "&Save"},
}};

const MenuShape& Shape(Menu item) { return kShape.at(static_cast<std::size_t>(item)); }

}  // namespace

MenuBar::MenuBar() : bar_(CreateMenu()) {
    for (const MenuShape& shape : kShape) {
        Item& item = At(shape.item);
        item.caption = shape.caption;
        if (shape.popup) item.submenu = CreatePopupMenu();
    }
    At(Menu::Options).enabled = false;
    At(Menu::Start).enabled = false;
    At(Menu::Save).visible = false;
    for (const MenuShape& shape : kShape) {
        if (At(shape.item).visible) Insert(shape.item);
    }
}

MenuBar::~MenuBar() {
    // Items in a menu go with it when the window destroys its bar; a popup
    // taken out of the bar while hidden is ours to destroy.
    for (const MenuShape& shape : kShape) {
        const Item& item = At(shape.item);
        if (item.submenu != nullptr && !item.visible) DestroyMenu(item.submenu);
    }
    if (window_ == nullptr) DestroyMenu(bar_);
}

bool MenuBar::OnBar(Menu item) { return !Shape(item).parent.has_value(); }

std::optional<Menu> MenuBar::FromCommand(UINT id) {
    for (const MenuShape& shape : kShape) {
        if (!shape.popup && static_cast<UINT>(MenuCommandId(shape.item)) == id) return shape.item;
    }
    return std::nullopt;
}

HMENU MenuBar::ParentMenu(Menu item) const {
    const std::optional<Menu> parent = Shape(item).parent;
    return parent ? At(*parent).submenu : bar_;
}

UINT MenuBar::Position(Menu item) const {
    UINT position = 0;
    for (const MenuShape& shape : kShape) {
        if (shape.item == item) break;
        if (shape.parent == Shape(item).parent && At(shape.item).visible) ++position;
    }
    return position;
}

void MenuBar::Insert(Menu item) {
    const Item& state = At(item);
    std::wstring caption = Widen(state.caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
    info.wID = static_cast<UINT>(MenuCommandId(item));
    info.fState = state.enabled ? MFS_ENABLED : MFS_DISABLED;
    info.dwTypeData = caption.data();
    if (state.submenu != nullptr) {
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = state.submenu;
    }
    InsertMenuItemW(ParentMenu(item), Position(item), TRUE, &info);
}

void MenuBar::Redraw(Menu item) const {
    if (OnBar(item) && window_ != nullptr) DrawMenuBar(window_);
}

void MenuBar::SetCaption(Menu item, std::string_view caption) {
    Item& state = At(item);
    if (state.caption == caption) return;
    state.caption = std::string(caption);
    if (!state.visible) return;  // shown with the new caption when it comes back
    std::wstring text = Widen(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    SetMenuItemInfoW(ParentMenu(item), Position(item), TRUE, &info);
    Redraw(item);
}

void MenuBar::SetEnabled(Menu item, bool enabled) {
    Item& state = At(item);
    if (state.enabled == enabled) return;
    state.enabled = enabled;
    if (!state.visible) return;
    EnableMenuItem(ParentMenu(item), Position(item), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    Redraw(item);
}

void MenuBar::SetVisible(Menu item, bool visible) {
    Item& state = At(item);
    if (state.visible == visible) return;
    if (visible) {
        state.visible = true;
        Insert(item);
    } else {
        // RemoveMenu, not DeleteMenu: a popup keeps its submenu for its return.
        RemoveMenu(ParentMenu(item), Position(item), MF_BYPOSITION);
        state.visible = false;
    }
    Redraw(item);
}

}  // namespace quill::win32
