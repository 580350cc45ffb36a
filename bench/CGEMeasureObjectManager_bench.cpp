// Recalculation of the measure view after a change of coordinate system (UpdateAlign) and of unit
// (UpdateUnit) over 1000 measures: measured circles of 360 device points and measured lines of 200, one of
// each in turn; the goal is 200 ms per run.

#include "BenchTimes.h"

#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectLine.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMeasures = 1000;
constexpr int kCirclePoints = 360;
constexpr int kLinePoints = 200;
constexpr double kGoalMs = 200.0;

// A line of length 8 across the cell at (x, y), its points a little off the line so the fit has work.
CLQGraphicObjectBase* makeLine(CGEMeasureObjectManager& view, double x, double y)
{
    auto* line = dynamic_cast<CGEMeasureObjectLine*>(view.CreateObject(CLQGUID(GEID_MEASURE_LINE)));
    if (!line)
        std::abort();
    line->SetDeviceMinCount(kLinePoints, 0);
    for (int i = 0; i < kLinePoints; ++i) {
        const double t = 8.0 * i / (kLinePoints - 1);
        line->AddDevicePoint(LQPoint3D(x - 4.0 + t, y + 0.001 * std::sin(3.0 * t), 0.0), 0);
    }
    return line;
}

// Circles of radius 5 and lines on a 40 x 25 grid, their points a little off the figure so the fits have
// work.
void fillView()
{
    CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
    if (view.GetObjectCount(1) >= kMeasures)
        return;
    view.SetUPP(0.01);
    view.SetMeasuresMBR(LQRectF(0.0f, 0.0f, 400.0f, 250.0f));
    for (int m = 0; m < kMeasures; ++m) {
        if (m % 2) {
            view.AddObject(makeLine(view, 10.0 * (m % 40), 10.0 * (m / 40)));
            continue;
        }
        auto* circle = dynamic_cast<CGEMeasureObjectCircle*>(view.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
        if (!circle)
            std::abort();
        circle->SetMultiMode(1, 0);
        const double cx = 10.0 * (m % 40), cy = 10.0 * (m / 40);
        for (int i = 0; i < kCirclePoints; ++i) {
            const double a = i * 3.141592653589793 / 180.0;
            const double r = 5.0 + 0.001 * std::sin(7.0 * a);
            circle->AddDevicePoint(LQPoint3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0), 0);
        }
        circle->FinishMultiMode();
        view.AddObject(circle);
    }
}

double firstRadius()
{
    CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
    auto* circle = dynamic_cast<CGEMeasureObjectCircle*>(view.GetObject(0));
    return circle ? circle->GetResultRadius() : 0.0;
}

double firstLength()
{
    CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
    auto* line = dynamic_cast<CGEMeasureObjectLine*>(view.GetObject(1));
    return line ? line->GetResultDistance() : 0.0;
}

void BM_UpdateAlign(benchmark::State& state)
{
    fillView();
    for (auto _ : state)
        GetGEMeasureObjectManager().UpdateAlign(GEMCALC_ALL);
    if (std::fabs(firstRadius() - 5.0) > 1e-3 || std::fabs(firstLength() - 8.0) > 1e-3)
        state.SkipWithError("the circles lost their radius or the lines their length");
    state.counters["measures"] = kMeasures;
}

void BM_UpdateUnit(benchmark::State& state)
{
    fillView();
    // The view keeps its unit from one run to the next.
    static bool inMicrometres = false;
    for (auto _ : state) {
        // Back and forth, so the figures stay where they were.
        GetGEMeasureObjectManager().UpdateUnit(inMicrometres ? LQCU_UM : LQCU_MM,
                                               inMicrometres ? LQCU_MM : LQCU_UM);
        inMicrometres = !inMicrometres;
    }
    const double expected = inMicrometres ? 5000.0 : 5.0;
    if (std::fabs(firstRadius() - expected) > 1e-3 * expected ||
        std::fabs(firstLength() - 1.6 * expected) > 1e-3 * expected)
        state.SkipWithError("the unit change lost the radius or the length");
    state.counters["measures"] = kMeasures;
}

} // namespace

BENCHMARK(BM_UpdateAlign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateUnit)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"BM_UpdateAlign/real_time", "BM_UpdateUnit/real_time"})
        if (const auto* run = reporter.Find(name))
            std::printf("%-28s %8.1f ms per run (goal %.0f ms)\n", name, run->GetAdjustedRealTime(), kGoalMs);
    GetGEMeasureObjectManager().DeleteAllObjects();
    benchmark::Shutdown();
    return 0;
}
