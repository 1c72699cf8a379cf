#include "board/longest_word.h"

#include <algorithm>
#include <bit>
#include <deque>

#include "board/neighbours.h"

namespace quill {
namespace {

constexpr std::size_t kShortestWord = 3;

bool AllCapitals(std::string_view word) { return std::ranges::all_of(word, IsCapital); }

}  // namespace

std::vector<std::string_view> WordsOf(const WordList& words, std::size_t minLength) {
    std::vector<std::string_view> found;
    for (int slot = 1; slot <= 26; ++slot) {
        const std::string_view list = words.List(slot);
        std::size_t start = 0;
        while (start < list.size()) {
            std::size_t end = list.find(' ', start);
            if (end == std::string_view::npos) end = list.size();
            if (end - start >= minLength) found.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    return found;
}

LongestWordFinder::LongestWordFinder(const WordList& words) {
    std::vector<std::string_view> sorted = WordsOf(words, kShortestWord);
    std::erase_if(sorted, [](std::string_view w) { return !AllCapitals(w); });
    std::ranges::sort(sorted);
    const auto [dupFirst, dupLast] = std::ranges::unique(sorted);
    sorted.erase(dupFirst, dupLast);

    // Built breadth first, so that each node's children are made one after
    // the other. Every range holds the words that share `depth` letters.
    struct Range {
        std::size_t lo, hi, depth;
        std::uint32_t node;
    };
    nodes_.push_back({});
    std::deque<Range> todo{{0, sorted.size(), 0, 0}};
    while (!todo.empty()) {
        Range r = todo.front();
        todo.pop_front();
        if (r.lo < r.hi && sorted[r.lo].size() == r.depth) {
            nodes_[r.node].word = true;
            ++r.lo;
        }
        nodes_[r.node].first = static_cast<std::uint32_t>(nodes_.size());
        for (std::size_t i = r.lo; i < r.hi;) {
            const char letter = sorted[i][r.depth];
            std::size_t j = i;
            while (j < r.hi && sorted[j][r.depth] == letter) ++j;
            nodes_[r.node].letters |= 1u << (letter - 'A');
            todo.push_back({i, j, r.depth + 1, static_cast<std::uint32_t>(nodes_.size())});
            nodes_.push_back({});
            i = j;
        }
    }
}

std::optional<std::uint32_t> LongestWordFinder::Child(std::uint32_t node, char letter) const {
    if (!IsCapital(letter)) return std::nullopt;
    const Node& n = nodes_[node];
    const std::uint32_t bit = 1u << (letter - 'A');
    if ((n.letters & bit) == 0) return std::nullopt;
    return n.first + static_cast<std::uint32_t>(std::popcount(n.letters & (bit - 1)));
}

struct LongestWordFinder::Trace {
    TileGrid cells;  // tiles on the current path are blanked
    std::string word;
    std::int32_t score = 0;
    std::vector<TilePosition> path;
    std::optional<FoundWord> best;
};

void LongestWordFinder::Extend(Trace& trace, TilePosition tile, std::uint32_t node) const {
    const char letter = trace.cells.At(tile);
    trace.word += letter;
    trace.score += LetterValue(letter);
    trace.path.push_back(tile);
    trace.cells.Set(tile, kBlank);

    if (nodes_[node].word && trace.word.size() >= kShortestWord) {
        const bool longer = !trace.best || trace.word.size() > trace.best->word.size();
        const bool richer =
            trace.best && trace.word.size() == trace.best->word.size() && trace.score > trace.best->score;
        if (longer || richer) trace.best = FoundWord{trace.word, trace.score, trace.path};
    }
    for (const TilePosition& next : NeighboursOf(tile)) {
        if (const auto child = Child(node, trace.cells.At(next))) Extend(trace, next, *child);
    }

    trace.cells.Set(tile, letter);
    trace.path.pop_back();
    trace.score -= LetterValue(letter);
    trace.word.pop_back();
}

std::optional<FoundWord> LongestWordFinder::Longest(const TileGrid& grid) const {
    Trace trace{grid, {}, 0, {}, std::nullopt};
    for (const TilePosition& tile : AllTiles()) {
        if (const auto child = Child(0, grid.At(tile))) Extend(trace, tile, *child);
    }
    return trace.best;
}

}  // namespace quill
