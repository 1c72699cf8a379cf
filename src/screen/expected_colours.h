// The colours a step looks for, as the monitor that shows the game draws
// them: every probe of the screen table, the New Game mark and the board
// gate, turned once through one display colour model. The picture copied
// from the screen is never turned: the browser drew it for the display, and
// it is read as drawn.
#pragma once

#include <array>

#include "screen/board_gate.h"
#include "screen/color_model.h"
#include "screen/screen_table.h"

namespace quill {

class ExpectedColours {
public:
    // The game's own colours, for an sRGB display.
    ExpectedColours() : ExpectedColours(ColorModel{}) {}
    // The game's colours as `model` draws them.
    explicit ExpectedColours(ColorModel model);

    const ColorModel& model() const { return model_; }
    // The screen table's rows, in its order, their probes' colours turned;
    // every other field as the table has it.
    const std::array<ScreenRow, kScreenRowCount>& rows() const { return rows_; }
    const Probe& newGameMark() const { return newGameMark_; }
    const std::array<GateProbe, kBoardGate.size()>& gate() const { return gate_; }

    // The sRGB display's, made once.
    static const ExpectedColours& Srgb();

private:
    ColorModel model_;
    std::array<ScreenRow, kScreenRowCount> rows_;
    Probe newGameMark_;
    std::array<GateProbe, kBoardGate.size()> gate_;
};

}  // namespace quill
