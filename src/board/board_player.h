// Playing a level: the gate that says the board takes input, reading the 52
// tiles, the timed word search, and clicking the chosen word in.
#pragma once

#include <optional>

#include "board/step_options.h"
#include "board/tile_grid.h"
#include "board/word_entry.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/status_line.h"
#include "screen/hand.h"
#include "screen/play_events.h"
#include "screen/sight.h"
#include "words/word_list.h"

namespace quill {

// What a step of play works with: the game as it sees it, its hand on the
// game, the status line, and the running program's waits.
struct StepParts {
    Sight& sight;  // looked at once at the start of the step, then only read
    Hand& hand;
    StatusLine& status;
    Control& control;
    PlayEvents& events;
};

class BoardPlayer {
public:
    // The desktop serves only as the clock of the word search.
    BoardPlayer(const StepParts& parts, Desktop& clock, Random& random, const WordList& words);

    // The in-level part of a step, run when no menu or dialog matched:
    // gate (what the step's capture answered, GateFailure), then finish an
    // interrupted entry, or read and search, or enter the pending word.
    void PlayBoard(const StepOptions& options, std::optional<std::string_view> gate);

    // Says why the board is not ready, when it is not.
    bool CheckBoardReady(std::optional<std::string_view> gate);
    // The filled grid, or nothing when the user stopped play while reading.
    std::optional<TileGrid> ReadBoard();
    // Clicks the pending word in, from its first tile.
    void EnterWord(const StepOptions& options);

    // The search chose `word` on `board`: it is entered at a later step.
    void WordFound(TracedWord word, const TileGrid& board);
    // The pending word is chosen afresh: forgotten, unless tiles of it are
    // picked in the game; such a word is finished first, or dropped once
    // its board has gone.
    void Forget();

    // The word on its way: found, being entered or cut short; none while
    // nothing is chosen.
    const PendingWord& pendingWord() const { return word_; }

private:
    void SearchWord(const TileGrid& grid, const StepOptions& options);
    // Clicks the word's tiles from the first not yet in, then Submit. What
    // went in is known at every moment, until Submit is clicked.
    void EnterTiles(WordEntry entry, const StepOptions& options);
    // With the board read on this step: the same board as the interrupted
    // word's gets the word finished; another one means the game's picked
    // tiles have gone with the old board. True when the step is over.
    bool FinishInterruptedEntry(const TileGrid& grid, const StepOptions& options);

    StepParts parts_;
    Desktop& clock_;
    Random& random_;
    const WordList& words_;
    PendingWord word_;
};

}  // namespace quill
