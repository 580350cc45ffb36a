#pragma once
// Where a device's messages go: synchronously to a receiver window when one is set, else to a callback.
// Set and sent from any thread.

#include <lqbase/lqbase_export.h>

#include <win32/Types.h>

#include <mutex>

class CWnd;

// Receives a device's messages when no receiver window is set; runs on the thread that sends.
using LQDeviceMsgCallback = LRESULT (*)(void* context, UINT message, WPARAM wParam, LPARAM lParam);

class LQBASE_EXPORT CLQDeviceMsgTarget
{
public:
    void SetWindow(CWnd* window);
    void SetCallback(void* context, LQDeviceMsgCallback callback);
    // The window's or the callback's result; 0 when neither is set.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    mutable std::mutex m_lock;
    CWnd* m_pWindow = nullptr;
    void* m_pContext = nullptr;
    LQDeviceMsgCallback m_pCallback = nullptr;
};
