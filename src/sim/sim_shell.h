// The program's own window, headless: it records every caption, colour, menu
// state and message box so tests can look at them, delivers its timers and
// the menu commands a test posts, and keeps the window's place on the
// simulated desktop (a topmost window titled "Quill"). Each pass of event
// processing and each wait go through the world's scheduler, which alone
// moves the virtual clock; the window hands it the times of its timers.
//
// Implements the Shell port. Where it differs from the Windows window
// (win32/win32_shell): nothing is drawn but the window's fill on the
// simulated desktop; the talk line and the status line wrap at a fixed
// number of characters (the status line shortened to two lines as the
// Windows window shortens it); a message box is answered at once; time is
// the virtual clock's, and a wait jumps to the next due event. Menu commands
// follow Windows: a click is taken only on an item reachable at that moment,
// and a command already queued is delivered when the events are processed,
// whatever the menus show by then. Quit and closing the window end the
// program there and then, as Windows ends the process: from the program's
// call into the shell that finds the window closed, nothing more of the
// program runs, not even the rest of the step that was waiting.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/shell.h"
#include "sim/sim_clock.h"
#include "sim/sim_scheduler.h"
#include "sim/sim_windows.h"

namespace quill::sim {

// Thrown through the program's code when its process ends inside an event
// handler. It is no std::exception, so the step's own fault handler cannot
// take it for a fault and let the step go on.
struct ProcessEnded {};

// The window's frame around its inner area, in pixels: borders, title bar
// and menu bar.
inline constexpr std::int32_t kFrameLeft = 4;
inline constexpr std::int32_t kFrameRight = 4;
inline constexpr std::int32_t kFrameTop = 42;
inline constexpr std::int32_t kFrameBottom = 4;
inline constexpr std::int32_t kClientWidth = 128;
inline constexpr std::int32_t kClientHeight = 32;
// The talk line wraps at about this many characters a line, each line this high.
inline constexpr std::size_t kTalkLineChars = 20;
inline constexpr std::int32_t kTalkLineHeight = 13;
// The status line shows two lines of about this many characters; a longer
// text is shortened to what fits, as the Windows window shortens it.
inline constexpr std::size_t kStatusLineChars = 20;
inline constexpr std::int32_t kStatusLines = 2;
bool FitsStatusLine(std::string_view text);

struct LabelWrite {
    Tick time = 0;
    std::string text;
};

struct MessageBoxShown {
    Tick time = 0;
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::Information;
    std::string info;           // what the status line showed while the box was open
    bool windowVisible = true;  // whether the window was showing then
};

struct MenuState {
    std::string caption;
    bool enabled = true;
    bool visible = true;
};

// The name a test or the call log prints for a menu item: its first caption
// without the mark of its access key ("Start", "Think Time").
std::string MenuName(Menu item);

class SimShell final : public Shell {
public:
    SimShell(const SimClock& clock, SimScheduler& scheduler, SimWindows& windows);

    // The program's side.
    void Attach(ShellEvents& events) { events_ = &events; }
    // The window becomes active for the first time: start-up runs.
    void Activate();

    // The user's side. Choose posts a menu command as a click on the menu
    // would: only when the item and every menu above it are enabled and
    // visible at the moment of the click (answers whether it was posted).
    // Once posted, the command is delivered at the next event pass even if
    // its item is disabled or hidden in between, as on Windows.
    // PostCommand posts regardless, as another program posting WM_COMMAND.
    bool Choose(Menu item);
    void PostCommand(Menu item) { commands_.push_back(item); }
    // The user closes the window (its close box, Alt+F4): it ends the
    // program as Quit does, whatever the menus show.
    void CloseWindow() { commands_.push_back(Menu::Quit); }
    // Runs `action` in the first event pass at or after `when`, as something
    // the user does then (pressing Ctrl, a click on a menu): the world's
    // scheduler keeps it.
    void At(Tick when, std::function<void()> action) { scheduler_.At(when, std::move(action)); }
    // The user drags the slider: only while it is enabled.
    bool SlideTo(std::int32_t value);
    bool MenuReachable(Menu item) const;

    // A message loop: waits for events and processes them until the clock
    // reaches `end` (or the window closes).
    void RunUntil(Tick end);
    void RunFor(Tick ms) { RunUntil(clock_.NowMs() + ms); }
    // Runs until `done` holds after a pass, at most `limitMs`; answers whether it did.
    bool RunUntil(const std::function<bool()>& done, Tick limitMs);

