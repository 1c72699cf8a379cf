// How the game's browser window is known (by its title and by the class of
// the child window the browser draws the page in), the size the game is laid
// out for, and the window as the main tick found it for a step of play.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/checked.h"
#include "platform/desktop.h"
#include "platform/types.h"
#include "screen/game_scale.h"

namespace quill {

// Searched for in this order; the first one found is the game.
inline constexpr std::array<std::string_view, 4> kGameTitles = {
    "Bookworm HD | Online Word Game | Club Pogo - Google Chrome",
    "Bookworm HD | Online Word Game | Club Pogo - Torch",
    "undefined - Google Chrome",
    "undefined - Torch",
};

// Other browsers of Chrome's family put their own name after the page's
// title, with a profile name or a zero-width space in it now and then
// ("Microsoft\u200b Edge"), so only the start of the title is known. These
// are looked for only when none of the titles above is open.
inline constexpr std::array<std::string_view, 2> kBrowserTitleStarts = {
    "Bookworm HD | Online Word Game | Club Pogo - ",
    "undefined - ",
};

inline constexpr std::string_view kRenderChildClass = "Chrome_RenderWidgetHostHWND";

// The game's area: 800 x 600 pixels from the board origin, the drawing
// area's top-left corner.
inline constexpr std::int32_t kGameWidth = 800;
inline constexpr std::int32_t kGameHeight = 600;
// The browser's drawing area: the game plus a strip on its right.
inline constexpr std::int32_t kChildWidth = 848;
inline constexpr std::int32_t kChildHeight = 600;
// Where the cursor is parked, from the board origin: in the strip right of the game.
inline constexpr Point kParkPoint{823, 462};
// Points just inside the game area's corners, from the board origin, in the
// order they are tested: each must show the drawing area, or something covers the game.
inline constexpr std::array<Point, 4> kCornerPoints = {{{1, 1}, {798, 1}, {798, 598}, {1, 598}}};

// The game's window and drawing area, where they were when a step began, and
// the scale the browser shows the game at.
struct GameWindow {
    WindowId window = 0;
    WindowId child = 0;
    Rect outer;
    Rect inner;
    GameScale scale;

    // The game's area on the screen: from the drawing area's corner, the
    // game's size at the scale.
    Rect Area() const {
        return Rect{inner.left, inner.top, CheckedAdd(inner.left, scale.Extent(kGameWidth)),
                    CheckedAdd(inner.top, scale.Extent(kGameHeight))};
    }
    // The screen point a click on the game pixel `game` (from the board
    // origin, the drawing area's corner) goes to.
    Point ToScreen(Point game) const {
        const Point device = scale.ToDevice(game);
        return {CheckedAdd(inner.left, device.x), CheckedAdd(inner.top, device.y)};
    }
};

// The first window that has one of the game's titles; else the frontmost
// shown browser of Chrome's family whose title starts like the game's and
// that has a drawing area, an open one before a minimized one (which the
// status line then calls minimized); or 0.
inline WindowId FindGameWindow(Desktop& desktop) {
    for (std::string_view title : kGameTitles) {
        if (const WindowId window = desktop.FindWindowByTitle(title)) return window;
    }
    return desktop.FindBrowserByTitleStart(kBrowserTitleStarts, kRenderChildClass);
}

}  // namespace quill
