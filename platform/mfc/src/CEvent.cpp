/*
 * Builds a waitable event from a flag, a mutex and a condition variable. SetEvent wakes all
 * waiters of a manual-reset event, or one of an auto-reset event.
 */
#include <mfc/CEvent.h>

#include <chrono>

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCSTR, void*)
    : m_signalled(initiallyOwn != FALSE), m_manualReset(manualReset != FALSE)
{
}

CEvent::~CEvent() = default;

BOOL CEvent::SetEvent()
{
    {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    if (m_manualReset)
        m_changed.notify_all();
    else
        m_changed.notify_one();
    return TRUE;
}

BOOL CEvent::ResetEvent()
{
    std::lock_guard lock(m_mutex);
    m_signalled = false;
    return TRUE;
}

BOOL CEvent::Lock(DWORD timeout)
{
    std::unique_lock lock(m_mutex);
    const auto signalled = [this] { return m_signalled; };
    // The predicate covers spurious wake-ups and a signal set before the wait began.
    if (timeout == kInfinite)
        m_changed.wait(lock, signalled);
    else if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeout), signalled))
        return FALSE;
    // Cleared under the same lock, so one SetEvent lets a single waiter through.
    if (!m_manualReset)
        m_signalled = false;
    return TRUE;
}

bool CEvent::IsSignalled() const
{
    std::lock_guard lock(m_mutex);
    return m_signalled;
}
