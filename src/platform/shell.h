// What the program does to its own window: labels, menus, the slider,
// timers, message boxes and event processing. The menus themselves are
// listed in platform/menu_tree.h.
// The win32 backend is the real window; the sim backend records everything
// so tests can look at it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/menu_tree.h"
#include "platform/types.h"

namespace quill {

// The class of the program's window, by which other programs find it.
inline constexpr std::string_view kMainWindowClass = "QuillMainWindow";

// The window's three labels: the status line, the name of the open option,
// and the talk line under the slider with the option's help text.
enum class Label { Info, Option, Talk };

// The three timers that drive the running program: the main tick that plays,
// the play clock that counts the seconds of play, and the poll of the Ctrl key
// that pauses it.
enum class Timer { Main, Clock, HotKey };
inline constexpr int kTimerCount = 3;

struct TimerFacts {
    Timer timer;
    std::string_view name;  // in logs and tests
    std::int32_t intervalMs;
};

inline constexpr std::array<TimerFacts, kTimerCount> kTimerFacts = {{
    {Timer::Main, "main tick", 100},
    {Timer::Clock, "play clock", 1000},
    {Timer::HotKey, "Ctrl key", 50},
}};

constexpr const TimerFacts& FactsOf(Timer timer) { return kTimerFacts.at(static_cast<std::size_t>(timer)); }
constexpr std::int32_t TimerInterval(Timer timer) { return FactsOf(timer).intervalMs; }
constexpr std::string_view TimerName(Timer timer) { return FactsOf(timer).name; }

namespace timer_checks {

constexpr bool OneRowPerTimerInOrder() {
    for (std::size_t i = 0; i < kTimerFacts.size(); ++i) {
        if (static_cast<std::size_t>(kTimerFacts[i].timer) != i) return false;
    }
    return static_cast<int>(Timer::HotKey) + 1 == kTimerCount;
}

}  // namespace timer_checks

static_assert(timer_checks::OneRowPerTimerInOrder(), "one row per Timer, in enum order");

enum class MessageIcon { Information, Exclamation };

// The window's events, delivered by the shell to the program.
class ShellEvents {
public:
    virtual ~ShellEvents() = default;
    virtual void OnActivated() = 0;  // first activation: start-up
    // A menu command. The shell takes a click only on an item the user can
    // reach at that moment, but a command already queued is delivered even
    // when its item was disabled or hidden since (Windows does the same), so
    // the program checks its own state when it handles the command.
    virtual void OnMenuChosen(Menu item) = 0;
    virtual void OnTimer(Timer timer) = 0;  // a timer fell due
    virtual void OnSliderChanged() = 0;     // the slider's value changed
};

class Shell {
public:
    virtual ~Shell() = default;

    // The status line shows what fits of a long text in its two lines,
    // ending in "..."; LabelText still answers the whole text.
    virtual void SetLabelText(Label label, std::string_view text) = 0;
    virtual std::string LabelText(Label label) = 0;
    virtual void SetLabelBold(Label label, bool bold) = 0;
    // Background and text colour of the window and its three labels.
    virtual void SetColors(Color background, Color text) = 0;

    virtual void SetMenuCaption(Menu item, std::string_view caption) = 0;
    virtual std::string MenuCaption(Menu item) = 0;
    virtual void SetMenuEnabled(Menu item, bool enabled) = 0;
    virtual void SetMenuVisible(Menu item, bool visible) = 0;

    // The window's horizontal slider. Setting the value (or a range that moves
    // it) raises OnSliderChanged when the value changes.
    virtual void SetSliderMin(std::int32_t min) = 0;
    virtual void SetSliderMax(std::int32_t max) = 0;
    virtual void SetSliderValue(std::int32_t value) = 0;
    virtual std::int32_t SliderValue() = 0;
    virtual void SetSliderEnabled(bool enabled) = 0;

    // Puts a help text into the talk line, wrapped to the window's width and
    // left-aligned, and answers the label's height in pixels. An empty text empties it.
    virtual std::int32_t SetTalkText(std::string_view text) = 0;

    // Height of the window's inner area in pixels, and changing it.
    virtual std::int32_t ClientHeight() = 0;
    virtual void SetClientHeight(std::int32_t height) = 0;
    virtual void MakeTopmost() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void ShowMessage(std::string_view title, std::string_view text, MessageIcon icon) = 0;

    virtual void SetTimerEnabled(Timer timer, bool enabled) = 0;
    virtual bool TimerEnabled(Timer timer) = 0;

    // Runs every pending event once (timers, menu commands, painting).
    virtual void ProcessEvents() = 0;
    // Blocks until an event is pending or the tick count reaches `deadline`.
    virtual void WaitForEvents(Tick deadline) = 0;
};

}  // namespace quill
