/*
 * Extends the range edge property with a crosshair shape value, which takes part in reset,
 * comparison, storage and copying after the inherited part has been handled.
 */
#include <gaugeengine/CGEInputObjectRangeCrossHairProperty.h>

#include "GEInputPropertyArchive.h"

namespace {
constexpr const char* kElement = "Input Object Range CrossHair Property";
}

CGEInputObjectRangeCrossHairProperty::CGEInputObjectRangeCrossHairProperty()
{
    CGEInputObjectRangeCrossHairProperty::Initialize();
}

// Delegating to the default constructor gives each field a defined value before the assignment
// runs.
CGEInputObjectRangeCrossHairProperty::CGEInputObjectRangeCrossHairProperty(
    CGEInputObjectRangeCrossHairProperty& other)
    : CGEInputObjectRangeCrossHairProperty()
{
    // The cast selects the assignment defined below, which takes the general property type.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectRangeCrossHairProperty::Initialize()
{
    CGEInputObjectRangeEdgeProperty::Initialize();
    m_shape = 0;
}

int CGEInputObjectRangeCrossHairProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    // Compares level by level, the inherited part first. The cast is unchecked, so other must be
    // of this class when the second comparison is reached.
    return CGEInputObjectRangeEdgeProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectRangeCrossHairProperty&>(other));
}

int CGEInputObjectRangeCrossHairProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectRangeEdgeProperty::Read(element);
    GEReadCrossHairShape(element, kElement, m_shape);
    return 1;
}

int CGEInputObjectRangeCrossHairProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectRangeEdgeProperty::Write(element);
    GEWriteCrossHairShape(element, kElement, m_shape);
    return 1;
}

CLQGraphicObjectBaseProperty&
CGEInputObjectRangeCrossHairProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectRangeEdgeProperty::operator=(other);
    // A plain range edge property can be assigned too; it has no shape to give, so m_shape stays
    // unchanged.
    if (auto* range = dynamic_cast<CGEInputObjectRangeCrossHairProperty*>(&other))
        m_shape = range->m_shape;
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectRangeCrossHairProperty::GetClone()
{
    return new CGEInputObjectRangeCrossHairProperty(*this);
}
