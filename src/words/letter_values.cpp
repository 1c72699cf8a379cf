// What each letter's tile is worth to the word search: rarer letters score more.
#include <array>
#include <cstddef>
#include <cstdint>

#include "words/word_list.h"

namespace quill {
namespace {

// clang-format off
constexpr std::array<std::int16_t, 26> kLetterValues{
//  A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P  Q  R  S  T  U  V  W  X  Y  Z
    1, 2, 2, 2, 1, 3, 2, 3, 1, 4, 3, 2, 2, 2, 1, 2, 3, 2, 1, 2, 2, 3, 3, 4, 3, 4};
// clang-format on

}  // namespace

std::int16_t LetterValue(char letter) {
    if (!IsCapital(letter)) return 0;
    return kLetterValues[static_cast<std::size_t>(letter - 'A')];
}

}  // namespace quill
