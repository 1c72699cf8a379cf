// What the monitor that shows a window does to colours, read as a browser
// of Chrome's family reads it: GetICMProfileW on a device context of that
// monitor names the profile's file, whose bytes are the profile; the
// display configuration says whether HDR is on for it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace quill::win32 {

// A display profile is a few kilobytes; a file far larger is none.
inline constexpr std::uint32_t kMostProfileBytes = 4 * 1024 * 1024;

// The bytes of the profile of the monitor nearest `window`; empty when the
// monitor has none, its file cannot be read, or it is larger than
// kMostProfileBytes.
std::vector<std::uint8_t> DisplayProfileBytes(HWND window);

// Whether Windows HDR (advanced colour) is on for the display device named
// like a monitor's szDevice ("\\.\DISPLAY1"); false when the system cannot say.
bool HdrOn(const std::wstring& device);

// The colours of the monitor nearest a window, asked at every tick: the
// profile's file is read again only when the monitor, the profile's name,
// or the file's size or time of writing changed, and HDR is asked again
// at most once a second and whenever the monitor changes.
class MonitorColourReader {
public:
    MonitorColours Read(HWND window);

private:
    std::wstring device_;
    std::wstring path_;
    ULONGLONG size_ = 0;
    ULONGLONG written_ = 0;
    ULONGLONG hdrAskedAt_ = 0;
    MonitorColours colours_;
};

}  // namespace quill::win32
