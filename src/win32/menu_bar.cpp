/*
 * Keeps the window's menus in step with a copy of each item's caption, enabled and visible state,
 * built from the menu tree table. The constructor creates every popup first, then inserts each
 * visible row in table order. Setters change the copy first and touch the Windows menu only for
 * visible items. An item's place in its menu is the count of visible siblings before it in the
 * table, so a hidden item, removed from its menu, goes back at the same place when shown.
 */
#include "win32/menu_bar.h"

#include "win32/control_ids.h"
#include "win32/unicode.h"

namespace quill::win32 {

MenuBar::MenuBar() : bar_(CreateMenu()) {
    for (const MenuRow& row : kMenuTree) {
        Item& item = At(row.item);
        item.caption = row.caption;
        item.enabled = row.enabled;
        item.visible = row.visible;
        // Every popup gets its submenu even while hidden, so its visible children are inserted
        // into it now and it returns with them.
        if (row.popup) item.submenu = CreatePopupMenu();
    }
    // Down the table, so every menu exists before its items go in.
    for (const MenuRow& row : kMenuTree) {
        if (At(row.item).visible) Insert(row.item);
    }
}

MenuBar::~MenuBar() {
    // Items in a menu go with it when the window destroys its bar; a popup
    // taken out of the bar while hidden is ours to destroy.
    for (const MenuRow& row : kMenuTree) {
        const Item& item = At(row.item);
        if (item.submenu != nullptr && !item.visible) DestroyMenu(item.submenu);
    }
    // A bar never attached to a window has no window to destroy it, so it is destroyed here with
    // what it still holds.
    if (window_ == nullptr) DestroyMenu(bar_);
}

bool MenuBar::OnBar(Menu item) { return !MenuRowOf(item).parent.has_value(); }

std::optional<Menu> MenuBar::FromCommand(UINT id) {
    for (const MenuRow& row : kMenuTree) {
        // Popup rows are skipped, so an id equal to a popup's number gives no item.
        if (!row.popup && static_cast<UINT>(MenuCommandId(row.item)) == id) return row.item;
    }
    return std::nullopt;
}

HMENU MenuBar::ParentMenu(Menu item) const {
    const std::optional<Menu> parent = MenuRowOf(item).parent;
    return parent ? At(*parent).submenu : bar_;
}

UINT MenuBar::Position(Menu item) const {
    UINT position = 0;
    for (const MenuRow& row : kMenuTree) {
        if (row.item == item) break;
        // Example: with siblings A, B (hidden) and C in table order, C's position is 1, since only
        // A is visible before it.
        if (row.parent == MenuRowOf(item).parent && At(row.item).visible) ++position;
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
    // Items inside a popup need no redraw; only a change on the bar itself is redrawn.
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
