#pragma once
// How a stage is connected: a serial port with its line settings (in the serial port's encoding:
// parity 0 none, stop bits 0 one, LQDeviceConnect), or a counter card.

#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqdevicecommon/LQDeviceConnect.h>

#include <mfc/CString.h>

#include <cstdint>

class CLQArchiveElement;

class LQSTAGEMANAGER_EXPORT CLQStageConnect : public LQDeviceConnect
{
public:
    CLQStageConnect() : LQDeviceConnect(LQSCONNECT_DEFAULT) {}

    // Missing attributes keep their values; the binary-packets flag is never stored. 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    std::int32_t m_nPCICardIndex = 0;
    // Length of one scale count of a counter card.
    double m_dLinearScaleSignalUnit = 0.1;
    // The decimals of a scale reader's resolution, shown on the port page while m_nShowResolution is set.
    std::int32_t m_nBCDResolution = 0;
    // Nonzero for drivers whose device reports a resolution; set by drivers, never stored.
    std::int32_t m_nShowResolution = 0;
    // 0: the serial line carries text lines ended by CR; 1: binary packets ended by 0xFE. Set by drivers.
    std::int32_t m_nBinaryPackets = 0;

private:
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit);
};

// The second controller of a stage driven through two serial ports: its port ("NONE" without one) and
// which axis of the stage each controller moves (LQSAXIS_X to LQSAXIS_Z). Kept by the driver that has
// one; the base never stores it.
class LQSTAGEMANAGER_EXPORT CLQStageConnectSub
{
public:
    CString m_strCOMPort = "NONE";
    std::int32_t m_nStandardAxis = LQSAXIS_X;
    std::int32_t m_nSubAxis = LQSAXIS_Y;
};
