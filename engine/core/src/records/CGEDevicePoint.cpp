/*
 * Stores a device point with a flag telling whether it takes part, and saves both as archive
 * attributes. CGEDevicePointRefArray keeps a list of these and filters by the flag.
 */
#include <gaugeengine/CGEDevicePoint.h>

#include <gaugeengine/GEArchive.h>

int CGEDevicePoint::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Both names must match those in Write.
    ReadArchiveAttribute(element, "Device Point", m_point);
    ReadArchiveAttribute(element, "Include", m_include);
    return 1;
}

int CGEDevicePoint::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Device Point", m_point);
    WriteArchiveAttribute(element, "Include", m_include);
    return 1;
}

CGEDevicePoint& CGEDevicePoint::operator=(const CGEDevicePoint& other)
{
    m_point = other.m_point;
    m_include = other.m_include;
    return *this;
}
