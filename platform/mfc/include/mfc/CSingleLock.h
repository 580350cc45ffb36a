#pragma once
// The framework's scoped lock of a critical section: entered on construction when asked, left by the
// destructor if still held. A null section is no lock at all (for callers whose lock is optional).

#include <mfc/CCriticalSection.h>

class CSingleLock
{
public:
    explicit CSingleLock(CCriticalSection* section, BOOL initialLock = FALSE) : m_section(section)
    {
        if (initialLock)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock()
    {
        if (m_section && !m_locked)
            m_locked = m_section->Lock() != FALSE;
        return TRUE;
    }
    BOOL Unlock()
    {
        if (m_section && m_locked) {
            m_section->Unlock();
            m_locked = false;
        }
        return TRUE;
    }
    BOOL IsLocked() const { return m_locked ? TRUE : FALSE; }

private:
    CCriticalSection* m_section;
    bool m_locked = false;
};
