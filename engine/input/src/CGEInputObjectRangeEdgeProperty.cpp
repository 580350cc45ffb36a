/*
 * Adds edge detection settings to the common input object property and carries them through reset,
 * comparison, archive and copy. It also makes the pen for drawing edges, from its own settings and
 * the result colour.
 */
#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>

#include "GEInputEdgePen.h"

#include <gaugeengine/GEArchive.h>

namespace {
// Keeps this level's data in a child element of its own, apart from the inherited data; reading
// and writing must agree on the name.
constexpr const char* kElement = "Input Object Range Edge Property";
}

CGEInputObjectRangeEdgeProperty::CGEInputObjectRangeEdgeProperty()
{
    CGEInputObjectRangeEdgeProperty::Initialize();
}

CGEInputObjectRangeEdgeProperty::CGEInputObjectRangeEdgeProperty(CGEInputObjectRangeEdgeProperty& other)
    : CGEInputObjectRangeEdgeProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectRangeEdgeProperty::Initialize()
{
    CGEInputObjectBaseProperty::Initialize();
    // A fresh record searches in a rectangle of range size 10. These values follow the base reset
    // and stay until a setter, Read or an assignment replaces them.
    m_edge.SetRangeType(LQERT_RECTANGLE);
    m_edge.SetRangeSize(10);
}

int CGEInputObjectRangeEdgeProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    return CGEInputObjectBaseProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectRangeEdgeProperty&>(other));
}

int CGEInputObjectRangeEdgeProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Read(element);
    // With no element or no child of this name, a null pointer is passed on, and Read still
    // reports 1.
    ReadArchiveChild(element ? element->GetChild(kElement) : nullptr, "Edge Manager", m_edge);
    return 1;
}

int CGEInputObjectRangeEdgeProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Write(element);
    WriteArchiveChild(element ? element->AddChild(kElement) : nullptr, "Edge Manager", m_edge);
    return 1;
}

CLQGraphicObjectBaseProperty& CGEInputObjectRangeEdgeProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectBaseProperty::operator=(other);
    // The test lets other property classes be assigned for their common part without touching
    // m_edge.
    if (auto* range = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(&other))
        m_edge = range->m_edge;
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectRangeEdgeProperty::GetClone()
{
    return new CGEInputObjectRangeEdgeProperty(*this);
}

Gdiplus::Pen* CGEInputObjectRangeEdgeProperty::GetEdgePen() { return GEMakeEdgePen(*this, ResultPenColor()); }
