// DXF export of the measure view with 10 000 finished measures (circles, lines, arcs and polygons in
// turn, output unit millimetres) into a file in a temporary folder; the goal is a few seconds at most.

#include "BenchTimes.h"

#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMeasures = 10000;
// Only printed beside the result; a slower export does not fail the run.
constexpr double kGoalSeconds = 5.0;

CGEMeasureBase* addMeasure(CGEMeasureObjectManager& view, const GUID& kind)
{
    // The cast gives null both for a missing object and for one that is no measure, and either
    // stops the program before anything reaches the view.
    CLQGraphicObjectBase* shape = view.CreateObject(CLQGUID(kind));
    auto* measure = dynamic_cast<CGEMeasureBase*>(shape);
    if (!measure)
        std::abort();
    view.AddObject(shape);
    return measure;
}

// The figures on a 100 x 100 grid of 10 mm cells.
void fillView()
{
    CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
    // The library may call the benchmark function several times while it looks for an iteration
    // count. Without this return each call would add another 10000 measures and the block count
    // would no longer match.
    if (view.GetObjectCount(1) >= kMeasures)
        return;
    for (int m = 0; m < kMeasures; ++m) {
        const double x = 10.0 * (m % 100), y = 10.0 * (m / 100);
        std::vector<LQPoint3D> points;
        const GUID* kind = nullptr;
        switch (m % 4) {
        case 0:
        case 2:
            // Remainder 0 makes a circle and 2 an arc, both from three points at 20, 70 and 120
            // degrees on a radius of 3 mm, so the points never lie on one line.
            kind = m % 4 ? &GEID_MEASURE_ARC : &GEID_MEASURE_CIRCLE;
            for (int i = 0; i < 3; ++i) {
                const double a = (20.0 + 50.0 * i) * 3.141592653589793 / 180.0;
                points.push_back(LQPoint3D(x + 3.0 * std::cos(a), y + 3.0 * std::sin(a), 0.0));
            }
            break;
        case 1:
            kind = &GEID_MEASURE_LINE;
            points = {LQPoint3D(x, y, 0.0), LQPoint3D(x + 8.0, y + 1.0, 0.0)};
            break;
        default:
            kind = &GEID_MEASURE_POLYGON;
            points = {LQPoint3D(x, y, 0.0), LQPoint3D(x + 6.0, y, 0.0), LQPoint3D(x + 6.0, y + 4.0, 0.0),
                      LQPoint3D(x, y + 4.0, 0.0)};
            break;
        }
        CGEMeasureBase* measure = addMeasure(view, *kind);
        for (const LQPoint3D& p : points)
            measure->AddDevicePoint(p, -1);
        // Finishes a shape that is still open after its last point and allows ending by hand; one
        // that closed itself is left alone.
        if (measure->CanFinishMultiMode() && !measure->GetGraphicObject()->IsFinished())
            measure->FinishMultiMode();
        // Stops at once on an incomplete measure, so the export is not timed on a smaller drawing.
        if (!measure->GetGraphicObject()->IsFinished() || measure->GetResultPointCount() == 0)
            std::abort();
    }
}

// Compares whole lines, so BLOCKS or ENDBLK do not count as BLOCK. A file that cannot be opened
// gives 0, which fails the caller's check.
int countLines(const std::string& path, const std::string& line)
{
    std::ifstream in(path);
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l == line;
    return n;
}

void BM_WriteDXF(benchmark::State& state)
{
    // Filling happens outside the timed loop. Each iteration then writes the same path again, and
    // the folder goes with dir at the end.
    fillView();
    QTemporaryDir dir;
    const std::string path = dir.filePath("measures.dxf").toStdString();
    for (auto _ : state)
        if (!GetGEMeasureObjectManager().WriteDXF(CString(path.c_str()), 30.0))
            state.SkipWithError("the drawing was not written");
    // Checks the last file written, untimed. Equality also means that the drawing may hold no
    // blocks besides the measures' own.
    if (countLines(path, "INSERT") != kMeasures || countLines(path, "BLOCK") != kMeasures)
        state.SkipWithError("the drawing does not hold one block and one insert per measure");
    state.counters["measures"] = kMeasures;
}

} // namespace

BENCHMARK(BM_WriteDXF)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // UseRealTime appends /real_time to the name. Find gives null when a filter left the benchmark
    // out. The time is in the registered unit, milliseconds, so 1500 prints as 1.5 s.
    if (const auto* run = reporter.Find("BM_WriteDXF/real_time"))
        std::printf("%-28s %8.3f s per export of %d measures (goal %.0f s)\n", "BM_WriteDXF/real_time",
                    run->GetAdjustedRealTime() / 1000.0, kMeasures, kGoalSeconds);
    // Empties the shared view while the QApplication still exists.
    GetGEMeasureObjectManager().DeleteAllObjects();
    benchmark::Shutdown();
    return 0;
}
