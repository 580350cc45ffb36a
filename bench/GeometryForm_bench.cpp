// Minimum-zone flatness on points of a sphere (every point a hull vertex, the hardest case for the hull)
// and of a thin slab (few hull vertices), at 1000 and 10 000 points, with a complexity estimate.

#include <lqmath/GeometryForm.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

LQPoint3DArray spherePoints(int n)
{
    std::mt19937 random(static_cast<unsigned>(n));
    std::normal_distribution<double> normal(0.0, 1.0);
    LQPoint3DArray points;
    for (int i = 0; i < n; ++i) {
        double x = normal(random), y = normal(random), z = normal(random);
        const double r = std::sqrt(x * x + y * y + z * z);
        points.Add(LQPoint3D(10 * x / r, 10 * y / r, 10 * z / r));
    }
    return points;
}

LQPoint3DArray slabPoints(int n)
{
    std::mt19937 random(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    LQPoint3DArray points;
    for (int i = 0; i < n; ++i)
        points.Add(LQPoint3D(50 * unit(random), 30 * unit(random), 0.01 * unit(random)));
    return points;
}

void Flatness_Sphere(benchmark::State& state)
{
    const LQPoint3DArray points = spherePoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFlatness(points));
    state.SetComplexityN(state.range(0));
}

void Flatness_Slab(benchmark::State& state)
{
    const LQPoint3DArray points = slabPoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFlatness(points));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(Flatness_Sphere)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Flatness_Slab)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
