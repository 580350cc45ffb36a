/*
 * Extends the line profile property with the colour for excluded points. Three fields work
 * together: an own colour, a default colour, and a flag that tells GetExcludePen which of the two
 * to use. SetExcludeColor derives the flag, while Read and assignment take it over as stored. The
 * class also makes the dashed guide pen.
 */
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

#include "GEInputPropertyArchive.h"

#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

namespace {
constexpr const char* kElement = "Input Object Range Profile Property";
}

CGEInputObjectRangeProfileProperty::CGEInputObjectRangeProfileProperty()
{
    CGEInputObjectRangeProfileProperty::Initialize();
}

CGEInputObjectRangeProfileProperty::CGEInputObjectRangeProfileProperty(
    CGEInputObjectRangeProfileProperty& other)
    : CGEInputObjectRangeProfileProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectRangeProfileProperty::Initialize()
{
    CGEInputObjectLineProfileProperty::Initialize();
    // Own and default colour start out equal, which agrees with the flag being 1.
    m_excludeColor = kDefaultExcludeColor;
    m_defaultExclude = 1;
    m_defaultExcludeColor = kDefaultExcludeColor;
}

void CGEInputObjectRangeProfileProperty::SetExcludeColor(Gdiplus::Color color)
{
    m_excludeColor = color;
    // Choosing exactly the default colour, alpha included, switches back to following the default;
    // another colour sets the flag to 0 and is used itself.
    m_defaultExclude = color == m_defaultExcludeColor ? 1 : 0;
}

void CGEInputObjectRangeProfileProperty::SetExcludeColor(COLORREF color)
{
    // A COLORREF has no alpha channel, so the present colour is passed along to supply it.
    SetExcludeColor(GEColorKeepingAlpha(m_excludeColor, color));
}

void CGEInputObjectRangeProfileProperty::SetDefaultExcludeColor(COLORREF color)
{
    // The flag is left alone. While it is 1, the exclude pen takes the new default at once,
    // although m_excludeColor still holds its earlier value.
    m_defaultExcludeColor = GEColorKeepingAlpha(m_defaultExcludeColor, color);
}

int CGEInputObjectRangeProfileProperty::IsSame(const CGEInputObjectRangeProfileProperty& other) const
{
    // The stored fields are compared, not the colour that results, so two records that draw alike
    // can still count as different.
    return m_excludeColor == other.m_excludeColor && m_defaultExclude == other.m_defaultExclude &&
           m_defaultExcludeColor == other.m_defaultExcludeColor;
}

int CGEInputObjectRangeProfileProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    return CGEInputObjectLineProfileProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectRangeProfileProperty&>(other));
}

int CGEInputObjectRangeProfileProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectLineProfileProperty::Read(element);
    // Without this child element the three fields keep the values they had before the call.
    if (CLQArchiveElement* own = element ? element->GetChild(kElement) : nullptr) {
        GEReadColorAttribute(own, "Exclude Color", m_excludeColor);
        // The flag is read as stored and not worked out again from the two colours.
        ReadArchiveAttribute(own, "Default Exclude", m_defaultExclude);
        GEReadColorAttribute(own, "Default Exclude Color", m_defaultExcludeColor);
    }
    return 1;
}

int CGEInputObjectRangeProfileProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectLineProfileProperty::Write(element);
    if (CLQArchiveElement* own = element ? element->AddChild(kElement) : nullptr) {
        GEWriteColorAttribute(own, "Exclude Color", m_excludeColor);
        WriteArchiveAttribute(own, "Default Exclude", m_defaultExclude);
        GEWriteColorAttribute(own, "Default Exclude Color", m_defaultExcludeColor);
    }
    return 1;
}

CLQGraphicObjectBaseProperty&
CGEInputObjectRangeProfileProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectLineProfileProperty::operator=(other);
    if (auto* range = dynamic_cast<CGEInputObjectRangeProfileProperty*>(&other)) {
        m_excludeColor = range->m_excludeColor;
        m_defaultExclude = range->m_defaultExclude;
        m_defaultExcludeColor = range->m_defaultExcludeColor;
    }
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectRangeProfileProperty::GetClone()
{
    return new CGEInputObjectRangeProfileProperty(*this);
}

// Creates a new pen of width 1 on each call, which the caller has to delete.
Gdiplus::Pen* CGEInputObjectRangeProfileProperty::GetExcludePen()
{
    return new Gdiplus::Pen(m_defaultExclude ? m_defaultExcludeColor : m_excludeColor, 1.0f);
}

Gdiplus::Pen* CGEInputObjectRangeProfileProperty::GetGuidePen()
{
    // The arguments are alpha, red, green and blue, so this is a half transparent red, 3 wide. The
    // caller owns this pen as well.
    auto* pen = new Gdiplus::Pen(Gdiplus::Color(128, 255, 0, 0), 3.0f);
    CLQGraphicObjectDrawUtil::SetDashStyle(*pen, LQDS_DASH);
    return pen;
}
