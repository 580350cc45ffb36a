#pragma once
// The serial line steps that the stage and hardness-tester serial bases share: opening the port from the
// device's connection, taking the received characters of a serial event, and the listener callback.

#include <lqdevicecommon/LQDeviceConnect.h>

#include <lqbase/CLQSerialLine.h>

#include <mfc/CString.h>

#include <win32/LastError.h>
#include <win32/Types.h>

namespace LQDeviceSerial {

// Opens the line with the connection's port and line settings; 0 (ERROR_SUCCESS) or the error.
LONG Open(CLQSerialLine& line, const LQDeviceConnect& connect);
// Shows the base libraries' message box of this string id through the message receiver.
void ShowMessageBox(UINT stringId);
// True for a serial event that reports received characters.
bool IsReceiveEvent(UINT message, UINT wParam);

// SerialOpen of a device: opens the line; the device is initialised when it opened, else it is not and
// the port error box `portErrorId` is shown. 1 when open.
template <class Device> int OpenDevice(Device& device, CLQSerialLine& line, UINT portErrorId)
{
    if (Open(line, device.GetConnectInfo()) != ERROR_SUCCESS) {
        device.SetInitialized(0);
        ShowMessageBox(portErrorId);
        return 0;
    }
    device.SetInitialized(1);
    return 1;
}

// OnMSGSerialDevice of a device: hands every line (or packet) waiting to the device's ProcessLine. 0.
template <class Device>
LONG Receive(Device& device, CLQSerialLine& line, UINT message, UINT wParam, bool binary)
{
    if (IsReceiveEvent(message, wParam))
        line.Receive(binary, [&device](const CString& received) { device.ProcessLine(received); });
    return 0;
}

// OnCBSerialDevice of a device: forwards to the device in the context.
template <class Device> LONG Forward(void* context, UINT message, UINT wParam, LONG lParam)
{
    auto* device = static_cast<Device*>(context);
    try {
        return device ? device->OnMSGSerialDevice(message, wParam, lParam) : 0;
    } catch (...) {
        return 0; // a driver's exception never leaves the listener thread
    }
}

} // namespace LQDeviceSerial
