// The program's eyes on the stand-in: the stand-in's picture placed on a
// screen, read through the program's own Screen over minimal ports, and a
// model with a dictionary that takes every word, for walking through games.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "board/board_gate.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "screen/screen.h"
#include "screen/screen_table.h"
#include "standin/game_model.h"
#include "standin/renderer.h"

namespace quill::standin_test {

class PictureDesktop final : public Desktop {
public:
    Bitmap screen{1024, 768, PixelOf(Rgb(0, 128, 128))};

    Tick TickCount() override { return 0; }
    std::uint64_t TimeOfDaySeed() override { return 1; }
    WindowId FindWindowByTitle(std::string_view) override { return 0; }
    WindowId FindChildByClass(WindowId, std::string_view) override { return 0; }
    bool IsMinimized(WindowId) override { return false; }
    Rect WindowRect(WindowId) override { return {}; }
    void ResizeWindow(WindowId, std::int32_t, std::int32_t) override {}
    WindowId WindowAtPoint(Point) override { return 0; }
    Point CursorPos() override { return {}; }
    void SetCursorPos(Point) override {}
    void LeftClick() override {}
    bool CtrlDown() override { return false; }
    Image CaptureScreen() override { return Image::Of(screen); }
    Size ScreenSize() override { return {screen.width, screen.height}; }
    void Beep() override {}
};

class QuietShell final : public Shell {
public:
    void SetLabelText(Label, std::string_view) override {}
    std::string LabelText(Label) override { return {}; }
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
    std::int32_t ClientHeight() override { return 32; }
    void SetClientHeight(std::int32_t) override {}
    void MakeTopmost() override {}
    void Hide() override {}
    void Show() override {}
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    void SetTimerEnabled(Timer, bool) override {}
    bool TimerEnabled(Timer) override { return false; }
    void ProcessEvents() override {}
    void WaitForEvents(Tick) override {}
    std::string ProgramFolder() override { return {}; }
    std::string EnsureFile(const std::string&) override { return {}; }
    FileRead ReadFile(const std::string&) override { return {}; }
    std::string WriteFileAtomic(const std::string&, std::span<const std::uint8_t>) override { return {}; }
};

class StillControl final : public Control {
public:
    bool IsRunning() const override { return true; }
    void Pause(std::int64_t) override {}
    void DoEvents() override {}
};

// The stand-in's picture somewhere on a screen, as one step of play sees it.
class ProgramEyes {
public:
    // Not at the screen's corner, so that every read must add the origin.
    static constexpr Point kOrigin{37, 53};

    explicit ProgramEyes(const standin::GameModel& model) {
        PaintGame(model, desktop_.screen, kOrigin);
        screen_.boardX = kOrigin.x;
        screen_.boardY = kOrigin.y;
        screen_.CaptureScreen();
    }

    const Screen& screen() const { return screen_; }
    // The row the program recognises, 0 for none.
    int Row() const {
        const ScreenRow* row = MatchScreenRow(screen_);
        return row == nullptr ? 0 : row->row;
    }
    std::optional<std::string_view> Gate() const { return GateFailure(screen_); }

private:
    PictureDesktop desktop_;
    QuietShell shell_;
    Mt19937Random random_;
    StillControl control_;
    Screen screen_{desktop_, shell_, random_, control_};
};

inline standin::GameModel::IsWord AnyWord() {
    return [](std::string_view) { return true; };
}

// A random point of a rectangle.
inline Point PointIn(const Rect& r, std::mt19937& rng) {
    return Point{std::uniform_int_distribution<std::int32_t>(r.left, r.right - 1)(rng),
                 std::uniform_int_distribution<std::int32_t>(r.top, r.bottom - 1)(rng)};
}

// Centre of a tile's letter box, where the program clicks.
inline Point TileCentre(TilePosition t) {
    const Point box = TileBoxTopLeft(t);
    return Point{box.x + 12, box.y + 15};
}

// Traces three tiles down the first column and submits them.
inline void PlayWord(standin::GameModel& model) {
    for (int row = 1; row <= 3; ++row) model.Click(TileCentre({1, row}));
    model.Click(Point{kSubmitButton.left + 5, kSubmitButton.top + 5});
}

}  // namespace quill::standin_test
