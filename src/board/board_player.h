// Playing a level: the gate that says the board takes input, reading the 52
// tiles, the timed word search, and clicking the chosen word in.
#pragma once

#include <cstdint>
#include <optional>

#include "board/tile_grid.h"
#include "platform/play_log.h"
#include "screen/screen.h"
#include "words/word_list.h"

namespace quill {

// The options a step reads once, at its start.
struct StepOptions {
    std::int32_t speed = 100;
    std::int32_t thinkTime = 1;
    std::int32_t maxLength = 4;
};

class BoardPlayer {
public:
    // The desktop serves only as the clock of the word search.
    BoardPlayer(Screen& screen, Desktop& clock, Control& control, Random& random, const WordList& words,
                PendingWord& pendingWord, PlayLog& log);

    // The in-level part of a step, run when no menu or dialog matched:
    // gate, then read and search, or enter the pending word.
    void PlayBoard(const StepOptions& options);

    bool CheckBoardReady();
    // The filled grid, or nothing when the user stopped play while reading.
    std::optional<TileGrid> ReadBoard();
    void SearchWord(const TileGrid& grid, const StepOptions& options);
    void EnterWord(const StepOptions& options);

private:
    Screen& screen_;
    Desktop& clock_;
    Control& control_;
    Random& random_;
    const WordList& words_;
    PendingWord& pendingWord_;
    PlayLog& log_;
};

}  // namespace quill
