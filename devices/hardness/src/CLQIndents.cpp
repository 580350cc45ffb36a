#include <lqhardnessmanager/CLQIndents.h>

#include "HardnessLimits.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

void CLQIndents::SetActiveBrienllDiameter(int index)
{
    m_nActiveDiameter = index;
    if (index >= 0 && index < GetDiameterCount())
        m_dActiveDiameter = m_diameters[index];
}

double CLQIndents::GetBrinellDiameterValue(int index) const
{
    return index >= 0 && index < GetDiameterCount() ? m_diameters[index] : 0;
}

void CLQIndents::Initialize()
{
    m_diameters.clear();
    m_nType = LQINDENTTYPE_VICKERS;
    m_nBall = 0;
    m_nActiveDiameter = 0;
}

int CLQIndents::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::ReadEnum(e, "Indent Type", m_nType, LQINDENTTYPE_NONE, LQINDENTTYPE_BRINELL);
    if (m_nType != LQINDENTTYPE_BRINELL)
        return 1;
    LQArchiveFields::Read(e, "Brinell BallType", m_nBall);
    LQArchiveFields::Read(e, "Active Diameter", m_nActiveDiameter);
    LQArchiveFields::Read(e, "Diameter", m_dActiveDiameter);
    LQArchiveFields::ReadList(e->GetChild("Diameter Info"), LQDT_DOUBLE, m_diameters,
                              kMaxHardnessListEntries);
    return 1;
}

int CLQIndents::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Indent Type", static_cast<std::int32_t>(m_nType));
    if (m_nType != LQINDENTTYPE_BRINELL)
        return 1;
    LQArchiveFields::Write(e, "Brinell BallType", static_cast<std::int32_t>(m_nBall));
    LQArchiveFields::Write(e, "Active Diameter", static_cast<std::int32_t>(m_nActiveDiameter));
    LQArchiveFields::Write(e, "Diameter", m_dActiveDiameter);
    LQArchiveFields::WriteList(e->AddChild("Diameter Info"), m_diameters);
    return 1;
}
