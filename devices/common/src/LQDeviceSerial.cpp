/*
 * Passes connection values to the serial line, error boxes to the message receiver, and tells
 * receive events from others.
 */
#include <lqdevicecommon/LQDeviceSerial.h>

#include <lqbase/CLQMSGReceiver.h>
#include <lqbase/CLQSerialDevice.h>

#include <win32/LastError.h>

namespace LQDeviceSerial {

LONG Open(CLQSerialLine& line, const LQDeviceConnect& c)
{
    return line.Open(c.m_strCOMPort, c.m_dwBPS, c.m_dwDataBits, c.m_dwParity, c.m_dwStopBits, c.m_dwFlowCtrl);
}

void ShowMessageBox(UINT stringId)
{
    LQF_GetMSGReceiver().SendMessage(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, stringId, 0);
}

bool IsReceiveEvent(UINT message, UINT wParam)
{
    // Event bits can be combined, so EV_RXCHAR is tested as a mask.
    return message == LQMSG_SERIAL_EVENT && (LOWORD(wParam) & EV_RXCHAR);
}

} // namespace LQDeviceSerial
