// Registration of two camera tiles (2592 x 1944, 25% overlap) with a known stage error: the kit's block
// estimator beside OpenCV's normalised template matching and beside its phase correlation on the same
// overlap, for search ranges 32 and 64. One thread each side (OpenCV, which the estimator also runs on,
// set to one thread, the process kept on one CPU), interleaved repetitions, medians: ours / peer in
// "ratio", peer / ours in "speed", and each side's error in pixels.

#include "BenchInterleave.h"
#include "BenchOneCpu.h"

#include <wzkit/WzEstimator.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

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

double error(cv::Point2d found, int range)
{
    const cv::Point d = truth(range);
    return std::hypot(found.x - d.x, found.y - d.y);
}

cv::Point2d ours(const Pair& p, int range)
{
    const WzShift s = WzEstimateShift(p.reference, p.target, cv::Mat(), range);
    return {double(s.dx), double(s.dy)};
}

// The target's middle, shrunk by the range on every side, searched over the whole reference.
cv::Point2d matchTemplate(const Pair& p, int range)
{
    const cv::Rect inner(range, range, p.target.cols - 2 * range, p.target.rows - 2 * range);
    cv::Mat scores;
    cv::matchTemplate(p.reference, p.target(inner), scores, cv::TM_CCOEFF_NORMED);
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &at);
    return {double(at.x - range), double(at.y - range)};
}

// What its users write: both to float, a Hanning window, the peak.
cv::Point2d phaseCorrelate(const Pair& p, int)
{
    cv::Mat a, b, window;
    p.reference.convertTo(a, CV_32F);
    p.target.convertTo(b, CV_32F);
    cv::createHanningWindow(window, a.size(), CV_32F);
    // It answers how far the second image moved against the first: the opposite sense.
    return -cv::phaseCorrelate(a, b, window);
}

using Registration = cv::Point2d (*)(const Pair&, int);

void Registration_Vs(benchmark::State& state, Registration peer)
{
    const int range = static_cast<int>(state.range(0));
    const Pair p = overlapPair(range);
    cv::Point2d mine, theirs;
    SideBySide side;
    for (auto _ : state) {
        side = BenchInterleaved([&] { mine = ours(p, range); }, [&] { theirs = peer(p, range); }, 0.05);
        BenchReport(state, side);
    }
    state.counters["speed"] = side.ratio > 0 ? 1.0 / side.ratio : 0.0;
    state.counters["error_px"] = error(mine, range);
    state.counters["peer_error_px"] = error(theirs, range);
    if (error(mine, range) > 1.0)
        state.SkipWithError("the estimator missed the shift");
}

// Search ranges 32 and 64, one interleaved set each.
void ranges(benchmark::internal::Benchmark* b)
{
    b->Arg(32)->Arg(64)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(Registration_Vs, MatchTemplate, matchTemplate)->Apply(ranges);
BENCHMARK_CAPTURE(Registration_Vs, PhaseCorrelate, phaseCorrelate)->Apply(ranges);

int main(int argc, char** argv)
{
    BenchTakeRepetitionsFlag(argc, argv);
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
