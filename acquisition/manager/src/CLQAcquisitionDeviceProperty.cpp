#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include "LQAcqArchive.h"

#include <lqdata/LQArchiveFields.h>

using namespace LQAcqArchive;

namespace {

const char* const kModeNames[2] = {"Preview", "Snapshot"};

template <class T> void ReadChild(CLQArchiveElement* e, const char* name, T& value)
{
    if (CLQArchiveElement* child = e->GetChild(name))
        value.Read(child);
}

template <class T> void WriteChild(CLQArchiveElement* e, const char* name, const T& value)
{
    value.Write(e->AddChild(name));
}

// The adjustments from Hue to HorizontalFlip and from Sharpness to SignalSizeV, in stored order.
template <class Self, class Fn> void ForEachAdjustment(Self& p, Fn fn)
{
    fn("Hue", p.m_Hue);
    fn("Saturation", p.m_Saturation);
    fn("Brightness", p.m_Brightness);
    fn("Contrast", p.m_Contrast);
    fn("Gamma", p.m_Gamma);
    fn("ColorMode", p.m_ColorMode);
    fn("Negative", p.m_Negative);
    fn("Vertical Flip", p.m_VerticalFlip);
    fn("Horizontal Flip", p.m_HorizontalFlip);
    fn("Sharpness", p.m_Sharpness);
    fn("SignalOffsetH", p.m_SignalOffsetH);
    fn("SignalOffsetV", p.m_SignalOffsetV);
    fn("SignalSizeH", p.m_SignalSizeH);
    fn("SignalSizeV", p.m_SignalSizeV);
}

template <class Self, class Fn> void ForEachModeValue(Self& p, int mode, Fn fn)
{
    fn("Exposure", p.m_Exposure[mode]);
    fn("Gain", p.m_Gain[mode]);
    fn("Offset", p.m_Offset[mode]);
    fn("Scan", p.m_Scan[mode]);
    fn("Binning", p.m_Binning[mode]);
    fn("Bit Depth", p.m_BitDepth[mode]);
}

} // namespace

CLQAcquisitionDeviceProperty::CLQAcquisitionDeviceProperty()
{
    // The virtual slots do not reach a derived class yet, so the base defaults are set directly.
    m_ID.Create();
    m_nFileVersion = kFileVersion;
    m_nHWType = LQACQ_HW_FRAMEGRABBER;
    SetBaseDefault();
}

CLQAcquisitionDeviceProperty::~CLQAcquisitionDeviceProperty() { CLQAcquisitionDeviceProperty::RemoveAll(); }

void CLQAcquisitionDeviceProperty::SetBaseDefault()
{
    m_nMaxFPS = 30;
    ForEachAdjustment(*this, [](const char*, auto& value) { value = {}; });
    m_Channel.m_Channels.RemoveAll();
    m_Channel.m_nCurrent = 0;
    m_nSignal = 0;
    m_nCamSync = 1;
    m_nImageSync = 1;
    for (int mode = 0; mode < 2; ++mode) {
        m_Exposure[mode] = {};
        m_Gain[mode] = {};
        m_Offset[mode] = {};
        CLQAcquisitionScanProperty& scan = m_Scan[mode];
        scan.m_nCenterHW = scan.m_nCenterCurrent = scan.m_nCenterCount = scan.m_nAOIHW = scan.m_nAOI = 0;
        m_Binning[mode].m_nCurrent = 0;
        m_BitDepth[mode].m_nBit = 0;
        m_BitDepth[mode].m_nCurrent = 0;
    }
    m_SpeedQuality = {};
    m_CaptureSize.m_Captures.RemoveAll();
    m_CaptureSize.m_nCurrent = 0;
}

int CLQAcquisitionDeviceProperty::SetDeviceDefault()
{
    SetBaseDefault();
    return 1;
}

int CLQAcquisitionDeviceProperty::Initialize()
{
    m_ID.Create();
    m_nFileVersion = kFileVersion;
    m_nHWType = LQACQ_HW_FRAMEGRABBER;
    SetDeviceDefault();
    return 1;
}

int CLQAcquisitionDeviceProperty::RemoveAll()
{
    m_Channel.m_Channels.RemoveAll();
    m_CaptureSize.m_Captures.RemoveAll();
    for (int mode = 0; mode < 2; ++mode) {
        m_Scan[mode].m_ScanCenterNames.RemoveAll();
        m_Binning[mode].m_Names.RemoveAll();
        m_BitDepth[mode].m_BitNames.RemoveAll();
    }
    return 1;
}

