// The window's menu bar. It keeps its own copy of every item's caption and
// state, because Windows has no "hidden" state for a menu item: hiding an
// item takes it out of its menu and showing it puts it back at its place.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell.h"

namespace quill::win32 {

class MenuBar {
public:
    // Builds the menus as the window starts, as the menu tree lists them.
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // The bar to give the window; the window destroys it with itself.
    HMENU Bar() const { return bar_; }
    // The window whose bar is redrawn after a change.
    void Attach(HWND window) { window_ = window; }

    void SetCaption(Menu item, std::string_view caption);
    const std::string& Caption(Menu item) const { return At(item).caption; }
    void SetEnabled(Menu item, bool enabled);
    bool Enabled(Menu item) const { return At(item).enabled; }
    void SetVisible(Menu item, bool visible);
    bool Visible(Menu item) const { return At(item).visible; }
    // True for the items that sit directly on the bar.
    static bool OnBar(Menu item);

    // The item a WM_COMMAND id stands for, if any.
    static std::optional<Menu> FromCommand(UINT id);

private:
    struct Item {
        std::string caption;
        bool enabled = true;
        bool visible = true;
        HMENU submenu = nullptr;  // popups only
    };

    Item& At(Menu item) { return items_.at(static_cast<std::size_t>(item)); }
    const Item& At(Menu item) const { return items_.at(static_cast<std::size_t>(item)); }
    HMENU ParentMenu(Menu item) const;
    // Place of a visible item in its menu: the visible items before it.
    UINT Position(Menu item) const;
    void Insert(Menu item);
    void Redraw(Menu item) const;

    std::array<Item, kMenuCount> items_;
    HMENU bar_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace quill::win32
