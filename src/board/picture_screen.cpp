#include "board/picture_screen.h"

#include <utility>

#include "platform/random.h"
#include "platform/still_ports.h"
#include "screen/game_window.h"

namespace quill {

struct PictureScreen::Ports {
    explicit Ports(Bitmap picture) : desktop(std::move(picture)) {}
    StillDesktop desktop;
    SilentShell shell;
    Mt19937Random random;
    StoppedControl control;
};

PictureScreen::PictureScreen(Bitmap picture, Point origin)
    : ports_(std::make_unique<Ports>(std::move(picture))),
      screen_(ports_->desktop, ports_->shell, ports_->random, ports_->control) {
    // No window: only the drawing area's place matters, for the capture and the probes.
    screen_.SetGame(GameWindow{0, 0, {}, {origin.x, origin.y, origin.x + kChildWidth, origin.y + kChildHeight}});
    screen_.CaptureScreen();
}

PictureScreen::~PictureScreen() = default;

}  // namespace quill
