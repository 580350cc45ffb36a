#pragma once
// How a hardness tester is connected: the kind (0 serial port, 1 the base's default) and the serial line
// settings in the serial port's encoding (parity 0 none, stop bits 2 two).

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <mfc/CString.h>

#include <cstdint>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQHardnessConnect
{
public:
    void SetCOMPort(const CString& port) { m_strCOMPort = port; }

    // Missing attributes keep their values; 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    std::int32_t m_nConnectType = LQHCONNECT_DEFAULT;
    CString m_strCOMPort = "COM1";
    DWORD m_dwBPS = 0;
    DWORD m_dwDataBits = 0;
    DWORD m_dwParity = 0;
    DWORD m_dwStopBits = 0;
    DWORD m_dwFlowCtrl = 0;
    std::int32_t m_nScanInterval = 0;
    std::int32_t m_nSendDelay = 0;

private:
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit);
};
