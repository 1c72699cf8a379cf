// One click as the game received it, and its line in a click log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quill::standin {

struct ClickRecord {
    std::int32_t x = 0;  // relative to the game area's top-left corner
    std::int32_t y = 0;
    std::string screen;              // the screen showing when the click came
    std::optional<std::string> hit;  // the button or "tile c,r" or "submit"; none for a wasted click
    friend bool operator==(const ClickRecord&, const ClickRecord&) = default;
};

// {"x": X, "y": Y, "screen": "...", "hit": "..." or null}, no line break.
std::string ClickJson(const ClickRecord& click);

}  // namespace quill::standin
