// The play log: "Quill.log" beside the program, plain text, one line for
// each thing that happened in play, with the local time in front:
//
//   2024-06-01 08:16:52  Word QUIZ, 22 points, tiles 3,4 4,4 4,5
//
// The words after the time are fixed, so that people and scripts can search
// for them. At 1 MB the log moves to "Quill.old.log" (replacing the one
// there) and a new one begins with the line that would have gone past the
// limit. A write that fails never stops play: the status line says so once
// (and once more at the next Start), and the log keeps trying, quietly until
// a line has gone in again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace quill {

inline constexpr const char* kLogFileName = "Quill.log";
inline constexpr const char* kOldLogFileName = "Quill.old.log";
// The most a log file holds before the next line starts a new one.
inline constexpr std::uint64_t kLogLimit = 1024 * 1024;
// What the status line says when a line could not be written.
inline constexpr std::string_view kLogNotWritten = "Log not written: ";

// What a screen of the game says about play: a level or a whole game has
// ended, or neither.
enum class Ending { None, Level, Game };

// "2024-06-01 08:16:52".
std::string TimeStamp(const LocalTime& time);

class PlayLog {
public:
    PlayLog(Files& files, Desktop& desktop, Shell& shell);

    // The folder the log goes to, ending in "\". Nothing is written before it is known.
    void SetFolder(const std::string& folder);

    void Started();
    void Paused();
    // A word clicked in and submitted, as the user reads it; its letter
    // values added up; its tiles in click order, each "column,row".
    void Word(std::string_view word, std::int32_t points, std::string_view tiles);
    // A menu or dialog of the game that a step recognised. A level's or a
    // game's end is written once, however many steps its screen shows for:
    // only a word entered or another menu or dialog makes the next end a new one.
    void ScreenShows(Ending ending);
    void RestBegun(std::int32_t seconds);
    void RestEnded();
    // Something stands between the program and the game: one line when it
    // begins, not one for every tick it lasts.
    void Obstacle(std::string_view reason);
    // A step got past every obstacle: the one in the way, if any, has cleared.
    void PlayGoesOn();
    // The option and the value it was saved with ("Speed 60").
    void SettingsSaved(std::string_view what);
    void SettingsNotSaved(std::string_view reason);
    void SettingsNotLoaded(std::string_view reason);

    // One line with the time in front.
    void Write(std::string_view event);

private:
    void Report(const std::string& problem);

    Files& files_;
    Desktop& desktop_;
    Shell& shell_;
    std::string path_;
    std::string oldPath_;
    std::string obstacle_;          // the obstacle in the way since its line was written; "" for none
    Ending ending_ = Ending::None;  // the end last written, until a word or another screen
    bool failing_ = false;          // the last write failed and the status line has said so
};

}  // namespace quill
