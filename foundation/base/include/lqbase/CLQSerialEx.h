#pragma once
// A serial port with a listener thread that waits for port events and hands each one to OnEvent, on the
// listener thread. StopListener wakes the listener and waits until it has ended, so no listener ever runs
// on a closed port or a destroyed object. A derived class must call Close() in its own destructor.

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQSerial.h>

#include <atomic>

class LQBASE_EXPORT CLQSerialEx : public CLQSerial
{
public:
    CLQSerialEx() = default;
    ~CLQSerialEx() override;

    // Always overlapped; starts the listener when asked and returns its error.
    LONG Open(LPCTSTR port, DWORD inQueue = 0, DWORD outQueue = 0, bool startListener = false) override;
    LONG Close() override;

    // Starting twice starts one thread.
    virtual LONG StartListener();
    // Waits `timeout` ms for the listener and, should it still run (a callback that blocks), on until it
    // has ended. Called from OnEvent it only asks the listener to end after the callback. Returns 0.
    virtual LONG StopListener(DWORD timeout = INFINITE);
    virtual void OnEvent(EEvent event, EError error) = 0;

protected:
    bool listening() const { return m_hThread != nullptr; }

    std::atomic<bool> m_bStopping{false};
    HANDLE m_hThread = nullptr;
    HANDLE m_hevtListener = nullptr;

private:
    static DWORD WINAPI ThreadProc(LPVOID self);
    DWORD listen();
};
