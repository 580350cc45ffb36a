/*
 * Holds zoom settings: an index into a list of scales, a line colour with its default, and an XOR
 * flag tied to the colour. Default construction, assignment and Read go through Initialize, which
 * appends to the list, so the list must be empty before it runs. Write and Read share the element
 * and attribute names, which have to stay in step.
 */
#include <lqdisplay/CLQZoomProperty.h>

#include "support/LQArchiveFields.h"

CLQZoomProperty::CLQZoomProperty() { Initialize(); }

CLQZoomProperty::CLQZoomProperty(const CLQZoomProperty& other)
    : m_zoomIndex(other.m_zoomIndex), m_zoomScales(other.m_zoomScales), m_lineXOR(other.m_lineXOR),
      m_lineColor(other.m_lineColor), m_defaultLineColor(other.m_defaultLineColor)
{
}

CLQZoomProperty::~CLQZoomProperty() { m_zoomScales.RemoveAll(); }

void CLQZoomProperty::Initialize()
{
    m_zoomIndex = 1;
    m_lineXOR = 1;
    m_lineColor = 0xFF000000;
    m_defaultLineColor = 0xFF000000;
    // Fills the list with 2 to 10, so the default index 1 gives scale 3.
    for (int f = 2; f <= 10; ++f)
        m_zoomScales.Add(f);
}

void CLQZoomProperty::RemoveAll() { m_zoomScales.RemoveAll(); }

int CLQZoomProperty::GetZoomScale() const
{
    // Also covers an emptied list, where no index is valid.
    if (m_zoomIndex < 0 || m_zoomIndex >= m_zoomScales.GetCount())
        return 10;
    return m_zoomScales[m_zoomIndex];
}

void CLQZoomProperty::SetLineColor(Gdiplus::ARGB v)
{
    m_lineColor = v;
    // Opaque black turns XOR on, any other colour turns it off.
    m_lineXOR = v == 0xFF000000 ? 1 : 0;
}

const CLQZoomProperty& CLQZoomProperty::operator=(const CLQZoomProperty& other)
{
    if (this == &other)
        return *this;
    // Initialize appends, so without this the list would hold its scales twice. The list ends as
    // the defaults, not as a copy of the other's.
    RemoveAll();
    Initialize();
    m_zoomIndex = other.m_zoomIndex;
    m_lineXOR = other.m_lineXOR;
    m_lineColor = other.m_lineColor;
    m_defaultLineColor = other.m_defaultLineColor;
    return *this;
}

int CLQZoomProperty::operator==(const CLQZoomProperty& o) const
{
    return m_zoomIndex == o.m_zoomIndex && m_lineXOR == o.m_lineXOR && m_lineColor == o.m_lineColor &&
           m_defaultLineColor == o.m_defaultLineColor;
}

CLQZoomProperty* CLQZoomProperty::GetClone()
{
    // The caller owns the new object.
    auto* clone = new CLQZoomProperty;
    *clone = *this;
    return clone;
}

int CLQZoomProperty::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* e = element ? element->AddChild("Zoom Property") : nullptr;
    if (!e)
        return 0;
    e->AddAttribute(CLQDataCell(m_zoomIndex), "Index");
    e->AddAttribute(CLQDataCell(m_lineXOR), "Line XOR");
    LQF_WriteColorField(e, "Line Color", m_lineColor);
    LQF_WriteColorField(e, "Default Line Color", m_defaultLineColor);
    return 1;
}

int CLQZoomProperty::Read(CLQArchiveElement* element)
{
    const CLQArchiveElement* e = element ? element->GetChild("Zoom Property") : nullptr;
    // Leaves before the reset below, so a missing child changes no member.
    if (!e)
        return 0;
    RemoveAll();
    Initialize();
    LQF_ReadField(e, "Index", m_zoomIndex);
    LQF_ReadField(e, "Line XOR", m_lineXOR);
    LQF_ReadColorField(e, "Line Color", m_lineColor);
    LQF_ReadColorField(e, "Default Line Color", m_defaultLineColor);
    return 1;
}
