// What reading the game at a display scale costs a step: the copy of the
// drawing area (its device pixels, as the capture copies them) against the
// resample of that copy back to 848 x 600 game pixels. After the table, each
// resample's cost as a ratio to the copy at the same scale, and to the copy
// at one device pixel a game pixel (what a step costs at 100 %).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/ratio_reporter.h"
#include "platform/types.h"
#include "screen/game_scale.h"

namespace quill {
namespace {

// A screen that shows a drawing area of the scale's size, every pixel different.
Bitmap Screen(double scale) {
    const Size area = GameScale(1.0, scale).DrawingArea();
    Bitmap screen(area.width + 64, area.height + 64);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) screen.pixels[i] = static_cast<Pixel>(i * 2654435761u);
    return screen;
}

// The capture: the drawing area's rows copied into the one buffer kept from step to step.
void BM_Capture(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const Bitmap screen = Screen(scale);
    const Size area = GameScale(1.0, scale).DrawingArea();
    Bitmap buffer(area.width, area.height);
    for (auto _ : state) {
        for (std::int32_t y = 0; y < area.height; ++y) {
            const auto from = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y + 32) * screen.width + 32;
            std::copy_n(from, area.width, &buffer.At(0, y));
        }
        benchmark::DoNotOptimize(buffer.pixels.data());
    }
}
BENCHMARK(BM_Capture)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// The resample of that copy to game pixels, into the view's kept buffer.
void BM_ResampleToGame(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const Bitmap screen = Screen(scale);
    const Image device = Image::Of(screen);
    const GameScale gameScale(1.0, scale);
    GameResampler resampler;
    for (auto _ : state) {
        const Image view = resampler.Resample(device, Point{32, 32}, gameScale);
        benchmark::DoNotOptimize(view.pixels);
    }
}
BENCHMARK(BM_ResampleToGame)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quill

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quill::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nThe resample against the copy, in the same run:\n");
    const std::optional<double> plain = reporter.TimeNs("BM_Capture/100");
    for (const char* scale : {"125", "150", "200", "300"}) {
        const std::optional<double> resample = reporter.TimeNs(std::string("BM_ResampleToGame/") + scale);
        const std::optional<double> copy = reporter.TimeNs(std::string("BM_Capture/") + scale);
        if (!resample || !copy || !plain) continue;
        std::printf(
            "  at %3s %%: %7.1f us, %4.1f times the copy at that scale (%7.1f us), %5.1f times the copy at 100 %%\n",
            scale, *resample / 1e3, *resample / *copy, *copy / 1e3, *resample / *plain);
    }
    benchmark::Shutdown();
    return 0;
}
