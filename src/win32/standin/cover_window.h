// A small window that stands over part of the game for a while, as a
// notification or a tooltip would, for the tests that cover the middle of the
// game during play:
//   standin.exe --cover LEFT TOP WIDTH HEIGHT SECONDS
// It is topmost, takes no activation, and closes itself after SECONDS.
#pragma once

#include <windows.h>

#include <span>
#include <string>

namespace quill::standin_win32 {

// Whether the arguments ask for a cover rather than the game.
bool AsksForCover(std::span<const std::string> args);
// Shows the cover and runs its messages until it closes; the exit code, 2
// for bad arguments.
int RunCover(HINSTANCE instance, std::span<const std::string> args);

}  // namespace quill::standin_win32
