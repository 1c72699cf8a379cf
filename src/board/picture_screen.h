// A Screen over one still picture of the desktop, for reading a saved
// picture away from the game: its capture is the picture, nothing runs,
// nothing is clicked and no time passes.
#pragma once

#include <memory>

#include "platform/types.h"
#include "screen/screen.h"

namespace quill {

class PictureScreen {
public:
    // The picture's pixel (0, 0) is screen point (0, 0); `origin` is where
    // the game area's top-left corner lies in it.
    PictureScreen(Bitmap picture, Point origin);
    ~PictureScreen();
    PictureScreen(const PictureScreen&) = delete;
    PictureScreen& operator=(const PictureScreen&) = delete;

    const Screen& screen() const { return screen_; }

private:
    struct Ports;
    std::unique_ptr<Ports> ports_;
    Screen screen_;
};

}  // namespace quill
