// The stage monitor at 1000 positions a second from a driver thread, offscreen, into the DRO pane: how many
// DRO updates the UI thread makes against the distinct rounded positions pushed (it may make fewer, never
// more), and the time from a position's report to its text in the pane (mean and worst).

#include "FootSwitchTickLeg.h"

#include <quendalpanes/CGVLDROWnd.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <gaugeengine/CGEConfig.h>

#include <mfcwnd/CWnd.h>

#include <QApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPositions = 2000;
constexpr auto kInterval = std::chrono::microseconds(1000);
// Steps of 0.4 µm: at 3 decimals (mm) about every third position is a new rounded one.
constexpr double kStep = 0.0004;

constexpr int kRounded = static_cast<int>(kPositions * kStep * 1000) + 2;

// Stands between the monitor and the pane: counts the updates and times each shown rounded position from
// the first report that rounds to it.
class TimedDRO : public IGVLStageMonitorDRO
{
public:
    explicit TimedDRO(CGVLDROWnd& pane) : m_pane(pane) {}
    bool HasDROWindow() const override { return m_pane.HasDROWindow(); }
    void SetDecimalPoint(int integerDigits, int decimals) override
    {
        m_pane.SetDecimalPoint(integerDigits, decimals);
    }
    void SetPositionText(const CString& x, const CString& y, const CString& z) override
    {
        m_pane.SetPositionText(x, y, z);
        ++updates;
        const long k = std::lround(std::atof(x.GetString()) * 1000);
        if (k < 0 || k >= kRounded)
            return;
        const auto first = firstReport[static_cast<std::size_t>(k)].load();
        if (first)
            latencies.push_back(
                std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count() -
                static_cast<double>(first) / 1000.0);
    }
    // Driver's thread: nanoseconds since the clock's epoch of the first report rounding to k.
    void Reported(long k)
    {
        std::int64_t none = 0;
        const auto now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
        firstReport[static_cast<std::size_t>(k)].compare_exchange_strong(none, now.count());
    }

    CGVLDROWnd& m_pane;
    int updates = 0;
    std::vector<std::atomic<std::int64_t>> firstReport = std::vector<std::atomic<std::int64_t>>(kRounded);
    std::vector<double> latencies;
};

void BM_DROUpdatesAt1000PerSecond(benchmark::State& state)
{
    CWnd parent;
    parent.Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr, 0);
    CGVLDROWnd pane;
    pane.Create(&parent);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    double mean = 0, worst = 0;
    int updates = 0;
    std::size_t distinct = 0;
    for (auto _ : state) {
        TimedDRO dro(pane);
        monitor.SetDROWnd(&dro);
        std::set<long> rounded;
        // The UI thread waits in its event loop, as the program's does, until the driver is through.
        QEventLoop loop;
        std::thread driver([&] {
            auto next = Clock::now();
            for (int i = 1; i <= kPositions; ++i) {
                const double x = i * kStep;
                // Rounded as the read-out rounds it: printed at 3 decimals.
                char text[32];
                std::snprintf(text, sizeof text, "%.3f", x);
                const long k = std::lround(std::strtod(text, nullptr) * 1000);
                rounded.insert(k);
                dro.Reported(k);
                monitor.OnStagePosition(x, 1.0, 0.0);
                next += kInterval;
                std::this_thread::sleep_until(next);
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        driver.join();
        while (monitor.IsHandOverPending())
            QApplication::processEvents();
        monitor.ResetDROWnd(&dro);
        updates = dro.updates;
        distinct = rounded.size();
        double sum = 0;
        worst = 0;
        for (double l : dro.latencies) {
            sum += l;
            worst = std::max(worst, l);
        }
        mean = dro.latencies.empty() ? 0 : sum / static_cast<double>(dro.latencies.size());
    }
    monitor.SetDROWnd(&pane);
    state.counters["updates"] = updates;
    state.counters["distinct"] = static_cast<double>(distinct);
    state.counters["latency_mean_us"] = mean;
    state.counters["latency_max_us"] = worst;
    if (updates == 0 || static_cast<std::size_t>(updates) > distinct + 1)
        state.SkipWithError("more DRO updates than distinct rounded positions");
}

BENCHMARK(BM_DROUpdatesAt1000PerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program keeps settings in the registry file: a scratch one, never the user's.
    char folder[] = "/tmp/lqbench-stagemonitor-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    QApplication app(argc, argv);
    CGEConfig::DROProperty.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The pedal's poll shares the UI thread with the read-out.
    return RunFootSwitchTickLeg() ? 0 : 1;
}
