#include <lqstagemanager/CLQStageConnect.h>

#include "StageArchive.h"

int CLQStageConnect::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using StageArchive::Read;
    Read(e, "Connect Type", m_nConnectType);
    Read(e, "Com Port", m_strCOMPort);
    Read(e, "BPS", m_dwBPS);
    Read(e, "Data Bits", m_dwDataBits);
    Read(e, "Parity", m_dwParity);
    Read(e, "Stop Bits", m_dwStopBits);
    Read(e, "Flow Ctrl", m_dwFlowCtrl);
    Read(e, "PCI Card Index", m_nPCICardIndex);
    Read(e, "Linear Scale Signal Unit", m_dLinearScaleSignalUnit);
    Read(e, "BCD Resolution", m_nBCDResolution);
    Read(e, "Scan Interval", m_nScanInterval);
    Read(e, "Send Delay", m_nSendDelay);
    return 1;
}

int CLQStageConnect::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using StageArchive::Write;
    Write(e, "Connect Type", m_nConnectType);
    Write(e, "Com Port", m_strCOMPort);
    Write(e, "BPS", m_dwBPS);
    Write(e, "Data Bits", m_dwDataBits);
    Write(e, "Parity", m_dwParity);
    Write(e, "Stop Bits", m_dwStopBits);
    Write(e, "Flow Ctrl", m_dwFlowCtrl);
    Write(e, "PCI Card Index", m_nPCICardIndex);
    Write(e, "Linear Scale Signal Unit", m_dLinearScaleSignalUnit);
    Write(e, "BCD Resolution", m_nBCDResolution);
    Write(e, "Scan Interval", m_nScanInterval);
    Write(e, "Send Delay", m_nSendDelay);
    return 1;
}
