// The play log: "Quill.log" beside the program, plain text, one line for
// each thing that happened in play, with the local time in front:
//
//   2024-06-01 08:16:52  Word QUIZ, 22 points, tiles 3,4 4,4 4,5
//
// The words after the time are fixed, so that people and scripts can search
// for them. At 1 MB the log moves to "Quill.old.log" (replacing the one
// there) and a new one begins with the line that would have gone past the
// limit. A write that fails never stops play: the log's owner is told once
// (and once more at the next Start), and the log keeps trying, quietly until
// a line has gone in again.
//
// The log hears of play through the parts' own events (what a step tells,
// what the option editor tells) and from the main window; it writes no
// status line of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/files.h"
#include "screen/game_scale.h"
#include "screen/obstacle.h"
#include "screen/play_events.h"
#include "settings/option_editor.h"

namespace quill {

inline constexpr const char* kLogFileName = "Quill.log";
inline constexpr const char* kOldLogFileName = "Quill.old.log";
// The most a log file holds before the next line starts a new one.
inline constexpr std::uint64_t kLogLimit = 1024 * 1024;
// What the status line says when a line could not be written.
inline constexpr std::string_view kLogNotWritten = "Log not written: ";

// "2024-06-01 08:16:52".
std::string TimeStamp(const LocalTime& time);

class PlayLog final : public PlayEvents, public SettingsEvents {
public:
    // `notice` tells the user, in a few words, that the log is not being kept.
    using Notice = std::function<void(std::string_view)>;
    PlayLog(Files& files, Desktop& desktop, Notice notice);

    // The folder the log goes to, ending in "\". Nothing is written before it is known.
    void SetFolder(const std::string& folder);

    void Started();
    void Paused();
    void RestBegun(std::int32_t seconds);
    void RestEnded();
    void SettingsNotLoaded(std::string_view reason);
    // A fault in the program ended a step early. The user is spared it, but
    // a developer reading the log finds it: one line for each kind of fault.
    void StepEndedByFault(std::string_view what);

    // PlayEvents. An obstacle is written when it begins, not for every tick
    // it lasts. A level's or a game's end is written once, however many
    // steps its screen shows for: only a word entered or another menu or
    // dialog makes the next end a new one.
    void ObstacleMet(Obstacle obstacle) override;
    // Also says the scale the game is played at, once after Start and again
    // whenever it changes: "Scale 1.25: display 125 %, zoom 100 %".
    void PlayGoesOn(const GameScale& scale) override;
    // "Colours: display profile Studio, P3-like", when they differ from the
    // colours last written since Start: written as play goes on in them,
    // before the scale, or as they are found wrong.
    void ColoursSeen(std::string_view said) override;
    void BrowserMoved(Point by, bool offTheMouse) override;
    void ScreenShows(Ending ending) override;
    void WordEntered(std::string_view word, std::int32_t points, std::string_view tiles) override;

    // SettingsEvents: the option and the value it was saved with ("Speed 60").
    void SettingsSaved(std::string_view what) override;
    void SettingsNotSaved(std::string_view reason) override;

    // One line with the time in front.
    void Write(std::string_view event);
    void WriteColours();

private:
    void Report(const std::string& problem);

    Files& files_;
    Desktop& desktop_;
    Notice notice_;
    std::string path_;
    std::string oldPath_;
    std::optional<Obstacle> obstacle_;  // the obstacle in the way since its line was written
    std::set<std::string> faultsWritten_;
    std::optional<GameScale> scale_;  // the scale last written since Start
    std::string colours_;             // the colours last written since Start
    std::string coloursSeen_;         // the colours steps look for now
    Ending ending_ = Ending::None;    // the end last written, until a word or another screen
    bool failing_ = false;            // the last write failed and the status line has said so
};

}  // namespace quill
