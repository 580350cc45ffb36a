#include <gaugeengine/CGEBestFitInfo.h>

#include <gaugeengine/GEArchive.h>

CGEBestFitInfo& CGEBestFitInfo::operator=(const CGEBestFitInfo& other)
{
    m_method = other.m_method;
    m_distance = other.m_distance;
    m_distanceMax = other.m_distanceMax;
    m_distanceSigma = other.m_distanceSigma;
    return *this;
}

int CGEBestFitInfo::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "BestFit Method", m_method);
    ReadArchiveAttribute(element, "Distance", m_distance);
    ReadArchiveAttribute(element, "Distance Max", m_distanceMax);
    ReadArchiveAttribute(element, "Distance Sigma", m_distanceSigma);
    return 1;
}

int CGEBestFitInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "BestFit Method", m_method);
    WriteArchiveAttribute(element, "Distance", m_distance);
    WriteArchiveAttribute(element, "Distance Max", m_distanceMax);
    WriteArchiveAttribute(element, "Distance Sigma", m_distanceSigma);
    return 1;
}
