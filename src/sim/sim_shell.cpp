/*
 * SimShell plays the program's window. It keeps the state of menus, labels, the slider and timers,
 * logs each setter call when recording is on, and places its window at the screen's top-right in
 * SimWindows. RunUntil alternates ProcessEvents and WaitForEvents. Each pass lets the scheduler
 * move the world and input first, then delivers queued menu commands, then due timers, with every
 * handler run through Deliver. Deliver tracks how deeply handlers are nested, so Quit can set
 * closed_ and throw ProcessEnded out through the program's handlers to the outermost delivery.
 */
#include "sim/sim_shell.h"

#include <algorithm>
#include <utility>

#include "platform/fit_text.h"

namespace quill::sim {
namespace {

// The labels as the call log names them, in the order of Label.
constexpr std::array<std::string_view, 3> kLabelNames = {"status line", "option line", "talk line"};

// Characters, not bytes: a byte that continues a character does not count.
std::size_t CharactersOf(std::string_view text) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so the two-byte "é" counts as one
    // character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Lines of a greedy word wrap: a word that does not fit goes to the next
// line, and a word longer than a line is broken over as many as it needs.
std::int32_t WrappedLines(std::string_view text, std::size_t lineChars) {
    std::int32_t lines = 0;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Words split on single spaces; runs of spaces give empty words, which are skipped below.
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::size_t word = CharactersOf(text.substr(start, end - start));
        if (word > 0) {
            if (lines == 0 || lineLength + 1 + word > lineChars) {
                lines += static_cast<std::int32_t>((word + lineChars - 1) / lineChars);
                lineLength = (word - 1) % lineChars + 1;
            } else {
                lineLength += 1 + word;
            }
        }
        // Stepping past the space; after the last word this passes text.size() and ends the loop.
        start = end + 1;
    }
    // Empty or all-space text gives 0 lines.
    return lines;
}

}  // namespace

std::string MenuName(Menu item) {
    std::string name(FirstCaption(item));
    // Every '&' is removed from the first caption before it goes into the call log.
    std::erase(name, '&');
    return name;
}

SimShell::SimShell(const SimClock& clock, SimScheduler& scheduler, SimWindows& windows)
    : clock_(clock), scheduler_(scheduler), windows_(windows) {
    for (const MenuRow& row : kMenuTree)
        menus_.at(Index(row.item)) = MenuState{std::string(row.caption), row.enabled, row.visible};
    // As the window is created: the inner area 128 x 32, the window in the screen's top-right corner.
    window_ = windows_.AddWindow("Quill", std::string(kMainWindowClass), Rect{}, background_);
    PlaceWindow();
}

void SimShell::Activate() {
    // Nothing is delivered without an events sink or after the window has closed.
    if (events_ != nullptr && !closed_) Deliver([this] { events_->OnActivated(); });
}

bool SimShell::MenuReachable(Menu item) const {
    return quill::MenuReachable(item, [this](Menu m) {
        const MenuState& state = menus_.at(Index(m));
        return state.enabled && state.visible;
    });
}

bool SimShell::Choose(Menu item) {
    // Choose only queues the command; the next ProcessEvents delivers it, and NextEventMicros
    // keeps the wait from passing time until then.
    if (closed_ || !MenuReachable(item)) return false;
    commands_.push_back(item);
    return true;
}

bool SimShell::SlideTo(std::int32_t value) {
    // Sliding is refused while the slider is disabled or the window is hidden; a value that clamps
    // to the current one changes nothing.
    if (!sliderEnabled_ || !visible_) return false;
    MoveSlider(value);
    return true;
}

void SimShell::RunUntil(Tick end) {
    while (!closed_) {
        ProcessEvents();
        // At least one pass always runs, even when `end` has already passed.
        if (clock_.NowMs() >= end) return;
        WaitForEvents(end);
    }
}

bool SimShell::RunUntil(const std::function<bool()>& done, Tick limitMs) {
    const Tick end = clock_.NowMs() + limitMs;
    while (!closed_) {
        ProcessEvents();
        if (done()) return true;
        if (clock_.NowMs() >= end) return false;
        WaitForEvents(end);
    }
    // Once the window is closed, the condition gets one last look.
    return done();
}

Rect SimShell::OuterRect() const {
    const std::int32_t width = kFrameLeft + kClientWidth + kFrameRight;
    const std::int32_t height = kFrameTop + clientHeight_ + kFrameBottom;
    const std::int32_t right = windows_.ScreenSize().width;
    // The window is right-aligned against the screen and sits at y 0, so its height follows
    // clientHeight_.
    return Rect{right - width, 0, right, height};
}

