// The timed word search: many short random walks over the board, each from a
// random tile to random unused neighbours, keeping the longest dictionary word
// met (the higher-valued one among equally long words) until a word is long
// enough or the Think Time is up.
#pragma once

#include <cstdint>
#include <string>

#include "board/board_player.h"
#include "board/tile_grid.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "words/word_list.h"

namespace quill {

struct SearchStats {
    std::int64_t walks = 0;
};

// Searches `grid` and leaves the best word and its path in `best`, which is
// empty when the search starts and stays so when nothing is found.
// Ends early, keeping what it found, when play is paused at a walk start.
// The budget runs on the desktop's clock; the status line shows the progress.
SearchStats RunWordSearch(StatusLine& status, Desktop& clock, Control& control, Random& random, const WordList& words,
                          const TileGrid& grid, const StepOptions& options, PendingWord& best);

// The status shown at each walk start: whole seconds left (rounded up),
// the best word so far as the user reads it ("?" for none yet), and its
// score, between middle dots.
std::string SearchStatus(Tick timeLeft, const PendingWord& best, std::int32_t bestScore);

}  // namespace quill
