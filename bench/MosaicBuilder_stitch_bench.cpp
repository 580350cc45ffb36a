// Stitching one 2592 x 1944 camera tile over a quarter-covered neighbour on canvases of growing size: the
// work per stitch should follow the tile, not the canvas. Canvas sizes in megapixels are the argument.

#include <mosaicbuilder/CMosaicEngine.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

// The zero kernel size lets OpenCV derive it from the sigma of 2. The blur turns single-pixel
// noise into patches a few pixels wide.
cv::Mat texture(cv::Size size)
{
    cv::Mat noise(size, CV_8UC4);
    cv::randu(noise, 0, 256);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.0);
    return noise;
}

// The copy goes row by row because the crops passed in are views into a wider scene, so their rows
// aren't adjacent in memory.
CLQImage frame(const cv::Mat& bgra)
{
    CLQImage image;
    image.Create(LQCM_RGBA8, bgra.cols, bgra.rows, 1);
    for (int y = 0; y < bgra.rows; ++y)
        std::memcpy(image.GetLine(y), bgra.ptr(y), static_cast<std::size_t>(bgra.cols) * 4);
    return image;
}

void stitch(benchmark::State& state, bool automatic)
{
    const double megapixels = static_cast<double>(state.range(0));
    // Half the side of a square canvas of the requested area: 50 megapixels give 7071 / 2 = 3535.
    // The canvas_MP counter reports the area the engine really holds.
    const int view = static_cast<int>(std::sqrt(megapixels * 1e6) / 2);
    CMosaicEngine engine("");
    if (!engine.InitializeCanvas(view, view)) {
        state.SkipWithError("canvas refused");
        return;
    }
    // The second crop starts at 1944 and is 2602 wide, so it ends at 4546, inside the scene's 4556
    // columns.
    const cv::Mat scene = texture({kWidth * 7 / 4 + 20, kHeight + 20});
    const cv::Rect visible(0, 0, engine.CanvasDisplay().cols, engine.CanvasDisplay().rows);
    engine.TakeTile(frame(scene(cv::Rect(0, 0, kWidth + 10, kHeight + 10))), false);
    engine.PlaceCentred(visible);
    engine.ManualStitch();
    // The neighbour a quarter over it, as the stage would put it.
    engine.TakeTile(frame(scene(cv::Rect(kWidth * 3 / 4, 0, kWidth + 10, kHeight + 10))), false);
    // The offset of 1944 scene pixels is halved to 972 for the move.
    const cv::Point step(kWidth * 3 / 4 / 2, 0);
    for (auto _ : state) {
        // Placing the tile and undoing the stitch stay outside the clock. Each pass must repeat
        // both, or later stitches would land on an already stitched canvas.
        state.PauseTiming();
        engine.PlaceCentred(visible);
        engine.PickTile(engine.TileRect().tl());
        engine.MoveTile(engine.TileRect().tl() + step);
        engine.DropTile();
        state.ResumeTiming();
        const int done = automatic ? engine.AutoStitch(32) : engine.ManualStitch();
        benchmark::DoNotOptimize(done);
        state.PauseTiming();
        engine.Undo();
        state.ResumeTiming();
    }
    state.counters["canvas_MP"] = engine.Canvas().total() / 1e6;
}

void Stitch_Manual(benchmark::State& state) { stitch(state, false); }
void Stitch_Auto(benchmark::State& state) { stitch(state, true); }

} // namespace

// Wall-clock time is needed because CPU time would leave out work done on other threads.
BENCHMARK(Stitch_Manual)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Stitch_Auto)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
