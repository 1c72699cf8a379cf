// The exhaustive search: the longest word the board holds. It follows only
// paths that spell the start of a dictionary word which could still beat the
// best found, and no word is longer than a path's room, so its work is
// bounded by the dictionary however the board repeats its letters. Too slow
// for play with a time budget, but the yardstick for the timed search and the
// answer the inspection tool gives.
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
    // Takes the words play may choose: three letters up to a path's room.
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
        std::uint8_t longest = 0;  // the longest word at or below, in letters
        std::int32_t richest = 0;  // the best value among the words of that length
    };
    std::optional<std::uint32_t> Child(std::uint32_t node, char letter) const;

    struct Trace;
    bool WorthFollowing(const Trace& trace, std::uint32_t node) const;
    void Extend(Trace& trace, TilePosition tile, std::uint32_t node) const;

    std::vector<Node> nodes_;
};

}  // namespace quill
