/*
 * Fills, copies and stores the camera's settings, adding the colour gains and the subsampling to
 * what the base class handles. Defaults come first, and a later read replaces just the values that
 * the element holds, so a key that is absent leaves its setting alone. The window origin is copied
 * by assignment but does not go through the archive.
 */
#include "CLQAcquisitionR130Property.h"

#include "CD130Camera.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveValues.h>

namespace {

// Reads into an int first, so a number too big for USHORT is refused instead of wrapping: 70000
// would otherwise become 4464. When the key is missing or out of range, value stays as it was.
void readSubsampling(const CLQArchiveElement* e, const char* name, USHORT& value)
{
    int stored = 0;
    if (LQArchiveValues::ReadInt(e, name, stored) && stored >= 0 && stored <= 0xFFFF)
        value = static_cast<USHORT>(stored);
}

} // namespace

CLQAcquisitionR130Property::CLQAcquisitionR130Property() { SetOwnDefaults(); }

CLQAcquisitionR130Property::~CLQAcquisitionR130Property() = default;

void CLQAcquisitionR130Property::SetOwnDefaults()
{
    m_strDevice = "GVCamR130";
    m_nHWType = LQACQ_HW_DIGITALCAMERA;
    m_SpeedQuality.m_nSpeedQuality = 1;
}

int CLQAcquisitionR130Property::Initialize()
{
    SetOwnDefaults();
    return 1;
}

// The order matters: the camera's state overwrites the base defaults, and SpeedQuality is set last
// so that neither step before it can change it.
int CLQAcquisitionR130Property::SetDeviceDefault()
{
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    CD130Camera::Instance().ReadCamera(*this);
    m_SpeedQuality.m_nSpeedQuality = 1;
    return 1;
}

// Settings of another device type fail the cast: their base part is copied and the gains,
// subsampling and origin here stay.
void CLQAcquisitionR130Property::operator=(CLQAcquisitionDeviceProperty& other)
{
    CLQAcquisitionDeviceProperty::operator=(other);
    if (auto* source = dynamic_cast<CLQAcquisitionR130Property*>(&other)) {
        m_fRGain = source->m_fRGain;
        m_fG1Gain = source->m_fG1Gain;
        m_fG2Gain = source->m_fG2Gain;
        m_fBGain = source->m_fBGain;
        m_nSubSampleX = source->m_nSubSampleX;
        m_nSubSampleY = source->m_nSubSampleY;
        m_nOffsetX = source->m_nOffsetX;
        m_nOffsetY = source->m_nOffsetY;
    }
}

int CLQAcquisitionR130Property::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Write(element);
    LQArchiveValues::WriteFloat(element, "RGain", m_fRGain);
    LQArchiveValues::WriteFloat(element, "G1Gain", m_fG1Gain);
    LQArchiveValues::WriteFloat(element, "G2Gain", m_fG2Gain);
    LQArchiveValues::WriteFloat(element, "BGain", m_fBGain);
    // A USHORT always fits the range check in readSubsampling, so what is written here can be read
    // back.
    LQArchiveValues::WriteInt(element, "SubSampleX", m_nSubSampleX);
    // The stored key is spelled so.
    LQArchiveValues::WriteInt(element, "subSampleY", m_nSubSampleY);
    return 1;
}

int CLQAcquisitionR130Property::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Read(element);
    LQArchiveValues::ReadFloat(element, "RGain", m_fRGain);
    LQArchiveValues::ReadFloat(element, "G1Gain", m_fG1Gain);
    LQArchiveValues::ReadFloat(element, "G2Gain", m_fG2Gain);
    LQArchiveValues::ReadFloat(element, "BGain", m_fBGain);
    readSubsampling(element, "SubSampleX", m_nSubSampleX);
    readSubsampling(element, "subSampleY", m_nSubSampleY);
    // Set after the base Read, so it overrules whatever that left there.
    m_SpeedQuality.m_nHWSupport = 1;
    return 1;
}
