/*
 * Holds the option record of an orientation: the length and angle of a datum, both 0 after
 * Initialize. Reading and writing use the same two keys, so a key renamed on one side alone would
 * no longer be found on loading.
 */
#include <gaugeengine/CGEOptionDataOrientation.h>

#include <gaugeengine/GEArchive.h>

CGEOptionDataOrientation::CGEOptionDataOrientation() { CGEOptionDataOrientation::Initialize(); }

void CGEOptionDataOrientation::Initialize()
{
    SetOptionType(GEOPTION_ORIENTATION);
    m_datumLength = 0.0;
    m_datumAngle = 0.0;
}

void CGEOptionDataOrientation::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Datum Length", m_datumLength);
    ReadArchiveAttribute(element, "Datum Angle", m_datumAngle);
}

void CGEOptionDataOrientation::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Datum Length", m_datumLength);
    WriteArchiveAttribute(element, "Datum Angle", m_datumAngle);
}
