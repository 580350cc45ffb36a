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

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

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
            for (int x = 0; x < kWidth * 4; ++x)
                frame.GetLine(y)[x] = static_cast<BYTE>(x * 7 + y);
        display.AddLayer(frame);
        display.UpdateCanvas(LQRect(0, 0, 0, 0));
        navigator.Create(&parent);
        navigator.MoveWindow(1030, 0, 300, 225, TRUE);
        navigator.ShowWindow(SW_SHOW);
        navigator.SetDisplayWnd(&display);
        zoom.Create(&parent);
        zoom.MoveWindow(1030, 300, 200, 200, TRUE);
        zoom.ShowWindow(SW_SHOW);
        zoom.SetDisplayWnd(&display);
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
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
    cv::Mat canvas(kHeight, kWidth, CV_8UC4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 4; ++x)
            canvas.ptr<uchar>(y)[x] = static_cast<uchar>(x * 7 + y);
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
        s.zoom.UpdatePosition(CPoint(100 + (i * 13) % 2400, 100 + (i * 7) % 1700));
        ++i;
    }
    if (s.zoom.GetPatch().Width() <= 0)
        state.SkipWithError("no patch");
}

} // namespace

BENCHMARK(BM_NavigatorUpdateImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeInterArea)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomUpdatePosition)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (ours / other)\n");
    reporter.PrintRatio("navigator UpdateImage / cv::resize INTER_AREA", "BM_NavigatorUpdateImage",
                        "BM_ResizeInterArea", 48);
    if (const auto* run = reporter.Find("BM_ZoomUpdatePosition/real_time"))
        std::printf("magnifier UpdatePosition per move: %.3f ms (goal under 2 ms)\n",
                    run->GetAdjustedRealTime());
    benchmark::Shutdown();
    return 0;
}
