#include <lqhardnessmanager/CLQHardnessConnect.h>

#include <lqdevicecommon/LQDeviceFields.h>

namespace {

// The stored fields in file order.
template <class Self, class Visit> void visitFields(Self& self, Visit&& visit)
{
    LQDeviceConnect::VisitLine(self, visit);
    LQDeviceConnect::VisitTiming(self, visit);
}

} // namespace

int CLQHardnessConnect::Read(const CLQArchiveElement* e)
{
    return LQDeviceFields::Read(e, *this, [](auto& self, auto&& visit) { visitFields(self, visit); });
}

int CLQHardnessConnect::Write(CLQArchiveElement* e) const
{
    return LQDeviceFields::Write(e, *this, [](auto& self, auto&& visit) { visitFields(self, visit); });
}
