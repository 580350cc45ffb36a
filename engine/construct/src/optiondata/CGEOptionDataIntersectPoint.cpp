/*
 * Holds the option record of an intersection point: the kinds of the two source objects, a count
 * and an index, reset together and archived under fixed keys. The tangent-line record calls this
 * Initialize and then replaces the option type, so a default changed here reaches that record too.
 */
#include <gaugeengine/CGEOptionDataIntersectPoint.h>

#include "GEOptionObjectTypes.h"

CGEOptionDataIntersectPoint::CGEOptionDataIntersectPoint() { CGEOptionDataIntersectPoint::Initialize(); }

void CGEOptionDataIntersectPoint::Initialize()
{
    SetOptionType(GEOPTION_INTERSECT_POINT);
    geoption::ResetObjectTypes(m_objectTypes);
    m_count = 0;
    m_index = 0;
}

void CGEOptionDataIntersectPoint::SetObjectType(GEObjectType type, int index)
{
    geoption::SetObjectType(m_objectTypes, type, index);
}

GEObjectType CGEOptionDataIntersectPoint::GetObjectType(int index) const
{
    return geoption::GetObjectType(m_objectTypes, index);
}

void CGEOptionDataIntersectPoint::ReadFields(CLQArchiveElement* element)
{
    geoption::ReadObjectTypes(element, m_objectTypes);
    ReadArchiveAttribute(element, "Count", m_count);
    ReadArchiveAttribute(element, "Index", m_index);
}

void CGEOptionDataIntersectPoint::WriteFields(CLQArchiveElement* element)
{
    geoption::WriteObjectTypes(element, m_objectTypes);
    WriteArchiveAttribute(element, "Count", m_count);
    WriteArchiveAttribute(element, "Index", m_index);
}
