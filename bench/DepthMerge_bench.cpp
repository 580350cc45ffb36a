// The depth merge: its focus chain beside an OpenCV Laplacian variance on one camera-sized grey image
// (time ratio ours / OpenCV in the counters), and the whole merge's time and peak memory against the
// number of records and their size.

#include "BenchInterleave.h"

#include "DepthMergeAlgorithm.h"

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <testsupport/PeakMemory.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

cv::Mat texture(int w, int h, int type, int seed)
{
    cv::Mat m(h, w, type);
    cv::RNG rng(static_cast<uint64_t>(seed));
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(m, m, cv::Size(0, 0), 1.0);
    return m;
}

cv::Mat laplacianVariance(const cv::Mat& grey)
{
    cv::Mat lap, mean, meanSq;
    cv::Laplacian(grey, lap, CV_32F, 3);
    cv::boxFilter(lap, mean, CV_32F, cv::Size(11, 11));
    cv::boxFilter(lap.mul(lap), meanSq, CV_32F, cv::Size(11, 11));
    return meanSq - mean.mul(mean);
}

void BM_FocusChain(benchmark::State& state)
{
    const int status = static_cast<int>(state.range(0));
    const cv::Mat grey = texture(2592, 1944, CV_8UC1, 1);
    cv::Mat ours, theirs;
    SideBySide s;
    for (auto _ : state) {
        s = BenchInterleaved([&] { ours = depthmerge::FocusMeasure(grey, status); },
                             [&] { theirs = laplacianVariance(grey); }, 0.05);
        BenchReport(state, s);
    }
    if (ours.size() != grey.size() || theirs.size() != grey.size())
        state.SkipWithError("wrong result size");
}

struct NoProgress : depthmerge::Progress
{
    bool Step() override { return true; }
};

// n records of one texture blurred a little more each, as 24-bit colour.
std::vector<std::unique_ptr<CLQImage>> stack(int n, int w, int h)
{
    const cv::Mat sharp = texture(w, h, CV_8UC3, 2);
    std::vector<std::unique_ptr<CLQImage>> images;
    for (int i = 0; i < n; ++i) {
        cv::Mat slice;
        cv::GaussianBlur(sharp, slice, cv::Size(0, 0), 0.3 + 0.2 * i);
        auto image = std::make_unique<CLQImage>();
        image->Create(LQCM_RGB8, w, h, 0);
        for (int y = 0; y < h; ++y)
            std::memcpy(image->GetLine(y), slice.ptr(y), static_cast<std::size_t>(w) * 3);
        images.push_back(std::move(image));
    }
    return images;
}

void BM_Merge(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1));
    const int h = w * 3 / 4;
    const auto owned = stack(n, w, h);
    std::vector<const CLQImage*> images;
    std::vector<float> heights;
    for (int i = 0; i < n; ++i) {
        images.push_back(owned[static_cast<std::size_t>(i)].get());
        heights.push_back(static_cast<float>(i));
    }
    const depthmerge::Settings settings{static_cast<int>(state.range(2)), 1, 0};
    NoProgress progress;
    std::size_t peak = 0;
    for (auto _ : state) {
        depthmerge::Output out;
        const lqtest::PeakMemory memory;
        const auto t0 = std::chrono::steady_clock::now();
        const depthmerge::Result result = depthmerge::Merge(images, heights, settings, progress, out);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        peak = std::max(peak, memory.GrowthBytes());
        if (result != depthmerge::Result::Done || out.merged.cols < w) {
            state.SkipWithError("merge failed");
            break;
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["MPix"] = w * h / 1e6;
}

} // namespace

BENCHMARK(BM_FocusChain)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// records, width (height 3/4 of it), alignment
BENCHMARK(BM_Merge)
    ->ArgsProduct({{3, 9, 30}, {640, 1296}, {0}})
    ->Args({3, 2592, 0})
    ->Args({9, 2592, 0})
    ->Args({9, 1296, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    BenchTakeRepetitionsFlag(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
