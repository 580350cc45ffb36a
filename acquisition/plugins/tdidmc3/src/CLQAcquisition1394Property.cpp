/*
 * Gives 1394 camera settings their defaults and copies, writes and reads them, each time letting
 * the base class do its part first. Defaults are laid in layers, later ones overwriting earlier
 * ones, and kBuild picks the values that differ between the two builds. Write and Read must use
 * the same child names for the three gains.
 */
#include "CLQAcquisition1394Property.h"

#include "TdiBuild.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveValues.h>

CLQAcquisition1394Property::CLQAcquisition1394Property()
{
    m_strDevice = kBuild.device;
    m_nVersion = 1;
    m_nHWType = LQACQ_HW_DIGITALCAMERA;
}

CLQAcquisition1394Property::~CLQAcquisition1394Property() = default;

int CLQAcquisition1394Property::Initialize()
{
    m_fWBB.m_fValue = 1.3f;
    m_fWBG.m_fValue = 1.0f;
    m_fWBR.m_fValue = 2.3f;
    return 1;
}

int CLQAcquisition1394Property::SetDeviceDefault()
{
    // Must run first: it would otherwise overwrite the values set below.
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    Initialize();
    m_strDevice = kBuild.device;
    m_Gamma = {20, 0, 10, 1};
    m_VerticalFlip = {0, 1};
    m_HorizontalFlip = {0, 1};
    for (CLQExposureProperty& e : m_Exposure) {
        e.m_nRealHW = 0;
        e.m_nAutoHW = 0;
        e.m_nExpTime = 30000;
        e.m_nExpTimeMax = 2000000;
        e.m_nExpTimeMin = 2;
    }
    // The loop leaves m_nReal alone, so the second exposure takes over what the first got from the
    // base defaults.
    m_Exposure[1].m_nReal = m_Exposure[0].m_nReal;
    for (int mode = 0; mode < 2; ++mode) {
        m_Gain[mode] = {kBuild.gainMax, 1, 1, 1};
        if (kBuild.offsetByCamera)
            m_Offset[mode] = {255, 0, 0, 1};
        else
            m_Offset[mode].m_nHWSupport = 0;
    }
    if (kBuild.formatByCenter) {
        CLQAcquisitionScanProperty& scan = m_Scan[0];
        scan.m_nCenterHW = 1;
        scan.m_nCenterCurrent = 3;
        scan.m_nCenterCount = 4;
        // Names are appended, so the list is emptied first; otherwise a second call would leave
        // eight names instead of four.
        scan.m_ScanCenterNames.RemoveAll();
        for (const char* name : {"640x480", "800x600", "1024x768", "1280x1024"})
            scan.m_ScanCenterNames.Add(CString(name));
        scan.m_nAOI = 0;
        // Copied once the first entry is complete, so both modes start with the same scan
        // settings.
        m_Scan[1] = scan;
    } else {
        m_Binning[0].m_nCurrent = 0;
        m_Binning[0].m_Names.RemoveAll();
        for (const char* name : {"None", "1/2", "1/4"})
            m_Binning[0].m_Names.Add(CString(name));
        m_Binning[1] = m_Binning[0];
    }
    m_BitDepth[0].m_nBit = 1;
    m_BitDepth[0].m_nCurrent = 0;
    m_BitDepth[0].m_BitNames.RemoveAll();
    m_BitDepth[0].m_BitNames.Add(CString("8 Bits"));
    m_BitDepth[1] = m_BitDepth[0];
    m_SpeedQuality = {1, 1};
    m_CaptureSize.m_Captures.RemoveAll();
    for (const TdiCaptureSize& size : kBuild.captures)
        m_CaptureSize.AddCaptureSize(size.ratio, CString(size.name));
    m_CaptureSize.m_nCurrent = kBuild.captureCurrent;
    return 1;
}

void CLQAcquisition1394Property::operator=(CLQAcquisitionDeviceProperty& other)
{
    CLQAcquisitionDeviceProperty::operator=(other);
    // Settings of another type hand over only their base part; this object's version and gains
    // then stay as they are.
    if (auto* source = dynamic_cast<CLQAcquisition1394Property*>(&other)) {
        m_nVersion = source->m_nVersion;
        m_fWBB = source->m_fWBB;
        m_fWBG = source->m_fWBG;
        m_fWBR = source->m_fWBR;
    }
}

int CLQAcquisition1394Property::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Write(element);
    LQArchiveValues::WriteInt(element, "Version", m_nVersion);
    m_fWBB.Write(element->AddChild("fWBB"));
    m_fWBG.Write(element->AddChild("fWBG"));
    m_fWBR.Write(element->AddChild("fWBR"));
    return 1;
}

int CLQAcquisition1394Property::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Read(element);
    // A gain whose child is absent keeps its present value, so call SetDeviceDefault or Initialize
    // before Read if the defaults are to fill the gaps.
    if (CLQArchiveElement* child = element->GetChild("fWBB"))
        m_fWBB.Read(child);
    if (CLQArchiveElement* child = element->GetChild("fWBG"))
        m_fWBG.Read(child);
    if (CLQArchiveElement* child = element->GetChild("fWBR"))
        m_fWBR.Read(child);
    // The stored "Version" is not looked at: after any successful Read it is 1, and the next Write
    // stores 1.
    m_nVersion = 1;
    return 1;
}
