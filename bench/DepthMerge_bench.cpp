// The depth merge: its focus chain beside an OpenCV Laplacian variance on one camera-sized grey image, the
// whole merge beside a plain OpenCV focus stack (argmax of the Laplacian variance, with a phaseCorrelate
// per neighbour pair when aligning), both interleaved with medians (ours / peer in "ratio", peer / ours
// in "speed"), and the whole merge's time and peak memory against the number of records and their size.
// --lq_threads=single|multi|both (default both): one thread each side, all threads, or one run of each.

#include "BenchInterleave.h"
#include "BenchThreadModes.h"

#include "DepthMergeAlgorithm.h"

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <testsupport/PeakMemory.h>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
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

void report(benchmark::State& state, const SideBySide& s)
{
    BenchReport(state, s);
    state.counters["speed"] = s.ratio > 0 ? 1.0 / s.ratio : 0.0;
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
        report(state, s);
    }
    if (ours.size() != grey.size() || theirs.size() != grey.size())
        state.SkipWithError("wrong result size");
}

struct NoProgress : depthmerge::Progress
{
    bool Step() override { return true; }
};

// Where record i of a shifted series sits on the scene: a stage that wanders a few pixels per step.
cv::Point shiftOf(int i) { return {(i * 7) % 13 - 6, (i * 5) % 11 - 5}; }
constexpr int kSceneMargin = 8;

struct Stack
{
    std::vector<std::unique_ptr<CLQImage>> images; // ours: library images
    std::vector<cv::Mat> pictures;                 // the peer's: the same pixels as OpenCV pictures
    std::vector<const CLQImage*> pointers;
    std::vector<float> heights;
};

// n records of one texture blurred a little more each, as 24-bit colour. A shifted series also spans a
// deeper focus range, so that its last records are soft, as a real series' outer records are: the
// alignment must still find every shift.
Stack stack(int n, int w, int h, bool shifted)
{
    const cv::Mat scene = texture(w + 2 * kSceneMargin, h + 2 * kSceneMargin, CV_8UC3, 2);
    Stack s;
    for (int i = 0; i < n; ++i) {
        const cv::Point at = cv::Point(kSceneMargin, kSceneMargin) + (shifted ? shiftOf(i) : cv::Point());
        cv::Mat slice;
        cv::GaussianBlur(scene(cv::Rect(at, cv::Size(w, h))), slice, cv::Size(0, 0),
                         shifted ? 0.5 + 0.5 * i : 0.3 + 0.2 * i);
        auto image = std::make_unique<CLQImage>();
        image->Create(LQCM_RGB8, w, h, 0);
        for (int y = 0; y < h; ++y)
            std::memcpy(image->GetLine(y), slice.ptr(y), static_cast<std::size_t>(w) * 3);
        s.pointers.push_back(image.get());
        s.images.push_back(std::move(image));
        s.pictures.push_back(slice);
        s.heights.push_back(static_cast<float>(i));
    }
    return s;
}

// The peer: what a user of OpenCV writes for a focus stack. Per record the Laplacian variance over
// 11 x 11; per pixel the colour of the record where it is largest. Aligning, each record is matched
// against its neighbour by phase correlation and the offsets add up along the series.
struct PlainStack
{
    cv::Mat merged;
    std::vector<cv::Point> placements;
};

PlainStack plainStack(const std::vector<cv::Mat>& pictures, bool align)
{
    const std::size_t n = pictures.size();
    std::vector<cv::Mat> grey(n);
    for (std::size_t i = 0; i < n; ++i)
        cv::cvtColor(pictures[i], grey[i], cv::COLOR_BGR2GRAY);
    std::vector<cv::Point> offsets(n, cv::Point(0, 0));
    if (align) {
        cv::Mat window, a, b;
        cv::createHanningWindow(window, grey[0].size(), CV_32F);
        grey[0].convertTo(a, CV_32F);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            grey[i + 1].convertTo(b, CV_32F);
            // How far the second moved against the first: its content sits there on the first's frame.
            const cv::Point2d moved = cv::phaseCorrelate(a, b, window);
            offsets[i + 1] = offsets[i] - cv::Point(cvRound(moved.x), cvRound(moved.y));
            std::swap(a, b);
        }
    }
    cv::Point low = offsets[0], high = offsets[0];
    for (const cv::Point& o : offsets) {
        low = cv::Point(std::min(low.x, o.x), std::min(low.y, o.y));
        high = cv::Point(std::max(high.x, o.x), std::max(high.y, o.y));
    }
    const cv::Size size = pictures[0].size();
    const cv::Size frame(size.width + high.x - low.x, size.height + high.y - low.y);
    PlainStack out;
    out.merged = cv::Mat::zeros(frame, CV_8UC3);
    cv::Mat bestVar(frame, CV_32FC1, cv::Scalar(-1.0f));
    for (std::size_t i = 0; i < n; ++i) {
        cv::Mat lap, mean, meanSq;
        cv::Laplacian(grey[i], lap, CV_32F, 3);
        cv::blur(lap, mean, cv::Size(11, 11));
        cv::blur(lap.mul(lap), meanSq, cv::Size(11, 11));
        const cv::Mat var = meanSq - mean.mul(mean);
        const cv::Rect at(offsets[i] - low, size);
        const cv::Mat better = var > bestVar(at);
        var.copyTo(bestVar(at), better);
        pictures[i].copyTo(out.merged(at), better);
        out.placements.push_back(at.tl());
    }
    return out;
}

// The whole merge, colour only, beside the plain stack on the same records: records, width, alignment.
void BM_MergeVsPlainStack(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1));
    const bool align = state.range(2) != 0;
    const Stack s = stack(n, w, w * 3 / 4, align);
    const depthmerge::Settings settings{align ? 1 : 0, 0, 0};
    NoProgress progress;
    depthmerge::Output ours;
    PlainStack theirs;
    bool done = true;
    for (auto _ : state) {
        const SideBySide side = BenchInterleaved(
            [&] {
                ours = {};
                done = depthmerge::Merge(s.pointers, s.heights, settings, progress, ours) ==
                       depthmerge::Result::Done;
            },
            [&] { theirs = plainStack(s.pictures, align); }, 0.0);
        report(state, side);
    }
    // Both found the same placements and a frame of the same size.
    if (!done || ours.merged.size() != theirs.merged.size() || ours.placements != theirs.placements)
        state.SkipWithError("the merges disagree");
}

void BM_Merge(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1));
    const int h = w * 3 / 4;
    const Stack s = stack(n, w, h, false);
    const std::vector<const CLQImage*>& images = s.pointers;
    const std::vector<float>& heights = s.heights;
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

// The camera-sized series: records, width (height 3/4 of it), alignment.
void cameraSeries(benchmark::internal::Benchmark* b)
{
    b->Args({3, 2592, 0})
        ->Args({9, 2592, 0})
        ->Args({9, 1296, 1})
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_FocusChain)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeVsPlainStack)->Apply(cameraSeries);
// Smaller series too, for the growth with records and size.
BENCHMARK(BM_Merge)->ArgsProduct({{3, 9, 30}, {640, 1296}, {0}})->Apply(cameraSeries);

int main(int argc, char** argv)
{
    BenchTakeRepetitionsFlag(argc, argv);
    bool single = false;
    if (const int status = BenchTakeThreadMode(argc, argv, single); status >= 0)
        return status;
    // Camera-sized images are large blocks: without this, whether a block comes back from the heap or
    // from fresh pages depends on what the other side freed last, and the page faults swamp the work.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
