#include <lqstagemanager/CLQStageConnect.h>

#include <lqdata/LQArchiveFields.h>

// The stored fields in file order; the binary-packets flag is the driver's and never stored.
template <class Self, class Visit> void CLQStageConnect::VisitFields(Self& self, Visit&& visit)
{
    visit("Connect Type", self.m_nConnectType);
    visit("Com Port", self.m_strCOMPort);
    visit("BPS", self.m_dwBPS);
    visit("Data Bits", self.m_dwDataBits);
    visit("Parity", self.m_dwParity);
    visit("Stop Bits", self.m_dwStopBits);
    visit("Flow Ctrl", self.m_dwFlowCtrl);
    visit("PCI Card Index", self.m_nPCICardIndex);
    visit("Linear Scale Signal Unit", self.m_dLinearScaleSignalUnit);
    visit("BCD Resolution", self.m_nBCDResolution);
    visit("Scan Interval", self.m_nScanInterval);
    visit("Send Delay", self.m_nSendDelay);
}

int CLQStageConnect::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    VisitFields(*this, [e](const char* key, auto& field) { LQArchiveFields::Read(e, key, field); });
    return 1;
}

int CLQStageConnect::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    VisitFields(*this, [e](const char* key, const auto& field) { LQArchiveFields::Write(e, key, field); });
    return 1;
}
