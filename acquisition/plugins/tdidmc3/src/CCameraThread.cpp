#include "CCameraThread.h"

#include <win32/Handle.h>
#include <win32/Thread.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <poll.h>

CCameraThread::CCameraThread() : m_stopEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

CCameraThread::~CCameraThread()
{
    if (!Stop() && m_thread.joinable())
        m_thread.join();
    CloseHandle(m_stopEvent);
}

BOOL CCameraThread::Start(int mode)
{
    if (m_thread.joinable())
        return 0;
    m_mode = mode;
    m_stop = 0;
    ResetEvent(m_stopEvent);
    {
        std::lock_guard lock(m_endLock);
        m_ended = false;
    }
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return 0;
    }
    return 1;
}

void CCameraThread::Run()
{
    OnThreadStart();
    switch (m_mode) {
    case 0:
        Body0();
        break;
    case 1:
        Body1();
        break;
    case 2:
        Body2();
        break;
    default:
        break;
    }
    OnThreadEnd();
    {
        std::lock_guard lock(m_endLock);
        m_ended = true;
    }
    m_endChanged.notify_all();
}

bool CCameraThread::Join(DWORD milliseconds)
{
    {
        std::unique_lock lock(m_endLock);
        if (!m_endChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_ended; }))
            return false;
    }
    m_thread.join();
    return true;
}

BOOL CCameraThread::Stop()
{
    if (!m_thread.joinable())
        return 1;
    m_stop = 1;
    SetEvent(m_stopEvent);
    return Join(kStopWaitMs) ? 1 : 0;
}

bool CCameraThread::SleepUnlessStopped(DWORD milliseconds)
{
    return WaitForSingleObject(m_stopEvent, milliseconds) != WAIT_OBJECT_0 && !StopRequested();
}

DWORD CCameraThread::WaitForEither(HANDLE first, HANDLE second, DWORD milliseconds)
{
    auto a = win32::LookupHandle(first);
    auto b = win32::LookupHandle(second);
    if (!a || !b || a->waitFd() < 0 || b->waitFd() < 0)
        return WAIT_FAILED;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int timeout = -1;
        if (milliseconds != INFINITE) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            timeout = left > 0 ? static_cast<int>(std::min<long long>(left, 1 << 30)) : 0;
        }
        pollfd p[2] = {{a->waitFd(), POLLIN, 0}, {b->waitFd(), POLLIN, 0}};
        const int n = ::poll(p, 2, timeout);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return WAIT_FAILED;
        }
        if (n == 0)
            return WAIT_TIMEOUT;
        if ((p[0].revents & POLLIN) && a->acquire())
            return WAIT_OBJECT_0;
        if ((p[1].revents & POLLIN) && b->acquire())
            return WAIT_OBJECT_0 + 1;
    }
}
