#include <lqbase/CLQSerialEx.h>

#include <win32/Handle.h>
#include <win32/LastError.h>

CLQSerialEx::~CLQSerialEx() { CLQSerialEx::Close(); }

LONG CLQSerialEx::Open(LPCTSTR port, DWORD inQueue, DWORD outQueue, bool startListener)
{
    const LONG result = CLQSerial::Open(port, inQueue, outQueue, true);
    if (result != ERROR_SUCCESS)
        return result;
    m_hevtListener = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!m_hevtListener) {
        const LONG error = static_cast<LONG>(::GetLastError());
        CLQSerial::Close();
        return m_lLastError = error;
    }
    if (startListener)
        return StartListener();
    return m_lLastError = ERROR_SUCCESS;
}

LONG CLQSerialEx::Close()
{
    StopListener(100);
    if (m_hevtListener)
        CloseHandle(m_hevtListener);
    m_hevtListener = nullptr;
    return CLQSerial::Close();
}

LONG CLQSerialEx::StartListener()
{
    m_lLastError = ERROR_SUCCESS;
    if (m_hThread)
        return m_lLastError;
    if (!m_hFile || !m_hevtListener)
        return m_lLastError = ERROR_INVALID_HANDLE;
    m_bStopping = false;
    m_hThread = CreateThread(nullptr, 0, &CLQSerialEx::ThreadProc, this, 0, nullptr);
    if (!m_hThread)
        return m_lLastError = static_cast<LONG>(::GetLastError());
    return m_lLastError;
}

LONG CLQSerialEx::StopListener(DWORD timeout)
{
    if (!m_hThread)
        return ERROR_SUCCESS;
    m_bStopping = true;
    if (GetCurrentThreadId() == GetThreadId(m_hThread)) {
        // From OnEvent: the listener ends once the callback returns; it cannot wait for itself.
        CloseHandle(m_hThread);
        m_hThread = nullptr;
        return ERROR_SUCCESS;
    }
    // Setting the mask again completes a pending event wait; the event wakes a listener between waits.
    SetCommMask(m_hFile, m_dwEventMask);
    SetEvent(m_hevtListener);
    if (WaitForSingleObject(m_hThread, timeout) == WAIT_TIMEOUT) {
        do
            SetEvent(m_hevtListener);
        while (WaitForSingleObject(m_hThread, 100) == WAIT_TIMEOUT);
    }
    m_bStopping = false;
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    return ERROR_SUCCESS;
}

DWORD WINAPI CLQSerialEx::ThreadProc(LPVOID self) { return static_cast<CLQSerialEx*>(self)->listen(); }

DWORD CLQSerialEx::listen()
{
    for (;;) {
        ResetEvent(m_hevtListener);
        OVERLAPPED ov{};
        ov.hEvent = m_hevtListener;
        if (m_bStopping)
            return ERROR_SUCCESS;
        if (WaitEvent(&ov, INFINITE) == ERROR_SUCCESS) {
            const bool woke = WaitForSingleObject(m_hevtListener, INFINITE) == WAIT_OBJECT_0;
            const DWORD waitError = woke ? ERROR_SUCCESS : ::GetLastError();
            if (__atomic_load_n(&ov.Internal, __ATOMIC_SEQ_CST) == STATUS_PENDING) {
                // Woken by StopListener with the wait still queued: it must be over before `ov` goes.
                CancelIo(m_hFile);
                DWORD ignored = 0;
                GetOverlappedResult(m_hFile, &ov, &ignored, TRUE);
            }
            if (!woke) {
                m_lLastError = static_cast<LONG>(waitError);
                return waitError;
            }
            if (m_bStopping)
                return ERROR_SUCCESS;
            const EEvent events = GetEventType();
            DWORD errors = 0;
            if (!ClearCommError(m_hFile, &errors, nullptr)) {
                m_lLastError = static_cast<LONG>(::GetLastError());
                errors = 0;
            }
            if (events)
                OnEvent(events, static_cast<EError>(errors));
        } else if (!m_bStopping) {
            // A failing wait (a port that was unplugged) must not spin: retry after a pause StopListener
            // cuts.
            WaitForSingleObject(m_hevtListener, 50);
        }
        if (m_bStopping)
            return ERROR_SUCCESS;
    }
}
