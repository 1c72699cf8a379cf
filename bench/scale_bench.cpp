// What reading the game at a display scale costs a step: the copy of the
// drawing area (its device pixels, as the capture copies them) against the
// resample of that copy back to 848 x 600 game pixels. The capture at one
// device pixel a game pixel is the baseline; read the others as ratios to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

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
BENCHMARK_MAIN();
