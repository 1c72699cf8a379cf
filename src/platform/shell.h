// What the program does to its own window: labels, menus, the slider,
// timers, message boxes, event processing, and the files beside the program.
// The win32 backend is the real window; the sim backend records everything
// so tests can look at it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace quill {

enum class Label { Info, Option, Talk };  // lblInfo, lblOption, lblTalk

enum class Menu {
    Options,    // mnuOptions "&Options"
    Game,       // mnuGame "&Game"
    Think,      // mnuThink
    Length,     // mnuLength
    Speed,      // mnuSpeed
    Snoozy,     // mnuSnoozy "&Snoozy"
    Frequency,  // mnuFrequency
    Duration,   // mnuDuration
    Picture,    // mnuPicture "&Picture"
    About,      // mnuAbout "&About"
    Quit,       // mnuQuit "&Quit"
    Start,      // mnuStart "&Start", on the bar
    Save,       // mnuSave "&Save", on the bar
};
inline constexpr int kMenuCount = 13;

// Timer1 (main tick, 100 ms), Timer3 (play clock, 1000 ms), Timer4 (Ctrl key, 50 ms).
enum class Timer { Main, Clock, HotKey };
inline constexpr int kTimerCount = 3;
constexpr std::int32_t TimerInterval(Timer t) { return t == Timer::Main ? 100 : t == Timer::Clock ? 1000 : 50; }

enum class MessageIcon { Information, Exclamation };

// The window's events, delivered by the shell to the program.
class ShellEvents {
public:
    virtual ~ShellEvents() = default;
    virtual void Form_Activate() = 0;          // first activation: start-up
    virtual void MenuChosen(Menu item) = 0;    // a menu command
    virtual void TimerFired(Timer timer) = 0;  // a timer fell due
    virtual void scrBar_Change() = 0;          // the slider's value changed
};

// Result of reading a file: ok with its bytes, or a plain-words error.
struct FileRead {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
};

class Shell {
public:
    virtual ~Shell() = default;

    virtual void SetLabelText(Label label, std::string_view text) = 0;
    virtual std::string LabelText(Label label) = 0;
    virtual void SetLabelBold(Label label, bool bold) = 0;
    // Background and text colour of the window and its three labels.
    virtual void SetColors(Color background, Color text) = 0;

    virtual void SetMenuCaption(Menu item, std::string_view caption) = 0;
    virtual std::string MenuCaption(Menu item) = 0;
    virtual void SetMenuEnabled(Menu item, bool enabled) = 0;
    virtual void SetMenuVisible(Menu item, bool visible) = 0;

    // The horizontal slider scrBar. Setting the value (or a range that moves
    // it) raises scrBar_Change when the value changes.
    virtual void SetSliderMin(std::int32_t min) = 0;
    virtual void SetSliderMax(std::int32_t max) = 0;
    virtual void SetSliderValue(std::int32_t value) = 0;
    virtual std::int32_t SliderValue() = 0;
    virtual void SetSliderEnabled(bool enabled) = 0;

    // Puts a help text into lblTalk, centred and wrapped to the window's
    // width, and answers the label's height in pixels. An empty text empties it.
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

    // The folder that holds the program, ending in its path separator.
    virtual std::string ProgramFolder() = 0;
    // Creates an empty file when none exists; "" or what went wrong, in plain words.
    virtual std::string EnsureFile(const std::string& path) = 0;
    virtual FileRead ReadFile(const std::string& path) = 0;
    // Replaces the file in one step: a temporary file beside it, flushed,
    // then renamed over it. The old file stays whole when anything fails.
    // "" or what went wrong, in plain words.
    virtual std::string WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace quill
