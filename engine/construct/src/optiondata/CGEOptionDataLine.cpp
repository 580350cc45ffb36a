/*
 * Holds the option record of a line construction: a tangent angle, 0 by default, and the kinds of
 * the two sources. ReadFields leaves a source kind as it was when its key is absent, so a fresh
 * record falls back to the GEOBJECT_NONE set by Initialize.
 */
#include <gaugeengine/CGEOptionDataLine.h>

#include "GEOptionObjectTypes.h"

CGEOptionDataLine::CGEOptionDataLine() { CGEOptionDataLine::Initialize(); }

void CGEOptionDataLine::Initialize()
{
    SetOptionType(GEOPTION_LINE);
    m_tangentAngle = 0.0;
    geoption::ResetObjectTypes(m_objectTypes);
}

void CGEOptionDataLine::SetObjectType(GEObjectType type, int index)
{
    geoption::SetObjectType(m_objectTypes, type, index);
}

GEObjectType CGEOptionDataLine::GetObjectType(int index) const
{
    return geoption::GetObjectType(m_objectTypes, index);
}

void CGEOptionDataLine::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Tangent Angle", m_tangentAngle);
    geoption::ReadObjectTypes(element, m_objectTypes);
}

void CGEOptionDataLine::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Tangent Angle", m_tangentAngle);
    geoption::WriteObjectTypes(element, m_objectTypes);
}
