#include "app/main_window.h"

#include "extras/extras.h"
#include "platform/time_text.h"

namespace quill {

Main::Main(Desktop& desktop, Shell& shell, Random& random)
    : desktop_(desktop),
      shell_(shell),
      random_(random),
      screen_(desktop, shell, random, *this),
      board_(screen_, desktop, *this, random, words_, pendingWord_),
      optionEditor_(shell, settings_, [this](Color c) { SetColors(c); }) {}

void Main::Form_Activate() {
    if (started_) return;
    started_ = true;
    random_.Seed(desktop_.TimeOfDaySeed());
    SetColors(kNormalColor);
    const std::string settingsProblem = settings_.LoadSettings(shell_);
    restStartTick_ = 0;
    words_.ExpandWords(
        BuiltInWordText(), TwoLetterWords(), [this](std::string_view text) { shell_.SetLabelText(Label::Info, text); },
        [this] { DoEvents(); });
    shell_.MakeTopmost();
    shell_.SetMenuEnabled(Menu::Start, true);
    shell_.SetMenuEnabled(Menu::Options, true);
    // A settings file that could not be read is not fatal: play goes on with
    // the defaults, and the user is told why the options look reset.
    shell_.SetLabelText(Label::Info,
                        settingsProblem.empty() ? "Click Start to begin" : "Settings not loaded: " + settingsProblem);
}

void Main::MenuChosen(Menu item) {
    switch (item) {
        case Menu::Start:
            mnuStart_Click();
            break;
        case Menu::Think:
            optionEditor_.Open(Option::ThinkTime);
            break;
        case Menu::Length:
            optionEditor_.Open(Option::MaxLength);
            break;
        case Menu::Speed:
            optionEditor_.Open(Option::Speed);
            break;
        case Menu::Frequency:
            optionEditor_.Open(Option::Frequency);
            break;
        case Menu::Duration:
            optionEditor_.Open(Option::Duration);
            break;
        case Menu::Save:
            optionEditor_.mnuSave_Click();
            break;
        case Menu::Picture:
            mnuPicture_Click(desktop_, shell_, *this, settings_.appFolder());
            break;
        case Menu::About:
            mnuAbout_Click(shell_);
            break;
        default:
            break;  // Quit is the shell's: it closes the window and ends the process.
    }
}

void Main::TimerFired(Timer timer) {
    switch (timer) {
        case Timer::Main:
            Timer1_Timer();
            break;
        case Timer::Clock:
            Timer3_Timer();
            break;
        case Timer::HotKey:
            Timer4_Timer();
            break;
    }
}

void Main::scrBar_Change() { optionEditor_.scrBar_Change(); }

void Main::mnuStart_Click() {
    if (!running_) {
        restStartTick_ = 0;
        restEndTick_ = 0;
        shell_.SetMenuEnabled(Menu::Options, false);
        shell_.SetMenuCaption(Menu::Start, TimeText(playSeconds_));
        running_ = true;
        parkPending_ = true;
        pendingWord_.Clear();
        shell_.SetTimerEnabled(Timer::Clock, true);
        shell_.SetTimerEnabled(Timer::HotKey, true);
        shell_.SetTimerEnabled(Timer::Main, true);
    } else {
        SetColors(kNormalColor);
        shell_.SetLabelText(Label::Info, "Paused");
        shell_.SetMenuCaption(Menu::Start, kStartCaption);
        running_ = false;
        shell_.SetMenuEnabled(Menu::Options, true);
        shell_.SetTimerEnabled(Timer::Clock, false);
        shell_.SetTimerEnabled(Timer::HotKey, false);
    }
}

void Main::Timer3_Timer() {
    if (!running_) {
        shell_.SetTimerEnabled(Timer::Clock, false);
        shell_.SetTimerEnabled(Timer::HotKey, false);
        return;
    }
    ++playSeconds_;
    shell_.SetMenuCaption(Menu::Start, TimeText(playSeconds_));
}

void Main::Timer4_Timer() {
    // Runs only while playing, and the pause turns it off: holding Ctrl pauses once.
    if (running_ && desktop_.CtrlDown()) mnuStart_Click();
}

void Main::SetColors(Color background) {
    shell_.SetColors(background, background == Rgb(0, 0, 0) ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
}

void Main::Pause(std::int64_t ms) {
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
