#include <lqbase/CLQPollingThread.h>

#include <win32/Thread.h>

#include <chrono>

CLQPollingThread::~CLQPollingThread() { Join(); }

int CLQPollingThread::StartThread(HWND ownerWindow, int interval)
{
    m_hOwnerWnd = ownerWindow;
    m_nInterval = interval;
    if (m_running.load())
        return 0;
    if (m_thread.joinable())
        m_thread.join(); // ended, not yet collected
    {
        std::lock_guard lock(m_lock);
        m_nStop = 0;
    }
    m_running = true;
    try {
        m_thread = std::thread([this] { run(); });
    } catch (...) {
        m_running = false;
        return 0;
    }
    return 1;
}

void CLQPollingThread::run()
{
    m_dwThreadID = GetCurrentThreadId();
    unsigned code = static_cast<unsigned>(-1);
    try {
        code = ThreadMain();
    } catch (...) {
        // Nothing may leave a thread body; the poller just ends.
    }
    m_exitCode = code;
    m_running = false;
}

int CLQPollingThread::StopThread()
{
    std::lock_guard lock(m_lock);
    if (m_running.load()) {
        m_nStop = 1;
        m_wake.notify_all();
    }
    return 1;
}

int CLQPollingThread::WaitForEndThread(DWORD ms)
{
    if (m_thread.get_id() == std::this_thread::get_id())
        return 0; // a thread never waits for itself
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (m_running.load()) {
        if (ms != INFINITE && std::chrono::steady_clock::now() >= end)
            return 0;
        // The poller may be sending to a window of this thread and waits for it to answer.
        PumpSentMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    OnEndThread();
    return 1;
}

void CLQPollingThread::Join()
{
    StopThread();
    WaitForEndThread(INFINITE);
}

int CLQPollingThread::CheckStop(int ms)
{
    std::unique_lock lock(m_lock);
    if (ms > 0)
        m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_nStop != 0; });
    m_wake.wait(lock, [this] { return m_nStop != 0 || m_nSuspended == 0; });
    return m_nStop;
}

void CLQPollingThread::Suspend()
{
    std::lock_guard lock(m_lock);
    m_nSuspended = 1;
}

void CLQPollingThread::Resume()
{
    std::lock_guard lock(m_lock);
    m_nSuspended = 0;
    m_wake.notify_all();
}

int CLQPollingThread::CheckSuspended() const
{
    std::lock_guard lock(m_lock);
    return m_nSuspended;
}

void CLQPollingThread::OnEndThread()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
