// A board and a word text of the input's own: the first 52 bytes are the
// tiles, column by column (a byte below 234 is the letter 'A' + byte % 26,
// any other a blank tile); the rest, up to the first newline, is a
// front-coded word text, and whatever follows that newline the two-letter
// supplement. The dictionary's lookup must agree with its plain search, and
// the longest word found must be a word, traced on the board tile by tile,
// and no longer than the longest word the board's letters could spell.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/longest_word.h"
#include "board/neighbours.h"
#include "board/tile_grid.h"
#include "check.h"
#include "words/word_list.h"

using quill_fuzz::Require;

namespace {

quill::TileGrid BoardOf(const std::uint8_t* data) {
    quill::TileGrid grid;
    std::size_t i = 0;
    for (const quill::TilePosition& tile : quill::AllTiles()) {
        const std::uint8_t byte = data[i++];
        grid.Set(tile, byte < 234 ? static_cast<char>('A' + byte % 26) : quill::kBlank);
    }
    return grid;
}

void RequireLookupsAgree(const quill::WordList& words, std::string_view text) {
    Require(words.IsWord(text) == words.IsWordBySearch(text), "IsWord agrees with IsWordBySearch");
}

// Every word of the lists, and around the first words of each list the
// pieces that could fool a lookup: a word less its last or first letter,
// a word running on into the next.
void CheckLookups(const quill::WordList& words) {
    for (const std::string_view word : quill::WordsOf(words, 1)) RequireLookupsAgree(words, word);
    for (int slot = 0; slot <= 26; ++slot) {
        const std::string_view list = words.List(slot);
        std::size_t start = 0;
        for (int n = 0; n < 16 && start < list.size(); ++n) {
            std::size_t end = list.find(' ', start);
            if (end == std::string_view::npos) end = list.size();
            const std::string_view word = list.substr(start, end - start);
            if (!word.empty()) {
                RequireLookupsAgree(words, word.substr(0, word.size() - 1));
                RequireLookupsAgree(words, word.substr(1));
                RequireLookupsAgree(words, list.substr(start, end - start + 3));
            }
            start = end + 1;
        }
    }
}

// The longest word of three or more letters whose letters the board holds,
// counted letter by letter: any word traced on the board is one of them.
std::size_t LongestSpellable(const quill::WordList& words, const quill::TileGrid& grid) {
    std::array<int, 256> onBoard{};
    for (const quill::TilePosition& tile : quill::AllTiles()) ++onBoard[static_cast<unsigned char>(grid.At(tile))];
    std::size_t longest = 0;
    for (const std::string_view word : quill::WordsOf(words, 3)) {
        if (word.size() <= longest) continue;
        std::array<int, 256> left = onBoard;
        bool spellable = true;
        for (const char c : word)
            spellable = spellable && quill::IsCapital(c) && left[static_cast<unsigned char>(c)]-- > 0;
        if (spellable) longest = word.size();
    }
    return longest;
}

bool OnBoard(quill::TilePosition t) {
    return t.col >= 1 && t.col <= 7 && t.row >= 1 && t.row <= quill::RowsInColumn(t.col);
}

void CheckFound(const quill::WordList& words, const quill::TileGrid& grid, const quill::FoundWord& found,
                std::size_t bound) {
    Require(words.IsWord(found.word), "the longest word found is a word");
    Require(found.word.size() >= 3, "the longest word found has three letters at least");
    Require(found.word.size() <= bound, "the longest word found is no longer than the board's letters allow");
    Require(found.path.size() == found.word.size(), "the path has one tile a letter");
    std::int32_t score = 0;
    for (std::size_t i = 0; i < found.path.size(); ++i) {
        const quill::TilePosition tile = found.path[i];
        Require(OnBoard(tile), "the path keeps to the board's 52 tiles");
        Require(grid.At(tile) == found.word[i], "the path's tiles spell the word");
        Require(std::find(found.path.begin(), found.path.begin() + static_cast<std::ptrdiff_t>(i), tile) ==
                    found.path.begin() + static_cast<std::ptrdiff_t>(i),
                "the path uses each tile once");
        if (i > 0) {
            const auto near = quill::NeighboursOf(found.path[i - 1]);
            Require(std::find(near.begin(), near.end(), tile) != near.end(),
                    "each tile of the path neighbours the one before");
        }
        score += quill::LetterValue(found.word[i]);
    }
    Require(found.score == score, "the score is the sum of the letters' values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < quill::kTileCount) return 0;
    const quill::TileGrid grid = BoardOf(data);
    const std::string_view rest(reinterpret_cast<const char*>(data) + quill::kTileCount, size - quill::kTileCount);
    const std::size_t newline = rest.find('\n');
    const std::string_view text = rest.substr(0, newline);
    const std::string_view supplement =
        newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);

    quill::WordList words;
    try {
        words.ExpandWords(text, supplement);
    } catch (const std::invalid_argument&) {
        return 0;  // a text the dictionary refuses whole
    }
    CheckLookups(words);

    const std::size_t bound = LongestSpellable(words, grid);
    const std::optional<quill::FoundWord> found = quill::LongestWordFinder(words).Longest(grid);
    if (found) CheckFound(words, grid, *found, bound);
    return 0;
}
