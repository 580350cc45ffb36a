/*
 * Extends the spot edge property with a crosshair shape value, handled after the inherited part in
 * reset, comparison, storage and copying.
 */
#include <gaugeengine/CGEInputObjectSpotCrossHairProperty.h>

#include "GEInputPropertyArchive.h"

namespace {
// Names the element for the shape in the archive, so stored files depend on this text.
constexpr const char* kElement = "Input Object Spot CrossHair Property";
}

CGEInputObjectSpotCrossHairProperty::CGEInputObjectSpotCrossHairProperty()
{
    CGEInputObjectSpotCrossHairProperty::Initialize();
}

CGEInputObjectSpotCrossHairProperty::CGEInputObjectSpotCrossHairProperty(
    CGEInputObjectSpotCrossHairProperty& other)
    : CGEInputObjectSpotCrossHairProperty()
{
    // The fields already hold defaults from the delegated constructor; the cast then selects the
    // assignment that takes the general property type.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectSpotCrossHairProperty::Initialize()
{
    CGEInputObjectSpotEdgeProperty::Initialize();
    m_shape = 0;
}

int CGEInputObjectSpotCrossHairProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    // The inherited comparison runs first and a difference there ends the test. The cast needs
    // other to be of this class.
    return CGEInputObjectSpotEdgeProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectSpotCrossHairProperty&>(other));
}

int CGEInputObjectSpotCrossHairProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectSpotEdgeProperty::Read(element);
    GEReadCrossHairShape(element, kElement, m_shape);
    return 1;
}

int CGEInputObjectSpotCrossHairProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectSpotEdgeProperty::Write(element);
    GEWriteCrossHairShape(element, kElement, m_shape);
    return 1;
}

CLQGraphicObjectBaseProperty&
CGEInputObjectSpotCrossHairProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectSpotEdgeProperty::operator=(other);
    // From a source without a shape, such as a plain spot edge property, the inherited part is
    // copied and m_shape keeps its value.
    if (auto* spot = dynamic_cast<CGEInputObjectSpotCrossHairProperty*>(&other))
        m_shape = spot->m_shape;
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectSpotCrossHairProperty::GetClone()
{
    return new CGEInputObjectSpotCrossHairProperty(*this);
}
