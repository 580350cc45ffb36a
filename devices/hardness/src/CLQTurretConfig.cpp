#include <lqhardnessmanager/CLQTurretConfig.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQLens* CLQTurretConfig::GetLens(LQLensType lens)
{
    return lens >= LQLENS_OA && lens < LQLENS_COUNT ? &m_lenses[lens] : nullptr;
}

int CLQTurretConfig::GetActiveLensSclae() const { return m_lenses[m_nActiveLens].GetActiveLensSclae(); }

void CLQTurretConfig::SetActiveLensSclae(int index) { m_lenses[m_nActiveLens].SetActiveLensSclae(index); }

int CLQTurretConfig::GetLensScaleCount() const { return m_lenses[m_nActiveLens].GetCount(); }

CString CLQTurretConfig::GetLensScale(LQLensType lens, int index) const
{
    return lens >= LQLENS_OA && lens < LQLENS_COUNT ? m_lenses[lens].GetLensScale(index) : CString();
}

CLQIndents* CLQTurretConfig::GetIndent(LQIndent indent)
{
    return indent >= LQINDENT_IA && indent < LQINDENT_COUNT ? &m_indents[indent] : nullptr;
}

LQIndentType CLQTurretConfig::GetIndentType() const { return m_indents[m_nActiveIndent].GetIndentType(); }

void CLQTurretConfig::SetIndentType(LQIndentType type) { m_indents[m_nActiveIndent].SetIndentType(type); }

int CLQTurretConfig::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using LQArchiveFields::ReadEnum;
    ReadEnum(e, "Active Turret", m_nTurretPos, LQTURRET_OA, LQTURRET_IB);
    ReadEnum(e, "Active Lens", m_nActiveLens, LQLENS_OA, LQLENS_OD);
    ReadEnum(e, "Active Indent", m_nActiveIndent, LQINDENT_IA, LQINDENT_IB);
    LQArchiveFields::Read(e, "CAlibration Camera ID", m_camera);
    m_testForce.Read(e->GetChild("TestForce Config"));
    if (const CLQArchiveElement* indents = e->GetChild("Indents Config"))
        for (int i = 0; i < LQINDENT_COUNT; ++i)
            m_indents[i].Read(indents->GetChild(CLQString::IntToString(i)));
    if (const CLQArchiveElement* lenses = e->GetChild("Lens Congig"))
        for (int i = 0; i < LQLENS_COUNT; ++i)
            m_lenses[i].Read(lenses->GetChild(CLQString::IntToString(i)));
    return 1;
}

int CLQTurretConfig::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using LQArchiveFields::Write;
    Write(e, "Active Turret", static_cast<std::int32_t>(m_nTurretPos));
    Write(e, "Active Lens", static_cast<std::int32_t>(m_nActiveLens));
    Write(e, "Active Indent", static_cast<std::int32_t>(m_nActiveIndent));
    Write(e, "CAlibration Camera ID", m_camera);
    m_testForce.Write(e->AddChild("TestForce Config"));
    CLQArchiveElement* indents = e->AddChild("Indents Config");
    for (int i = 0; i < LQINDENT_COUNT; ++i)
        m_indents[i].Write(indents->AddChild(CLQString::IntToString(i)));
    CLQArchiveElement* lenses = e->AddChild("Lens Congig");
    for (int i = 0; i < LQLENS_COUNT; ++i)
        m_lenses[i].Write(lenses->AddChild(CLQString::IntToString(i)));
    return 1;
}
