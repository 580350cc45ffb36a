/*
 * Delivers a message with the blocking SendMessage, so the caller waits until the window has
 * handled it.
 */
#include <lqdevicecommon/LQDeviceWindow.h>

#include <mfcwnd/CWnd.h>

#include <win32/Message.h>

LRESULT LQF_SendToManagerWnd(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window || !window->GetSafeHwnd())
        return -1;
    return ::SendMessage(window->GetSafeHwnd(), message, wParam, lParam);
}
