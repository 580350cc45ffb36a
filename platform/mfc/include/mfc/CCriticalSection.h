#pragma once
// The framework's critical section: a recursive lock, as on the original platform (the owning thread may
// enter it again; it must leave it as often).

#include <mfc/mfclayer_export.h>

#include <win32/Types.h>

#include <mutex>

class MFCLAYER_EXPORT CCriticalSection
{
public:
    CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    virtual ~CCriticalSection();

    BOOL Lock();
    BOOL Unlock();

private:
    std::recursive_mutex m_mutex;
};
