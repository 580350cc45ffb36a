/*
 * Builds Win32 threads, events and waits on std::thread and eventfd. Each event or thread object
 * owns a descriptor that becomes readable when the object is signalled, so WaitForSingleObject can
 * poll either kind the same way and then call acquire to claim the signal. Suspension is
 * cooperative: SuspendThread raises a count, and the target stops when it next reaches
 * ThreadSuspendPoint, or before its start routine if created suspended. Thread ids come from one
 * shared counter, and the sent-message pump is a single process-wide callback.
 */
#include <win32/Thread.h>

#include <win32/Handle.h>
#include <win32/LastError.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Exit code recorded for a thread whose start routine ends by throwing.
constexpr DWORD kExceptionExitCode = 0xE06D7363u;

// Starts at 1 because 0 in t_threadId means that the thread has no id yet.
std::atomic<DWORD> g_nextThreadId{1};
std::atomic<SentMessagePump> g_pump{nullptr};

DWORD newThreadId() { return g_nextThreadId.fetch_add(1); }

thread_local DWORD t_threadId = 0;

// Manual- or auto-reset event; the eventfd reads as signalled while the event is set.
class Event : public win32::KernelObject
{
public:
    // Takes ownership of `fd`, which the destructor closes.
    Event(int fd, bool manual) : m_fd(fd), m_manual(manual) {}
    ~Event() override { ::close(m_fd); }

    int waitFd() const override { return m_fd; }
    // Claims the signal after poll has reported it. Several waiters can wake for one auto-reset
    // event; the mutex lets the first clear it, and the others get false and go back to waiting. A
    // manual-reset event is left set, so every waiter passes.
    bool acquire() override
    {
        if (m_manual)
            return true;
        std::lock_guard lock(m_mutex);
        if (!m_set)
            return false;
        drain();
        m_set = false;
        return true;
    }
    void set()
    {
        std::lock_guard lock(m_mutex);
        // Setting an event twice leaves a single signal, so the eventfd counter does not exceed 1
        // and one auto-reset waiter is released, not two.
        if (m_set)
            return;
        const uint64_t one = 1;
        while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
        }
        m_set = true;
    }
    void reset()
    {
        std::lock_guard lock(m_mutex);
        if (!m_set)
            return;
        drain();
        m_set = false;
    }

private:
    // Reading an eventfd returns its counter to zero, which makes it unreadable again. Call with
    // m_mutex held and m_set true, so that the descriptor and the flag change together.
    void drain()
    {
        uint64_t value;
        while (::read(m_fd, &value, sizeof value) < 0 && errno == EINTR) {
        }
    }

    int m_fd;
    bool m_manual;
    std::mutex m_mutex;
    bool m_set = false;
};

// State shared between a running thread and the handles to it. Nothing here reads m_doneFd back,
// so once finish has written to it the descriptor stays readable and later waits see the thread as
// ended.
class ThreadObject : public win32::KernelObject
{
public:
    explicit ThreadObject(int doneFd) : m_doneFd(doneFd), m_id(newThreadId()) {}
    ~ThreadObject() override { ::close(m_doneFd); }

    int waitFd() const override { return m_doneFd; }

    // Runs on the thread itself and blocks until the count is back to zero. The predicate also
    // covers spurious wake-ups and a new suspend that arrives before the thread gets going again.
    void holdWhileSuspended()
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [this] { return m_suspendCount == 0; });
    }
    // Returns the count before the call. At MAXIMUM_SUSPEND_COUNT the count stays where it is.
    DWORD suspend()
    {
        std::lock_guard lock(m_mutex);
        const DWORD previous = m_suspendCount;
        if (m_suspendCount < MAXIMUM_SUSPEND_COUNT)
            ++m_suspendCount;
        return previous;
    }
    // Returns the count before the call: 1 means this call released the thread, 2 means one more
    // resume is needed, 0 means it was not suspended.
    DWORD resume()
    {
        std::lock_guard lock(m_mutex);
        const DWORD previous = m_suspendCount;
        if (m_suspendCount > 0 && --m_suspendCount == 0)
            m_cv.notify_all();
        return previous;
    }
    void finish(DWORD code)
    {
        // The code must be stored before the descriptor is signalled; otherwise a waiter could
        // wake and still read STILL_ACTIVE.
        m_exitCode.store(code);
        const uint64_t one = 1;
        while (::write(m_doneFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    DWORD exitCode() const { return m_exitCode.load(); }
    DWORD id() const { return m_id; }

private:
    int m_doneFd;
    DWORD m_id;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    DWORD m_suspendCount = 0;
    std::atomic<DWORD> m_exitCode{STILL_ACTIVE};
};

// The current thread's own object, set at the start of threads made by CreateThread and null on
// others. The pointer does not own; the thread's lambda holds the reference behind it.
thread_local ThreadObject* t_self = nullptr;

} // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE startAddress, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId)
{
    if (!startAddress) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return nullptr;
    }
    auto object = std::make_shared<ThreadObject>(fd);
    // Raised before the thread exists, so it cannot slip past holdWhileSuspended and run early.
    if (creationFlags & CREATE_SUSPENDED)
        object->suspend();
    try {
        // The thread keeps its object alive, so closing the handle early never frees it under the thread.
        std::thread([object, startAddress, parameter] {
            t_self = object.get();
            t_threadId = object->id();
            object->holdWhileSuspended();
            // Stays in place if startAddress throws, because the assignment is then not reached.
            // The exception has to be caught here: one leaving a thread function would terminate
            // the process.
            DWORD code = kExceptionExitCode;
            try {
                code = startAddress(parameter);
            } catch (...) {
            }
            object->finish(code);
        }).detach();
    } catch (const std::system_error&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId)
        *threadId = object->id();
    return win32::registerHandle(object);
}

