#include "app/play_log.h"

#include <cstdio>
#include <utility>

#include "platform/time_text.h"

namespace quill {

std::string TimeStamp(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

namespace {

// "1", "1.25", "1.375": up to three places, no trailing zeros.
std::string ScaleText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

// "125 %", "33 %".
std::string PercentText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %%", value * 100.0);
    return text;
}

}  // namespace

PlayLog::PlayLog(Files& files, Desktop& desktop, Notice notice)
    : files_(files), desktop_(desktop), notice_(std::move(notice)) {}

void PlayLog::SetFolder(const std::string& folder) {
    path_ = folder + kLogFileName;
    oldPath_ = folder + kOldLogFileName;
}

// Each Start tells the user again, once, that the log is not being kept:
// a notice given before may have been covered at once (by a settings file
// that could not be read, in the same read-only folder).
void PlayLog::Started() {
    failing_ = false;
    scale_.reset();
    colours_.clear();
    Write("Started");
}

void PlayLog::Paused() { Write("Paused"); }

void PlayLog::WordEntered(std::string_view word, std::int32_t points, std::string_view tiles) {
    ending_ = Ending::None;
    Write("Word " + std::string(word) + ", " + std::to_string(points) + " points, tiles " + std::string(tiles));
}

void PlayLog::ScreenShows(Ending ending) {
    // The same dialog can be recognised at several steps before the game
    // moves on, with steps between that saw no dialog at all (a capture
    // taken while the game was still drawing it). A level ends only after
    // words, and a game over is followed by the game's menus.
    if (ending != ending_) {
        if (ending == Ending::Level) Write("Level ended");
        if (ending == Ending::Game) Write("Game ended");
    }
    ending_ = ending;
}

void PlayLog::RestBegun(std::int32_t seconds) { Write("Rest begun for " + TimeText(seconds)); }

void PlayLog::RestEnded() { Write("Rest ended"); }

void PlayLog::ObstacleMet(Obstacle obstacle) {
    if (obstacle_ == obstacle) return;
    if (obstacle_) Write("Obstacle cleared: " + std::string(ObstacleText(*obstacle_)));
    obstacle_ = obstacle;
    if (obstacle == Obstacle::HdrOn || obstacle == Obstacle::ColoursUnmatched) WriteColours();
    Write("Obstacle: " + std::string(ObstacleText(obstacle)));
}

void PlayLog::PlayGoesOn(const GameScale& scale) {
    if (obstacle_) {
        Write("Obstacle cleared: " + std::string(ObstacleText(*obstacle_)));
        obstacle_.reset();
    }
    WriteColours();
    if (scale_ && scale_->Display() == scale.Display() && scale_->Zoom() == scale.Zoom()) return;
    scale_ = scale;
    Write("Scale " + ScaleText(scale.Value()) + ": display " + PercentText(scale.Display()) + ", zoom " +
          PercentText(scale.Zoom()));
}

void PlayLog::ColoursSeen(std::string_view said) { coloursSeen_ = said; }

void PlayLog::WriteColours() {
    if (coloursSeen_.empty() || coloursSeen_ == colours_) return;
    colours_ = coloursSeen_;
    Write("Colours: " + colours_);
}

void PlayLog::BrowserMoved(Point by, bool offTheMouse) {
    Write(
        "Browser moved by " + std::to_string(by.x) + ", " + std::to_string(by.y) +
        (offTheMouse ? " so that the game shows clear of the mouse" : " so that the whole game shows on its monitor"));
}

void PlayLog::StepEndedByFault(std::string_view what) {
    if (!faultsWritten_.emplace(what).second) return;
    Write("Step ended by a fault: " + std::string(what));
}

void PlayLog::SettingsSaved(std::string_view what) { Write("Settings saved: " + std::string(what)); }

void PlayLog::SettingsNotSaved(std::string_view reason) { Write("Settings not saved: " + std::string(reason)); }

void PlayLog::SettingsNotLoaded(std::string_view reason) { Write("Settings not loaded: " + std::string(reason)); }

void PlayLog::Write(std::string_view event) {
    if (path_.empty()) return;
    // CR LF: the log is a Windows text file, read in Notepad as often as by
    // scripts. A system message can have line breaks of its own; each run of
    // them becomes one space, so that an event stays one line.
    std::string line = TimeStamp(desktop_.LocalTimeNow()) + "  ";
    for (std::size_t i = 0; i < event.size(); ++i) {
        const bool lineBreak = event[i] == '\r' || event[i] == '\n';
        if (!lineBreak) {
            line += event[i];
        } else if (i + 1 == event.size() || (event[i + 1] != '\r' && event[i + 1] != '\n')) {
            line += ' ';
        }
    }
    line += "\r\n";
    std::string problem;
    // A line never takes the file past the limit: it starts the next file
    // instead. When the move fails the line is not written either, so that a
    // log that cannot move on does not grow without end.
    if (const auto size = files_.FileSize(path_); size && *size > 0 && *size + line.size() > kLogLimit) {
        problem = files_.MoveOver(path_, oldPath_);
    }
    if (problem.empty()) problem = files_.Append(path_, line);
    Report(problem);
}

void PlayLog::Report(const std::string& problem) {
    if (problem.empty()) {
        failing_ = false;
        return;
    }
    if (failing_) return;
    failing_ = true;
    if (notice_) notice_(std::string(kLogNotWritten) + problem);
}

}  // namespace quill
