#include <lquimanager/CLQUIClock.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

CLQUIClock g_steady;
CLQUIClock* g_clock = &g_steady;

} // namespace

CLQUIClock::~CLQUIClock() = default;

std::int64_t CLQUIClock::Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CLQUIClock::Wait(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

CLQUIClock& LQF_GetUIClock() { return *g_clock; }

CLQUIClock* LQF_SetUIClock(CLQUIClock* clock)
{
    CLQUIClock* previous = g_clock == &g_steady ? nullptr : g_clock;
    g_clock = clock ? clock : &g_steady;
    return previous;
}
