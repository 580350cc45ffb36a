#pragma once
// A polling thread of a device: ThreadMain runs on its own thread until it returns; StopThread
// asks it to end at its next CheckStop.

#include <lqbase/lqbase_export.h>

#include <win32/Types.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class LQBASE_EXPORT CLQPollingThread
{
public:
    CLQPollingThread() = default;
    CLQPollingThread(const CLQPollingThread&) = delete;
    CLQPollingThread& operator=(const CLQPollingThread&) = delete;
    // Asks the thread to end and waits for it: a thread never outlives the object it runs.
    virtual ~CLQPollingThread();

    // 0 while the previous thread still runs or when no thread can be made; 1 when started.
    int StartThread(HWND ownerWindow, int interval);
    // Asks the thread to end; 1.
    int StopThread();
    // 1 when the thread ended within ms (0xFFFFFFFF: no limit). Messages other threads send to this
    // thread's windows are let through meanwhile, so a poller that reports to the waiting thread ends.
    int WaitForEndThread(DWORD ms);
    // A suspended thread stays in its CheckStop until it is resumed or asked to stop.
    void Suspend();
    void Resume();
    int CheckSuspended() const;
    // StopThread and wait without limit.
    void Join();
    int CheckAlive() const { return m_running.load() ? 1 : 0; }
    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }
    int GetInterval() const { return m_nInterval; }
    void SetInterval(int interval) { m_nInterval = interval; }
    DWORD GetThreadID() const { return m_dwThreadID; }

protected:
    // The thread body; its result is the exit code.
    virtual unsigned ThreadMain() = 0;
    // Waits up to ms (returning at once when asked to stop), and on while suspended; the stop flag.
    int CheckStop(int ms);
    void OnEndThread();

private:
    void run();

    DWORD m_dwThreadID = 0;
    HWND m_hOwnerWnd = nullptr;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    int m_nStop = 0;
    int m_nSuspended = 0;
    std::atomic<bool> m_running{false};
    std::atomic<unsigned> m_exitCode{0};
    int m_nInterval = 33;
};
