#include "standin/letter_bag.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace quill::standin {
namespace {

// Relative weights of A to Z: English letter frequencies, with the rare
// letters kept rare. Q is the Qu tile, a few in a game.
// clang-format off
constexpr std::array<int, 26> kWeights{
//   A   B   C   D    E   F   G   H   I  J  K   L   M   N   O   P  Q   R   S   T   U   V   W  X   Y  Z
    82, 15, 28, 43, 120, 22, 20, 45, 70, 2, 8, 40, 24, 67, 75, 19, 2, 60, 63, 90, 28, 10, 20, 2, 18, 1};
// clang-format on

constexpr int TotalWeight() {
    int total = 0;
    for (int w : kWeights) total += w;
    return total;
}

}  // namespace

int LetterBag::DrawBelow(int n) {
    if (n < 1) throw std::invalid_argument("LetterBag::DrawBelow needs n >= 1");
    return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
}

char LetterBag::DrawLetter() {
    int pick = DrawBelow(TotalWeight());
    for (std::size_t i = 0; i < kWeights.size(); ++i) {
        if (pick < kWeights[i]) return static_cast<char>('A' + i);
        pick -= kWeights[i];
    }
    return 'E';  // not reached: the picks stay below the total
}

}  // namespace quill::standin
