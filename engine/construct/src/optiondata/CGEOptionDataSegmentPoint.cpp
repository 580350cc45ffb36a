/*
 * Holds the option record of a point on a segment: a ratio and an angle, which start at 0.5 and
 * 180 and are read and written under matching keys.
 */
#include <gaugeengine/CGEOptionDataSegmentPoint.h>

#include <gaugeengine/GEArchive.h>

CGEOptionDataSegmentPoint::CGEOptionDataSegmentPoint() { CGEOptionDataSegmentPoint::Initialize(); }

void CGEOptionDataSegmentPoint::Initialize()
{
    SetOptionType(GEOPTION_SEGMENT_POINT);
    m_segmentRatio = 0.5;
    m_segmentAngle = 180.0;
}

void CGEOptionDataSegmentPoint::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Segment Ratio", m_segmentRatio);
    ReadArchiveAttribute(element, "Segment Angle", m_segmentAngle);
}

void CGEOptionDataSegmentPoint::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Segment Ratio", m_segmentRatio);
    WriteArchiveAttribute(element, "Segment Angle", m_segmentAngle);
}
