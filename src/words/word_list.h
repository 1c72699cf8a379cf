// The built-in dictionary: front-coded text expanded at start-up into one
// space-separated list per initial letter, and its lookup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quill {

// The built-in front-coded word text (27 group marks around groups A to Z)
// and the two-letter supplement, both generated data.
std::string_view BuiltInWordText();
std::string_view TwoLetterWords();

// The value of a tile's letter 'A' to 'Z'; 0 for anything else.
std::int16_t LetterValue(char letter);

class WordList {
public:
    // Called with each progress text for lblInfo ("Expanding words", "A".."Z", "").
    using Progress = std::function<void(std::string_view)>;
    // Called where pending window events may run.
    using Yield = std::function<void()>;

    // Expands a front-coded text and a two-letter supplement into the 27
    // lists (slot 0 holds two spaces), then builds the lookup index.
    void ExpandWords(std::string_view frontCoded, std::string_view supplement, const Progress& progress = {},
                     const Yield& yield = {});

    // True when " word " occurs in the list of the word's first letter.
    // Answered from the index; exactly the answers of IsWordBySearch.
    bool IsWord(std::string_view word) const;
    // The plain substring search in one letter list.
    bool IsWordBySearch(std::string_view word) const;

    // Slot 0 to 26 (1 = A).
    const std::string& List(int slot) const { return lists_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<std::string, 27> lists_{};
    // further members (the index) are the implementation's own
};

}  // namespace quill
