/*
 * Works out wait times and sleeps while still serving sent messages and, on the application's
 * thread, Qt events.
 */
#include <lqbase/LQWait.h>

#include <win32/Thread.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace LQWait {

DWORD Multiple(int interval, int factor)
{
    // The 64-bit product cannot overflow before the clamp: 0 or less gives 1 ms, 100000 * 100000
    // gives one day.
    const std::int64_t ms = std::int64_t(interval) * factor;
    return static_cast<DWORD>(std::clamp<std::int64_t>(ms, 1, 24 * 3600 * 1000));
}

void SleepHandlingEvents(DWORD ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    QCoreApplication* app = QCoreApplication::instance();
    const bool uiThread = app && QThread::currentThread() == app->thread();
    for (;;) {
        PumpSentMessages();
        if (uiThread)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return;
        // Naps of at most 2 ms keep messages flowing, and the last one is cut to the time left.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(2)));
    }
}

} // namespace LQWait
