// The main window's caption and its colour schemes, which the option editor
// and the extras use too.
#pragma once

#include "platform/types.h"

namespace quill {

inline constexpr const char* kCaption = "Quill";

inline constexpr Color kNormalColor = Rgb(210, 180, 120);
inline constexpr Color kRestColor = Rgb(0, 0, 0);
inline constexpr Color kRestEndColor = Rgb(120, 220, 230);
inline constexpr Color kEditColor = Rgb(255, 255, 192);

}  // namespace quill
