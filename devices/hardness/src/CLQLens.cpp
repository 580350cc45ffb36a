#include <lqhardnessmanager/CLQLens.h>

#include "HardnessLimits.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CString CLQLens::GetLensScale(int index) const
{
    return index >= 0 && index < GetCount() ? m_scales[index] : CString();
}

void CLQLens::Initialize()
{
    m_scales.clear();
    m_nAvail = 0;
    m_nActiveScale = 0;
}

int CLQLens::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::Read(e, "Lens Avail", m_nAvail);
    LQArchiveFields::Read(e, "Active Lens Index", m_nActiveScale);
    LQArchiveFields::Read(e, "Lens Calibraton ID", m_calibration);
    LQArchiveFields::ReadList(e->GetChild("Lens Scale"), LQDT_TEXT, m_scales, kMaxHardnessListEntries);
    return 1;
}

int CLQLens::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Lens Avail", static_cast<std::int32_t>(m_nAvail));
    LQArchiveFields::Write(e, "Active Lens Index", static_cast<std::int32_t>(m_nActiveScale));
    LQArchiveFields::Write(e, "Lens Calibraton ID", m_calibration);
    LQArchiveFields::WriteList(e->AddChild("Lens Scale"), m_scales);
    return 1;
}
