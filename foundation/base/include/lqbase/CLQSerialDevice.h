#pragma once
// A serial port described by stored settings that reports every port event to a registered callback as
// LQMSG_SERIAL_EVENT (wParam = MAKELONG(event bits, error bits), lParam = the event user value), called on
// the listener thread.

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQSerialEx.h>

#include <mfc/CString.h>

#include <mutex>

#ifndef LQMSG_SERIAL_EVENT
#define LQMSG_SERIAL_EVENT 4028
#endif

using LQSerialCallback = LONG(CALLBACK*)(void* context, UINT message, UINT wParam, LONG lParam);

class LQBASE_EXPORT CLQSerialDevice : public CLQSerialEx
{
public:
    CLQSerialDevice() = default;
    ~CLQSerialDevice() override;

    using CLQSerialEx::Open;
    // Opens the stored port, applies the stored line settings and starts the listener; a port whose
    // settings are refused is closed again and the error returned.
    virtual LONG Open();
    // Stops the listener and closes; the callback stays registered for the next Open.
    LONG Close() override;
    void OnEvent(EEvent event, EError error) override;

    void SetCallback(void* context, LQSerialCallback callback);
    // The callback's result; 0 when none is set.
    LONG SendMessage(UINT message, UINT wParam, LONG lParam);

    // Settings, set by the embedding class before Open. m_eHandshake is kept, not applied by Open.
    LONG m_lEventParam = 0;
    CString m_strText;
    CString m_strPort;
    EBaudrate m_eBaudrate = EBaud9600;
    EDataBits m_eDataBits = EData8;
    EParity m_eParity = EParNone;
    EStopBits m_eStopBits = EStop1;
    EHandshake m_eHandshake = EHandshakeOff;

private:
    std::mutex m_callbackMutex;
    void* m_pContext = nullptr;
    LQSerialCallback m_pCallback = nullptr;
};
