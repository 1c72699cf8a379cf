#include "board/board_player.h"

#include <string>

#include "board/board_gate.h"
#include "board/tile_reader.h"
#include "board/word_search.h"

namespace quill {

BoardPlayer::BoardPlayer(Screen& screen, Desktop& clock, Control& control, Random& random, const WordList& words,
                         PendingWord& pendingWord, PlayLog& log)
    : screen_(screen),
      clock_(clock),
      control_(control),
      random_(random),
      words_(words),
      pendingWord_(pendingWord),
      log_(log) {}

// One step reads and searches, a later one enters the word: the gate runs on
// each step's own capture, so a word is never clicked into a board that has
// gone away in between.
void BoardPlayer::PlayBoard(const StepOptions& options) {
    if (!CheckBoardReady()) return;
    if (pendingWord_.IsPending()) {
        EnterWord(options);
        return;
    }
    const std::optional<TileGrid> grid = ReadBoard();
    if (!grid) return;
    SearchWord(*grid, options);
}

bool BoardPlayer::CheckBoardReady() {
    const std::optional<std::string_view> failure = GateFailure(screen_);
    if (!failure) return true;
    screen_.ShowStatus(*failure);
    control_.Wait(200);
    // The board will be read afresh once it is ready again.
    pendingWord_.Clear();
    return false;
}

std::optional<TileGrid> BoardPlayer::ReadBoard() {
    TileGrid grid;
    for (int col = 1; col <= 7; ++col) {
        control_.DoEvents();
        if (!control_.IsRunning()) return std::nullopt;
        screen_.ShowStatus("Reading " + std::to_string(8 - col));
        ReadColumn(screen_, col, grid);
    }
    return grid;
}

void BoardPlayer::SearchWord(const TileGrid& grid, const StepOptions& options) {
    RunWordSearch(screen_, clock_, control_, random_, words_, grid, options, pendingWord_);
}

}  // namespace quill
