/*
 * Holds the option record of a distance construction: the kinds of its two source objects and a
 * count, saved to and loaded from an archive element. The constructor runs Initialize, so a new
 * record and a reset one share the same defaults. Index checks are left to the geoption helpers.
 */
#include <gaugeengine/CGEOptionDataDistance.h>

#include "GEOptionObjectTypes.h"

CGEOptionDataDistance::CGEOptionDataDistance() { CGEOptionDataDistance::Initialize(); }

void CGEOptionDataDistance::Initialize()
{
    SetOptionType(GEOPTION_DISTANCE);
    geoption::ResetObjectTypes(m_objectTypes);
    m_count = 0;
}

void CGEOptionDataDistance::SetObjectType(GEObjectType type, int index)
{
    geoption::SetObjectType(m_objectTypes, type, index);
}

GEObjectType CGEOptionDataDistance::GetObjectType(int index) const
{
    return geoption::GetObjectType(m_objectTypes, index);
}

// Returns 1 when both sources are a line or a distance: a line with a distance gives 1, a line
// with a still unset GEOBJECT_NONE gives 0.
int CGEOptionDataDistance::IsLineDistance() const
{
    auto lineLike = [](GEObjectType t) { return t == GEOBJECT_LINE || t == GEOBJECT_DISTANCE; };
    return lineLike(m_objectTypes[0]) && lineLike(m_objectTypes[1]) ? 1 : 0;
}

void CGEOptionDataDistance::ReadFields(CLQArchiveElement* element)
{
    geoption::ReadObjectTypes(element, m_objectTypes);
    ReadArchiveAttribute(element, "Count", m_count);
}

void CGEOptionDataDistance::WriteFields(CLQArchiveElement* element)
{
    geoption::WriteObjectTypes(element, m_objectTypes);
    WriteArchiveAttribute(element, "Count", m_count);
}
