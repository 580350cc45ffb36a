#pragma once
// The framework's thread object as a host's message loop drives it: offered every message before it is
// dispatched, and given idle time when the queue is empty.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

class MFCWNDLAYER_EXPORT CWinThread
{
public:
    CWinThread() = default;
    virtual ~CWinThread() = default;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // TRUE: the message was handled and is not dispatched. The base takes none.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Called with 0, 1, 2, ... while it answers TRUE (more idle work wanted). The base wants none.
    virtual BOOL OnIdle(LONG count);
    // The thread's start-up work; FALSE ends it. The base has none.
    virtual BOOL InitInstance() { return TRUE; }
};