int CLQAcquisitionDeviceProperty::Write(CLQArchiveElement* e)
{
    if (!e)
        return 0;
    WriteText(e, "FileHeader", kFileHeader);
    m_nFileVersion = kFileVersion;
    WriteInt(e, "FileVersion", m_nFileVersion);
    LQArchiveFields::Write(e, "ID", m_ID);
    WriteText(e, "Device", m_strDevice);
    WriteInt(e, "HWType", m_nHWType);
    WriteInt(e, "MaxFPS", m_nMaxFPS);
    ForEachAdjustment(*this, [e](const char* name, const auto& value) { WriteChild(e, name, value); });
    WriteChild(e, "Channel", m_Channel);
    WriteInt(e, "Signal", m_nSignal);
    WriteInt(e, "CamSync", m_nCamSync);
    WriteInt(e, "ImageSync", m_nImageSync);
    for (int mode = 0; mode < 2; ++mode) {
        CLQArchiveElement* modeElement = e->AddChild(kModeNames[mode]);
        ForEachModeValue(*this, mode, [modeElement](const char* name, const auto& value) {
            WriteChild(modeElement, name, value);
        });
    }
    WriteChild(e, "SpeedQuality", m_SpeedQuality);
    WriteChild(e, "CaptureSize", m_CaptureSize);
    return 1;
}

int CLQAcquisitionDeviceProperty::Read(CLQArchiveElement* e)
{
    CString header;
    if (!e || !LQArchiveValues::ReadText(e, "FileHeader", header) || header != kFileHeader)
        return 0;
    ReadInt(e, "FileVersion", m_nFileVersion);
    LQArchiveFields::Read(e, "ID", m_ID);
    ReadText(e, "Device", m_strDevice);
    ReadInt(e, "HWType", m_nHWType);
    ReadInt(e, "MaxFPS", m_nMaxFPS);
    ForEachAdjustment(*this, [e](const char* name, auto& value) { ReadChild(e, name, value); });
    ReadChild(e, "Channel", m_Channel);
    ReadInt(e, "Signal", m_nSignal);
    ReadInt(e, "CamSync", m_nCamSync);
    ReadInt(e, "ImageSync", m_nImageSync);
    for (int mode = 0; mode < 2; ++mode)
        if (CLQArchiveElement* modeElement = e->GetChild(kModeNames[mode]))
            ForEachModeValue(*this, mode, [modeElement](const char* name, auto& value) {
                ReadChild(modeElement, name, value);
            });
    ReadChild(e, "SpeedQuality", m_SpeedQuality);
    ReadChild(e, "CaptureSize", m_CaptureSize);
    m_nFileVersion = kFileVersion;
    return 1;
}

void CLQAcquisitionDeviceProperty::operator=(CLQAcquisitionDeviceProperty& other)
{
    if (&other == this)
        return;
    Initialize();
    m_ID = other.m_ID;
    m_strDevice = other.m_strDevice;
    m_nHWType = other.m_nHWType;
    m_nMaxFPS = other.m_nMaxFPS;
    m_Hue = other.m_Hue;
    m_Saturation = other.m_Saturation;
    m_Brightness = other.m_Brightness;
    m_Contrast = other.m_Contrast;
    m_Gamma = other.m_Gamma;
    m_ColorMode = other.m_ColorMode;
    m_Negative = other.m_Negative;
    m_VerticalFlip = other.m_VerticalFlip;
    m_HorizontalFlip = other.m_HorizontalFlip;
    m_Sharpness = other.m_Sharpness;
    m_SignalOffsetH = other.m_SignalOffsetH;
    m_SignalOffsetV = other.m_SignalOffsetV;
    m_SignalSizeH = other.m_SignalSizeH;
    m_SignalSizeV = other.m_SignalSizeV;
    m_Channel = other.m_Channel;
    m_nSignal = other.m_nSignal;
    m_nCamSync = other.m_nCamSync;
    m_nImageSync = other.m_nImageSync;
    for (int mode = 0; mode < 2; ++mode) {
        m_Exposure[mode] = other.m_Exposure[mode];
        m_Gain[mode] = other.m_Gain[mode];
        m_Offset[mode] = other.m_Offset[mode];
        m_Scan[mode] = other.m_Scan[mode];
        m_Binning[mode] = other.m_Binning[mode];
        m_BitDepth[mode] = other.m_BitDepth[mode];
    }
    m_SpeedQuality = other.m_SpeedQuality;
    m_CaptureSize = other.m_CaptureSize;
}

CLQAcquisitionDeviceProperty* CLQAcquisitionDeviceProperty::GetClone()
{
    auto* clone = new CLQAcquisitionDeviceProperty;
    *clone = *this;
    return clone;
}
