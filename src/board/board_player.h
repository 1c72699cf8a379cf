// Playing a level: the gate that says the board takes input, reading the 52
// tiles, the timed word search, and clicking the chosen word in.
#pragma once

#include <cstdint>
#include <optional>

#include "board/tile_grid.h"
#include "board/word_entry.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/status_line.h"
#include "screen/game_view.h"
#include "screen/hand.h"
#include "screen/play_events.h"
#include "words/word_list.h"

namespace quill {

// The options a step reads once, at its start.
struct StepOptions {
    std::int32_t speed = 100;
    std::int32_t thinkTime = 1;
    std::int32_t maxLength = 4;
};

// What a step of play works with: the game as it sees it, its hand on the
// game, the status line, and the running program's waits.
struct StepParts {
    GameView& view;  // captured once at the start of the step, then only read
    Hand& hand;
    StatusLine& status;
    Control& control;
    PlayEvents& events;
};

class BoardPlayer {
public:
    // The desktop serves only as the clock of the word search.
    BoardPlayer(const StepParts& parts, Desktop& clock, Random& random, const WordList& words,
                PendingWord& pendingWord);

    // The in-level part of a step, run when no menu or dialog matched:
    // gate, then finish an interrupted entry, or read and search, or enter
    // the pending word.
    void PlayBoard(const StepOptions& options);

    bool CheckBoardReady();
    // The filled grid, or nothing when the user stopped play while reading.
    std::optional<TileGrid> ReadBoard();
    void SearchWord(const TileGrid& grid, const StepOptions& options);
    void EnterWord(const StepOptions& options);

    // The word whose entry was cut short, with tiles of it picked in the
    // game; none when every entry was finished or its board has gone.
    const std::optional<WordEntry>& interruptedEntry() const { return interrupted_; }

private:
    // Clicks the word's tiles from the first not yet in, then Submit. Until
    // Submit is clicked, what went in is kept as the interrupted entry.
    void EnterTiles(WordEntry entry, const StepOptions& options);
    // With the board read on this step: the same board as the interrupted
    // word's gets the word finished; another one means the game's picked
    // tiles have gone with the old board. True when the step is over.
    bool FinishInterruptedEntry(const TileGrid& grid, const StepOptions& options);

    StepParts parts_;
    Desktop& clock_;
    Random& random_;
    const WordList& words_;
    PendingWord& pendingWord_;
    // The board the pending word was traced on: the last board read.
    TileGrid tracedOn_;
    std::optional<WordEntry> interrupted_;
};

}  // namespace quill
