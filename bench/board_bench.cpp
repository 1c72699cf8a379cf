// Board reading and the word search, each against its baseline in the same run:
//  - recognising a full board's 52 tiles with the packed matcher against the
//    plain character-by-character count, with and without the pixel sampling;
//  - random walks per second of the timed search, and the exhaustive search;
//  - after the timings, how often a 1-second search (Max Length 7) chooses a
//    word as long as the longest the board holds, over 1,000 random boards.
//
// The last measure does not wait for real seconds: the search runs on a fake
// clock that moves on by a fixed amount at every pass of event processing,
// and that amount is calibrated first from the real cost of a pass on this
// machine. A search whose status shows a word of the board's longest length
// is stopped at the next walk start (later walks could change only the score,
// not the length).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratio_reporter.h"
#include "board/longest_word.h"
#include "board/tile_reader.h"
#include "board/word_search.h"
#include "platform/status_line.h"
#include "screen/game_view.h"
#include "tests/board/fakes.h"
#include "words/glyphs.h"
#include "words/word_list.h"

namespace {

using namespace quill;

const WordList& Words() {
    static const WordList words = [] {
        WordList w;
        w.ExpandWords(BuiltInWordText(), TwoLetterWords());
        return w;
    }();
    return words;
}

const LongestWordFinder& Finder() {
    static const LongestWordFinder finder(Words());
    return finder;
}

// Letters drawn with their frequency in English text (per mille), the Qu tile as Q.
TileGrid RandomBoard(std::mt19937& rng) {
    static constexpr std::array<double, 26> kWeights = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8, 40, 24,
                                                        67, 75, 19, 1,  60,  63, 91, 28, 10, 24, 2, 20, 1};
    std::discrete_distribution<int> letter(kWeights.begin(), kWeights.end());
    TileGrid grid;
    for (const TilePosition& t : AllTiles()) grid.Set(t, static_cast<char>('A' + letter(rng)));
    return grid;
}

// A board as the game paints it: black letters on coloured tiles.
struct BoardPicture {
    board_test::FakeDesktop desktop;
    board_test::FakeShell shell;
    Mt19937Random random;
    board_test::FakeControl control{desktop};
    StatusLine status{shell, control};
    GameView view{desktop};

    explicit BoardPicture(const TileGrid& grid) {
        const Point origin{60, 40};
        desktop.origin = origin;
        for (const TilePosition& t : AllTiles()) {
            if (grid.At(t) == kBlank) continue;
            const GlyphRows& rows = GlyphBits(grid.At(t) - 'A' + 1);
            const Point box = TileBoxTopLeft(t);
            for (int j = 0; j < kTileBoxHeight; ++j) {
                for (int i = 0; i < kTileBoxWidth; ++i) {
                    const bool ink = (rows.at(static_cast<std::size_t>(j)) >> (kGlyphWidth - 1 - i)) & 1;
                    desktop.picture.At(origin.x + box.x + i, origin.y + box.y + j) =
                        ink ? 0 : PixelOf(Rgb(236, 204, 150));
                }
            }
        }
        view.Capture(desktop.Game());
    }
};

const BoardPicture& Picture() {
    static const BoardPicture picture([] {
        std::mt19937 rng(2024);
        return RandomBoard(rng);
    }());
    return picture;
}

SearchContext SearchOf(BoardPicture& rig) {
    return SearchContext{rig.status, rig.desktop, rig.control, rig.random, Words()};
}

// The tiles of the best word a search's status shows ("2 · QUACK · 8" shows
// four): the Qu tile reads as two letters.
std::size_t ShownTiles(const std::string& status) {
    const std::size_t first = status.find(' ');
    const std::size_t last = status.rfind(' ', status.rfind(' ') - 1);
    if (first == std::string::npos || last == std::string::npos || last <= first) return 0;
    const std::string shown = status.substr(first + 4, last - first - 4);  // between "· " and " ·"
    if (shown == "?") return 0;
    return shown.size() - static_cast<std::size_t>(std::ranges::count(shown, 'Q'));
}

