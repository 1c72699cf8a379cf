#include "app/main_window.h"

#include <optional>

#include "extras/extras.h"
#include "platform/time_text.h"

namespace quill {

Main::Main(Desktop& desktop, Shell& shell, Files& files, Random& random)
    : desktop_(desktop),
      shell_(shell),
      files_(files),
      random_(random),
      status_(shell, *this),
      log_(files, desktop, [this](std::string_view notice) { status_.Write(notice); }),
      rests_(desktop, random, settings_, status_, log_, [this](Color c) { SetColors(c); }),
      view_(desktop),
      hand_(desktop, random, *this, status_, log_, sight_),
      tracker_(desktop, *this, status_, log_, view_, colours_, sight_, hand_, scales_),
      board_(StepParts{sight_, hand_, status_, *this, log_}, desktop, random, words_),
      optionEditor_(shell, status_, files, settings_, log_, [this](Color c) { SetColors(c); }) {}

void Main::OnActivated() {
    if (started_) return;
    started_ = true;
    random_.Seed(desktop_.TimeOfDaySeed());
    SetColors(kNormalColor);
    const std::string settingsProblem = settings_.LoadSettings(files_, shell_);
    log_.SetFolder(settings_.appFolder());
    // The status line may have to shorten the reason; the log keeps it whole.
    if (!settingsProblem.empty()) log_.SettingsNotLoaded(settingsProblem);
    rests_.Forget();
    words_.ExpandWords(
        BuiltInWordText(), TwoLetterWords(), [this](std::string_view text) { status_.Write(text); },
        [this] { DoEvents(); });
    shell_.MakeTopmost();
    shell_.SetMenuEnabled(Menu::Start, true);
    shell_.SetMenuEnabled(Menu::Options, true);
    ready_ = true;
    // A settings file that could not be read is not fatal: play goes on with
    // the defaults, and the user is told why the options look reset.
    status_.Write(settingsProblem.empty() ? "Click Start to begin" : "Settings not loaded: " + settingsProblem);
}

void Main::OnMenuChosen(Menu item) {
    if (!CommandAvailable(item)) return;
    // Cleared on every way out, a fault's too, or no command would be taken again.
    struct InCommand {
        explicit InCommand(bool& flag) : flag_(flag) { flag_ = true; }
        ~InCommand() { flag_ = false; }
        InCommand(const InCommand&) = delete;
        InCommand& operator=(const InCommand&) = delete;
        bool& flag_;
    } const inCommand(inCommand_);
    if (const std::optional<Option> option = OptionOfMenu(item)) {
        optionEditor_.Open(*option);
    } else if (item == Menu::Start) {
        OnStartChosen();
    } else if (item == Menu::Save) {
        optionEditor_.OnSaveChosen();
    } else if (item == Menu::Picture) {
        SavePicture(PictureParts{desktop_, shell_, status_, files_, *this}, settings_.appFolder());
    } else if (item == Menu::About) {
        ShowAbout(shell_);
    }
    // Quit is the shell's: it closes the window and ends the process.
}

bool Main::CommandAvailable(Menu item) const {
    // A command may have been queued while its item could still be chosen and
    // arrive after Start, Pause or an open option changed the menus, or while
    // another command waits (the picture's pauses, a message box's own loop).
    // Each is judged here by what it needs now, as the menus would show it.
    if (!ready_ || inCommand_) return false;
    if (item == Menu::Save) return optionEditor_.IsOpen();
    if (optionEditor_.IsOpen()) return false;  // Start and Options are hidden while an option is open
    if (item == Menu::Start) return true;
    return !running_;  // the Options menu is disabled while play runs
}

void Main::OnTimer(Timer timer) {
    switch (timer) {
        case Timer::Main:
            OnMainTick();
            break;
        case Timer::Clock:
            OnClockTick();
            break;
        case Timer::HotKey:
            OnHotKeyTick();
            break;
    }
}

void Main::OnSliderChanged() { optionEditor_.OnSliderChanged(); }

void Main::OnStartChosen() {
    if (!running_) {
        rests_.Forget();
        shell_.SetMenuEnabled(Menu::Options, false);
        shell_.SetMenuCaption(Menu::Start, TimeText(playSeconds_));
        running_ = true;
        parkPending_ = true;
        // The word chosen before the pause is chosen afresh. A word whose
        // entry the pause cut short is another thing: its tiles are picked
        // in the game, and the board player finishes it first.
        board_.Forget();
        shell_.SetTimerEnabled(Timer::Clock, true);
        shell_.SetTimerEnabled(Timer::HotKey, true);
        shell_.SetTimerEnabled(Timer::Main, true);
        log_.Started();
        colours_.Forget();
    } else {
        SetColors(kNormalColor);
        status_.Write("Paused");
        shell_.SetMenuCaption(Menu::Start, FirstCaption(Menu::Start));
        running_ = false;
        shell_.SetMenuEnabled(Menu::Options, true);
        shell_.SetTimerEnabled(Timer::Clock, false);
        // Paused within a click's echo window (Ctrl is polled while the hand
        // waits on a click), its late echo may yet put the cursor on the
        // game: the key's poll goes on until it has been sent home.
        shell_.SetTimerEnabled(Timer::HotKey, hand_.EchoesUnread());
        log_.Paused();
    }
}

void Main::OnClockTick() {
    if (!running_) {
        shell_.SetTimerEnabled(Timer::Clock, false);
        return;
    }
    ++playSeconds_;
    shell_.SetMenuCaption(Menu::Start, TimeText(playSeconds_));
}

void Main::OnHotKeyTick() {
    // Holding Ctrl pauses once: paused, the key is not polled.
    if (!running_) {
        hand_.ReadBackOnceEchoesAreOver();
        if (!hand_.EchoesUnread()) shell_.SetTimerEnabled(Timer::HotKey, false);
        return;
    }
    if (desktop_.CtrlDown()) OnStartChosen();
}

void Main::SetColors(Color background) {
    shell_.SetColors(background, background == Rgb(0, 0, 0) ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
}

void Main::Wait(std::int64_t ms) {
    const Tick deadline = desktop_.TickCount() + ms;
    for (;;) {
        shell_.ProcessEvents();
        if (!running_) return;
        if (desktop_.TickCount() >= deadline) return;
        shell_.WaitForEvents(deadline);
    }
}

void Main::DoEvents() { shell_.ProcessEvents(); }

}  // namespace quill
