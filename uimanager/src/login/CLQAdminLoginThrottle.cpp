/*
 * Slows down repeated password guesses: one process-wide failure count makes Check wait longer
 * before the next comparison, and a correct password resets it.
 */
#include <lquimanager/CLQAdminLoginThrottle.h>

#include <lquimanager/CLQUIClock.h>

#include <lqappinfo/CLQAdminInfoManager.h>

#include <algorithm>

CLQAdminLoginThrottle& LQF_GetAdminLoginThrottle()
{
    static CLQAdminLoginThrottle throttle;
    return throttle;
}

int CLQAdminLoginThrottle::NextWait() const
{
    if (m_failures < kFreeFailures)
        return 0;
    // Limiting the doublings to 15 keeps the shift inside an int (1000 << 15 is 32,768,000). The
    // waits run 1000, 2000, 4000 and so on, up to kMaxWaitMs.
    const int doublings = std::min(m_failures - kFreeFailures, 15);
    return std::min(1000 << doublings, kMaxWaitMs);
}

int CLQAdminLoginThrottle::Check(const CString& typed)
{
    // An empty entry fails without a wait and without counting as a failure.
    if (typed.IsEmpty())
        return 0;
    if (const int wait = NextWait())
        LQF_GetUIClock().Wait(wait);
    if (LQF_AdminInfoManager().CheckPassword(typed)) {
        m_failures = 0;
        return 1;
    }
    if (m_failures < 1000)
        ++m_failures;
    return 0;
}
