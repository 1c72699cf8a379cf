#include "board/longest_word.h"

#include <algorithm>
#include <bit>
#include <deque>

#include "board/neighbours.h"

namespace quill {
namespace {

constexpr std::size_t kShortestWord = 3;

}  // namespace

std::vector<std::string_view> WordsOf(const WordList& words, std::size_t minLength) {
    std::vector<std::string_view> found = words.Words();
    std::erase_if(found, [minLength](std::string_view word) { return word.size() < minLength; });
    return found;
}

LongestWordFinder::LongestWordFinder(const WordList& words) {
    std::vector<std::string_view> sorted = WordsOf(words, kShortestWord);
    // Play never chooses a word longer than a path has room for.
    std::erase_if(sorted, [](std::string_view w) { return w.size() > static_cast<std::size_t>(kLongestPath); });
    std::ranges::sort(sorted);
    const auto [dupFirst, dupLast] = std::ranges::unique(sorted);
    sorted.erase(dupFirst, dupLast);

    // Built breadth first, so that each node's children are made one after
    // the other, after their parent. Every range holds the words that share
    // `depth` letters.
    struct Range {
        std::size_t lo, hi, depth;
        std::uint32_t node;
        std::int32_t score;
    };
    nodes_.push_back({});
    std::deque<Range> todo{{0, sorted.size(), 0, 0, 0}};
    while (!todo.empty()) {
        Range r = todo.front();
        todo.pop_front();
        Node& node = nodes_[r.node];
        if (r.lo < r.hi && sorted[r.lo].size() == r.depth) {
            node.word = true;
            node.longest = static_cast<std::uint8_t>(r.depth);
            node.richest = r.score;
            ++r.lo;
        }
        node.first = static_cast<std::uint32_t>(nodes_.size());
        for (std::size_t i = r.lo; i < r.hi;) {
            const char letter = sorted[i][r.depth];
            std::size_t j = i;
            while (j < r.hi && sorted[j][r.depth] == letter) ++j;
            nodes_[r.node].letters |= 1u << (letter - 'A');
            todo.push_back(
                {i, j, r.depth + 1, static_cast<std::uint32_t>(nodes_.size()), r.score + LetterValue(letter)});
            nodes_.push_back({});
            i = j;
        }
    }
    // Children come after their parents, so one pass from the back carries
    // each node's longest word up to its parent.
    for (std::size_t n = nodes_.size(); n-- > 0;) {
        Node& parent = nodes_[n];
        const auto children = static_cast<std::uint32_t>(std::popcount(parent.letters));
        for (std::uint32_t c = parent.first; c < parent.first + children; ++c) {
            const Node& child = nodes_[c];
            if (child.longest > parent.longest) {
                parent.longest = child.longest;
                parent.richest = child.richest;
            } else if (child.longest == parent.longest) {
                parent.richest = std::max(parent.richest, child.richest);
            }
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

// Whether a path that has reached `node` could still give a word longer than
// the best so far, or as long and richer; a path no word of the dictionary
// can take past the best is dropped at once.
bool LongestWordFinder::WorthFollowing(const Trace& trace, std::uint32_t node) const {
    if (!trace.best) return true;
    const Node& n = nodes_[node];
    const std::size_t bestLength = trace.best->word.size();
    return n.longest > bestLength || (n.longest == bestLength && n.richest > trace.best->score);
}

void LongestWordFinder::Extend(Trace& trace, TilePosition tile, std::uint32_t node) const {
    const char letter = trace.cells.At(tile);
    trace.word += letter;
    trace.score += LetterValue(letter);
    trace.path.push_back(tile);
    trace.cells.Set(tile, kBlank);

    if (nodes_[node].word) {
        const bool longer = !trace.best || trace.word.size() > trace.best->word.size();
        const bool richer =
            trace.best && trace.word.size() == trace.best->word.size() && trace.score > trace.best->score;
        if (longer || richer) trace.best = FoundWord{trace.word, trace.score, trace.path};
    }
    for (const TilePosition& next : NeighboursOf(tile)) {
        const auto child = Child(node, trace.cells.At(next));
        if (child && WorthFollowing(trace, *child)) Extend(trace, next, *child);
    }

    trace.cells.Set(tile, letter);
    trace.path.pop_back();
    trace.score -= LetterValue(letter);
    trace.word.pop_back();
}

std::optional<FoundWord> LongestWordFinder::Longest(const TileGrid& grid) const {
    Trace trace{grid, {}, 0, {}, std::nullopt};
    for (const TilePosition& tile : AllTiles()) {
        const auto child = Child(0, grid.At(tile));
        if (child && WorthFollowing(trace, *child)) Extend(trace, tile, *child);
    }
    return trace.best;
}

}  // namespace quill
