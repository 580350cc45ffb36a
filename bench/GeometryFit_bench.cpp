// Fits of the geometry layer beside OpenCV's on the same points: line (cv::fitLine, DIST_L2), smallest
// enclosing circle (cv::minEnclosingCircle) and ellipse (cv::fitEllipse), at 10^3, 10^5 and 10^6 points,
// with a complexity estimate; the zone fits (maximum inscribed, minimum zone) on 5000 points.

#include "BenchTimes.h"

#include <lqmath/GeometryFit.h>

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Shape
{
    Line,
    Circle,
    Ellipse,
};

struct Points
{
    LQPoint3DArray ours;
    std::vector<cv::Point2f> opencv;
};

// Noisy points of a line (length 200 along 20 degrees), a circle (radius 50) or an ellipse (60 x 25 along
// 30 degrees), around (400, 300).
const Points& pointsOf(Shape shape, int n)
{
    static std::map<std::pair<int, int>, Points> cache;
    Points& p = cache[{static_cast<int>(shape), n}];
    if (p.ours.GetSize() == n)
        return p;
    std::mt19937 random(static_cast<unsigned>(n));
    std::normal_distribution<double> noise(0.0, 0.05);
    const double turn = 30 * M_PI / 180;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        double x = 0, y = 0;
        switch (shape) {
        case Shape::Line:
            x = 200.0 * i / n * std::cos(20 * M_PI / 180), y = 200.0 * i / n * std::sin(20 * M_PI / 180);
            break;
        case Shape::Circle:
            x = 50 * std::cos(t), y = 50 * std::sin(t);
            break;
        case Shape::Ellipse:
            x = 60 * std::cos(t) * std::cos(turn) - 25 * std::sin(t) * std::sin(turn);
            y = 60 * std::cos(t) * std::sin(turn) + 25 * std::sin(t) * std::cos(turn);
            break;
        }
        x += 400 + noise(random);
        y += 300 + noise(random);
        p.ours.Add(LQPoint3D(x, y, 0.0));
        p.opencv.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return p;
}

void Line_Ours(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Line, static_cast<int>(state.range(0)));
    LQPoint3D s, e;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLineFromMultiPoints(p.ours, s, e, nullptr, LQOL_LEAST_SQUARES));
    if (std::fabs(std::atan2(e.Y - s.Y, e.X - s.X) * 180 / M_PI - 20) > 0.1)
        state.SkipWithError("wrong line");
    state.SetComplexityN(state.range(0));
}

void Line_OpenCV(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Line, static_cast<int>(state.range(0)));
    cv::Vec4f line;
    for (auto _ : state) {
        cv::fitLine(p.opencv, line, cv::DIST_L2, 0, 0.01, 0.01);
        benchmark::DoNotOptimize(line);
    }
    state.SetComplexityN(state.range(0));
}

void CircleLeastSquares_Ours(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Circle, static_cast<int>(state.range(0)));
    LQPoint3D c;
    double r = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCircleFromMultiPoints(p.ours, c, r, LQOC_LEAST_SQUARES));
    if (std::fabs(r - 50) > 0.1)
        state.SkipWithError("wrong circle");
    state.SetComplexityN(state.range(0));
}

void EnclosingCircle_Ours(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Circle, static_cast<int>(state.range(0)));
    LQPoint3D c;
    double r = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCircleFromMultiPoints(p.ours, c, r, LQOC_MIN_CIRCUMSCRIBED));
    if (std::fabs(r - 50) > 1)
        state.SkipWithError("wrong circle");
    state.SetComplexityN(state.range(0));
}

void EnclosingCircle_OpenCV(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Circle, static_cast<int>(state.range(0)));
    cv::Point2f c;
    float r = 0;
    for (auto _ : state) {
        cv::minEnclosingCircle(p.opencv, c, r);
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
}

void Ellipse_Ours(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Ellipse, static_cast<int>(state.range(0)));
    LQPoint3D c, f1, f2;
    double a = 0, b = 0, angle = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetEllipseFromMultiPoints(p.ours, c, f1, f2, a, b, angle));
    if (std::fabs(a - 60) > 0.1 || std::fabs(b - 25) > 0.1 || std::fabs(angle - 30) > 0.5)
        state.SkipWithError("wrong ellipse");
    state.SetComplexityN(state.range(0));
}

void Ellipse_OpenCV(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Ellipse, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::fitEllipse(p.opencv));
    state.SetComplexityN(state.range(0));
}

template <int Method> void Zone_Ours(benchmark::State& state)
{
    const Points& p = pointsOf(Shape::Circle, static_cast<int>(state.range(0)));
    LQPoint3D c;
    double r = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCircleFromMultiPoints(p.ours, c, r, Method));
    if (std::fabs(r - 50) > 1)
        state.SkipWithError("wrong circle");
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)
        ->Arg(100000)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(Line_Ours)->Apply(sizes);
BENCHMARK(Line_OpenCV)->Apply(sizes);
BENCHMARK(CircleLeastSquares_Ours)->Apply(sizes);
BENCHMARK(EnclosingCircle_Ours)->Apply(sizes);
BENCHMARK(EnclosingCircle_OpenCV)->Apply(sizes);
BENCHMARK(Ellipse_Ours)->Apply(sizes);
BENCHMARK(Ellipse_OpenCV)->Apply(sizes);
BENCHMARK_TEMPLATE(Zone_Ours, LQOC_MAX_INSCRIBED)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(Zone_Ours, LQOC_MIN_ZONE)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nours / OpenCV\n");
    for (const char* n : {"1000", "100000", "1000000"}) {
        const std::string size = std::string("/") + n;
        reporter.PrintRatio(("line " + std::string(n)).c_str(), "Line_Ours" + size, "Line_OpenCV" + size);
        reporter.PrintRatio(("enclosing circle " + std::string(n)).c_str(), "EnclosingCircle_Ours" + size,
                            "EnclosingCircle_OpenCV" + size);
        reporter.PrintRatio(("ellipse " + std::string(n)).c_str(), "Ellipse_Ours" + size,
                            "Ellipse_OpenCV" + size);
    }
    benchmark::Shutdown();
    return 0;
}