std::string TextSample(const GameView& view, TilePosition tile) {
    const Point box = TileBoxTopLeft(tile);
    std::string text;
    text.reserve(kGlyphCells);
    for (int j = 0; j < kTileBoxHeight; ++j) {
        for (int i = 0; i < kTileBoxWidth; ++i) text += view.PixelAt(box.x + i, box.y + j) == 0 ? 'x' : '.';
    }
    return text;
}

void BM_RecogniseBoard_CharacterCount(benchmark::State& state) {
    std::vector<std::string> samples;
    for (const TilePosition& t : AllTiles()) samples.push_back(TextSample(Picture().view, t));
    for (auto _ : state) {
        for (const std::string& s : samples) benchmark::DoNotOptimize(RecogniseTile(std::string_view(s)));
    }
}
BENCHMARK(BM_RecogniseBoard_CharacterCount)->Unit(benchmark::kMicrosecond);

void BM_RecogniseBoard_Packed(benchmark::State& state) {
    std::vector<PackedCells> samples;
    for (const TilePosition& t : AllTiles()) samples.push_back(SampleTile(Picture().view, t));
    for (auto _ : state) {
        for (const PackedCells& s : samples) benchmark::DoNotOptimize(RecogniseTile(s));
    }
}
BENCHMARK(BM_RecogniseBoard_Packed)->Unit(benchmark::kMicrosecond);

