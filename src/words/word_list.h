// The built-in dictionary: front-coded text expanded at start-up into one
// space-separated list per initial letter, and its lookup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quill {

// The built-in front-coded word text (27 group marks around groups A to Z)
// and the two-letter supplement, both generated data.
std::string_view BuiltInWordText();
std::string_view TwoLetterWords();

// The letters of words and tiles: the capitals 'A' to 'Z'.
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The value of a tile's letter 'A' to 'Z'; 0 for anything else.
std::int16_t LetterValue(char letter);

class WordList {
public:
    // Called with each progress text for the status line ("Expanding words", "A".."Z", "").
    using Progress = std::function<void(std::string_view)>;
    // Called where pending window events may run.
    using Yield = std::function<void()>;

    // Expands a front-coded text and a two-letter supplement into the 27
    // lists (slot 0 holds two spaces), then builds the lookup index.
    // Throws std::invalid_argument, leaving the lists as they were, for a
    // text with more than 27 group marks or with words after its last mark.
    void ExpandWords(std::string_view frontCoded, std::string_view supplement, const Progress& progress = {},
                     const Yield& yield = {});

    // True when " word " occurs in the list of the word's first letter.
    // Answered from the index; exactly the answers of IsWordBySearch.
    // A word is only ever capitals 'A' to 'Z': an empty text or one holding
    // any other character is not a word.
    bool IsWord(std::string_view word) const;
    // The plain substring search in one letter list.
    bool IsWordBySearch(std::string_view word) const;

    // Slot 0 to 26 (1 = A).
    const std::string& List(int slot) const { return lists_.at(static_cast<std::size_t>(slot)); }

    // Every word IsWord accepts, lists A to Z, each in its own order; a word
    // listed twice comes twice. The views point into the lists.
    std::vector<std::string_view> Words() const;

private:
    // Lets the index be asked with a string_view, without building a string.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const noexcept { return std::hash<std::string_view>{}(word); }
    };

    void BuildIndex();

    std::array<std::string, 27> lists_{};
    // Every word the substring search finds, so that the word search's many
    // look-ups per board cost a hash each instead of a scan of a letter list.
    std::unordered_set<std::string, WordHash, std::equal_to<>> index_;
};

}  // namespace quill
