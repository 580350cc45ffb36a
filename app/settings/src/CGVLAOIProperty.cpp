/*
 * Resets, stores and restores the area's display style: a show flag and the style, weight and
 * colour of a pen. Write and Read share the child "AOI" and its attribute names, so a name changed
 * in one has to change in the other.
 */
#include <quendalsettings/CGVLAOIProperty.h>

#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>

void CGVLAOIProperty::Initialize()
{
    m_nShow = 0;
    m_nPenStyle = 2;
    m_nPenWeight = 2;
    m_crPenColor = kGVLLightRed;
}

int CGVLAOIProperty::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("AOI") : nullptr;
    if (!e)
        return 0;
    LQArchiveValues::WriteFloat(e, "Version", 1.0f);
    LQArchiveFields::Write(e, "Show", m_nShow);
    LQArchiveFields::Write(e, "PenStyle", m_nPenStyle);
    LQArchiveFields::Write(e, "PenColor", static_cast<std::uint32_t>(m_crPenColor));
    LQArchiveFields::Write(e, "PenWeight", m_nPenWeight);
    return 1;
}

int CGVLAOIProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("AOI") : nullptr;
    if (!e)
        return 0;
    float version = 0.0f;
    LQArchiveValues::ReadFloat(e, "Version", version);
    // A missing version stays 0.0 and is treated like a foreign one: the fields keep their values,
    // yet the result is 1 because the child exists.
    if (version != 1.0f)
        return 1;
    LQArchiveFields::Read(e, "Show", m_nShow);
    LQArchiveFields::Read(e, "PenStyle", m_nPenStyle);
    std::uint32_t color = m_crPenColor;
    LQArchiveFields::Read(e, "PenColor", color);
    m_crPenColor = color;
    LQArchiveFields::Read(e, "PenWeight", m_nPenWeight);
    return 1;
}
