// A board player wired to the fakes, and the helpers that paint a board
// into the fake desktop's picture and build small dictionaries.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_log.h"
#include "board/board_player.h"
#include "board/tile_grid.h"
#include "board/word_search.h"
#include "fakes.h"
#include "platform/status_line.h"
#include "screen/board_gate.h"
#include "screen/game_view.h"
#include "screen/hand.h"
#include "screen/sight.h"
#include "sim/scripted_random.h"
#include "sim/sim_files.h"
#include "words/glyphs.h"
#include "words/word_list.h"

namespace quill::board_test {

// A board written as seven columns from the left, each from its top tile:
// 7 characters for odd columns, 8 for even ones, '.' for a blank tile.
using BoardColumns = std::array<std::string_view, 7>;

TileGrid GridOf(const BoardColumns& columns);

// Paints a letter's glyph in `ink` into the tile's box, as the game draws it.
void PaintGlyph(Bitmap& picture, Point origin, TilePosition tile, int letter, Pixel ink = 0);
// Paints every tile of the board in pure black.
void PaintBoard(Bitmap& picture, Point origin, const BoardColumns& columns);
// Paints the gate's four pixels the way a level that takes input shows them.
void PaintReadyGate(Bitmap& picture, Point origin);

// The letters of the word a search found; "" when it found none.
inline std::string FoundText(const std::optional<TracedWord>& word) { return word ? word->text : std::string(); }

// A word list made from plain words, through the same front-coded form as
// the built-in text (words of one first letter share their group).
WordList TinyWordList(std::vector<std::string> words);

// A board player on the fakes, the game area's origin at (40, 30).
struct BoardRig {
    BoardRig() : BoardRig(WordList{}) {}
    explicit BoardRig(WordList wordList) : words(std::move(wordList)) {
        desktop.origin = origin;
        sight.Look(desktop.Game());
        log.SetFolder(files.ProgramFolder());
    }

    Point origin{40, 30};
    FakeDesktop desktop;
    FakeShell shell;
    sim::ScriptedRandom random{sim::ScriptedRandom::ThenSeeded{}};
    FakeControl control{desktop};
    StatusLine status{shell, control};
    WordList words;
    sim::SimFiles files;
    PlayLog log{files, desktop, [this](std::string_view notice) { status.Write(notice); }};
    GameView view{desktop};
    Sight sight{view};
    Hand hand{desktop, random, control, status, log, sight};
    BoardPlayer player{StepParts{sight, hand, status, control, log}, desktop, random, words};

    // The step's look at the game where it is.
    void Capture() { sight.Look(desktop.Game()); }
    // The search's context on the fakes.
    SearchContext Search() { return SearchContext{status, desktop, control, random, words}; }
    // The letters of the word on its way; "" when none is.
    std::string Pending() const {
        const PendingWord& word = player.pendingWord();
        return word ? word->word.text : std::string();
    }
};

}  // namespace quill::board_test
