#pragma once
// The connection values a stage and a hardness tester share: the kind, the serial port and its line
// settings (in the serial port's encoding), the scan interval and the send delay. Each device's record
// adds its own values and stores them in its own order.

#include <mfc/CString.h>

#include <win32/Types.h>

#include <cstdint>

class LQDeviceConnect
{
public:
    explicit LQDeviceConnect(std::int32_t connectType) : m_nConnectType(connectType) {}

    void SetCOMPort(const CString& port) { m_strCOMPort = port; }
    // The serial line settings a driver's base starts with.
    void SetSerialLine(std::int32_t connectType, DWORD bps, DWORD dataBits, DWORD parity, DWORD stopBits,
                       DWORD flowCtrl)
    {
        m_nConnectType = connectType;
        m_strCOMPort = "COM1";
        m_dwBPS = bps;
        m_dwDataBits = dataBits;
        m_dwParity = parity;
        m_dwStopBits = stopBits;
        m_dwFlowCtrl = flowCtrl;
    }

    std::int32_t m_nConnectType;
    CString m_strCOMPort = "COM1";
    DWORD m_dwBPS = 0;
    DWORD m_dwDataBits = 0;
    DWORD m_dwParity = 0;
    DWORD m_dwStopBits = 0;
    DWORD m_dwFlowCtrl = 0;
    std::int32_t m_nScanInterval = 0;
    std::int32_t m_nSendDelay = 0;

    // The stored keys of the kind and line settings, and of the two timings, in file order.
    template <class Self, class Visit> static void VisitLine(Self& self, Visit&& visit)
    {
        visit("Connect Type", self.m_nConnectType);
        visit("Com Port", self.m_strCOMPort);
        visit("BPS", self.m_dwBPS);
        visit("Data Bits", self.m_dwDataBits);
        visit("Parity", self.m_dwParity);
        visit("Stop Bits", self.m_dwStopBits);
        visit("Flow Ctrl", self.m_dwFlowCtrl);
    }
    template <class Self, class Visit> static void VisitTiming(Self& self, Visit&& visit)
    {
        visit("Scan Interval", self.m_nScanInterval);
        visit("Send Delay", self.m_nSendDelay);
    }
};
