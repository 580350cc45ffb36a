/*
 * Adds to the common input object property the settings for finding an edge at a spot: two
 * switches and a threshold. They are reset, compared, archived and copied next to the inherited
 * part, one class level at a time. The edge pen is made from this object and its result colour.
 */
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include "GEInputEdgePen.h"

#include <gaugeengine/GEArchive.h>

namespace {
// The exact spelling is part of the archive format: Read finds the settings of existing files by
// this text.
constexpr const char* kElement = "Input Object Sopt Edge Property";
}

CGEInputObjectSpotEdgeProperty::CGEInputObjectSpotEdgeProperty()
{
    CGEInputObjectSpotEdgeProperty::Initialize();
}

CGEInputObjectSpotEdgeProperty::CGEInputObjectSpotEdgeProperty(CGEInputObjectSpotEdgeProperty& other)
    : CGEInputObjectSpotEdgeProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectSpotEdgeProperty::Initialize()
{
    CGEInputObjectBaseProperty::Initialize();
    // A new record has both edge switches off; the threshold of 20 is set regardless, so it is
    // there once a switch is turned on.
    m_useEdge = 0;
    m_useEdgeSensitive = 0;
    m_edgeThreshold = 20;
}

int CGEInputObjectSpotEdgeProperty::IsSame(const CGEInputObjectSpotEdgeProperty& other) const
{
    // The threshold counts even while m_useEdge is 0, so records that differ in nothing else are
    // not the same.
    return m_useEdge == other.m_useEdge && m_useEdgeSensitive == other.m_useEdgeSensitive &&
           m_edgeThreshold == other.m_edgeThreshold;
}

int CGEInputObjectSpotEdgeProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    return CGEInputObjectBaseProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectSpotEdgeProperty&>(other));
}

int CGEInputObjectSpotEdgeProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Read(element);
    // A null element or a missing child skips the reads and keeps the present values; the method
    // returns 1 in each case.
    if (CLQArchiveElement* own = element ? element->GetChild(kElement) : nullptr) {
        ReadArchiveAttribute(own, "Use Edge", m_useEdge);
        ReadArchiveAttribute(own, "Use Edge Sensitive", m_useEdgeSensitive);
        ReadArchiveAttribute(own, "Edge Threshold", m_edgeThreshold);
    }
    return 1;
}

int CGEInputObjectSpotEdgeProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Write(element);
    // The attribute names have to match those in Read, or the value is lost on the next load.
    if (CLQArchiveElement* own = element ? element->AddChild(kElement) : nullptr) {
        WriteArchiveAttribute(own, "Use Edge", m_useEdge);
        WriteArchiveAttribute(own, "Use Edge Sensitive", m_useEdgeSensitive);
        WriteArchiveAttribute(own, "Edge Threshold", m_edgeThreshold);
    }
    return 1;
}

CLQGraphicObjectBaseProperty& CGEInputObjectSpotEdgeProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectBaseProperty::operator=(other);
    // The fields are copied only if the source has them; other property classes supply just the
    // common part.
    if (auto* spot = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(&other)) {
        m_useEdge = spot->m_useEdge;
        m_useEdgeSensitive = spot->m_useEdgeSensitive;
        m_edgeThreshold = spot->m_edgeThreshold;
    }
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectSpotEdgeProperty::GetClone()
{
    return new CGEInputObjectSpotEdgeProperty(*this);
}

Gdiplus::Pen* CGEInputObjectSpotEdgeProperty::GetEdgePen() { return GEMakeEdgePen(*this, ResultPenColor()); }
