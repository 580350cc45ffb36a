#include <lqbase/CLQWorkerThread.h>

#include <mfcwnd/MessageBox.h>
#include <win32/Handle.h>
#include <win32/Thread.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <memory>

namespace {

struct StartRecord
{
    CLQWorkerThread* self;
    void* context;
};

// The box is shown on the UI thread and not waited for: the owner may be inside Stop waiting for this
// thread, and an OK box has no answer to wait for. The log line stays for programs without a UI.
void reportCriticalError()
{
    std::fputs("Critical Error!\n", stderr);
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { AfxMessageBox("Critical Error!", MB_OK); }, Qt::QueuedConnection);
}

// The object whose body runs on this thread.
thread_local const CLQWorkerThread* t_running = nullptr;

} // namespace

CLQWorkerThread::CLQWorkerThread() : m_hThread(INVALID_HANDLE_VALUE), m_bStop(1), m_bAutoDelete(FALSE) {}

CLQWorkerThread::~CLQWorkerThread() { CLQWorkerThread::Stop(); }

DWORD WINAPI CLQWorkerThread::StartRoutine(LPVOID param)
{
    std::unique_ptr<StartRecord> record(static_cast<StartRecord*>(param));
    CLQWorkerThread* self = record->self;
    t_running = self;
    DWORD result = 0;
    try {
        result = self->DoWork(record->context);
    } catch (...) {
        // Unlike the original design the clean-up below still runs, so Stop and IsAlive stay truthful.
        reportCriticalError();
        result = 0;
    }
    InterlockedExchange(&self->m_bStop, 0);
    record.reset();
    if (self->m_bAutoDelete)
        delete self;
    return result;
}

void CLQWorkerThread::ReleaseHandle()
{
    if (m_hThread != INVALID_HANDLE_VALUE && m_hThread != nullptr)
        CloseHandle(m_hThread);
    m_hThread = INVALID_HANDLE_VALUE;
}

void CLQWorkerThread::Start(void* context, DWORD flags)
{
    if (IsAlive())
        return;
    ReleaseHandle(); // a previous run has ended; its handle is ours to close
    auto* record = new StartRecord{this, context};
    InterlockedExchange(&m_bStop, 0);
    // The thread starts held and is released only once its handle is stored: a body that ends at once (or
    // deletes its object) cannot race with the assignment. The thread itself never touches the handle.
    HANDLE h =
        CreateThread(nullptr, 0, &CLQWorkerThread::StartRoutine, record, flags | CREATE_SUSPENDED, nullptr);
    if (!h) {
        delete record;
        InterlockedExchange(&m_bStop, 1);
        m_hThread = nullptr;
        return;
    }
    m_hThread = h;
    if (!(flags & CREATE_SUSPENDED))
        ResumeThread(h);
}

void CLQWorkerThread::Suspend()
{
    if (m_hThread != INVALID_HANDLE_VALUE && m_hThread)
        SuspendThread(m_hThread);
}

void CLQWorkerThread::Resume()
{
    if (m_hThread != INVALID_HANDLE_VALUE && m_hThread)
        ResumeThread(m_hThread);
}

void CLQWorkerThread::Stop()
{
    InterlockedExchange(&m_bStop, 1);
    if (m_hThread == INVALID_HANDLE_VALUE || !m_hThread)
        return;
    if (t_running == this) {
        // Called from the body's own thread (an auto-deleting object): it cannot wait for itself.
        ReleaseHandle();
        return;
    }
    DWORD previous;
    do
        previous = ResumeThread(m_hThread);
    while (previous != static_cast<DWORD>(-1) && previous > 1);
    while (WaitForSingleObject(m_hThread, 10) == WAIT_TIMEOUT)
        PumpSentMessages();
    ReleaseHandle();
}

void CLQWorkerThread::QuickStop() { InterlockedExchange(&m_bStop, 1); }

int CLQWorkerThread::IsAlive() const
{
    if (m_hThread == INVALID_HANDLE_VALUE || !m_hThread)
        return 0;
    DWORD code = 0;
    return GetExitCodeThread(m_hThread, &code) && code == STILL_ACTIVE ? 1 : 0;
}

int CLQWorkerThread::IsStop() const
{
    // The body's polling point is where a suspension takes hold.
    ThreadSuspendPoint();
    return __atomic_load_n(&m_bStop, __ATOMIC_SEQ_CST);
}

void CLQWorkerThread::Lock() { m_cs.Lock(); }

void CLQWorkerThread::Unlock() { m_cs.Unlock(); }
