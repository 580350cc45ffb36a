#include <lqbase/CLQSerialWnd.h>

#include <win32/LastError.h>
#include <win32/Message.h>

const UINT CLQSerialWnd::mg_nDefaultComMsg = RegisterWindowMessageA("CLQSerialWnd_DefaultComMsg");

CLQSerialWnd::~CLQSerialWnd() { CLQSerialWnd::Close(); }

LONG CLQSerialWnd::Open(LPCTSTR port, HWND window, UINT message, LONG lParam, DWORD inQueue, DWORD outQueue)
{
    LONG result = CLQSerialEx::Open(port, inQueue, outQueue, false);
    if (result != ERROR_SUCCESS)
        return result;
    m_hwndDest = window;
    m_nComMsg = message ? message : mg_nDefaultComMsg;
    m_lParam = lParam;
    result = StartListener();
    if (result != ERROR_SUCCESS) {
        CLQSerialWnd::Close();
        return m_lLastError = result;
    }
    return m_lLastError = ERROR_SUCCESS;
}

LONG CLQSerialWnd::Close()
{
    // Joined before the target is cleared: the listener never posts with half-cleared fields.
    StopListener(100);
    m_hwndDest = nullptr;
    m_nComMsg = 0;
    return CLQSerialEx::Close();
}

void CLQSerialWnd::OnEvent(EEvent event, EError error)
{
    if (m_hwndDest)
        PostMessageA(m_hwndDest, m_nComMsg,
                     static_cast<WPARAM>(
                         static_cast<DWORD>(MAKELONG(static_cast<WORD>(event), static_cast<WORD>(error)))),
                     m_lParam);
}
