// The image window benchmarks: offscreen, on one core, with a temporary home so that no user setting is
// read or written.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <testsupport/TempHome.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    BenchStayOnOneCpu();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    lqtest::TempHome home;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto* run = reporter.Find("BM_DragLinkedCopies/200/real_time"))
        std::printf("%-36s %8.2f ms per notification (goal under 16 ms)\n", "drag of 200 linked copies",
                    run->GetAdjustedRealTime());
    benchmark::Shutdown();
    return 0;
}