void SimShell::SetLabelText(Label label, std::string_view text) {
    Log(std::string("SetLabelText ") + std::string(kLabelNames.at(Index(label))) + " " + std::string(text));
    labels_.at(Index(label)).text = text;
    if (label == Label::Info) {
        // infoHistory_ keeps every write in full with its time, while shownInfo_ holds what
        // ShortenToFit makes of it, judged by FitsStatusLine.
        infoHistory_.push_back(LabelWrite{clock_.NowMs(), std::string(text)});
        shownInfo_ = ShortenToFit(text, FitsStatusLine);
    }
}

// Text fits when its greedy word wrap at kStatusLineChars needs no more than kStatusLines lines.
bool FitsStatusLine(std::string_view text) { return WrappedLines(text, kStatusLineChars) <= kStatusLines; }

void SimShell::SetLabelBold(Label label, bool bold) {
    Log(std::string("SetLabelBold ") + std::string(kLabelNames.at(Index(label))) + (bold ? " 1" : " 0"));
    labels_.at(Index(label)).bold = bold;
}

void SimShell::SetColors(Color background, Color text) {
    Log("SetColors " + std::to_string(background) + " " + std::to_string(text));
    background_ = background;
    textColor_ = text;
    windows_.SetFill(window_, background);
}

void SimShell::SetMenuCaption(Menu item, std::string_view caption) {
    Log(std::string("SetMenuCaption ") + MenuName(item) + " " + std::string(caption));
    menus_.at(Index(item)).caption = caption;
}

void SimShell::SetMenuEnabled(Menu item, bool enabled) {
    Log(std::string("SetMenuEnabled ") + MenuName(item) + (enabled ? " 1" : " 0"));
    menus_.at(Index(item)).enabled = enabled;
}

void SimShell::SetMenuVisible(Menu item, bool visible) {
    Log(std::string("SetMenuVisible ") + MenuName(item) + (visible ? " 1" : " 0"));
    menus_.at(Index(item)).visible = visible;
}

void SimShell::SetSliderMin(std::int32_t min) {
    Log("SetSliderMin " + std::to_string(min));
    sliderMin_ = min;
    // A new bound clamps the current value again, which may deliver OnSliderChanged.
    MoveSlider(sliderValue_);
}

void SimShell::SetSliderMax(std::int32_t max) {
    Log("SetSliderMax " + std::to_string(max));
    sliderMax_ = max;
    MoveSlider(sliderValue_);
}

void SimShell::SetSliderValue(std::int32_t value) {
    Log("SetSliderValue " + std::to_string(value));
    MoveSlider(value);
}

void SimShell::SetSliderEnabled(bool enabled) {
    Log(std::string("SetSliderEnabled") + (enabled ? " 1" : " 0"));
    sliderEnabled_ = enabled;
}

std::int32_t SimShell::SetTalkText(std::string_view text) {
    Log("SetTalkText " + std::string(text));
    talkText_ = text;
    // The returned height is the wrapped line count times kTalkLineHeight.
    return WrappedLines(text, kTalkLineChars) * kTalkLineHeight;
}

void SimShell::SetClientHeight(std::int32_t height) {
    Log("SetClientHeight " + std::to_string(height));
    clientHeight_ = height;
    // A new client height moves the window, since OuterRect depends on it.
    PlaceWindow();
}

void SimShell::MakeTopmost() {
    Log("MakeTopmost");
    topmost_ = true;
    windows_.SetTopmost(window_, true);
}

void SimShell::Hide() {
    Log("Hide");
    visible_ = false;
    windows_.SetVisible(window_, false);
}

void SimShell::Show() {
    Log("Show");
    visible_ = true;
    windows_.SetVisible(window_, true);
}

void SimShell::ShowMessage(std::string_view title, std::string_view text, MessageIcon icon) {
    Log("ShowMessage " + std::string(title));
    // Modal in the real window; here the user answers OK at once.
    messages_.push_back(MessageBoxShown{clock_.NowMs(), std::string(title), std::string(text), icon,
                                        labels_[Index(Label::Info)].text, visible_});
}

void SimShell::SetTimerEnabled(Timer timer, bool enabled) {
    Log(std::string("SetTimerEnabled ") + std::string(TimerName(timer)) + (enabled ? " 1" : " 0"));
    TimerState& t = timers_.at(Index(timer));
    t.enabled = enabled;
    // Enabling starts a fresh interval, also for a timer already running.
    if (enabled) t.dueMicros = clock_.NowMicros() + std::int64_t{TimerInterval(timer)} * 1000;
}

