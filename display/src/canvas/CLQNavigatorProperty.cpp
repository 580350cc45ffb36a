/*
 * Holds the border colour of a navigator together with a default colour and a flag telling whether
 * the two agree. SetBorderColor keeps the flag in step, while copying and reading take it over as
 * it is.
 */
#include <lqdisplay/CLQNavigatorProperty.h>

#include "support/LQArchiveFields.h"

void CLQNavigatorProperty::Initialize()
{
    m_borderColor = RGB(255, 0, 0);
    m_defaultBorder = 1;
    m_defaultBorderColor = RGB(255, 0, 0);
}

// Derives the flag from the comparison: after Initialize, RGB(0, 0, 255) sets it to 0, and going
// back to RGB(255, 0, 0) sets it to 1.
void CLQNavigatorProperty::SetBorderColor(COLORREF v)
{
    m_borderColor = v;
    m_defaultBorder = v == m_defaultBorderColor ? 1 : 0;
}

const CLQNavigatorProperty& CLQNavigatorProperty::operator=(const CLQNavigatorProperty& other)
{
    if (this != &other) {
        RemoveAll();
        m_borderColor = other.m_borderColor;
        m_defaultBorder = other.m_defaultBorder;
        m_defaultBorderColor = other.m_defaultBorderColor;
    }
    return *this;
}

int CLQNavigatorProperty::operator==(const CLQNavigatorProperty& o) const
{
    return m_borderColor == o.m_borderColor && m_defaultBorder == o.m_defaultBorder &&
           m_defaultBorderColor == o.m_defaultBorderColor;
}

// The copy is made with new and belongs to the caller.
CLQNavigatorProperty* CLQNavigatorProperty::GetClone()
{
    auto* clone = new CLQNavigatorProperty;
    *clone = *this;
    return clone;
}

int CLQNavigatorProperty::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* e = element ? element->AddChild("Navigator Property") : nullptr;
    if (!e)
        return 0;
    LQF_WriteColorField(e, "Border Color", m_borderColor);
    e->AddAttribute(CLQDataCell(m_defaultBorder), "Default Border");
    LQF_WriteColorField(e, "Default Border Color", m_defaultBorderColor);
    return 1;
}

// Looks for the child element that Write adds and returns 0, with the fields unchanged, if it is
// absent.
int CLQNavigatorProperty::Read(CLQArchiveElement* element)
{
    const CLQArchiveElement* e = element ? element->GetChild("Navigator Property") : nullptr;
    if (!e)
        return 0;
    LQF_ReadColorField(e, "Border Color", m_borderColor);
    LQF_ReadField(e, "Default Border", m_defaultBorder);
    LQF_ReadColorField(e, "Default Border Color", m_defaultBorderColor);
    return 1;
}
