#pragma once

#include "board/board_player.h"
#include "board/step_options.h"
#include "play/colour_watch.h"
#include "screen/scale_finder.h"

namespace quill {

// One step of play on the view the main tick captured where it found the
// game: stand still while the user's cursor is over the game, recognise a
// menu or dialog and click its button, or else play the board. A game that
// stays unrecognised is looked for at other scales; once found at one, the
// step ends, and the next tick sizes the browser for it.
// The step looks for the game in the colours `colours` expects, and tells
// it whether it recognised anything.
void PlayStep(const StepParts& step, const StepOptions& options, BoardPlayer& board, ScaleFinder& scales,
              ColourWatch& colours);

}  // namespace quill
