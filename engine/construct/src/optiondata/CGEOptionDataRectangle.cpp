/*
 * Holds the option record of a rectangle: a point order, archived as a child element rather than
 * as an attribute. Initialize empties the order and sets the measure step to 4, while RemoveAll
 * empties it after the base class has cleared its own part.
 */
#include <gaugeengine/CGEOptionDataRectangle.h>

#include <gaugeengine/GEArchive.h>

CGEOptionDataRectangle::CGEOptionDataRectangle() { CGEOptionDataRectangle::Initialize(); }

void CGEOptionDataRectangle::Initialize()
{
    SetOptionType(GEOPTION_RECTANGLE);
    m_pointOrder2Ds.RemoveAll();
    SetMeasureStep(4);
}

void CGEOptionDataRectangle::RemoveAll()
{
    CGEOptionDataBase::RemoveAll();
    m_pointOrder2Ds.RemoveAll();
}

void CGEOptionDataRectangle::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveChild(element, "Point Order 2D", m_pointOrder2Ds);
}

void CGEOptionDataRectangle::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveChild(element, "Point Order 2D", m_pointOrder2Ds);
}
