// What a display's colours cost a step: the step's reading of the game
// (following the monitor's colours, the screen table, the board gate and
// the 52 tiles of a level) on a picture the browser drew for an sRGB
// display, read in sRGB's colours, against the same picture drawn for a
// Display P3 profile, read in that profile's colours. After the table, the
// ratio of the two, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "bench/ratio_reporter.h"
#include "board/tile_grid.h"
#include "board/tile_reader.h"
#include "play/colour_watch.h"
#include "screen/board_gate.h"
#include "screen/color_model.h"
#include "screen/game_view.h"
#include "screen/screen_table.h"
#include "tests/board/board_rig.h"
#include "tests/screen/hand_rig.h"
#include "tests/screen/icc_writer.h"

namespace quill {
namespace {

constexpr Matrix3 kDisplayP3 = {
    {{0.515102, 0.291965, 0.157153}, {0.241182, 0.692236, 0.0665819}, {-0.00104941, 0.0418818, 0.784378}}};

MonitorColours Monitor(bool p3) {
    if (!p3) return {};
    testing::IccSpec spec;
    spec.name = "Bench P3";
    spec.toXyzD50 = kDisplayP3;
    return {testing::IccWriter::Write(spec), false};
}

// A level with its board ready, as the browser draws it on the monitor.
Bitmap Level(const MonitorColours& monitor) {
    Bitmap picture(848, 600, PixelOf(Rgb(255, 255, 255)));
    board_test::PaintReadyGate(picture, {0, 0});
    board_test::PaintBoard(picture, {0, 0},
                           {"QACKSAB", "ZEBRAXTO", "MNOPQRS", "TUVWXYZA", "ABCDEFG", "HIJKLMNO", "PQRSTUV"});
    const ColorModel drawn = monitor.profile.empty() ? ColorModel{} : ColorModel(*ReadDisplayProfile(monitor.profile));
    for (Pixel& p : picture.pixels) p = PixelOf(drawn.Apply(ColorOf(p)));
    return picture;
}

void BM_StepReading(benchmark::State& state) {
    const MonitorColours monitor = Monitor(state.range(0) != 0);
    GameView view(Level(monitor), {0, 0});
    ColourWatch colours(view);
    testing::HeardEvents events;
    for (auto _ : state) {
        colours.Follow(monitor, events);
        const ScreenRow* row = MatchScreenRow(view);
        const std::optional<std::string_view> gate = GateFailure(view);
        TileGrid grid;
        for (int col = 1; col <= 7; ++col) ReadColumn(view, col, grid);
        benchmark::DoNotOptimize(row);
        benchmark::DoNotOptimize(gate);
        benchmark::DoNotOptimize(grid);
        if (row != nullptr || gate) state.SkipWithError("the level was not read as a level");
    }
}
BENCHMARK(BM_StepReading)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quill::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::optional<double> srgb = reporter.TimeNs("BM_StepReading/0");
    const std::optional<double> p3 = reporter.TimeNs("BM_StepReading/1");
    if (srgb && p3) {
        std::printf("\nA step's reading on a Display P3 monitor: %.2f times its cost on an sRGB one\n", *p3 / *srgb);
    }
    benchmark::Shutdown();
    return 0;
}
