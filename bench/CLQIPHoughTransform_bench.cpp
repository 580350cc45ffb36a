// Hough line detection on a camera-sized edge image against OpenCV's HoughLines with the same angle and
// distance resolution: the whole detection a user waits for (our vote and peak search, OpenCV's vote and
// threshold), the two sides' repetitions alternating (BenchInterleave.h). The outputs are checked once:
// every line we report must be one OpenCV reports too (within one bin of angle and distance).
// By default the set runs twice, first with one thread on both sides, kept on one CPU, then with all
// threads on both sides (OpenCV's HoughLines itself runs on one thread: the row shows what a user gets on
// all threads); --lq_threads=single or --lq_threads=multi runs one of them (BenchThreadModes.h).

#include "BenchInterleave.h"
#include "BenchThreadModes.h"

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
constexpr int kOpenCVThreshold = 1200;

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

struct Line
{
    double theta, rho;
};

// Our detection from the binding on, as a user runs it on a new image.
std::vector<Line> detectOurs(CLQGImage& img)
{
    CLQIPHoughTransform hough(kAngleBins);
    hough.SetImage(&img);
    std::vector<Line> lines;
    if (!hough.DetectLine())
        return lines;
    for (const CLQThetaRho* record : *hough.GetThetaRhoArray())
        for (INT_PTR i = 0; i < record->m_rhos.GetSize(); ++i)
            lines.push_back({hough.t2T(record->m_theta), hough.r2R(record->m_rhos[i])});
    return lines;
}

std::vector<Line> detectOpenCV(const cv::Mat& img, std::vector<cv::Vec2f>& found)
{
    cv::HoughLines(img, found, rhoStep(), std::numbers::pi / kAngleBins, kOpenCVThreshold);
    std::vector<Line> lines;
    for (const cv::Vec2f& l : found)
        lines.push_back({l[1], l[0]});
    return lines;
}

// "" when every line of ours is one of OpenCV's, within a bin of angle and distance.
std::string agreement(const std::vector<Line>& ours, const std::vector<Line>& theirs)
{
    if (ours.empty())
        return "we found no line";
    const double angleBin = std::numbers::pi / kAngleBins, rhoBin = rhoStep();
    for (const Line& a : ours) {
        bool matched = false;
        for (const Line& b : theirs)
            matched = matched || (std::fabs(a.theta - b.theta) <= 1.01 * angleBin &&
                                  std::fabs(a.rho - b.rho) <= 1.01 * rhoBin);
        if (!matched) {
            char text[96];
            std::snprintf(text, sizeof text, "our line at %.4f rad, %.1f px is not one of OpenCV's", a.theta,
                          a.rho);
            return text;
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    bool single = false;
    if (const int status = BenchTakeThreadMode(argc, argv, single); status >= 0)
        return status;
    BenchTakeRepetitionsFlag(argc, argv);
    CLQGImage img = toGray(edgeImage());
    std::vector<cv::Vec2f> found;
    const std::vector<Line> ours = detectOurs(img), theirs = detectOpenCV(edgeImage(), found);
    const std::string verdict = agreement(ours, theirs);
    SideBySide times;
    benchmark::RegisterBenchmark(
        "HoughLines",
        [&](benchmark::State& s) {
            for (auto _ : s) {
                times = BenchInterleaved(
                    [&] { benchmark::DoNotOptimize(detectOurs(img).size()); },
                    [&] { benchmark::DoNotOptimize(detectOpenCV(edgeImage(), found).size()); });
                BenchReport(s, times);
            }
        })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A ratio only where both found the same lines.
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", times.ratio);
    std::printf("\nHough lines %dx%d, %d angles, %s: medians of %d interleaved repetitions\n"
                "ours %.2f ms, OpenCV %.2f ms; lines found: %zu ours, %zu OpenCV, ratio ours / OpenCV %s\n",
                kWidth, kHeight, kAngleBins,
                single ? "one thread each" : "all threads each (OpenCV's HoughLines on one)",
                times.repetitions, times.ours * 1e3, times.theirs * 1e3, ours.size(), theirs.size(),
                verdict.empty() ? ratio : ("- (" + verdict + ")").c_str());
    benchmark::Shutdown();
    std::fflush(stdout);
    return 0;
}
