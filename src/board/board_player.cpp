#include "board/board_player.h"

#include <string>
#include <utility>

#include "board/tile_reader.h"
#include "board/word_search.h"

namespace quill {

BoardPlayer::BoardPlayer(const StepParts& parts, Desktop& clock, Random& random, const WordList& words)
    : parts_(parts), clock_(clock), random_(random), words_(words) {}

// One step reads and searches, a later one enters the word: the gate runs on
// each step's own capture, so a word is never clicked into a board that has
// gone away in between.
//
// A word whose entry was cut short goes before anything else: its tiles are
// still picked in the game, and any other word would be added to them.
void BoardPlayer::PlayBoard(const StepOptions& options, std::optional<std::string_view> gate) {
    if (!CheckBoardReady(gate)) return;
    if (word_ && word_->tilesIn == 0) {
        EnterWord(options);
        return;
    }
    const std::optional<TileGrid> grid = ReadBoard();
    if (!grid) return;
    // A word still here has tiles of it picked in the game.
    if (word_ && FinishInterruptedEntry(*grid, options)) return;
    SearchWord(*grid, options);
}

bool BoardPlayer::CheckBoardReady(std::optional<std::string_view> gate) {
    if (!gate) return true;
    parts_.status.Show(*gate);
    parts_.control.Wait(200);
    // The board will be read afresh once it is ready again.
    Forget();
    return false;
}

std::optional<TileGrid> BoardPlayer::ReadBoard() {
    TileGrid grid;
    for (int col = 1; col <= 7; ++col) {
        parts_.control.DoEvents();
        if (!parts_.control.IsRunning()) return std::nullopt;
        parts_.status.Show("Reading " + std::to_string(8 - col));
        ReadColumn(parts_.sight.view(), col, grid);
    }
    return grid;
}

void BoardPlayer::SearchWord(const TileGrid& grid, const StepOptions& options) {
    SearchResult found =
        RunWordSearch(SearchContext{parts_.status, clock_, parts_.control, random_, words_}, grid, options);
    if (found.best) WordFound(std::move(*found.best), grid);
}

void BoardPlayer::WordFound(TracedWord word, const TileGrid& board) { word_ = WordEntry{std::move(word), board, 0}; }

void BoardPlayer::Forget() {
    if (word_ && word_->tilesIn == 0) word_.reset();
}

}  // namespace quill
