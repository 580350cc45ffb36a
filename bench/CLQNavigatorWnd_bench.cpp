// The overview and the magnifier on one core: UpdateImage of a 2592 x 1944 canvas into a 300 x 225
// client beside cv::resize (INTER_AREA) of the same canvas to the same size, and the magnifier's
// UpdatePosition per mouse move (goal: under 2 ms).

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lquimanager/CLQNavigatorWnd.h>
#include <lquimanager/CLQZoomWnd.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <win32/Message.h>

#include <QApplication>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Times the navigator's thumbnail update and the magnifier's move on one lazily built scene of
// windows, and cv::resize on the static canvas from which the scene's layer is copied. main limits
// the threads, creates the application and compares the two thumbnails pixel by pixel before any
// timing, so a ratio is printed only when they agree. The check and the benchmarks share the
// scene, and main must drop it while the application still exists.
constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

// A smooth canvas, so that an area average and a point sample of it agree to a few levels.
cv::Mat MakeCanvas()
{
    cv::Mat canvas(kHeight, kWidth, CV_8UC4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uchar* p = canvas.ptr<uchar>(y) + x * 4;
            // Integer ramps over the whole canvas: at x = 2591 the first channel is 2591 * 255 /
            // 2592 = 254, so no channel wraps past 255 and there are no hard edges.
            p[0] = static_cast<uchar>(x * 255 / kWidth);
            p[1] = static_cast<uchar>(y * 255 / kHeight);
            p[2] = static_cast<uchar>((x + y) * 255 / (kWidth + kHeight));
            p[3] = 255;
        }
    return canvas;
}

const cv::Mat& Canvas()
{
    static const cv::Mat canvas = MakeCanvas();
    return canvas;
}

// Members are destroyed in reverse order, so the three child windows go before the parent they
// were created in.
struct Scene
{
    CWnd parent;
    CLQDisplayWnd display;
    CLQNavigatorWnd navigator;
    CLQZoomWnd zoom;

    Scene()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 1400, 1000}, nullptr, 0);
        display.Create(&parent);
        display.MoveWindow(0, 0, 1024, 768, FALSE);
        display.SetCanvasSize(LQSize(kWidth, kHeight));
        CLQImage frame;
        frame.Create(155, kWidth, kHeight, 0);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(frame.GetLine(y), Canvas().ptr(y), static_cast<std::size_t>(kWidth) * 4);
        display.AddLayer(frame);
        display.UpdateCanvas(LQRect(0, 0, 0, 0));
        navigator.Create(&parent);
        // 300 x 225 has the canvas's proportions, 2592 / 300 = 1944 / 225 = 8.64, so the whole
        // client can be image; the checks for exactly 300 x 225 depend on it.
        navigator.MoveWindow(1030, 0, 300, 225, TRUE);
        navigator.ShowWindow(SW_SHOW);
        navigator.SetDisplayWnd(&display);
        zoom.Create(&parent);
        zoom.MoveWindow(1030, 300, 200, 200, TRUE);
        zoom.ShowWindow(SW_SHOW);
        zoom.SetDisplayWnd(&display);
    }
};

// Made on first use and gone before the application, whose windows they are.
std::unique_ptr<Scene> g_scene;

Scene& TheScene()
{
    // Built lazily because the windows need the QApplication that main creates; the first call
    // comes from ThumbnailsAgree, so no benchmark pays for the construction.
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void BM_NavigatorUpdateImage(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
        s.navigator.UpdateImage(FALSE);
    if (s.navigator.GetThumbnail().Width() != 300 || s.navigator.GetThumbnail().Height() != 225)
        state.SkipWithError("thumbnail of the wrong size");
}

void BM_ResizeInterArea(benchmark::State& state)
{
    const cv::Mat& canvas = Canvas();
    cv::Mat thumb;
    for (auto _ : state)
        cv::resize(canvas, thumb, cv::Size(300, 225), 0, 0, cv::INTER_AREA);
    if (thumb.cols != 300)
        state.SkipWithError("cv::resize gave another size");
}

void BM_ZoomUpdatePosition(benchmark::State& state)
{
    Scene& s = TheScene();
    int i = 0;
    for (auto _ : state) {
        // The point moves on each call and stays within 100..2499 by 100..1799: step 200 gives 100
        // + 2600 % 2400 = 300 and 100 + 1400 = 1500.
        s.zoom.UpdatePosition(CPoint(100 + (i * 13) % 2400, 100 + (i * 7) % 1700));
        ++i;
    }
    if (s.zoom.GetPatch().Width() <= 0)
        state.SkipWithError("no patch");
}

// Once: the navigator's thumbnail and cv::resize of the same canvas differ by little on average.
bool ThumbnailsAgree()
{
    Scene& s = TheScene();
    s.navigator.UpdateImage(TRUE);
    const CLQImage& ours = s.navigator.GetThumbnail();
    cv::Mat theirs;
    cv::resize(Canvas(), theirs, cv::Size(300, 225), 0, 0, cv::INTER_AREA);
    // Sizes first: the loop below reads our thumbnail at the coordinates of cv::resize's.
    if (ours.Width() != theirs.cols || ours.Height() != theirs.rows) {
        std::printf("thumbnail %d x %d, cv::resize %d x %d\n", ours.Width(), ours.Height(), theirs.cols,
                    theirs.rows);
        return false;
    }
    double sum = 0;
    for (int y = 0; y < theirs.rows; ++y)
        for (int x = 0; x < theirs.cols; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(ours.GetAt(x, y)[c]) - int(theirs.ptr<uchar>(y)[x * 4 + c]));
    // 300 * 225 * 3 = 202500 samples; a summed difference of 810000 gives exactly 4.0 and fails.
    const double mean = sum / (3.0 * theirs.rows * theirs.cols);
    std::printf("navigator thumbnail against cv::resize INTER_AREA: mean difference %.2f levels\n", mean);
    return mean < 4.0;
}

} // namespace

BENCHMARK(BM_NavigatorUpdateImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeInterArea)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomUpdatePosition)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Forced to 1 whatever the caller set, while the platform on the next line is only a default
    // (last argument 0). Both are set before the QApplication, which picks its platform when
    // constructed.
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!ThumbnailsAgree()) {
        std::fprintf(stderr, "the navigator's thumbnail does not agree with cv::resize\n");
        // app is local to main and g_scene is not, so without this the windows would outlive the
        // application.
        g_scene.reset();
        return 1;
    }
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (ours / other)\n");
    reporter.PrintRatio("navigator UpdateImage / cv::resize INTER_AREA", "BM_NavigatorUpdateImage",
                        "BM_ResizeInterArea", 48);
    // UseRealTime appends /real_time to the run's name; a run left out by a filter is not found
    // and prints nothing.
    if (const auto* run = reporter.Find("BM_ZoomUpdatePosition/real_time"))
        std::printf("magnifier UpdatePosition per move: %.3f ms (goal under 2 ms)\n",
                    run->GetAdjustedRealTime());
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
