/*
 * Builds a Screen that reads one saved picture in place of the live desktop. PictureScreen owns a
 * set of fixed ports on the heap and hands references to them to the Screen it holds: a desktop
 * whose every capture is the picture, a shell that keeps only label text, a random source, and a
 * control that never runs. The constructor sets the board origin and takes the capture once, so
 * screen() serves its reads from that picture.
 */
#include "board/picture_screen.h"

#include <utility>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/shell.h"

namespace quill {
namespace {

// A desktop that shows one picture and has no windows, cursor or clock.
class StillDesktop final : public Desktop {
public:
    explicit StillDesktop(Bitmap picture) : picture_(std::move(picture)) {}

    // The clock stays at zero, so no time passes between reads, and the seed is fixed as well.
    Tick TickCount() override { return 0; }
    std::uint64_t TimeOfDaySeed() override { return 0; }
    // Window queries find nothing: they return id 0, an empty rectangle and a window that is never
    // minimized.
    WindowId FindWindowByTitle(std::string_view) override { return 0; }
    WindowId FindChildByClass(WindowId, std::string_view) override { return 0; }
    bool IsMinimized(WindowId) override { return false; }
    Rect WindowRect(WindowId) override { return {}; }
    void ResizeWindow(WindowId, std::int32_t, std::int32_t) override {}
    WindowId WindowAtPoint(Point) override { return 0; }
    // The cursor reports (-1, -1), and moves and clicks have no effect.
    Point CursorPos() override { return {-1, -1}; }
    void Click(Point) override {}
    Point MoveCursor(Point) override { return {-1, -1}; }
    bool CtrlDown() override { return false; }
    // Each capture wraps the same picture, and the screen's size is exactly the picture's.
    Image CaptureScreen() override { return Image::Of(picture_); }
    Size ScreenSize() override { return {picture_.width, picture_.height}; }
    void Beep() override {}

private:
    Bitmap picture_;
};

// A window that is never shown: labels keep their text, everything else is dropped.
class SilentShell final : public Shell {
public:
    // One string serves every label. Writing to any label replaces it, and reading any label
    // returns the last text written to any of them.
    void SetLabelText(Label, std::string_view text) override { info_ = text; }
    std::string LabelText(Label) override { return info_; }
    void SetLabelBold(Label, bool) override {}
    void SetColors(Color, Color) override {}
    void SetMenuCaption(Menu, std::string_view) override {}
    std::string MenuCaption(Menu) override { return {}; }
    void SetMenuEnabled(Menu, bool) override {}
    void SetMenuVisible(Menu, bool) override {}
    void SetSliderMin(std::int32_t) override {}
    void SetSliderMax(std::int32_t) override {}
    void SetSliderValue(std::int32_t) override {}
    std::int32_t SliderValue() override { return 0; }
    void SetSliderEnabled(bool) override {}
    std::int32_t SetTalkText(std::string_view) override { return 0; }
    std::int32_t ClientHeight() override { return 0; }
    void SetClientHeight(std::int32_t) override {}
    void MakeTopmost() override {}
    void Hide() override {}
    void Show() override {}
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    void SetTimerEnabled(Timer, bool) override {}
    bool TimerEnabled(Timer) override { return false; }
    void ProcessEvents() override {}
    void WaitForEvents(Tick) override {}

private:
    std::string info_;
};

// Play never runs over a still picture, so no click is ever made.
class StoppedControl final : public Control {
public:
    // IsRunning is always false, and Pause and DoEvents return at once without waiting.
    bool IsRunning() const override { return false; }
    void Pause(std::int64_t) override {}
    void DoEvents() override {}
};

}  // namespace

// The Screen is built from references to these members. Keeping them behind a unique_ptr gives
// them one fixed address for as long as the PictureScreen lives.
struct PictureScreen::Ports {
    explicit Ports(Bitmap picture) : desktop(std::move(picture)) {}
    StillDesktop desktop;
    SilentShell shell;
    Mt19937Random random;
    StoppedControl control;
};

// ports_ must exist before screen_ takes references into it. Members are built in the order the
// header declares them, and ports_ comes first.
PictureScreen::PictureScreen(Bitmap picture, Point origin)
    : ports_(std::make_unique<Ports>(std::move(picture))),
      screen_(ports_->desktop, ports_->shell, ports_->random, ports_->control) {
    screen_.boardX = origin.x;
    screen_.boardY = origin.y;
    screen_.CaptureScreen();
}

// This is defined here, where Ports is a complete type, because unique_ptr's deleter needs the
// full type.
PictureScreen::~PictureScreen() = default;

}  // namespace quill
