#include "tools/quill_sim/simulation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <optional>
#include <utility>

#include "app/main_window.h"
#include "app/play_log.h"
#include "board/tile_grid.h"
#include "platform/json.h"
#include "settings/settings.h"
#include "sim/sim_faults.h"
#include "sim/sim_world.h"
#include "standin/game_model.h"
#include "standin/standin_content.h"
#include "tools/quill_sim/log_words.h"
#include "words/word_list.h"

namespace quill::quill_sim {
namespace {

// Where the browser's drawing area starts; it opens at the browser's own
// size, so that the program has to find and resize it as it would on a real
// desktop.
constexpr Point kGameOrigin{120, 140};
// Where the user left the mouse: off the game, this far from the first
// monitor's bottom-right corner.
constexpr Size kUserCursorFromCorner{30, 24};

constexpr Size kGameArea{kGameWidth, kGameHeight};

// Hands clicks to the stand-in and counts, for each one, the screen-table
// row the game was showing.
class CountingContent final : public sim::SimContent {
public:
    CountingContent(standin::GameModel& model, sim::SimContent& inner, std::map<int, int>& rows)
        : model_(model), inner_(inner), rows_(rows) {}
    void Paint(Bitmap& screen, Rect area) override { inner_.Paint(screen, area); }
    bool PaintsAsBefore(Rect area) override { return inner_.PaintsAsBefore(area); }
    void Click(Point local) override {
        // The game was last caught up when the program captured the screen,
        // so this is the screen the program saw when it chose the click.
        const int row = model_.TableRow();
        inner_.Click(local);
        if (row != 0 && model_.clicks().back().hit) ++rows_[row];
    }

private:
    standin::GameModel& model_;
    sim::SimContent& inner_;
    std::map<int, int>& rows_;
};

std::vector<std::uint8_t> SettingsFile(const SimulationOptions& o) {
    Settings settings;
    settings.SetValue(Option::Speed, o.speed);
    settings.SetValue(Option::ThinkTime, o.thinkTime);
    settings.SetValue(Option::MaxLength, o.maxLength);
    settings.SetValue(Option::Frequency, o.frequency);
    settings.SetValue(Option::Duration, o.duration);
    return SettingsBytes(settings);
}

// A monitor of a size users have at its display scale, large enough for the
// browser with the game at `drawn` device pixels a game pixel.
Size MonitorFor(double display, double drawn) {
    Size size{1280, 1024};
    if (display >= 2.0) {
        size = {3840, 2160};
    } else if (display >= 1.75) {
        size = {2560, 1440};
    } else if (display > 1.0) {
        size = {1920, 1080};
    }
    const Size browser = standin::ScaledSize(sim::kGameSizedArea, drawn);
    return {std::max(size.width, kGameOrigin.x + browser.width + 300),
            std::max(size.height, kGameOrigin.y + browser.height + 200)};
}

// FNV-1a, 64 bits: small, and the same on every machine.
class Signature {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3ULL;
        }
    }
    void Add(std::int64_t number) { Add(std::to_string(number) + ";"); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Counts, as each click is handled, what the world was like at that moment.
class ClickWitness {
public:
    ClickWitness(sim::SimWorld& world, const sim::SimBrowser& browser, const Main& main,
                 const sim::FaultInjector* faults, SimulationSummary& summary)
        : world_(world), browser_(browser), main_(main), faults_(faults), summary_(summary) {}

    void Seen(const sim::SimClick& click) {
        if (click.source != sim::InputSource::Program) return;
        const Rect game = world_.GameArea(browser_);
        if (!game.Contains(click.at) || click.hit != browser_.child) ++summary_.outside;
        if (click.hit != 0 && click.hit != browser_.child) ++summary_.otherWindow;
        if (click.hit == 0) ++summary_.hitNothing;
        if (!main_.IsRunning()) ++summary_.whilePaused;
        if (main_.rests().endTick() != 0) ++summary_.whileResting;
        const sim::SimWindow* window = world_.desktop.Window(browser_.window);
        if (window != nullptr && window->minimized) ++summary_.whileMinimized;
        if (faults_ != nullptr) {
            using sim::Fault;
            if (faults_->Active(Fault::UserMouse) && game.Contains(world_.desktop.UserCursor())) {
                ++summary_.underUserMouse;
            }
            if (faults_->Active(Fault::Covered)) ++summary_.whileCovered;
            if (faults_->Active(Fault::Closed) || faults_->Active(Fault::ChildGone) ||
                faults_->Active(Fault::TitleChanged) || faults_->Active(Fault::PageBlank)) {
                ++summary_.whileGameGone;
            }
        }
        if (Overlapped(game)) ++summary_.whileOverlapped;
        if (!world_.windows.AllOnScreen(game)) ++summary_.whileOffScreen;
        recent_.at(next_) = Recent{click.at, click.time};
        next_ = (next_ + 1) % recent_.size();
        NoteProgress(click.time);
    }

    // Whether the cursor rests on the point of a recent click of the
    // program's well after the click, and since when it has been seen there.
    void LookAtCursor(Tick now) {
        const Point cursor = world_.input.Cursor();
        std::optional<Tick> clicked;
        for (const Recent& r : recent_) {
            if (r.at == cursor && r.time != 0) clicked = std::max(clicked.value_or(r.time), r.time);
        }
        const bool onGame = world_.GameArea(browser_).Contains(cursor);
        if (clicked && onGame && !(cursor == world_.desktop.UserCursor())) {
            const Tick from = std::max(*clicked + kEchoesOverMs, lastLook_);
            if (now > from) summary_.cursorLeftOnGameMs += now - from;
        }
        lastLook_ = now;
    }

    // A stall is a stretch without clicks in which no fault was active: it
    // ends with a click, with the start of a fault, or with the run.
    void NoteProgress(Tick now) {
        EndQuiet(now);
        lastClick_ = now;
    }
    void EndQuiet(Tick now) {
        if (faults_ != nullptr && faults_->AnyActive()) return;
        Tick quietFrom = lastClick_;
        if (faults_ != nullptr) quietFrom = std::max(quietFrom, faults_->QuietSince());
        const double stall = static_cast<double>(now - quietFrom) / 1000.0;
        if (stall > summary_.longestStall) {
            summary_.longestStall = stall;
            summary_.longestStallEnded = static_cast<double>(now - start_) / 1000.0;
        }
    }
    void StartAt(Tick now) {
        start_ = now;
        lastClick_ = now;
    }

private:
    // A late echo of a click's move comes within some 200 ms; by this long
    // after the click the program has had time to put the cursor back.
    static constexpr Tick kEchoesOverMs = 500;
    struct Recent {
        Point at;
        Tick time = 0;
    };

    // Whether a shown window in front of the browser lies over any part of the game.
    bool Overlapped(const Rect& game) const {
        for (const sim::SimWindow& w : world_.windows.Windows()) {
            if (w.id == browser_.window) return false;
            const Rect common = w.rect.Intersection(game);
            if (w.visible && !w.minimized && common.Width() > 0 && common.Height() > 0) return true;
        }
        return false;
    }

    sim::SimWorld& world_;
    const sim::SimBrowser& browser_;
    const Main& main_;
    const sim::FaultInjector* faults_;
    SimulationSummary& summary_;
    Tick start_ = 0;
    Tick lastClick_ = 0;
    std::array<Recent, 16> recent_{};  // the program's last clicks
    std::size_t next_ = 0;
    Tick lastLook_ = 0;
};

// A log that outgrew both its files has lost its first lines: it is held
// against as many of the last words received.
int LogMismatches(std::string_view log, std::vector<std::string> received) {
    const std::vector<std::string> logged = LoggedWords(log);
    if (!log.empty() && log.find("  Started\r\n") > log.find("\r\n") && received.size() > logged.size()) {
        received.erase(received.begin(), received.end() - static_cast<std::ptrdiff_t>(logged.size()));
    }
    return WordsApart(logged, received);
}

// A desktop wide enough for the monitors side by side.
sim::SimWorldOptions WorldOptions(Size first, Size second) {
    sim::SimWorldOptions world;
    world.screen = {first.width + second.width, std::max(first.height, second.height)};
    return world;
}

// Room for the browser with the game at the largest zoom the run shows it at.
Size MonitorAt(const SimulationOptions& options, double display) {
    double largestZoom = std::max(1.0, options.pageZoom);
    for (const auto& change : options.zoomChangesAt) largestZoom = std::max(largestZoom, change.zoom);
    return MonitorFor(display, display * largestZoom);
}

// One run: the constructor sets up the world (its monitors, the browser with
// the stand-in in it, the user's mouse), starts the program in it and the
// faults when asked for; Run plays; Summary sums up what the run did.
class Simulation {
public:
    Simulation(const SimulationOptions& options, const StatusListener& onStatus)
        : options_(options),
          onStatus_(onStatus),
          first_(options.screen.width > 0 ? options.screen : MonitorAt(options, options.displayScale)),
          second_(options.dragToScale > 0 ? MonitorAt(options, options.dragToScale) : Size{}),
          world_(WorldOptions(first_, second_)),
          model_(GameOptions(options), [this](std::string_view word) { return dictionary_.IsWord(word); }),
          content_(model_, [this] { return world_.clock.NowMs(); }),
          counting_(model_, content_, summary_.rows) {
        SetUpDesktop();
        // The stand-in asks it only once words come in.
        dictionary_.ExpandWords(BuiltInWordText(), TwoLetterWords());
        browser_ = world_.AddBrowser(sim::kChromeTitle, kGameOrigin, sim::kBrowserStartSize, &counting_);
        browser_.pageZoom = options.pageZoom;
        // The game is drawn at the scale of the browser's monitor and the
        // page's zoom as they are when it is painted or clicked.
        const auto smoothing = options.crisp ? standin::Smoothing::kNearest : standin::Smoothing::kBilinear;
        content_.FollowScale([this] { return world_.GameScale(browser_); }, smoothing);
        // Input handled as under Wine: late, and with echoes.
        sim::SimInputModel input = sim::SimInputModel::LikeWine();
        input.seed = options.seed;
        world_.desktop.SetInputModel(input);

        main_.emplace(world_.desktop, world_.shell, world_.files, random_);
        world_.shell.Attach(*main_);
        world_.shell.Activate();
        world_.shell.Choose(Menu::Start);
        start_ = world_.clock.NowMs();
        if (options.faults) StartFaults();
        witness_.emplace(world_, browser_, *main_, faults_ ? &*faults_ : nullptr, summary_);
        witness_->StartAt(start_);
        if (faults_) {
            faults_->OnBegin([this](sim::Fault) {
                witness_->EndQuiet(world_.clock.NowMs());
                witness_->LookAtCursor(world_.clock.NowMs());
            });
        }
        world_.record.OnClick([this](const sim::SimClick& click) { SeeClick(click); });
    }

    // Plays on the virtual clock until the run's time or its games are over.
    void Run() {
        const Tick end = start_ + options_.seconds * 1000;
        // When the user drags the browser onto the second monitor; 0: never,
        // or now and then among the faults.
        Tick dragAt = options_.dragToScale > 0 && !faults_ ? start_ + options_.seconds * 1000 / 3 : 0;
        auto nextZoom = options_.zoomChangesAt.begin();
        auto nextProfile = options_.profileChangesAt.begin();
        while (world_.clock.NowMs() < end) {
            for (; nextProfile != options_.profileChangesAt.end() &&
                   world_.clock.NowMs() >= start_ + nextProfile->atSecond * 1000;
                 ++nextProfile) {
                world_.windows.SetMonitorColours(0, {nextProfile->profile, options_.hdr});
            }
            for (;
                 nextZoom != options_.zoomChangesAt.end() && world_.clock.NowMs() >= start_ + nextZoom->atSecond * 1000;
                 ++nextZoom) {
                browser_.pageZoom = nextZoom->zoom;
            }
            if (options_.games > 0 && model_.stats().gamesCompleted >= options_.games) break;
            if (dragAt != 0 && world_.clock.NowMs() >= dragAt) {
                dragAt = 0;
                const Rect inner = world_.windows.WindowRect(browser_.child);
                world_.DragBrowser(browser_, {first_.width + (inner.left % 200), inner.top});
            }
            world_.shell.RunFor(std::min<Tick>(100, end - world_.clock.NowMs()));
            ReportStatuses();
            witness_->LookAtCursor(world_.clock.NowMs());
        }
    }

    // What the run did, as the game, the program's log and the witness saw it.
    SimulationSummary Summary() {
        SimulationSummary& summary = summary_;
        summary.seconds = static_cast<double>(world_.clock.NowMs() - start_) / 1000.0;
        summary.signature = signature_.value();
        witness_->NoteProgress(world_.clock.NowMs());
        const auto& clicks = world_.record.Clicks();
        summary.clicks = static_cast<int>(std::count_if(clicks.begin(), clicks.end(), [](const sim::SimClick& c) {
            return c.source == sim::InputSource::Program;
        }));
        for (const auto& record : model_.clicks()) {
            if (!record.hit && record.x < kGameArea.width && record.y < kGameArea.height) ++summary.missed;
        }
        summary.hitNothing += summary.missed;
        summary.cursorNotRestored = world_.record.CursorNotRestored();
        summary.cursorAlwaysReturned = summary.cursorNotRestored == 0;
        if (faults_) {
            for (int f = 0; f < sim::kFaultCount; ++f) summary.faults += faults_->Count(static_cast<sim::Fault>(f));
        }
        for (const auto& record : model_.clicks()) {
            if (record.word) summary.submittedWords.push_back(DisplayWord(*record.word));
        }
        for (const char* name : {kOldLogFileName, kLogFileName}) {
            if (const auto bytes = world_.files.Get(world_.files.ProgramFolder() + name)) {
                summary.log.append(bytes->begin(), bytes->end());
            }
        }
        summary.logMismatches = LogMismatches(summary.log, summary.submittedWords);
        summary.status = world_.shell.LabelText(Label::Info);
        summary.stepFaults = main_->stepFaults();
        const standin::StandinStats& stats = model_.stats();
        summary.games = stats.gamesCompleted;
        summary.levels = stats.levelsCompleted;
        summary.words = stats.wordsSubmitted;
        summary.accepted = stats.wordsAccepted;
        summary.rejected = stats.wordsSubmitted - stats.wordsAccepted;
        if (!stats.tilesPerAcceptedWord.empty()) {
            summary.meanLength =
                std::accumulate(stats.tilesPerAcceptedWord.begin(), stats.tilesPerAcceptedWord.end(), 0.0) /
                static_cast<double>(stats.tilesPerAcceptedWord.size());
        }
        return summary;
    }

private:
    static standin::StandinOptions GameOptions(const SimulationOptions& options) {
        standin::StandinOptions game;
        game.seed = options.seed;
        game.wordsPerLevel = options.wordsPerLevel;
        game.levelsPerGame = options.levelsPerGame;
        return game;
    }

    // One monitor, or two side by side; the user's mouse off the game; the
    // program's settings file beside it.
    void SetUpDesktop() {
        std::vector<sim::SimMonitor> monitors{
            {Rect{0, 0, first_.width, first_.height}, options_.displayScale, {options_.displayProfile, options_.hdr}}};
        if (options_.dragToScale > 0) {
            monitors.push_back({Rect{first_.width, 0, first_.width + second_.width, second_.height},
                                options_.dragToScale,
                                {options_.dragToProfile, false}});
        }
        world_.windows.SetMonitors(monitors);
        world_.clock.SetRealistic(options_.realistic);
        world_.desktop.SetTimeOfDaySeed(options_.seed);
        world_.desktop.MoveCursorAsUser(
            {first_.width - kUserCursorFromCorner.width, first_.height - kUserCursorFromCorner.height});
        world_.files.Put(world_.files.ProgramFolder() + kSettingsFileName, SettingsFile(options_));
    }

    void StartFaults() {
        faults_.emplace(world_, browser_, &counting_, options_.seed ^ 0x5eedfa17, [this](bool play) {
            if (main_->IsRunning() != play) world_.shell.Choose(Menu::Start);
        });
        if (options_.dragToScale > 0) faults_->AllowMonitorDrags();
        if (options_.zoomChanges) faults_->AllowZoomChanges();
        if (options_.ctrlPauses) faults_->AllowCtrlPauses();
        faults_->Start();
    }

    void SeeClick(const sim::SimClick& click) {
        witness_->Seen(click);
        if (click.source != sim::InputSource::Program) return;
        signature_.Add("click");
        signature_.Add(click.at.x);
        signature_.Add(click.at.y);
        signature_.Add(click.time - start_);
    }

    // Every change of the status line since the last report, to the
    // signature and the listener.
    void ReportStatuses() {
        const auto& history = world_.shell.InfoHistory();
        for (; reported_ < history.size(); ++reported_) {
            const auto& write = history[reported_];
            if (write.text == lastStatus_) continue;
            lastStatus_ = write.text;
            signature_.Add("status");
            signature_.Add(write.time - start_);
            signature_.Add(write.text);
            if (onStatus_) onStatus_(static_cast<double>(write.time - start_) / 1000.0, write.text);
        }
    }

    const SimulationOptions& options_;
    const StatusListener& onStatus_;
    Size first_;   // the first monitor's size
    Size second_;  // the second monitor's, if any
    sim::SimWorld world_;
    WordList dictionary_;
    standin::GameModel model_;
    standin::StandinContent content_;
    SimulationSummary summary_;
    CountingContent counting_;
    sim::SimBrowser browser_;
    Mt19937Random random_;
    std::optional<Main> main_;
    Tick start_ = 0;
    std::optional<sim::FaultInjector> faults_;
    std::optional<ClickWitness> witness_;
    Signature signature_;
    std::size_t reported_ = 0;  // status writes reported so far
    std::string lastStatus_;
};

}  // namespace

SimulationSummary RunSimulation(const SimulationOptions& options, const StatusListener& onStatus) {
    Simulation simulation(options, onStatus);
    simulation.Run();
    return simulation.Summary();
}

}  // namespace quill::quill_sim

