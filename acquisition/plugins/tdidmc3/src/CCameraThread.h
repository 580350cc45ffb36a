#pragma once
// The thread base of the interface and camera threads: one body per mode (0, 1, 2), a stop flag and a
// manual-reset stop event of its own. Start and stop are called from the camera system's thread.

#include <win32/Types.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class CCameraThread
{
public:
    // A thread that does not end within this time after its stop event is reported by Stop.
    static constexpr DWORD kStopWaitMs = 5000;

    CCameraThread();
    // Stops the thread (waiting for it without limit when the bounded stop failed).
    virtual ~CCameraThread();
    CCameraThread(const CCameraThread&) = delete;
    CCameraThread& operator=(const CCameraThread&) = delete;

    // 1 when the thread has ended or none was started; 0 when it did not end within kStopWaitMs.
    virtual BOOL Stop();
    // Run on the thread after the body.
    virtual void OnThreadEnd() {}
    // Run on the thread before the body.
    virtual void OnThreadStart() {}
    virtual void Body0() {}
    virtual void Body1() {}
    virtual void Body2() {}

    // 1 when a new thread was created; 0 when one already runs (it is left alone) or none could be made.
    BOOL Start(int mode);
    bool HasThread() const { return m_thread.joinable(); }
    bool StopRequested() const { return m_stop.load() != 0; }
    HANDLE GetStopEvent() const { return m_stopEvent; }

    // Waits for the first of the events (at most `milliseconds`, INFINITE for no limit): WAIT_OBJECT_0 + its
    // index, WAIT_TIMEOUT or WAIT_FAILED.
    static DWORD WaitForEither(HANDLE first, HANDLE second, DWORD milliseconds);
    // Sleeps the time unless the stop event comes first; false when it came.
    bool SleepUnlessStopped(DWORD milliseconds);

private:
    void Run();
    // Waits for the end of the body and joins; false on time-out.
    bool Join(DWORD milliseconds);

    std::thread m_thread;
    int m_mode = 0;
    std::atomic<int> m_stop{0};
    HANDLE m_stopEvent;
    std::mutex m_endLock;
    std::condition_variable m_endChanged;
    bool m_ended = false;
};
