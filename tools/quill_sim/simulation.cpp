#include "tools/quill_sim/simulation.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "app/main_window.h"
#include "settings/settings.h"
#include "sim/sim_world.h"
#include "standin/game_model.h"
#include "standin/standin_content.h"
#include "words/word_list.h"

namespace quill::play {
namespace {

// Where the browser's drawing area starts, and the wrong size it starts at,
// so that the program has to find and resize it as it would on a real desktop.
constexpr Point kGameOrigin{120, 140};
constexpr Size kStartSize{900, 640};
// Where the user left the mouse: off the game, bottom right.
constexpr Point kUserCursor{1250, 1000};

constexpr Size kGameArea{800, 600};

// Hands clicks to the stand-in and counts, for each one, the screen-table
// row the game was showing.
class CountingContent final : public sim::SimContent {
public:
    CountingContent(standin::GameModel& model, sim::SimContent& inner, std::map<int, int>& rows)
        : model_(model), inner_(inner), rows_(rows) {}
    void Paint(Bitmap& screen, Rect area) override { inner_.Paint(screen, area); }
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
    std::vector<std::uint8_t> bytes(kSettingsSize, 255);
    const auto put = [&bytes](Option option, int value) {
        bytes.at(static_cast<std::size_t>(Settings::optionPosition(option) - 1)) = static_cast<std::uint8_t>(value);
    };
    put(Option::Speed, o.speed);
    put(Option::ThinkTime, o.thinkTime);
    put(Option::MaxLength, o.maxLength);
    put(Option::Frequency, o.frequency);
    put(Option::Duration, o.duration);
    return bytes;
}

bool IsGameArea(sim::SimDesktop& desktop, WindowId child, const sim::SimClick& click) {
    if (click.hit != child) return false;
    const Rect r = desktop.WindowRect(child);
    const Rect game{r.left, r.top, r.left + kGameArea.width, r.top + kGameArea.height};
    return game.Contains(click.at);
}

}  // namespace

SimulationSummary RunSimulation(const SimulationOptions& options, const StatusListener& onStatus) {
    sim::SimWorld world;
    world.clock.SetRealistic(options.realistic);
    world.desktop.SetTimeOfDaySeed(options.seed);
    world.desktop.MoveCursorAsUser(kUserCursor);
    world.shell.Files().Put(world.shell.ProgramFolder() + kSettingsFileName, SettingsFile(options));

    WordList dictionary;
    dictionary.ExpandWords(BuiltInWordText(), TwoLetterWords());
    standin::StandinOptions gameOptions;
    gameOptions.seed = options.seed;
    standin::GameModel model(gameOptions, [&dictionary](std::string_view word) { return dictionary.IsWord(word); });
    standin::StandinContent content(model, [&world] { return world.clock.NowMs(); });
    SimulationSummary summary;
    CountingContent counting(model, content, summary.rows);
    const sim::SimBrowser browser = world.AddBrowser(sim::kChromeTitle, kGameOrigin, kStartSize, &counting);

    Mt19937Random random;
    Main main(world.desktop, world.shell, random);
    world.shell.Attach(main);
    world.shell.Activate();
    world.shell.Choose(Menu::Start);
    const Tick start = world.clock.NowMs();
    const auto secondsSince = [&] { return static_cast<double>(world.clock.NowMs() - start) / 1000.0; };

    std::size_t reported = 0;
    std::string lastStatus;
    const auto report = [&] {
        const auto& history = world.shell.InfoHistory();
        for (; reported < history.size(); ++reported) {
            const auto& write = history[reported];
            if (write.text == lastStatus) continue;
            lastStatus = write.text;
            if (onStatus) onStatus(static_cast<double>(write.time - start) / 1000.0, write.text);
        }
    };

    const Tick end = start + options.seconds * 1000;
    while (world.clock.NowMs() < end) {
        if (options.games > 0 && model.stats().gamesCompleted >= options.games) break;
        world.shell.RunFor(std::min<Tick>(100, end - world.clock.NowMs()));
        report();
    }

    summary.seconds = secondsSince();
    const auto& clicks = world.desktop.Clicks();
    summary.clicks = static_cast<int>(clicks.size());
    for (const auto& click : clicks) {
        if (!IsGameArea(world.desktop, browser.child, click)) ++summary.outside;
    }
    for (const auto& record : model.clicks()) {
        if (!record.hit && record.x < kGameArea.width && record.y < kGameArea.height) ++summary.missed;
    }
    summary.cursorAlwaysReturned = world.desktop.CursorNotRestored() == 0;
    summary.status = world.shell.LabelText(Label::Info);
    const standin::StandinStats& stats = model.stats();
    summary.games = stats.gamesCompleted;
    summary.words = stats.wordsSubmitted;
    summary.accepted = stats.wordsAccepted;
    if (!stats.tilesPerAcceptedWord.empty()) {
        summary.meanLength =
            std::accumulate(stats.tilesPerAcceptedWord.begin(), stats.tilesPerAcceptedWord.end(), 0.0) /
            static_cast<double>(stats.tilesPerAcceptedWord.size());
    }
    return summary;
}

}  // namespace quill::play

namespace quill::play {

std::string SummaryJson(const SimulationSummary& s) {
    std::string rows;
    for (const auto& [row, times] : s.rows) {
        if (!rows.empty()) rows += ", ";
        rows += "\"" + std::to_string(row) + "\": " + std::to_string(times);
    }
    std::string status;
    for (char c : s.status) {
        if (c == '"' || c == '\\') status += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        status += c;
    }
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "\"seconds\": %.3f", s.seconds);
    char mean[64];
    std::snprintf(mean, sizeof mean, "%.3f", s.meanLength);
    return std::string("{") + numbers + ", \"clicks\": " + std::to_string(s.clicks) +
           ", \"missed\": " + std::to_string(s.missed) + ", \"outside\": " + std::to_string(s.outside) +
           ", \"rows\": {" + rows + "}, \"status\": \"" + status + "\", \"games\": " + std::to_string(s.games) +
           ", \"words\": " + std::to_string(s.words) + ", \"accepted\": " + std::to_string(s.accepted) +
           ", \"mean_length\": " + mean + "}";
}

}  // namespace quill::play
