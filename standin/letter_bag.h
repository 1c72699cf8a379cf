// Where the board's new letters come from: a seeded generator drawing letters
// about as often as they occur in English words, the Qu tile now and then.
#pragma once

#include <cstdint>
#include <random>

namespace quill::standin {

class LetterBag {
public:
    explicit LetterBag(std::uint64_t seed) : engine_(seed) {}

    // A capital letter; 'Q' is the Qu tile.
    char DrawLetter();
    // A whole number from 0 to n - 1; n must be at least 1.
    int DrawBelow(int n);

private:
    // The engine's own output, so that a seed gives the same board on every
    // platform (the standard distributions are not the same everywhere).
    std::mt19937_64 engine_;
};

}  // namespace quill::standin
