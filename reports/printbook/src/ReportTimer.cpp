/*
 * Runs repeating timers keyed by owner and id, and lets a caller put another clock in front of the
 * built-in one. GetReportTimerClock looks up the current clock on each call, so a replacement
 * affects later calls only; timers already started stay with the clock that started them.
 */
#include "ReportTimer.h"

#include <QPointer>
#include <QTimer>

#include <map>
#include <utility>

namespace {

class QtTimerClock : public ReportTimerClock
{
public:
    void SetTimer(QObject* owner, int id, int milliseconds, std::function<void()> fire) override
    {
        // Otherwise the new map entry would replace the old timer's, which would go on firing with
        // nothing left to stop it by.
        KillTimer(owner, id);
        auto* timer = new QTimer(owner);
        timer->setInterval(milliseconds);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(fire));
        m_timers[{owner, id}] = timer;
        timer->start();
    }
    void KillTimer(QObject* owner, int id) override
    {
        const auto it = m_timers.find({owner, id});
        if (it == m_timers.end())
            return;
        // The timer may be running its own timeout: delete it once that returns.
        if (it->second)
            it->second->deleteLater();
        m_timers.erase(it);
    }

private:
    // A timer is a child of its owner and is deleted with it; the QPointer then reads null, so
    // KillTimer does not touch freed memory.
    std::map<std::pair<QObject*, int>, QPointer<QTimer>> m_timers;
};

QtTimerClock& QtClock()
{
    static QtTimerClock clock;
    return clock;
}

ReportTimerClock*& Current()
{
    static ReportTimerClock* clock = nullptr;
    return clock;
}

} // namespace

ReportTimerClock& GetReportTimerClock() { return Current() ? *Current() : QtClock(); }

ReportTimerClock* SetReportTimerClock(ReportTimerClock* clock)
{
    ReportTimerClock* previous = Current();
    Current() = clock;
    return previous;
}
