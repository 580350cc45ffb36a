// Hough line detection on a camera-sized edge image against OpenCV's HoughLines with the same angle and
// distance resolution; prints the time ratio ours / OpenCV at the end of the run.

#include "BenchTimes.h"

#include <lqdata/CLQGImage.h>
#include <lqip/CLQIPHoughTransform.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr int kAngleBins = 360;

// Edges of a scene: a few long straight edges, a circle and 1 % scattered noise pixels.
const cv::Mat& edgeImage()
{
    static const cv::Mat image = [] {
        cv::Mat m = cv::Mat::zeros(kHeight, kWidth, CV_8UC1);
        cv::line(m, {100, 300}, {2500, 420}, 255, 1);
        cv::line(m, {200, 1700}, {2400, 1500}, 255, 1);
        cv::line(m, {400, 100}, {520, 1850}, 255, 1);
        cv::line(m, {2200, 80}, {1900, 1900}, 255, 1);
        cv::line(m, {0, 0}, {1900, 1900}, 255, 1);
        cv::circle(m, {1300, 1000}, 400, 255, 1);
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> px(0, kWidth - 1), py(0, kHeight - 1);
        for (int i = 0; i < kWidth * kHeight / 100; ++i)
            m.at<BYTE>(py(rng), px(rng)) = 255;
        return m;
    }();
    return image;
}

CLQGImage toGray(const cv::Mat& m)
{
    CLQGImage img;
    img.Create(m.cols, m.rows, 1);
    for (int y = 0; y < m.rows; ++y)
        std::copy(m.ptr<BYTE>(y), m.ptr<BYTE>(y) + m.cols, img.GetLine(y));
    return img;
}

// The distance step of our accumulator for this image: 2D / ceil(2D).
double rhoStep()
{
    const double d = std::sqrt(static_cast<float>(kWidth) * kWidth + static_cast<float>(kHeight) * kHeight);
    return 2.0 * d / std::ceil(2.0 * d);
}

void HoughLines_Ours(benchmark::State& state)
{
    CLQGImage img = toGray(edgeImage());
    std::size_t found = 0;
    for (auto _ : state) {
        CLQIPHoughTransform hough(kAngleBins);
        hough.SetImage(&img);
        if (!hough.DetectLine()) {
            state.SkipWithError("no line detected");
            break;
        }
        found = 0;
        for (const CLQThetaRho* record : *hough.GetThetaRhoArray())
            found += static_cast<std::size_t>(record->m_rhos.GetSize());
        benchmark::DoNotOptimize(found);
    }
    if (found == 0)
        state.SkipWithError("no line found");
    state.counters["lines"] = static_cast<double>(found);
}

void HoughLines_OpenCV(benchmark::State& state)
{
    const cv::Mat& img = edgeImage();
    std::vector<cv::Vec2f> lines;
    for (auto _ : state) {
        cv::HoughLines(img, lines, rhoStep(), std::numbers::pi / kAngleBins, 1200);
        benchmark::DoNotOptimize(lines.data());
    }
    if (lines.empty())
        state.SkipWithError("no line found");
    state.counters["lines"] = static_cast<double>(lines.size());
}

// Real time per iteration, the median when repeated.
double Time(const BenchTimesReporter& reporter, const std::string& name)
{
    const auto* run = reporter.Find(name + "/real_time_median");
    if (!run)
        run = reporter.Find(name + "/real_time");
    return run ? run->GetAdjustedRealTime() : 0.0;
}

} // namespace

BENCHMARK(HoughLines_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoughLines_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = Time(reporter, "HoughLines_Ours");
    const double opencv = Time(reporter, "HoughLines_OpenCV");
    if (ours > 0.0 && opencv > 0.0)
        std::printf("Hough lines %dx%d, %d angles: ours / OpenCV = %.3f\n", kWidth, kHeight, kAngleBins,
                    ours / opencv);
    benchmark::Shutdown();
    return 0;
}
