#pragma once
// A worker thread object: runs a derived class's DoWork on its own thread; the owner starts, suspends,
// resumes and stops it. Stopping is cooperative: the body polls IsStop() and returns.
//
// A derived class must call Stop() in its own destructor: by the time this base destructor runs, the
// derived part that DoWork uses is gone.

#include <lqbase/lqbase_export.h>

#include <mfc/CCriticalSection.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQWorkerThread
{
public:
    CLQWorkerThread();
    CLQWorkerThread(const CLQWorkerThread&) = delete;
    CLQWorkerThread& operator=(const CLQWorkerThread&) = delete;
    virtual ~CLQWorkerThread();

    // Does nothing while the thread is alive. flags: 0 runs at once, CREATE_SUSPENDED waits for Resume.
    virtual void Start(void* context = nullptr, DWORD flags = 0);
    // The body is held at its next IsStop() (or before it starts) until Resume.
    virtual void Suspend();
    virtual void Resume();
    // Raises the stop flag and waits, without a time limit, until the thread has ended; a suspended thread
    // is resumed so that it can see the flag. Never call it from the body.
    virtual void Stop();
    // Raises the stop flag and returns at once.
    virtual void QuickStop();
    virtual DWORD DoWork(void* context) = 0;
    // 1 while the thread runs (also while suspended).
    virtual int IsAlive() const;
    // The stop flag: 1 before Start and after a stop request, 0 while running and after the body returned.
    virtual int IsStop() const;

    void Lock();
    void Unlock();

protected:
    HANDLE m_hThread;
    LONG volatile m_bStop;
    // When nonzero the thread deletes this object after the body returned; the owner must not touch it then.
    BOOL m_bAutoDelete;
    CCriticalSection m_cs;

private:
    static DWORD WINAPI StartRoutine(LPVOID record);
    void ReleaseHandle();
};