void SimShell::ProcessEvents() {
    // The scheduler's pass comes first, so a world event that chooses a menu item has its command
    // delivered in this same pass.
    scheduler_.Pass();
    ++passes_;
    if (closed_) {
        // A window already closed throws here only when this pass was called from inside a
        // handler; otherwise it just returns.
        EndProcessIfInside();
        return;
    }
    // Commands are delivered in the order chosen, and the loop stops as soon as one of them closes
    // the window.
    while (!commands_.empty() && !closed_) {
        const Menu item = commands_.front();
        commands_.pop_front();
        DeliverCommand(item);
    }
    if (!closed_) FireDueTimers();
}

void SimShell::WaitForEvents(Tick deadline) {
    if (closed_) EndProcessIfInside();
    // The deadline is in milliseconds and is converted; the wait stops at whichever comes first,
    // the deadline or the next command or timer.
    scheduler_.WaitUntil(std::min(deadline * 1000, NextEventMicros().value_or(deadline * 1000)));
}

void SimShell::Deliver(const std::function<void()>& handler) {
    struct Inside {
        explicit Inside(int& depth) : depth_(depth) { ++depth_; }
        ~Inside() { --depth_; }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;
        int& depth_;
    };
    try {
        // Inside's destructor lowers the depth even while ProcessEnded unwinds.
        const Inside inside(handling_);
        handler();
    } catch (const ProcessEnded&) {
        // Unwound through all of the program's code: the outermost delivery
        // stops here, as a message loop would no longer exist.
        if (handling_ > 0) throw;
    }
}

void SimShell::EndProcessIfInside() const {
    if (handling_ > 0) throw ProcessEnded{};
}

void SimShell::Log(std::string line) {
    if (recordCalls_) calls_.push_back(std::move(line));
}

void SimShell::MoveSlider(std::int32_t value) {
    // Taking min and max makes a minimum set above the maximum still clamp to a valid range.
    const std::int32_t lo = std::min(sliderMin_, sliderMax_);
    const std::int32_t hi = std::max(sliderMin_, sliderMax_);
    const std::int32_t clamped = std::clamp(value, lo, hi);
    // An unchanged value delivers no OnSliderChanged.
    if (clamped == sliderValue_) return;
    sliderValue_ = clamped;
    if (events_ != nullptr) Deliver([this] { events_->OnSliderChanged(); });
}

void SimShell::PlaceWindow() { windows_.SetWindowRect(window_, OuterRect()); }

std::optional<std::int64_t> SimShell::NextEventMicros() const {
    if (closed_) return std::nullopt;
    // Pending commands make an event due right now.
    if (!commands_.empty()) return clock_.NowMicros();
    std::optional<std::int64_t> next;
    for (const TimerState& t : timers_) {
        if (t.enabled) next = std::min(next.value_or(t.dueMicros), t.dueMicros);
    }
    return next;
}

void SimShell::DeliverCommand(Menu item) {
    // Quit never reaches OnMenuChosen.
    if (item == Menu::Quit) {
        // Quit closes the window and ends the process at once; nothing more is delivered.
        closed_ = true;
        Hide();
        // Inside a handler, this throws ProcessEnded and unwinds to the outermost Deliver.
        EndProcessIfInside();
        return;
    }
    if (events_ != nullptr) Deliver([this, item] { events_->OnMenuChosen(item); });
}

void SimShell::FireDueTimers() {
    // Like coalesced WM_TIMER: a due timer fires once, earliest first, and
    // its next interval starts when it fires.
    std::array<Timer, kTimerCount> order = {Timer::Main, Timer::Clock, Timer::HotKey};
    // stable_sort keeps the Main, Clock, HotKey order for equal due times, so two timers due
    // together fire in that order.
    std::stable_sort(order.begin(), order.end(),
                     [this](Timer a, Timer b) { return timers_[Index(a)].dueMicros < timers_[Index(b)].dueMicros; });
    for (Timer timer : order) {
        TimerState& t = timers_[Index(timer)];
        // closed_ is checked on every step because a handler before this one may have quit.
        if (closed_ || !t.enabled || t.dueMicros > clock_.NowMicros()) continue;
        // The next interval is set before the handler runs, so a SetTimerEnabled inside the
        // handler overrides it.
        t.dueMicros = clock_.NowMicros() + std::int64_t{TimerInterval(timer)} * 1000;
        ++t.fired;
        if (events_ != nullptr) Deliver([this, timer] { events_->OnTimer(timer); });
    }
}

}  // namespace quill::sim