// Sampling the 52 boxes from the capture as well as recognising them.
void BM_ReadBoard_CharacterCount(benchmark::State& state) {
    for (auto _ : state) {
        TileGrid grid;
        for (const TilePosition& t : AllTiles()) {
            const std::string text = TextSample(Picture().view, t);
            grid.Set(t, text.find('x') == std::string::npos ? kBlank : LetterOf(RecogniseTile(std::string_view(text))));
        }
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ReadBoard_CharacterCount)->Unit(benchmark::kMicrosecond);

void BM_ReadBoard_Packed(benchmark::State& state) {
    for (auto _ : state) {
        TileGrid grid;
        for (int col = 1; col <= 7; ++col) ReadColumn(Picture().view, col, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ReadBoard_Packed)->Unit(benchmark::kMicrosecond);

// One timed search of 100,000 passes per iteration (a 1-second budget on a
// clock that moves 0.01 ms a pass), on random boards.
void BM_SearchWord_Walks(benchmark::State& state) {
    std::mt19937 rng(7);
    std::int64_t walks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TileGrid grid = RandomBoard(rng);
        BoardPicture rig(TileGrid{});
        rig.control.msPerPass = 0.01;
        state.ResumeTiming();
        walks += RunWordSearch(SearchOf(rig), grid, StepOptions{100, 1, 7}).walks;
    }
    state.counters["walks_per_s"] = benchmark::Counter(static_cast<double>(walks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchWord_Walks)->Unit(benchmark::kMillisecond);

void BM_LongestWord_Exhaustive(benchmark::State& state) {
    Finder();
    std::mt19937 rng(7);
    std::vector<TileGrid> boards;
    for (int i = 0; i < 64; ++i) boards.push_back(RandomBoard(rng));
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Finder().Longest(boards[next++ % boards.size()]));
}
BENCHMARK(BM_LongestWord_Exhaustive)->Unit(benchmark::kMillisecond);

void PrintRatio(const RatioReporter& r, const std::string& fast, const std::string& baseline) {
    const std::optional<double> f = r.TimeNs(fast);
    const std::optional<double> b = r.TimeNs(baseline);
    if (!f || !b) return;
    std::printf("%-36s %10.2f us   %-36s %10.2f us   %6.1fx faster\n", fast.c_str(), *f / 1e3, baseline.c_str(),
                *b / 1e3, *b / *f);
}

// The real cost of one pass of the search (a walk start, a start-tile draw
// or a walk step, each with its event pass), on this machine.
double CalibrateMsPerPass() {
    std::mt19937 rng(99);
    std::int64_t passes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        BoardPicture rig(TileGrid{});
        rig.control.msPerPass = 0.02;  // 50,000 passes at most
        RunWordSearch(SearchOf(rig), RandomBoard(rng), StepOptions{100, 1, 7});
        passes += rig.control.passes;
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(passes);
}

struct BoardOutcome {
    bool hasWord = false;
    bool reachedLongest = false;
    std::size_t longest = 0;
    Tick timeToReach = 0;  // on the fake clock
};

BoardOutcome SearchOneBoard(int index, double msPerPass) {
    std::mt19937 rng(static_cast<std::uint32_t>(1000 + index));
    const TileGrid grid = RandomBoard(rng);
    BoardOutcome outcome;
    const std::optional<FoundWord> longest = Finder().Longest(grid);
    if (!longest) return outcome;
    outcome.hasWord = true;
    outcome.longest = longest->word.size();

    BoardPicture rig(TileGrid{});
    rig.random.Seed(static_cast<std::uint64_t>(index));
    rig.control.msPerPass = msPerPass;
    rig.control.onEvents = [&] {
        if (ShownTiles(rig.shell.info) >= outcome.longest) rig.control.running = false;
    };
    const SearchResult found = RunWordSearch(SearchOf(rig), grid, StepOptions{100, 1, 7});
    outcome.reachedLongest = found.best && found.best->text.size() == outcome.longest;
    outcome.timeToReach = rig.desktop.now;
    return outcome;
}

void MeasureSearchQuality() {
    constexpr int kBoards = 1000;
    Finder();
    const double msPerPass = CalibrateMsPerPass();
    std::printf("\nSearch quality: Think Time 1 s, Max Length 7, %d random boards with English letter frequencies\n",
                kBoards);
    std::printf("  calibrated cost of one search pass on this machine: %.1f ns (the fake clock's step)\n",
                msPerPass * 1e6);

    std::vector<BoardOutcome> outcomes(kBoards);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = static_cast<int>(t); i < kBoards; i += static_cast<int>(threads))
                outcomes[static_cast<std::size_t>(i)] = SearchOneBoard(i, msPerPass);
        });
    }
    for (std::thread& w : workers) w.join();

    int withWord = 0, reached = 0;
    std::map<std::size_t, std::pair<int, int>> byLength;  // longest length -> boards, reached
    std::vector<Tick> times;
    for (const BoardOutcome& o : outcomes) {
        if (!o.hasWord) continue;
        ++withWord;
        ++byLength[o.longest].first;
        if (o.reachedLongest) {
            ++reached;
            ++byLength[o.longest].second;
            times.push_back(o.timeToReach);
        }
    }
    std::ranges::sort(times);
    std::printf("  boards holding a word of 3+ tiles: %d of %d\n", withWord, kBoards);
    std::printf("  chosen word as long as the board's longest: %d of %d (%.1f%%)\n", reached, withWord,
                withWord ? 100.0 * reached / withWord : 0.0);
    for (const auto& [length, counts] : byLength)
        std::printf("    longest %zu tiles: %4d boards, reached on %4d\n", length, counts.first, counts.second);
    // A search that reached the length at time t would have done so under any
    // budget from t on, so the same runs tell how shorter budgets would fare.
    for (const Tick budget : {10, 30, 100, 300}) {
        const auto within = std::ranges::count_if(times, [budget](Tick t) { return t <= budget; });
        std::printf("    within %3lld ms: %4lld of %d (%.1f%%)\n", static_cast<long long>(budget),
                    static_cast<long long>(within), withWord,
                    withWord ? 100.0 * static_cast<double>(within) / withWord : 0.0);
    }
    if (!times.empty()) {
        std::printf("  fake-clock time to reach it: median %lld ms, 90th percentile %lld ms\n",
                    static_cast<long long>(times[times.size() / 2]),
                    static_cast<long long>(times[times.size() * 9 / 10]));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAgainst the baseline, per full board of 52 tiles:\n");
    PrintRatio(reporter, "BM_RecogniseBoard_Packed", "BM_RecogniseBoard_CharacterCount");
    PrintRatio(reporter, "BM_ReadBoard_Packed", "BM_ReadBoard_CharacterCount");
    MeasureSearchQuality();
    benchmark::Shutdown();
    return 0;
}