    // What a test looks at.
    const std::vector<LabelWrite>& InfoHistory() const { return infoHistory_; }
    // What the status line shows of its text now.
    const std::string& ShownInfo() const { return shownInfo_; }
    bool LabelBold(Label label) const { return labels_.at(Index(label)).bold; }
    Color Background() const { return background_; }
    Color TextColor() const { return textColor_; }
    const MenuState& MenuItem(Menu item) const { return menus_.at(Index(item)); }
    std::int32_t SliderMin() const { return sliderMin_; }
    std::int32_t SliderMax() const { return sliderMax_; }
    bool SliderEnabled() const { return sliderEnabled_; }
    const std::string& TalkText() const { return talkText_; }
    Size ClientSize() const { return Size{kClientWidth, clientHeight_}; }
    Rect OuterRect() const;
    WindowId WindowHandle() const { return window_; }
    bool Topmost() const { return topmost_; }
    bool Visible() const { return visible_; }
    bool Closed() const { return closed_; }
    const std::vector<MessageBoxShown>& Messages() const { return messages_; }
    std::int64_t PassCount() const { return passes_; }
    int TimerFireCount(Timer timer) const { return timers_.at(Index(timer)).fired; }
    // Every call of the Shell port as one line ("SetMenuEnabled Start 1"), when switched on.
    void RecordCalls(bool on) { recordCalls_ = on; }
    const std::vector<std::string>& Calls() const { return calls_; }

    // Shell
    void SetLabelText(Label label, std::string_view text) override;
    std::string LabelText(Label label) override { return labels_.at(Index(label)).text; }
    void SetLabelBold(Label label, bool bold) override;
    void SetColors(Color background, Color text) override;
    void SetMenuCaption(Menu item, std::string_view caption) override;
    std::string MenuCaption(Menu item) override { return menus_.at(Index(item)).caption; }
    void SetMenuEnabled(Menu item, bool enabled) override;
    void SetMenuVisible(Menu item, bool visible) override;
    void SetSliderMin(std::int32_t min) override;
    void SetSliderMax(std::int32_t max) override;
    void SetSliderValue(std::int32_t value) override;
    std::int32_t SliderValue() override { return sliderValue_; }
    void SetSliderEnabled(bool enabled) override;
    std::int32_t SetTalkText(std::string_view text) override;
    std::int32_t ClientHeight() override { return clientHeight_; }
    void SetClientHeight(std::int32_t height) override;
    void MakeTopmost() override;
    void Hide() override;
    void Show() override;
    void ShowMessage(std::string_view title, std::string_view text, MessageIcon icon) override;
    void SetTimerEnabled(Timer timer, bool enabled) override;
    bool TimerEnabled(Timer timer) override { return timers_.at(Index(timer)).enabled; }
    void ProcessEvents() override;
    void WaitForEvents(Tick deadline) override;

private:
    struct LabelState {
        std::string text;
        bool bold = false;
    };
    struct TimerState {
        bool enabled = false;
        std::int64_t dueMicros = 0;
        int fired = 0;
    };

    template <typename E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }
    void Log(std::string line);
    // Hands one event to the program. Where the program's process ends
    // inside it, the unwinding stops at the outermost handler.
    void Deliver(const std::function<void()>& handler);
    // Ends the program's process when the shell is inside one of its
    // handlers: nothing after the call that found the window closed runs.
    void EndProcessIfInside() const;
    // Clamps the slider's value into its range, raising OnSliderChanged when it moves.
    void MoveSlider(std::int32_t value);
    void PlaceWindow();
    // When the window next has an event to deliver: now while a command
    // waits, else the earliest timer's time; none once it is closed.
    std::optional<std::int64_t> NextEventMicros() const;
    void DeliverCommand(Menu item);
    void FireDueTimers();

    const SimClock& clock_;
    SimScheduler& scheduler_;
    SimWindows& windows_;
    ShellEvents* events_ = nullptr;
    WindowId window_ = 0;

    std::array<LabelState, 3> labels_{};
    std::vector<LabelWrite> infoHistory_;
    std::string shownInfo_;
    Color background_ = Rgb(240, 240, 240);
    Color textColor_ = Rgb(0, 0, 0);
    std::array<MenuState, kMenuCount> menus_;
    std::int32_t sliderMin_ = 0;
    std::int32_t sliderMax_ = 100;
    std::int32_t sliderValue_ = 0;
    bool sliderEnabled_ = false;
    std::string talkText_;
    std::int32_t clientHeight_ = kClientHeight;
    bool topmost_ = false;
    bool visible_ = true;
    bool closed_ = false;
    std::vector<MessageBoxShown> messages_;

    std::array<TimerState, kTimerCount> timers_{};
    std::deque<Menu> commands_;
    std::int64_t passes_ = 0;

    // How deep the shell is inside the program's event handlers.
    int handling_ = 0;

    bool recordCalls_ = false;
    std::vector<std::string> calls_;
};

}  // namespace quill::sim
