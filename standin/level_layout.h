// Where things sit on the level screen, relative to the game area's
// top-left corner. The letter boxes and the Submit button are where the game
// has them; the rest is the stand-in's choice, placed so that the pixels the
// program looks at show what the game shows there.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "standin/game_facts.h"

namespace quill::standin {

// A tile's face around its 24 x 30 letter box. Faces are 54 x 56 on a
// 71-pixel pitch, so neighbouring faces never touch and the column 7 faces
// end left of the busy lamp.
inline constexpr std::int32_t kFaceLeftOfBox = 15;
inline constexpr std::int32_t kFaceAboveBox = 13;
inline constexpr std::int32_t kFaceWidth = 54;
inline constexpr std::int32_t kFaceHeight = 56;

constexpr Rect TileFace(TilePlace tile) {
    const Point box = LetterBoxTopLeft(tile);
    return Rect{box.x - kFaceLeftOfBox, box.y - kFaceAboveBox, box.x - kFaceLeftOfBox + kFaceWidth,
                box.y - kFaceAboveBox + kFaceHeight};
}

// The lamp in the top-right corner goes dark while the board is busy.
inline constexpr Rect kBusyLamp{782, 50, 798, 73};
// The panel left of the tiles, with Submit, the score bar and "Leave Game".
inline constexpr Rect kSidePanel{0, 0, 290, 600};
inline constexpr Rect kScoreBar{0, 560, 141, 600};
inline constexpr Rect kLeaveGameButton{150, 562, 290, 591};

}  // namespace quill::standin
