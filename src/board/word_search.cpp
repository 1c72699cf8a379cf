#include "board/word_search.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/neighbours.h"
#include "platform/checked.h"

namespace quill {
namespace {

// One walk: its own copy of the board, in which every tile it takes turns
// blank, so that no tile is used twice in one word.
struct Walk {
    explicit Walk(const TileGrid& grid) : cells(grid) {}

    TileGrid cells;
    std::array<TilePosition, kLongestPath> path{};  // the first `length` are used
    std::size_t length = 0;
    std::string word;
    std::int32_t score = 0;

    void Take(TilePosition tile) {
        const char letter = cells.At(tile);
        path.at(length) = tile;
        ++length;
        word += letter;
        score = CheckedAdd(score, LetterValue(letter));
        cells.Set(tile, kBlank);
    }
    TilePosition Last() const { return path.at(length - 1); }
};

bool HasLetterTile(const TileGrid& grid) {
    return std::ranges::any_of(AllTiles(), [&grid](TilePosition t) { return grid.At(t) != kBlank; });
}

// Only a word that starts with a letter has a list to look in; a tile no
// glyph matched at all starts no word.
bool StartsWithLetter(const std::string& word) { return !word.empty() && IsCapital(word[0]); }

class WalkSearch {
public:
    WalkSearch(const SearchContext& context, const StepOptions& options)
        : control_(context.control), random_(context.random), words_(context.words), options_(options) {}

    // The draw repeats until it lands on a letter; the column comes first and
    // uniformly, so tiles of the shorter odd columns come up a little more often.
    TilePosition DrawStartTile(const TileGrid& cells) {
        for (;;) {
            control_.DoEvents();
            const int col = static_cast<int>(random_.Next() * 7) + 1;
            const int row = static_cast<int>(random_.Next() * RowsInColumn(col)) + 1;
            if (cells.At(col, row) != kBlank) return {col, row};
        }
    }

    // Goes on past a word found on the way, so longer words along the same
    // walk are found in the same walk.
    void WalkFrom(Walk& walk) {
        const auto maxLength = static_cast<std::size_t>(options_.maxLength);
        for (;;) {
            control_.DoEvents();
            std::array<TilePosition, 6> candidates{};
            const int count = LetterNeighbours(walk.cells, walk.Last(), candidates);
            if (count == 0) return;
            const int k = static_cast<int>(count * random_.Next());
            walk.Take(candidates.at(static_cast<std::size_t>(k)));
            if (walk.word.size() > 2 && StartsWithLetter(walk.word) && words_.IsWord(walk.word)) Consider(walk);
            if (walk.word.size() >= maxLength) return;
        }
    }

    bool GoodEnough() const { return best_ && best_->text.size() >= static_cast<std::size_t>(options_.maxLength); }
    const std::optional<TracedWord>& best() const { return best_; }
    std::int32_t bestScore() const { return bestScore_; }

private:
    // Length always wins; the letter values only break ties, and among equal
    // scores the word found first stays.
    void Consider(const Walk& walk) {
        const bool longer = !best_ || walk.word.size() > best_->text.size();
        const bool richer = !longer && walk.word.size() == best_->text.size() && walk.score > bestScore_;
        if (!longer && !richer) return;
        const auto path = std::span(walk.path).first(walk.length);
        best_ = TracedWord{walk.word, {path.begin(), path.end()}};
        bestScore_ = walk.score;
    }

    Control& control_;
    Random& random_;
    const WordList& words_;
    const StepOptions& options_;
    std::optional<TracedWord> best_;
    std::int32_t bestScore_ = 0;
};

}  // namespace

std::string SearchStatus(Tick timeLeft, const std::optional<TracedWord>& best, std::int32_t bestScore) {
    const Tick seconds = timeLeft / 1000 + 1;
    // "?" until a word is found.
    const std::string word = best ? DisplayWord(best->text) : "?";
    return std::to_string(seconds) + " " + kMiddleDot + " " + word + " " + kMiddleDot + " " + std::to_string(bestScore);
}

SearchResult RunWordSearch(const SearchContext& context, const TileGrid& grid, const StepOptions& options) {
    SearchResult result;
    // With no letter anywhere the start tile could never be drawn.
    if (!HasLetterTile(grid)) return result;

    Desktop& clock = context.clock;
    Control& control = context.control;
    const Tick deadline = clock.TickCount() + CheckedMul(options.thinkTime, 1000);
    WalkSearch search(context, options);
    // The stop rules are looked at only when a walk is over, so there is
    // always at least one walk and the budget is overrun by at most one.
    for (;;) {
        control.DoEvents();
        if (!control.IsRunning()) break;
        context.status.Show(SearchStatus(deadline - clock.TickCount(), search.best(), search.bestScore()));
        Walk walk(grid);
        walk.Take(search.DrawStartTile(walk.cells));
        search.WalkFrom(walk);
        ++result.walks;
        if (search.GoodEnough() || clock.TickCount() >= deadline) break;
    }
    result.best = search.best();
    return result;
}

}  // namespace quill
