// The diagram surface with 100 to 5,000 measured circles: FitDiagram(TRUE), which lays every measure out
// twice, and one paint of the whole surface offscreen. No library computes the same, so the cost per
// measure and its growth from the smallest to the largest set are printed instead of a ratio.

#include "BenchTimes.h"

#include <quendalpanes/CGVLDiagramDisplayWnd.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <mfcwnd/CWnd.h>

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Keep these ascending: main takes the first and last entries as the smallest and largest sets.
constexpr int kCounts[] = {100, 300, 1000, 5000};

// The surface in a 900 x 900 window at a third of the canvas, over `count` circles on a square grid.
struct DiagramScene
{
    std::unique_ptr<CWnd> parent = std::make_unique<CWnd>();
    std::unique_ptr<CGVLDiagramDisplayWnd> wnd = std::make_unique<CGVLDiagramDisplayWnd>();
    int count = 0;

    DiagramScene()
    {
        if (!parent->Create(nullptr, "bench", WS_VISIBLE, RECT{0, 0, 900, 900}, nullptr, 0) ||
            !wnd->Create(parent.get())) {
            // An empty wnd is the sign of failure that scene() checks before each benchmark.
            wnd.reset();
            return;
        }
        wnd->MoveWindow(0, 0, 900, 900);
        wnd->Zoom(0.33f);
    }
    ~DiagramScene()
    {
        // The window goes first, so it never outlives the measures it shows. The parent follows
        // when the members are destroyed.
        wnd.reset();
        GetGEMeasureObjectManager().RemoveAll();
    }
    // The library calls a benchmark function several times while it settles the iteration count,
    // so a set that is already in place is kept. Otherwise the shared manager is emptied and
    // refilled.
    bool Fill(int n)
    {
        if (n == count)
            return true;
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        measures.RemoveAll();
        // The smallest square grid that holds n circles: 300 gives 18 columns. Circle 20 then sits
        // in column 2, row 1, centred on (6, 3).
        const int side = static_cast<int>(std::ceil(std::sqrt(n)));
        for (int i = 0; i < n; ++i) {
            auto* circle =
                dynamic_cast<CGEMeasureObjectCircle*>(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
            if (!circle)
                return false;
            measures.AddObject(circle);
            const double cx = (i % side) * 3.0, cy = (i / side) * 3.0;
            // Three points 120 degrees apart fix a circle of radius 1. With centres 3 apart,
            // neighbours keep a gap of 1.
            for (double degrees : {10.0, 130.0, 250.0})
                circle->AddDevicePoint(
                    LQPoint3D(cx + std::cos(degrees * kPi / 180), cy + std::sin(degrees * kPi / 180), 0.0),
                    -1);
            if (!circle->IsFinished())
                return false;
        }
        count = n;
        return true;
    }
};

// Benchmark functions receive nothing but the state, so the scene reaches them through this
// pointer. main owns the object.
DiagramScene* g_scene = nullptr;

// On null the error has already been reported to the state, so callers just return.
DiagramScene* scene(benchmark::State& state)
{
    if (!g_scene || !g_scene->wnd) {
        state.SkipWithError("the diagram surface was not made");
        return nullptr;
    }
    if (!g_scene->Fill(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the circles could not be measured");
        return nullptr;
    }
    return g_scene;
}

// The two flags together give seconds per measure: 1000 measures at 2 ms per iteration come out as
// 2 microseconds.
void perMeasure(benchmark::State& state)
{
    state.counters["per_measure"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FitDiagramReset(benchmark::State& state)
{
    DiagramScene* s = scene(state);
    if (!s)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(s->wnd->FitDiagram(TRUE));
    // The extent takes in the whole grid.
    const int side = static_cast<int>(std::ceil(std::sqrt(s->count)));
    const LQRectF extent = s->wnd->GetLayoutExtent();
    // The right edge of the last column: 100 circles make 10 columns, so 9 * 3 + 1 = 28. The left
    // edge is -1, as the first circle is centred on 0.
    const float far = static_cast<float>((side - 1) * 3.0 + 1.0);
    if (extent.X > -1.0f || extent.X + extent.Width < far || extent.Y + extent.Height < 0.0f)
        state.SkipWithError("the extent misses measures");
    perMeasure(state);
}

void BM_PaintOffscreen(benchmark::State& state)
{
    DiagramScene* s = scene(state);
    if (!s)
        return;
    // Fitting first brings the grid into view, and its cost stays out of the timed loop.
    s->wnd->FitDiagram(TRUE);
    for (auto _ : state)
        s->wnd->ForceInvalidate();
    // Something besides the white canvas and the outside colour was drawn in the middle.
    const QImage image = s->wnd->ClientBufferImage();
    // Counts dark pixels in the middle ninth of the 900 x 900 window.
    int marked = 0;
    for (int y = 300; y < 600; ++y)
        for (int x = 300; x < 600; ++x)
            marked += qGray(image.pixel(x, y)) < 200;
    if (marked == 0)
        state.SkipWithError("nothing was painted");
    perMeasure(state);
}

void counts(benchmark::internal::Benchmark* b)
{
    for (int n : kCounts)
        b->Arg(n);
}

} // namespace

// UseRealTime also appends "/real_time" to the run names, which main's lookups rely on, as they do
// on the count added by Arg.
BENCHMARK(BM_FitDiagramReset)->Apply(counts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintOffscreen)->Apply(counts)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform the user has already set. Qt reads the variable when
    // QApplication is constructed, so it must be set before.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // QApplication takes over the locale of the environment on Unix, so this has to follow it to
    // keep the decimal point in numbers.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    auto diagram = std::make_unique<DiagramScene>();
    g_scene = diagram.get();
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_scene = nullptr;
    // The widgets must be gone before app is destroyed at the end of main.
    diagram.reset();
    const int first = kCounts[0], last = kCounts[std::size(kCounts) - 1];
    for (const char* name : {"BM_FitDiagramReset", "BM_PaintOffscreen"}) {
        // Times are in milliseconds, hence the factor 1000: 5 ms for 1000 measures prints 5.00 us.
        // Runs left out by a filter aren't found and are skipped.
        for (int n : kCounts)
            if (const auto* run = reporter.Find(std::string(name) + "/" + std::to_string(n) + "/real_time"))
                std::printf("%-20s %5d measures %10.2f us per measure\n", name, n,
                            run->GetAdjustedRealTime() * 1000.0 / n);
        // Time per measure at the largest set over that at the smallest: 1 is linear growth.
        const auto* small = reporter.Find(std::string(name) + "/" + std::to_string(first) + "/real_time");
        const auto* large = reporter.Find(std::string(name) + "/" + std::to_string(last) + "/real_time");
        // For example, 1 ms at 100 measures and 100 ms at 5000 give 0.02 / 0.01 = 2.00. The last
        // test avoids dividing by zero.
        if (small && large && small->GetAdjustedRealTime() > 0)
            std::printf("%-20s growth per measure %d -> %d: %.2f\n", name, first, last,
                        (large->GetAdjustedRealTime() / last) / (small->GetAdjustedRealTime() / first));
    }
    benchmark::Shutdown();
    return 0;
}
