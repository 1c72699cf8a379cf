// How the game's browser window is known: by its title and by the class of
// the child window the browser draws the page in.
#pragma once

#include <array>
#include <string_view>

namespace quill {

// Searched for in this order; the first one found is the game.
inline constexpr std::array<std::string_view, 4> kGameTitles = {
    "Bookworm HD | Online Word Game | Club Pogo - Google Chrome",
    "Bookworm HD | Online Word Game | Club Pogo - Torch",
    "undefined - Google Chrome",
    "undefined - Torch",
};

inline constexpr std::string_view kRenderChildClass = "Chrome_RenderWidgetHostHWND";

}  // namespace quill
