// The exhaustive search: every path through the board that spells the start
// of a dictionary word, to find the longest word the board holds. Too slow
// for play with a time budget, but the yardstick for the timed search and
// the answer the inspection tool gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_grid.h"
#include "words/word_list.h"

namespace quill {

struct FoundWord {
    std::string word;  // one letter a tile, Q for the Qu tile
    std::int32_t score = 0;
    std::vector<TilePosition> path;
    friend bool operator==(const FoundWord&, const FoundWord&) = default;
};

// Every word of the list of at least `minLength` letters, in list order.
std::vector<std::string_view> WordsOf(const WordList& words, std::size_t minLength);

class LongestWordFinder {
public:
    // Takes the words of three or more letters, the ones play may choose.
    explicit LongestWordFinder(const WordList& words);

    // The longest word traceable on the board, the higher-valued among equally
    // long ones, the first found among equal values (tiles from the left
    // column down, neighbours in the search's order); nothing when none.
    std::optional<FoundWord> Longest(const TileGrid& grid) const;

private:
    // A prefix tree kept flat: the children of a node lie side by side from
    // `first`, one for each set bit of `letters` (bit 0 = 'A').
    struct Node {
        std::uint32_t letters = 0;
        std::uint32_t first = 0;
        bool word = false;
    };
    std::optional<std::uint32_t> Child(std::uint32_t node, char letter) const;

    struct Trace;
    void Extend(Trace& trace, TilePosition tile, std::uint32_t node) const;

    std::vector<Node> nodes_;
};

}  // namespace quill
