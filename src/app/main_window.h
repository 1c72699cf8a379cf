// The main window, Main: it owns every piece of the program's state for the
// life of the process, runs start-up, starts and pauses play, and drives play
// through its timers. The window itself belongs to the Shell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_tracker.h"
#include "app/play_log.h"
#include "app/rests.h"
#include "board/board_player.h"
#include "board/tile_grid.h"
#include "platform/appearance.h"
#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/status_line.h"
#include "play/colour_watch.h"
#include "screen/game_view.h"
#include "screen/hand.h"
#include "screen/obstacle.h"
#include "screen/scale_finder.h"
#include "settings/option_editor.h"
#include "settings/settings.h"
#include "words/word_list.h"

namespace quill {

class Main final : public ShellEvents, public Control {
public:
    Main(Desktop& desktop, Shell& shell, Files& files, Random& random);

    // ShellEvents
    void OnActivated() override;
    void OnMenuChosen(Menu item) override;
    void OnTimer(Timer timer) override;
    void OnSliderChanged() override;

    // Control
    bool IsRunning() const override { return running_; }
    void Wait(std::int64_t ms) override;
    void DoEvents() override;

    void OnStartChosen();
    void OnMainTick();
    void OnClockTick();
    void OnHotKeyTick();
    void SetColors(Color background);

    // State a test may look at.
    std::int32_t playSeconds() const { return playSeconds_; }
    bool parkPending() const { return parkPending_; }
    const Rests& rests() const { return rests_; }
    // Steps that a fault ended early.
    int stepFaults() const { return stepFaults_; }
    Settings& settings() { return settings_; }
    BoardPlayer& board() { return board_; }

private:
    // The game window tracked, and the cursor parked after a Start: the
    // game, where a step of play may run, or nothing.
    std::optional<GameWindow> FindGame();
    void RunStep();
    // Whether a menu command may run now, judged when it is handled.
    bool CommandAvailable(Menu item) const;

    Desktop& desktop_;
    Shell& shell_;
    Files& files_;
    Random& random_;

    Settings settings_;
    WordList words_;
    StatusLine status_;
    PlayLog log_;
    Rests rests_;
    GameView view_;
    Sight sight_{view_};          // what the step of play sees of the game
    ColourWatch colours_{view_};  // the colours it looks for
    ScaleFinder scales_;          // the page zoom the game was last found at
    Hand hand_;
    GameTracker tracker_;
    BoardPlayer board_;
    OptionEditor optionEditor_;

    bool started_ = false;     // start-up has begun
    bool ready_ = false;       // start-up is done: Start and Options were enabled
    bool inCommand_ = false;   // a menu command is being handled
    bool running_ = false;     // mirrors the Start caption: "&Start" means paused
    bool inMainTick_ = false;  // a main tick never starts while one runs
    std::int32_t playSeconds_ = 0;
    bool parkPending_ = false;
    int stepFaults_ = 0;
};

}  // namespace quill
