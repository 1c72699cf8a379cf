// How long the stand-in's games run, and what varies between runs.
#pragma once

#include <cstdint>

namespace quill::standin {

struct StandinOptions {
    // Seeds the letters that fill the board and every refill.
    std::uint64_t seed = 1;
    // Accepted words that finish a level, and levels that finish a game. With
    // the defaults a game is some 36 words: two to three minutes of play at
    // one word every three or four seconds.
    int wordsPerLevel = 12;
    int levelsPerGame = 3;
    // The game takes no word shorter than this; the Qu tile counts two letters.
    int minWordLetters = 3;
    // How long the board stays busy (its lamp dark) after an accepted word.
    std::int64_t busyMs = 700;
    // A saved game waits at the start: the main menu first shows its mark.
    bool savedGameAtStart = true;
};

}  // namespace quill::standin