// Returns the previous suspend count, or -1 as a DWORD for a bad handle. It does not wait for the
// thread to stop.
DWORD SuspendThread(HANDLE thread)
{
    auto object = win32::lookupHandleAs<ThreadObject>(thread);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    return object->suspend();
}

DWORD ResumeThread(HANDLE thread)
{
    auto object = win32::lookupHandleAs<ThreadObject>(thread);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    return object->resume();
}

// Gives STILL_ACTIVE until the thread has finished, so a thread that returns that same value looks
// as if it were running.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    auto object = win32::lookupHandleAs<ThreadObject>(thread);
    if (!object || !exitCode) {
        SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = object->exitCode();
    return TRUE;
}

DWORD GetThreadId(HANDLE thread)
{
    auto object = win32::lookupHandleAs<ThreadObject>(thread);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return object->id();
}

// Threads made by CreateThread already have their id; others, such as the main thread, draw one on
// their first call and keep it.
DWORD GetCurrentThreadId()
{
    if (t_threadId == 0)
        t_threadId = newThreadId();
    return t_threadId;
}

void ThreadSuspendPoint()
{
    if (t_self)
        t_self->holdWhileSuspended();
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR)
{
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return nullptr;
    }
    // BOOL is an integer, so any nonzero value selects manual reset.
    auto event = std::make_shared<Event>(fd, manualReset != FALSE);
    // Set before the handle is registered, so nobody can see the event in the wrong initial state.
    if (initialState)
        event->set();
    return win32::registerHandle(event);
}

BOOL SetEvent(HANDLE event)
{
    auto object = win32::lookupHandleAs<Event>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event)
{
    auto object = win32::lookupHandleAs<Event>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    auto object = win32::lookupHandle(handle);
    if (!object || object->waitFd() < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    using Clock = std::chrono::steady_clock;
    // A fixed deadline keeps interrupted polls and lost races for an auto-reset event from
    // lengthening the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int timeout = -1;
        if (milliseconds != INFINITE) {
            // Rounded up so that a remainder below one millisecond does not become an early
            // timeout: with 50 ms asked and 20.3 ms gone, 29.7 ms are left and poll gets 30. Once
            // the deadline has passed, poll gets 0 and merely checks the state.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            timeout = left > 0 ? static_cast<int>(std::min<long long>(left, 1 << 30)) : 0;
        }
        pollfd p{object->waitFd(), POLLIN, 0};
        const int n = ::poll(&p, 1, timeout);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetLastError(Win32ErrorFromErrno(errno));
            return WAIT_FAILED;
        }
        // A readable descriptor is not enough: if another waiter took the signal first, acquire
        // fails and the loop polls again.
        if (n > 0 && object->acquire())
            return WAIT_OBJECT_0;
        if (n == 0)
            return WAIT_TIMEOUT;
    }
}

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LONG InterlockedExchange(LONG volatile* target, LONG value)
{
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

// On a mismatch the builtin writes the value it found into `comparand`, so returning it gives the
// old value either way. With 5 in the target, comparing with 3 returns 5 and changes nothing;
// comparing with 5 stores `exchange` and also returns 5.
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand)
{
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}

void SetSentMessagePump(SentMessagePump pump) { g_pump.store(pump); }

void PumpSentMessages()
{
    // Loaded once into a local, so a concurrent change to null cannot fall between the test and
    // the call.
    if (SentMessagePump pump = g_pump.load())
        pump();
}