namespace quill::quill_sim {

std::string SummaryJson(const SimulationSummary& s) {
    std::string rows;
    for (const auto& [row, times] : s.rows) {
        if (!rows.empty()) rows += ", ";
        rows += "\"" + std::to_string(row) + "\": " + std::to_string(times);
    }
    const auto number = [](const char* name, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "\"%s\": %.3f", name, value);
        return std::string(text);
    };
    const auto count = [](const char* name, int value) {
        return std::string("\"") + name + "\": " + std::to_string(value);
    };
    std::string json = "{" + number("seconds", s.seconds);
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, int>>{{"clicks", s.clicks},
                                                            {"missed", s.missed},
                                                            {"outside", s.outside},
                                                            {"other_window", s.otherWindow},
                                                            {"hit_nothing", s.hitNothing},
                                                            {"under_user_mouse", s.underUserMouse},
                                                            {"while_paused", s.whilePaused},
                                                            {"while_resting", s.whileResting},
                                                            {"while_minimized", s.whileMinimized},
                                                            {"while_covered", s.whileCovered},
                                                            {"while_game_gone", s.whileGameGone},
                                                            {"while_overlapped", s.whileOverlapped},
                                                            {"while_off_screen", s.whileOffScreen},
                                                            {"cursor_not_restored", s.cursorNotRestored},
                                                            {"faults", s.faults},
                                                            {"step_faults", s.stepFaults}}) {
        json += ", " + count(name, value);
    }
    json += ", \"cursor_left_on_game_ms\": " + std::to_string(s.cursorLeftOnGameMs);
    json += ", " + number("longest_stall", s.longestStall);
    json += ", " + number("longest_stall_ended", s.longestStallEnded);
    json += ", \"rows\": {" + rows + "}, \"status\": " + JsonString(s.status);
    json += ", " + count("games", s.games) + ", " + count("words", s.words) + ", " + count("accepted", s.accepted) +
            ", " + count("rejected", s.rejected) + ", " + count("log_mismatches", s.logMismatches) + ", " +
            number("mean_length", s.meanLength) + "}";
    return json;
}

}  // namespace quill::quill_sim
