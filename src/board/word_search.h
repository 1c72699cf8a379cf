// The timed word search: many short random walks over the board, each from a
// random tile to random unused neighbours, keeping the longest dictionary word
// met (the higher-valued one among equally long words) until a word is long
// enough or the Think Time is up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/step_options.h"
#include "board/tile_grid.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/status_line.h"
#include "platform/types.h"
#include "words/word_list.h"

namespace quill {

// What a search works with: the status line that shows its progress, the
// clock its budget runs on, the running program's events, the draws of its
// walks, and the dictionary.
struct SearchContext {
    StatusLine& status;
    Desktop& clock;
    Control& control;
    Random& random;
    const WordList& words;
};

// What a search found: the best word and its path, none when nothing was
// found, and how many walks it made.
struct SearchResult {
    std::optional<TracedWord> best;
    std::int64_t walks = 0;
};

// Searches `grid` with the Think Time and Max Length of `options`. Ends
// early, keeping what it found, when play is paused at a walk start.
SearchResult RunWordSearch(const SearchContext& context, const TileGrid& grid, const StepOptions& options);

// The status shown at each walk start: whole seconds left (rounded up),
// the best word so far as the user reads it ("?" for none yet), and its
// score, between middle dots.
std::string SearchStatus(Tick timeLeft, const std::optional<TracedWord>& best, std::int32_t bestScore);

}  // namespace quill
