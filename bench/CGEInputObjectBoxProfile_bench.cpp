// One scan of a box profile (Process: the tracker's refresh, 2000 profiles across the box at scan interval
// 1, the line fit, the outlier removal and the refit, the menu) on a 2592 x 1944 camera frame with a
// blurred, noisy straight edge.

#include "BenchTimes.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputObjectBoxProfile.h>
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>

#include <lqip/CLQImageTracker.h>

#include <lqdata/CLQGImage.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kWidth = 2592, kHeight = 1944;
constexpr int kProfiles = 2000;
// The edge: through the frame's centre at 7.3 degrees, bright above, blurred by sigma 1, contrast 200,
// noise sigma 2.
constexpr double kDegrees = 7.3;
constexpr double kCentreX = kWidth / 2.0, kCentreY = kHeight / 2.0 + 0.41;

CLQGImage& frame()
{
    static CLQGImage image;
    if (image.IsCreated())
        return image;
    image.Create(kWidth, kHeight, 1);
    const double a = kDegrees * 3.141592653589793 / 180.0, nx = std::sin(a), ny = -std::cos(a);
    std::mt19937 rng(1);
    std::normal_distribution<double> noise(0.0, 2.0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double d = (x - kCentreX) * nx + (y - kCentreY) * ny;
            const double v = 28 + 200 * 0.5 * std::erfc(-d / std::sqrt(2.0)) + noise(rng);
            image.SetAt(x, y, static_cast<BYTE>(std::clamp(std::lround(v), 0L, 255L)));
        }
    return image;
}

void BM_BoxProfileProcess(benchmark::State& state)
{
    CLQImageTracker& tracker = LQF_GetImageTracker();
    tracker.Initialize(LQITSM_IMAGE, 3600000);
    tracker.SetImage(&frame());
    tracker.SetAction(LQITA_PROFILE);

    // The box along the edge, 2000 pixels long and 40 across, scanned every pixel.
    CGEInputObjectBoxProfile box(nullptr);
    const double a = kDegrees * 3.141592653589793 / 180.0, ux = std::cos(a), uy = std::sin(a);
    const double half = kProfiles / 2.0, h = 20.0;
    auto at = [&](double along, double across) {
        return LQPointF(static_cast<float>(kCentreX + along * ux - across * uy),
                        static_cast<float>(kCentreY + along * uy + across * ux));
    };
    for (const LQPointF& p :
         {at(-half, 0), at(half, 0), at(-half, h), at(half, h), at(half, -h), at(-half, -h)})
        box.AddPoint_Manual(p);
    box.SetFinished(1);
    auto& settings =
        dynamic_cast<CGEInputObjectProfileBaseProperty*>(box.GetObjectProperty())->GetProfileManagerInfo();
    settings.SetScanLDUse(0);
    settings.SetScanInterval(1);

    for (auto _ : state)
        benchmark::DoNotOptimize(box.Process());

    if (box.GetResultPointCount(0) < kProfiles * 99 / 100 || !box.GetBestFitInfo()->IsFound())
        state.SkipWithError("the scan lost its points or its line");
    state.counters["profiles"] = box.GetResultPointCount(0);
    state.counters["excluded"] = box.GetResultPointCount(0) - box.GetResultPointCount(1);
    tracker.Release();
    tracker.SetImage(static_cast<CLQImage*>(nullptr));
}

} // namespace

BENCHMARK(BM_BoxProfileProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto* run = reporter.Find("BM_BoxProfileProcess/real_time"))
        std::printf("%-28s %8.1f ms per scan of %d profiles\n", "BM_BoxProfileProcess",
                    run->GetAdjustedRealTime(), kProfiles);
    benchmark::Shutdown();
    return 0;
}
