/*
 * Runs the board gate's probes in order on one capture; the first whose match equals its
 * failsOnMatch flag names the failure, otherwise none.
 */
#include "board/board_gate.h"

#include "screen/screen.h"

namespace quill {

std::optional<std::string_view> GateFailure(const Screen& screen) {
    for (const GateProbe& probe : kBoardGate) {
        const bool matches = screen.ProbeMatches(probe.dx, probe.dy, probe.reference, kGateTolerance);
        if (matches == probe.failsOnMatch) return probe.failure;
    }
    return std::nullopt;
}

}  // namespace quill
