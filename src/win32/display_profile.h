// The ICC profile of the monitor that shows a window, read as a browser of
// Chrome's family reads it: GetICMProfileW on a device context of that
// monitor names the profile's file, whose bytes are the profile.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace quill::win32 {

// A display profile is a few kilobytes; a file far larger is none.
inline constexpr std::uint32_t kMostProfileBytes = 4 * 1024 * 1024;

// The bytes of the profile of the monitor nearest `window`; empty when the
// monitor has none, its file cannot be read, or it is larger than
// kMostProfileBytes.
std::vector<std::uint8_t> DisplayProfileBytes(HWND window);

}  // namespace quill::win32
