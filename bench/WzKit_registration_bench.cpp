// Registration of two camera tiles (2592 x 1944, 25% overlap) with a known stage error: the kit's block
// estimator beside OpenCV's normalised template matching and phase correlation on the same overlap, for
// search ranges 32 and 64. Each run reports its error in pixels; the time ratios follow the table.

#include "BenchTimes.h"

#include <wzkit/WzEstimator.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr int kOverlap = kWidth / 4;

// The true displacement for a search range: well inside it, not on a block boundary.
cv::Point truth(int range) { return {range * 5 / 8 + 1, -(range / 2 - 3)}; }

const cv::Mat& scene()
{
    static const cv::Mat image = [] {
        cv::Mat noise(kHeight + 200, 2 * kWidth, CV_32F);
        cv::RNG rng(17);
        rng.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
        cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.0);
        cv::normalize(noise, noise, 30, 225, cv::NORM_MINMAX);
        cv::Mat m;
        noise.convertTo(m, CV_8U);
        return m;
    }();
    return image;
}

struct Pair
{
    cv::Mat reference; // the canvas under the overlap
    cv::Mat target;    // the new tile's part there, displaced by the stage error
};

// target(x, y) = reference(x + dx, y + dy), with sensor noise on the target.
Pair overlapPair(int range)
{
    const cv::Point d = truth(range);
    const cv::Rect area(kWidth - kOverlap, 100, kOverlap, kHeight);
    Pair p{scene()(area).clone(), scene()(area + d).clone()};
    cv::Mat noise(p.target.size(), CV_16S);
    cv::randn(noise, 0, 2);
    cv::add(p.target, noise, p.target, cv::noArray(), CV_8U);
    return p;
}

void report(benchmark::State& state, cv::Point2d found, int range)
{
    const cv::Point d = truth(range);
    state.counters["error_px"] = std::hypot(found.x - d.x, found.y - d.y);
}

void Registration_Ours(benchmark::State& state)
{
    const int range = static_cast<int>(state.range(0));
    const Pair p = overlapPair(range);
    WzShift s;
    for (auto _ : state) {
        s = WzEstimateShift(p.reference, p.target, cv::Mat(), range);
        benchmark::DoNotOptimize(s);
    }
    report(state, {double(s.dx), double(s.dy)}, range);
}

// The target's middle, shrunk by the range on every side, searched over the whole reference.
void Registration_MatchTemplate(benchmark::State& state)
{
    const int range = static_cast<int>(state.range(0));
    const Pair p = overlapPair(range);
    const cv::Rect inner(range, range, p.target.cols - 2 * range, p.target.rows - 2 * range);
    cv::Point at;
    for (auto _ : state) {
        cv::Mat scores;
        cv::matchTemplate(p.reference, p.target(inner), scores, cv::TM_CCOEFF_NORMED);
        cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &at);
        benchmark::DoNotOptimize(at);
    }
    report(state, {double(at.x - range), double(at.y - range)}, range);
}

void Registration_PhaseCorrelate(benchmark::State& state)
{
    const int range = static_cast<int>(state.range(0));
    const Pair p = overlapPair(range);
    cv::Mat a, b, window;
    p.reference.convertTo(a, CV_32F);
    p.target.convertTo(b, CV_32F);
    cv::createHanningWindow(window, a.size(), CV_32F);
    cv::Point2d shift;
    for (auto _ : state) {
        shift = cv::phaseCorrelate(a, b, window);
        benchmark::DoNotOptimize(shift);
    }
    // phaseCorrelate answers how far the second image moved against the first: the opposite sense.
    report(state, -shift, range);
}

double realTime(const BenchTimesReporter& reporter, const std::string& name)
{
    const auto* run = reporter.Find(name + "/real_time_median");
    if (!run)
        run = reporter.Find(name + "/real_time");
    return run ? run->GetAdjustedRealTime() : 0.0;
}

} // namespace

BENCHMARK(Registration_Ours)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Registration_MatchTemplate)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Registration_PhaseCorrelate)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* range : {"32", "64"}) {
        const double ours = realTime(reporter, std::string("Registration_Ours/") + range);
        const double match = realTime(reporter, std::string("Registration_MatchTemplate/") + range);
        const double phase = realTime(reporter, std::string("Registration_PhaseCorrelate/") + range);
        if (ours > 0 && match > 0 && phase > 0)
            std::printf(
                "%dx%d tiles, overlap %d, range %s: ours / matchTemplate = %.3f, ours / phaseCorrelate = "
                "%.3f\n",
                kWidth, kHeight, kOverlap, range, ours / match, ours / phase);
    }
    benchmark::Shutdown();
    return 0;
}
