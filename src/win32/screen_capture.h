// The one capture buffer: a 32-bit top-down DIB section as large as the
// virtual screen (every monitor), made once and reused for every capture, so
// a step of play reads pixels straight from memory.
#pragma once

#include <windows.h>

#include "platform/types.h"
#include "win32/handles.h"

namespace quill::win32 {

class ScreenCapture {
public:
    // Copies the whole virtual screen into the buffer with one BitBlt. The
    // view stays valid until the next capture; a failed copy answers an
    // empty view, whose every read is a failed read.
    Image Capture();

private:
    // Makes the buffer fit the virtual screen; false when Windows refuses it.
    bool Fit(const RECT& screen);

    BitmapHandle dib_;
    const Pixel* pixels_ = nullptr;
    RECT area_{};
};

}  // namespace quill::win32
