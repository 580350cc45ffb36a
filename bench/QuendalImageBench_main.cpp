// The image-window benchmarks: one core, offscreen, one Qt application for the windows and a temporary home
// so that no user setting is read or written; each benchmark source's check runs after the table.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <testsupport/TempHome.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

void QuendalImageLiveCheck();
bool QuendalImageFilesSetUp();
void QuendalImageFilesReport(BenchTimesReporter& reporter);

int main(int argc, char** argv)
{
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BenchStayOnOneCpu();
    lqtest::TempHome home;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!QuendalImageFilesSetUp())
        return 1;
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    QuendalImageFilesReport(reporter);
    if (const auto* run = reporter.Find("BM_DragLinkedCopies/200/real_time"))
        std::printf("%-36s %8.2f ms per notification (goal under 16 ms)\n", "drag of 200 linked copies",
                    run->GetAdjustedRealTime());
    QuendalImageLiveCheck();
    benchmark::Shutdown();
    return 0;
}
