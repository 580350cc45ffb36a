// 10,000 steps of a shown progress dialog, each repainting it and letting its input through, against
// QProgressDialog::setValue over the same range (offscreen). Rates in steps per second; the ratio is
// our dialog's time over Qt's.

#include "BenchTimes.h"

#include <lquiex/CLQProgressDlg.h>

#include <mfcwnd/CProgressCtrl.h>

#include <QApplication>
#include <QProgressDialog>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Each iteration builds a new dialog with the clock paused, times 10,000 steps, then pauses again
// to check that the dialog reached its end. Both benchmarks have the same shape, so main can
// divide their times, and each also reports a step rate.
constexpr int kSteps = 10000;

void BM_LQProgressDlgStepIt(benchmark::State& state)
{
    bool sane = true;
    for (auto _ : state) {
        state.PauseTiming();
        CLQProgressDlg dlg(nullptr, LQPROGRESS_BAR, 1);
        dlg.SetStep(kSteps);
        dlg.DoModeless();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            dlg.StepIt();
        state.PauseTiming();
        // Null when the control is missing or of another class; the check below tests bar before
        // it reads the position.
        auto* bar = dynamic_cast<CProgressCtrl*>(dlg.GetDlgItem(static_cast<int>(IDC_LQPROGRESS_BAR)));
        int lower = 0, upper = 0;
        if (bar)
            bar->GetRange(lower, upper);
        // Once false, sane stays false, so one bad iteration is enough to fail the run.
        sane = sane && dlg.GetStepsDone() == kSteps && dlg.GetPercentText() == "100%" && bar &&
               bar->GetPos() == upper;
        state.ResumeTiming();
    }
    if (!sane)
        state.SkipWithError("the dialog did not reach its end");
    // kIsRate divides by the elapsed time: 3 iterations * 10000 steps in 1.5 s would show 20000
    // steps/s.
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}

void BM_QProgressDialogSetValue(benchmark::State& state)
{
    bool sane = true;
    for (auto _ : state) {
        state.PauseTiming();
        QProgressDialog dialog(QStringLiteral("Please wait..."), QStringLiteral("Stop"), 0, kSteps);
        dialog.setMinimumDuration(0);
        // A modal QProgressDialog processes events inside setValue, which makes its step
        // comparable with StepIt.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        state.ResumeTiming();
        // Runs from 1 to 10000, so that the last call sets the maximum; 0 to 9999 would stop one
        // short of it.
        for (int i = 1; i <= kSteps; ++i)
            dialog.setValue(i);
        state.PauseTiming();
        // At its maximum the dialog resets itself (value -1).
        sane = sane && (dialog.value() == -1 || dialog.value() == kSteps);
        state.ResumeTiming();
    }
    if (!sane)
        state.SkipWithError("the dialog did not reach its end");
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}

} // namespace

// The fixed count becomes part of the run's name, as iterations:3, which main spells out in its
// lookup; change both together.
BENCHMARK(BM_LQProgressDlgStepIt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_QProgressDialogSetValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio =
        reporter.Ratio("BM_LQProgressDlgStepIt/iterations:3", "BM_QProgressDialogSetValue/iterations:3");
    if (ratio >= 0)
        std::printf("\nCLQProgressDlg::StepIt / QProgressDialog::setValue: %.2f\n", ratio);
    benchmark::Shutdown();
    return 0;
}
