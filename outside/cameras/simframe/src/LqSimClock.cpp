/*
 * Serves time either from the steady clock or from a manual counter that Sleep and Advance move
 * on, the mode and counter being atomics shared by the process.
 */
#include <lqsimframe/LqSimClock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> g_manual{false};
std::atomic<std::int64_t> g_manualNow{0};

} // namespace

void LqSimClock::SetManual(bool manual)
{
    // Zeroed before the flag is set, so manual time, once turned on, starts at 0 for each reader.
    g_manualNow = 0;
    g_manual = manual;
}

bool LqSimClock::IsManual() { return g_manual; }

std::int64_t LqSimClock::NowMs()
{
    if (g_manual)
        return g_manualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void LqSimClock::Sleep(std::int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (g_manual)
        g_manualNow += milliseconds;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void LqSimClock::Advance(std::int64_t milliseconds)
{
    if (g_manual && milliseconds > 0)
        g_manualNow += milliseconds;
}
