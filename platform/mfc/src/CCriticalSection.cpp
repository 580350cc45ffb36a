/*
 * Forwards to m_mutex; Lock blocks until acquired, so it reports no failure.
 */
#include <mfc/CCriticalSection.h>

CCriticalSection::~CCriticalSection() = default;

BOOL CCriticalSection::Lock()
{
    m_mutex.lock();
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    m_mutex.unlock();
    return TRUE;
}
