#pragma once
// The framework's event: signalled or not, with automatic reset (one waiter takes the signal) or manual
// reset (stays signalled until ResetEvent). Any thread may set, reset and wait.

#include <mfc/mfclayer_export.h>

#include <win32/Types.h>

#include <condition_variable>
#include <mutex>

class MFCLAYER_EXPORT CEvent
{
public:
    static constexpr DWORD kInfinite = 0xFFFFFFFFu;

    // The name and the security attributes have no meaning here and are ignored.
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, LPCSTR name = nullptr,
                    void* security = nullptr);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
    virtual ~CEvent();

    BOOL SetEvent();
    BOOL ResetEvent();
    // TRUE when the event was or became signalled within the time (milliseconds); an automatic-reset
    // event is then reset. FALSE on time-out.
    BOOL Lock(DWORD timeout = kInfinite);
    BOOL Unlock() { return TRUE; }
    // Signalled now, without waiting or resetting.
    bool IsSignalled() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_signalled;
    bool m_manualReset;
};
