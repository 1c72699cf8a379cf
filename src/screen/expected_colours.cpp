/*
 * Turns every expected colour through one display model when built: each screen-table row probe,
 * the New Game mark and each gate reference; Srgb keeps one default-model set.
 */
#include "screen/expected_colours.h"

#include <utility>

namespace quill {
namespace {

Probe Turned(const ColorModel& model, Probe probe) {
    probe.first = model.Apply(probe.first);
    if (probe.second) probe.second = model.Apply(*probe.second);
    return probe;
}

}  // namespace

// model_ is declared first, so it already holds the moved model when newGameMark_ is turned
// through it.
ExpectedColours::ExpectedColours(ColorModel model)
    : model_(std::move(model)), rows_(ScreenTable()), newGameMark_(Turned(model_, kNewGameMark)), gate_(kBoardGate) {
    for (ScreenRow& row : rows_) {
        row.first = Turned(model_, row.first);
        row.second = Turned(model_, row.second);
    }
    for (GateProbe& probe : gate_) probe.reference = model_.Apply(probe.reference);
}

const ExpectedColours& ExpectedColours::Srgb() {
    static const ExpectedColours srgb;
    return srgb;
}

}  // namespace quill
