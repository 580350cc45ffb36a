// Fits of the geometry layer beside OpenCV's on the same points, the two sides' repetitions alternating
// (BenchInterleave.h): line (cv::fitLine, DIST_L2, on float points both sides; our double 3-D points
// beside), smallest enclosing circle (cv::minEnclosingCircle) on shuffled circle points, on a filled disk
// and on circle points in order (OpenCV's worst case, up to 10^5), and ellipse (cv::fitEllipse, algebraic;
// ours geometric), at 10^3, 10^5 and 10^6 points, all on one core. Each pair is checked once to give the same
// element before its ratio is printed. The zone fits (maximum inscribed, minimum zone) on 5000 points, with
// no peer.

#include "BenchInterleave.h"
#include "BenchOneCpu.h"

#include <lqmath/GeometryFit.h>

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Shape
{
    Line,
    Circle,
    ShuffledCircle,
    Disk,
    Ellipse,
};

struct Points
{
    LQPoint3DArray ours;
    LQPointFArray oursFloat;
    std::vector<cv::Point2f> opencv;
};

// Noisy points of a line (length 200 along 20 degrees), a circle (radius 50, in order or shuffled), a
// filled disk (radius 50) or an ellipse (60 x 25 along 30 degrees), around (400, 300). Both sides get the
// same values: the float ones.
const Points& pointsOf(Shape shape, int n)
{
    static std::map<std::pair<int, int>, Points> cache;
    Points& p = cache[{static_cast<int>(shape), n}];
    if (p.ours.GetSize() == n)
        return p;
    std::mt19937 random(static_cast<unsigned>(n));
    std::normal_distribution<double> noise(0.0, 0.05);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double turn = 30 * M_PI / 180;
    std::vector<cv::Point2f> v;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        double x = 0, y = 0;
        switch (shape) {
        case Shape::Line:
            x = 200.0 * i / n * std::cos(20 * M_PI / 180), y = 200.0 * i / n * std::sin(20 * M_PI / 180);
            break;
        case Shape::Circle:
        case Shape::ShuffledCircle:
            x = 50 * std::cos(t), y = 50 * std::sin(t);
            break;
        case Shape::Disk: {
            const double r = 50 * std::sqrt(unit(random)), a = 2 * M_PI * unit(random);
            x = r * std::cos(a), y = r * std::sin(a);
            break;
        }
        case Shape::Ellipse:
            x = 60 * std::cos(t) * std::cos(turn) - 25 * std::sin(t) * std::sin(turn);
            y = 60 * std::cos(t) * std::sin(turn) + 25 * std::sin(t) * std::cos(turn);
            break;
        }
        v.emplace_back(static_cast<float>(x + 400 + noise(random)),
                       static_cast<float>(y + 300 + noise(random)));
    }
    if (shape == Shape::ShuffledCircle)
        std::shuffle(v.begin(), v.end(), std::mt19937(7));
    p.ours.SetSize(n);
    p.oursFloat.SetSize(n);
    for (int i = 0; i < n; ++i) {
        p.ours[i] = LQPoint3D(static_cast<double>(v[i].x), static_cast<double>(v[i].y), 0.0);
        p.oursFloat[i] = LQPointF(v[i].x, v[i].y);
    }
    p.opencv = std::move(v);
    return p;
}

// One comparison: both sides, and the check that they found the same element ("" when they did).
struct Pair
{
    std::string name;
    int n = 0;
    std::function<void()> ours, theirs;
    std::function<std::string()> check;
};

std::string within(const char* what, double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance)
        return {};
    char text[96];
    std::snprintf(text, sizeof text, "%s %.6g against %.6g", what, a, b);
    return text;
}

Pair linePair(bool floatPoints, int n)
{
    const Points& p = pointsOf(Shape::Line, n);
    struct State
    {
        LQPointF fs, fe;
        LQPoint3D s, e;
        cv::Vec4f line;
    };
    auto st = std::make_shared<State>();
    Pair r;
    r.name = floatPoints ? "line, float points" : "line, 3-D double points";
    r.n = n;
    if (floatPoints)
        r.ours = [&p, st] {
            GetLineFromMultiPoints(p.oursFloat, st->fs, st->fe, nullptr, LQOL_LEAST_SQUARES);
        };
    else
        r.ours = [&p, st] { GetLineFromMultiPoints(p.ours, st->s, st->e, nullptr, LQOL_LEAST_SQUARES); };
    r.theirs = [&p, st] { cv::fitLine(p.opencv, st->line, cv::DIST_L2, 0, 0.01, 0.01); };
    r.check = [st, floatPoints] {
        const double sx = floatPoints ? st->fs.X : st->s.X, sy = floatPoints ? st->fs.Y : st->s.Y;
        const double ex = floatPoints ? st->fe.X : st->e.X, ey = floatPoints ? st->fe.Y : st->e.Y;
        const double len = std::hypot(ex - sx, ey - sy);
        const double ux = (ex - sx) / len, uy = (ey - sy) / len;
        const cv::Vec4f& l = st->line;
        // The same direction (either way round), and OpenCV's point on our line.
        std::string v = within("direction sine", ux * l[1] - uy * l[0], 0.0, 1e-5);
        if (v.empty())
            v = within("offset", (l[2] - sx) * uy - (l[3] - sy) * ux, 0.0, 1e-3);
        return v;
    };
    return r;
}

