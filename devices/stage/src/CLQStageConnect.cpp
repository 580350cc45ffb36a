#include <lqstagemanager/CLQStageConnect.h>

#include <lqdevicecommon/LQDeviceFields.h>

// The stored fields in file order; the binary-packets flag is the driver's and never stored.
template <class Self, class Visit> void CLQStageConnect::VisitFields(Self& self, Visit&& visit)
{
    VisitLine(self, visit);
    visit("PCI Card Index", self.m_nPCICardIndex);
    visit("Linear Scale Signal Unit", self.m_dLinearScaleSignalUnit);
    visit("BCD Resolution", self.m_nBCDResolution);
    VisitTiming(self, visit);
}

int CLQStageConnect::Read(const CLQArchiveElement* e)
{
    return LQDeviceFields::Read(e, *this, [](auto& self, auto&& visit) { VisitFields(self, visit); });
}

int CLQStageConnect::Write(CLQArchiveElement* e) const
{
    return LQDeviceFields::Write(e, *this, [](auto& self, auto&& visit) { VisitFields(self, visit); });
}
