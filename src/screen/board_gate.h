// The four pixels that say a level is in progress and its board takes input.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"

namespace quill {

class GameView;

struct GateProbe {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    Color reference = 0;
    // Most probes must show their colour; one must not show it.
    bool failsOnMatch = false;
    std::string_view failure;  // the status text when this probe fails
};

inline constexpr std::int32_t kGateTolerance = 5;

// In the order they are read; the first that fails decides.
inline constexpr std::array<GateProbe, 4> kBoardGate = {{
    {25, 574, Rgb(179, 82, 4), false, "Not in level"},
    // The dark frame the game puts over the board while it scores a word or refills tiles.
    {783, 61, Rgb(39, 19, 7), true, "Waiting for board"},
    {178, 179, Rgb(69, 41, 9), false, "No \"Submit\""},
    {220, 575, Rgb(178, 81, 3), false, "No \"Leave Game\""},
}};

// The status text of the first probe that fails on the step's capture, in
// the colours the view expects, or nothing when the board is ready.
std::optional<std::string_view> GateFailure(const GameView& view);

// Whether the gate's answer says a level shows: the board is ready, or only
// busy or missing a button.
inline bool InLevel(std::optional<std::string_view> gate) { return !gate || *gate != kBoardGate.front().failure; }

}  // namespace quill
