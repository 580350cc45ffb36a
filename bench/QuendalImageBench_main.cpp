// The main of the image-window benchmarks: one core, offscreen, one Qt application for the windows;
// each benchmark source's check runs after the table.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

void QuendalImageLiveCheck();

int main(int argc, char** argv)
{
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    QuendalImageLiveCheck();
    benchmark::Shutdown();
    return 0;
}
