// A circle profile's scan on a 5-megapixel frame: the tracker refresh, about 1900 radial profiles (radius
// 300 pixels, scan interval 1) across a blurred, noisy disk edge, the circle fits and the outlier removal;
// the goal is 30 ms per Process.

#include "BenchTimes.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputObjectCircleProfile.h>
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

// Times Process on a synthetic frame whose circle is known, so the fit can be checked along with
// the speed. frame draws the disk once, and the benchmark gives it to the shared tracker, places
// the probe over the edge and repeats Process; main prints the time beside the goal.
constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr double kRadius = 300.0;
constexpr double kGoalMs = 30.0;

// A bright disk about the frame's centre, its edge blurred by a normal kernel of sigma 1, noise sigma 2.
CLQGImage& frame()
{
    static CLQGImage image;
    if (image.IsCreated())
        return image;
    image.Create(kWidth, kHeight, 1);
    // The fixed seed gives the same noise in every run, which keeps timings comparable.
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 2.0);
    // The disk's centre is a fraction of a pixel away from the probe's, so the scan does not start
    // on the exact answer.
    const double cx = kWidth / 2.0 + 0.3, cy = kHeight / 2.0 - 0.4;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Signed distance from the edge, positive inside the disk.
            const double d = kRadius - std::hypot(x - cx, y - cy);
            // Half of erfc(-d / sqrt 2) is the normal distribution function: 28 far outside, 128
            // on the edge and 228 deep inside, before noise.
            const double v = 28.0 + 200.0 * 0.5 * std::erfc(-d / std::sqrt(2.0)) + noise(rng);
            image.SetAt(x, y, static_cast<BYTE>(std::clamp(std::lround(v), 0L, 255L)));
        }
    return image;
}

void BM_CircleProfileProcess(benchmark::State& state)
{
    CLQImageTracker& tracker = LQF_GetImageTracker();
    tracker.Initialize(LQITSM_IMAGE, 3600000);
    tracker.SetImage(&frame());
    tracker.SetAction(LQITA_PROFILE);

    CGEInputObjectCircleProfile probe;
    // A reference into the probe's own property, so the two settings below take effect on this
    // probe.
    CLQProfileManagerInfo& scan =
        dynamic_cast<CGEInputObjectProfileBaseProperty*>(probe.GetObjectProperty())->GetProfileManagerInfo();
    scan.SetScanLDUse(0);
    scan.SetScanInterval(1);
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, R = static_cast<float>(kRadius);
    // The two outer points are (996, 972) and (1596, 972), the ends of a 600 pixel diameter
    // through the frame's centre. Each handle is moved before the AddPoint that follows it.
    probe.AddPoint(LQPointF(cx - R, cy));
    probe.MoveControlHandleOffset(1, LQPointF(2.0f * R, 0.0f));
    probe.AddPoint(LQPointF(cx + R, cy));
    probe.MoveControlHandleOffset(3, LQPointF(-20.0f, 0.0f));
    // The third point is wherever handle 3 stands after its move of 20 pixels to the left.
    probe.AddPoint(probe.GetPoint(3));

    for (auto _ : state)
        benchmark::DoNotOptimize(probe.Process());

    const CGEBestFitInfo* fit = probe.GetBestFitInfo();
    const int points = probe.GetResultPointCount(0);
    // The circumference is about 1885 pixels, so 1800 points allow for a few lost profiles; the
    // radius must come within half a pixel of 300.
    if (points < 1800 || !fit || !fit->IsFound() || std::fabs(fit->GetValue(0) - kRadius) > 0.5)
        state.SkipWithError("the scan lost the circle");
    state.counters["profiles"] = points;
    // Reached after a failed check too, so the shared tracker does not keep the frame.
    tracker.Release();
    tracker.SetImage(static_cast<CLQImage*>(nullptr));
}

} // namespace

BENCHMARK(BM_CircleProfileProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto* run = reporter.Find("BM_CircleProfileProcess/real_time"))
        std::printf("%-36s %8.1f ms per Process (goal %.0f ms)\n", "circle profile, radius 300, interval 1",
                    run->GetAdjustedRealTime(), kGoalMs);
    benchmark::Shutdown();
    return 0;
}
