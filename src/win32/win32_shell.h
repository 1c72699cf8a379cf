// The program's own window on Windows: caption "Quill", a 128 x 32 inner
// area in the top-right corner of the primary screen's work area, the menu
// bar, the three labels, the slider and the three timers. It delivers the
// window's events to the program through ShellEvents.
//
// The inner area and everything in it are laid out in units that are pixels
// at 96 DPI and drawn at the DPI of the monitor the window is on (128 x 32
// units are 192 x 48 pixels at 150 %); the heights the program reads and
// sets (ClientHeight, SetTalkText) are in those units too, so that the option
// editor grows and shrinks the window by the same amount at any scale.
//
// Implements the Shell port. The simulated window (sim/sim_shell) differs in
// what has no meaning without a screen: it draws nothing, wraps the talk
// line at a fixed number of characters, answers message boxes at once and runs on a
// virtual clock. Both take menu commands alike: Windows offers only the items
// the user can reach at the click, and a command already queued is delivered
// whatever the menus show by the time it is handled. Both end the program
// when Quit is chosen or the window is closed, from inside a wait of a step
// too, before the step can click again.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>

#include "platform/shell.h"
#include "win32/labels.h"
#include "win32/menu_bar.h"
#include "win32/slider.h"

namespace quill::win32 {

// Each timer's id is its interval, which makes a WM_TIMER easy to read in a
// trace: the main tick, the play clock and the Ctrl key each tick at their
// own pace, so no two share an id.
constexpr UINT_PTR TimerId(Timer timer) { return static_cast<UINT_PTR>(TimerInterval(timer)); }

constexpr bool TimerIdsDiffer() {
    for (const TimerFacts& a : kTimerFacts) {
        for (const TimerFacts& b : kTimerFacts) {
            if (a.timer != b.timer && TimerId(a.timer) == TimerId(b.timer)) return false;
        }
    }
    return true;
}
static_assert(TimerIdsDiffer(), "each timer its own id");

class Win32Shell final : public Shell {
public:
    // Creates the window, hidden, sized and placed.
    explicit Win32Shell(HINSTANCE instance);
    ~Win32Shell() override;
    Win32Shell(const Win32Shell&) = delete;
    Win32Shell& operator=(const Win32Shell&) = delete;

    bool Created() const { return window_ != nullptr; }
    // The program that receives the window's events; none are delivered before.
    void Attach(ShellEvents& events) { events_ = &events; }
    // Shows the window for the first time; its first activation runs start-up.
    void ShowFirst(int showCommand);
    // The message loop of the program's life; answers the exit code.
    int Run();

    void SetLabelText(Label label, std::string_view text) override;
    std::string LabelText(Label label) override;
    void SetLabelBold(Label label, bool bold) override;
    void SetColors(Color background, Color text) override;

    void SetMenuCaption(Menu item, std::string_view caption) override;
    std::string MenuCaption(Menu item) override;
    void SetMenuEnabled(Menu item, bool enabled) override;
    void SetMenuVisible(Menu item, bool visible) override;

    void SetSliderMin(std::int32_t min) override;
    void SetSliderMax(std::int32_t max) override;
    void SetSliderValue(std::int32_t value) override;
    std::int32_t SliderValue() override;
    void SetSliderEnabled(bool enabled) override;

    std::int32_t SetTalkText(std::string_view text) override;

    std::int32_t ClientHeight() override;
    void SetClientHeight(std::int32_t height) override;
    void MakeTopmost() override;
    void Hide() override;
    void Show() override;
    void ShowMessage(std::string_view title, std::string_view text, MessageIcon icon) override;

    void SetTimerEnabled(Timer timer, bool enabled) override;
    bool TimerEnabled(Timer timer) override;

    void ProcessEvents() override;
    void WaitForEvents(Tick deadline) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void OnActivate(WPARAM wParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnTimer(WPARAM id);
    void OnHScroll(WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(WPARAM wParam, const RECT& suggested);
    LRESULT OnMenuState(WPARAM index) const;

    void CreateControls();
    void PlaceSlider();
    // Gives the window the outer size whose inner area is 128 units wide
    // and clientHeight_ high, keeping its right edge and top on the screen.
    void FitClientArea();
    // Moves the window as little as it takes for all of it to lie inside
    // the work area of its monitor; `wanted` is where it would like to be.
    void PlaceInside(const RECT& wanted);
    // Brings the window back inside the work area after the screen changed.
    void KeepOnScreen();
    void MenuChanged(Menu item);
    void SliderMoved(bool changed);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    ShellEvents* events_ = nullptr;
    MenuBar menus_;
    Labels labels_;
    Slider slider_;
    std::array<HWND, kMenuCount> mirrors_{};
    std::array<bool, kTimerCount> timers_{};
    std::int32_t clientHeight_ = Layout::kBandHeight;
    // While the user drags the window, where it goes is the user's to say.
    bool dragged_ = false;
    bool activated_ = false;
    UINT menuStateMessage_ = 0;
    // The next pass of event processing that looks at the queue; see ProcessEvents.
    std::chrono::steady_clock::time_point nextLook_{};
};

}  // namespace quill::win32
