// The play log held against what the game received: the words of its
// "Word ..." lines, and how many of them differ from the words the game got
// with each Submit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill::quill_sim {

// The word of every "Word X, ..." line of a play log, in order.
std::vector<std::string> LoggedWords(std::string_view log);

// How far two word sequences are apart: the fewest words to replace, add or
// drop to turn one into the other, in order. A word that went in as another
// counts one, and so does a word logged that the game never received, or
// one received that was never logged.
int WordsApart(const std::vector<std::string>& logged, const std::vector<std::string>& received);

}  // namespace quill::quill_sim
