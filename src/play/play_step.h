#pragma once

#include "board/board_player.h"
#include "board/tile_grid.h"
#include "settings/settings.h"

namespace quill {

// One step of play: capture, stand still while the user's cursor is over the
// game, recognise a menu or dialog and click its button, or else play the board.
void PlayStep(const StepParts& step, const Settings& settings, BoardPlayer& board, PendingWord& pendingWord);

}  // namespace quill