Pair circlePair(Shape shape, int n)
{
    const Points& p = pointsOf(shape, n);
    struct State
    {
        LQPoint3D c;
        double r = 0;
        cv::Point2f cc;
        float cr = 0;
    };
    auto st = std::make_shared<State>();
    Pair r;
    r.name = shape == Shape::Disk             ? "enclosing circle, disk"
             : shape == Shape::ShuffledCircle ? "enclosing circle, shuffled"
                                              : "enclosing circle, in order";
    r.n = n;
    r.ours = [&p, st] { GetCircleFromMultiPoints(p.ours, st->c, st->r, LQOC_MIN_CIRCUMSCRIBED); };
    r.theirs = [&p, st] { cv::minEnclosingCircle(p.opencv, st->cc, st->cr); };
    // OpenCV works in float: agreement to its digits.
    r.check = [st] {
        std::string v = within("radius", st->r, st->cr, 1e-3);
        if (v.empty())
            v = within("centre x", st->c.X, st->cc.x, 1e-3);
        if (v.empty())
            v = within("centre y", st->c.Y, st->cc.y, 1e-3);
        return v;
    };
    return r;
}

Pair ellipsePair(int n)
{
    const Points& p = pointsOf(Shape::Ellipse, n);
    struct State
    {
        LQPoint3D c, f1, f2;
        double a = 0, b = 0, angle = 0;
        cv::RotatedRect e;
    };
    auto st = std::make_shared<State>();
    Pair r;
    r.name = "ellipse";
    r.n = n;
    r.ours = [&p, st] { GetEllipseFromMultiPoints(p.ours, st->c, st->f1, st->f2, st->a, st->b, st->angle); };
    r.theirs = [&p, st] { st->e = cv::fitEllipse(p.opencv); };
    // The geometric and the algebraic fit part by a little on noisy points: the same ellipse to 0.01.
    r.check = [st] {
        const double ca = std::max(st->e.size.width, st->e.size.height) / 2.0;
        const double cb = std::min(st->e.size.width, st->e.size.height) / 2.0;
        std::string v = within("a", st->a, ca, 1e-2);
        if (v.empty())
            v = within("b", st->b, cb, 1e-2);
        if (v.empty())
            v = within("centre x", st->c.X, st->e.center.x, 1e-2);
        if (v.empty())
            v = within("centre y", st->c.Y, st->e.center.y, 1e-2);
        return v;
    };
    return r;
}

std::vector<Pair> pairs()
{
    std::vector<Pair> all;
    for (int n : {1000, 100000, 1000000}) {
        all.push_back(linePair(true, n));
        all.push_back(linePair(false, n));
        all.push_back(circlePair(Shape::ShuffledCircle, n));
        all.push_back(circlePair(Shape::Disk, n));
        // In order, OpenCV's time grows with the square of the count: a million would take minutes.
        if (n <= 100000)
            all.push_back(circlePair(Shape::Circle, n));
        all.push_back(ellipsePair(n));
    }
    return all;
}

std::string key(const Pair& p) { return p.name + "/" + std::to_string(p.n); }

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

} // namespace

BENCHMARK_TEMPLATE(Zone_Ours, LQOC_MAX_INSCRIBED)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(Zone_Ours, LQOC_MIN_ZONE)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Both sides on one thread of one core.
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    BenchTakeRepetitionsFlag(argc, argv);
    const std::vector<Pair> all = pairs();
    std::map<std::string, std::string> verdicts;
    std::map<std::string, SideBySide> times;
    for (const Pair& p : all) {
        benchmark::RegisterBenchmark(("Pair/" + key(p)).c_str(),
                                     [&p, &times, &verdicts](benchmark::State& s) {
                                         // Once, before the timing: did both sides find the same element?
                                         p.ours();
                                         p.theirs();
                                         verdicts[key(p)] = p.check();
                                         for (auto _ : s) {
                                             const SideBySide r = BenchInterleaved(p.ours, p.theirs);
                                             BenchReport(s, r);
                                             times[key(p)] = r;
                                         }
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nmedians of %d interleaved repetitions; ratio ours / OpenCV, printed where both found the same "
        "element\n%-28s %8s %11s %12s %7s  %s\n",
        BenchRepetitions(), "fit", "points", "ours (ms)", "OpenCV (ms)", "ratio", "check");
    for (const Pair& p : all) {
        const auto t = times.find(key(p));
        if (t == times.end())
            continue;
        const std::string& v = verdicts[key(p)];
        char ratio[16] = "      -";
        if (v.empty())
            std::snprintf(ratio, sizeof ratio, "%7.2f", t->second.ratio);
        std::printf("%-28s %8d %11.3f %12.3f %s  %s\n", p.name.c_str(), p.n, t->second.ours * 1e3,
                    t->second.theirs * 1e3, ratio, v.empty() ? "same" : v.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
