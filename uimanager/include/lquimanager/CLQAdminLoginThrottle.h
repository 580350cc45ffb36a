#pragma once
// Checks of a typed administrator password. After three failures each further check first waits 1, 2,
// 4 ... up to 30 seconds (LQF_GetUIClock().Wait); a success starts the count again. An empty text is
// never the password and is not checked.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CString.h>

class LQUIMANAGER_EXPORT CLQAdminLoginThrottle
{
public:
    static constexpr int kFreeFailures = 3;
    static constexpr int kMaxWaitMs = 30000;

    // 1 when `typed` is the administrator password (CLQAdminInfoManager::CheckPassword).
    int Check(const CString& typed);
    // The wait before the next check, in milliseconds.
    int NextWait() const;
    int GetFailures() const { return m_failures; }
    void Reset() { m_failures = 0; }

private:
    int m_failures = 0;
};

// The one throttle of the process: every password prompt of the UI manager counts against it.
LQUIMANAGER_EXPORT CLQAdminLoginThrottle& LQF_GetAdminLoginThrottle();
