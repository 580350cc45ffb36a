// Painting one segment read-out, "-1234.567" at 400 x 83 in the smooth style, into an offscreen image:
// with the fitted outlines kept between paints (what the stage read-outs do) and fitted again on
// every paint. Rates in paints per second; the ratio is the fitting paint's time over the kept one's.

#include "BenchTimes.h"

#include <lquiex/CLQDigiStatic.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Paint(benchmark::State& state, BOOL keep)
{
    CWnd parent;
    parent.Create(nullptr, "", WS_POPUP, RECT{0, 0, 420, 100}, nullptr, 0);
    CLQDigiStatic digi;
    digi.Create("", 0, RECT{0, 0, 400, 83}, &parent, 1);
    digi.ModifyDigiStyle(0, LQDIGI_SMOOTH);
    digi.SetText("-1234.567");
    digi.SetOutlineCache(keep);
    QImage image(400, 83, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        digi.Paint(painter, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
    // Sanity: something lit was drawn.
    if ((image.pixel(200, 41) & 0xFFFFFF) == 0 && (image.pixel(100, 41) & 0xFFFFFF) == 0)
        state.SkipWithError("nothing painted");
    state.counters["paints/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PaintKeptOutlines(benchmark::State& state) { Paint(state, TRUE); }
void BM_PaintFittedEachTime(benchmark::State& state) { Paint(state, FALSE); }

} // namespace

BENCHMARK(BM_PaintKeptOutlines)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PaintFittedEachTime)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("BM_PaintFittedEachTime", "BM_PaintKeptOutlines");
    if (ratio >= 0)
        std::printf("\nfitted each paint / kept outlines: %.2f\n", ratio);
    benchmark::Shutdown();
    return 0;
}
