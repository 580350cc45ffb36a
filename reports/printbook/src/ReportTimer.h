#pragma once
// Timers of the report manager's pages, on a clock the tests can replace and advance themselves.

#include <QObject>

#include <functional>

class ReportTimerClock
{
public:
    virtual ~ReportTimerClock() = default;
    // Calls `fire` every `milliseconds` until killed; the same owner and id restart the timer.
    virtual void SetTimer(QObject* owner, int id, int milliseconds, std::function<void()> fire) = 0;
    virtual void KillTimer(QObject* owner, int id) = 0;
};

// The clock in use: Qt's timers unless a test set another. Never null.
ReportTimerClock& GetReportTimerClock();
// Null brings Qt's timers back. Not owned. Returns the previous clock.
ReportTimerClock* SetReportTimerClock(ReportTimerClock* clock);
