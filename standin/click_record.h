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
    // A Submit with tiles picked: the word (one letter a tile, Q for the Qu
    // tile) and whether the game took it.
    std::optional<std::string> word = std::nullopt;
    bool accepted = false;
    friend bool operator==(const ClickRecord&, const ClickRecord&) = default;
};

// {"x": X, "y": Y, "screen": "...", "hit": "..." or null}, no line break; a
// Submit of a word adds "word": "...", "accepted": true or false.
std::string ClickJson(const ClickRecord& click);

}  // namespace quill::standin
