#include <lqhardnessmanager/CLQTestForce.h>

#include "HardnessLimits.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

void CLQTestForce::SetActiveIndex(int index)
{
    m_nActiveIndex = index;
    if (index >= 0 && index < GetCount())
        m_dActiveValue = m_values[index];
}

double CLQTestForce::GetTestForceValue(int index) const
{
    return index >= 0 && index < GetCount() ? m_values[index] : 0;
}

void CLQTestForce::Initialize()
{
    m_values.clear();
    m_nType = LQTF_KGF;
    m_nActiveIndex = 0;
}

int CLQTestForce::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::ReadEnum(e, "Type", m_nType, LQTF_KGF, LQTF_MN);
    LQArchiveFields::Read(e, "Index", m_nActiveIndex);
    LQArchiveFields::Read(e, "Value", m_dActiveValue);
    LQArchiveFields::ReadList(e->GetChild("TestForce"), LQDT_DOUBLE, m_values, kMaxHardnessListEntries);
    return 1;
}

int CLQTestForce::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Type", static_cast<std::int32_t>(m_nType));
    LQArchiveFields::Write(e, "Index", static_cast<std::int32_t>(m_nActiveIndex));
    LQArchiveFields::Write(e, "Value", m_dActiveValue);
    LQArchiveFields::WriteList(e->AddChild("TestForce"), m_values);
    return 1;
}
