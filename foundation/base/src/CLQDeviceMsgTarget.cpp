#include <lqbase/CLQDeviceMsgTarget.h>

#include <mfcwnd/CWnd.h>

#include <win32/Message.h>

void CLQDeviceMsgTarget::SetWindow(CWnd* window)
{
    std::lock_guard lock(m_lock);
    m_pWindow = window;
}

void CLQDeviceMsgTarget::SetCallback(void* context, LQDeviceMsgCallback callback)
{
    std::lock_guard lock(m_lock);
    m_pContext = context;
    m_pCallback = callback;
}

LRESULT CLQDeviceMsgTarget::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND window = nullptr;
    void* context = nullptr;
    LQDeviceMsgCallback callback = nullptr;
    {
        std::lock_guard lock(m_lock);
        window = m_pWindow ? m_pWindow->GetSafeHwnd() : nullptr;
        context = m_pContext;
        callback = m_pCallback;
    }
    // Sent without the lock: the receiver may attach another target.
    if (window)
        return ::SendMessage(window, message, wParam, lParam);
    return callback ? callback(context, message, wParam, lParam) : 0;
}
