#include "screen/board_gate.h"

#include "screen/expected_colours.h"
#include "screen/game_view.h"

namespace quill {

std::optional<std::string_view> GateFailure(const GameView& view) {
    for (const GateProbe& probe : view.expected().gate()) {
        const bool matches = view.ProbeMatches(probe.dx, probe.dy, probe.reference, kGateTolerance);
        if (matches == probe.failsOnMatch) return probe.failure;
    }
    return std::nullopt;
}

}  // namespace quill
