/*
 * Holds the option record of a gage construction, a single distance that starts at 0 and is read
 * and written under the same archive key.
 */
#include <gaugeengine/CGEOptionDataGage.h>

#include <gaugeengine/GEArchive.h>

CGEOptionDataGage::CGEOptionDataGage() { CGEOptionDataGage::Initialize(); }

void CGEOptionDataGage::Initialize()
{
    SetOptionType(GEOPTION_GAGE);
    m_gageDistance = 0.0;
}

void CGEOptionDataGage::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Gage Distance", m_gageDistance);
}

void CGEOptionDataGage::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Gage Distance", m_gageDistance);
}
