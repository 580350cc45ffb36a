#include <gaugeengine/CGEOptionDataArc.h>

#include <gaugeengine/GEArchive.h>

CGEOptionDataArc::CGEOptionDataArc() { CGEOptionDataArc::Initialize(); }

void CGEOptionDataArc::Initialize()
{
    SetOptionType(GEOPTION_ARC);
    m_pointOrders.RemoveAll();
}

void CGEOptionDataArc::RemoveAll()
{
    CGEOptionDataBase::RemoveAll();
    m_pointOrders.RemoveAll();
}

void CGEOptionDataArc::ReadFields(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Point Order", m_pointOrders);
}

void CGEOptionDataArc::WriteFields(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Point Order", m_pointOrders);
}
