#include <lqacquisitionmanager/CLQAcquisitionValueProperties.h>

#include "LQAcqArchive.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQTypedAttribute.h>

#include <string>

using namespace LQAcqArchive;

int CLQAcquisitionRangeProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Max", m_nMax);
    ReadInt(e, "Min", m_nMin);
    ReadInt(e, "Value", m_nValue);
    ReadInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionRangeProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Max", m_nMax);
    WriteInt(e, "Min", m_nMin);
    WriteInt(e, "Value", m_nValue);
    WriteInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionFRangeProperty::Read(CLQArchiveElement* e)
{
    ReadFloat(e, "fMax", m_fMax);
    ReadFloat(e, "fMin", m_fMin);
    ReadFloat(e, "fValue", m_fValue);
    ReadInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionFRangeProperty::Write(CLQArchiveElement* e) const
{
    WriteFloat(e, "fMax", m_fMax);
    WriteFloat(e, "fMin", m_fMin);
    WriteFloat(e, "fValue", m_fValue);
    WriteInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionFlipProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Flip", m_nFlip);
    ReadInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionFlipProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Flip", m_nFlip);
    WriteInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionColorModeProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "HWSupport", m_nHWSupport);
    ReadInt(e, "Gray", m_nGray);
    ReadInt(e, "Mode", m_nMode);
    return 1;
}

int CLQAcquisitionColorModeProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "HWSupport", m_nHWSupport);
    WriteInt(e, "Gray", m_nGray);
    WriteInt(e, "Mode", m_nMode);
    return 1;
}

int CLQAcquisitionColorInvertProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "HWSupport", m_nHWSupport);
    ReadInt(e, "Negative", m_nNegative);
    return 1;
}

int CLQAcquisitionColorInvertProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "HWSupport", m_nHWSupport);
    WriteInt(e, "Negative", m_nNegative);
    return 1;
}

int CLQAcquisitionSpeedQualityProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "HWSupport", m_nHWSupport);
    ReadInt(e, "S-Q", m_nSpeedQuality);
    return 1;
}

int CLQAcquisitionSpeedQualityProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "HWSupport", m_nHWSupport);
    WriteInt(e, "S-Q", m_nSpeedQuality);
    return 1;
}

int CLQAcquisitionCropProperty::Read(CLQArchiveElement* e)
{
    LQF_ReadTypedAttribute(e, "Rect", LQDT_CRECT, m_rect);
    ReadInt(e, "Set", m_nSet);
    ReadInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQAcquisitionCropProperty::Write(CLQArchiveElement* e) const
{
    if (e)
        e->AddAttribute(CLQDataCell(m_rect), "Rect");
    WriteInt(e, "Set", m_nSet);
    WriteInt(e, "HWSupport", m_nHWSupport);
    return 1;
}

int CLQExposureProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Real", m_nReal);
    ReadInt(e, "RealHW", m_nRealHW);
    ReadInt(e, "AutoHW", m_nAutoHW);
    ReadInt(e, "ExpTime", m_nExpTime);
    return 1;
}

int CLQExposureProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Real", m_nReal);
    WriteInt(e, "RealHW", m_nRealHW);
    WriteInt(e, "AutoHW", m_nAutoHW);
    WriteInt(e, "ExpTime", m_nExpTime);
    return 1;
}

int CLQAcquisitionScanProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "CenterHW", m_nCenterHW);
    ReadInt(e, "CenterCurrent", m_nCenterCurrent);
    ReadInt(e, "CenterCount", m_nCenterCount);
    ReadNames(e, "ScanCenterNames", m_ScanCenterNames);
    ReadInt(e, "AOIHW", m_nAOIHW);
    ReadInt(e, "AOI", m_nAOI);
    return 1;
}

int CLQAcquisitionScanProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "CenterHW", m_nCenterHW);
    WriteInt(e, "CenterCurrent", m_nCenterCurrent);
    WriteInt(e, "CenterCount", m_nCenterCount);
    WriteNames(e, "ScanCenterNames", m_ScanCenterNames);
    WriteInt(e, "AOIHW", m_nAOIHW);
    WriteInt(e, "AOI", m_nAOI);
    return 1;
}

int CLQAcquisitionBinningProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Current", m_nCurrent);
    ReadNames(e, "Names", m_Names);
    return 1;
}

int CLQAcquisitionBinningProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Current", m_nCurrent);
    WriteNames(e, "Names", m_Names);
    return 1;
}

int CLQAcquisitionBitDepthProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Bit", m_nBit);
    ReadInt(e, "Current", m_nCurrent);
    ReadNames(e, "BitNames", m_BitNames);
    return 1;
}

int CLQAcquisitionBitDepthProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Bit", m_nBit);
    WriteInt(e, "Current", m_nCurrent);
    WriteNames(e, "BitNames", m_BitNames);
    return 1;
}

int CLQAcquisitionChannelInfo::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Channel", m_nChannel);
    ReadText(e, "Name", m_strName);
    return 1;
}

int CLQAcquisitionChannelInfo::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Channel", m_nChannel);
    WriteText(e, "Name", m_strName);
    return 1;
}

void CLQAcquisitionChannelProperty::AddChannel(LQAcqChannel channel, const CString& name)
{
    CLQAcquisitionChannelInfo info;
    info.m_nChannel = channel;
    info.m_strName = name;
    m_Channels.Add(info);
}

int CLQAcquisitionChannelProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Current", m_nCurrent);
    ReadEntries(e, "Channel", m_Channels);
    return 1;
}

int CLQAcquisitionChannelProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Current", m_nCurrent);
    WriteEntries(e, "Channel", m_Channels);
    return 1;
}

int CLQAcquisitionCaptureInfoProperty::Read(CLQArchiveElement* e)
{
    ReadFloat(e, "Ratio", m_fRatio);
    ReadText(e, "Name", m_strName);
    return 1;
}

int CLQAcquisitionCaptureInfoProperty::Write(CLQArchiveElement* e) const
{
    WriteFloat(e, "Ratio", m_fRatio);
    WriteText(e, "Name", m_strName);
    return 1;
}

void CLQAcquisitionCaptureSizeProperty::AddCaptureSize(float ratio, const CString& name)
{
    CLQAcquisitionCaptureInfoProperty info;
    info.m_fRatio = ratio;
    info.m_strName = name;
    m_Captures.Add(info);
}

int CLQAcquisitionCaptureSizeProperty::Read(CLQArchiveElement* e)
{
    ReadInt(e, "Current", m_nCurrent);
    ReadEntries(e, "Captures", m_Captures);
    return 1;
}

int CLQAcquisitionCaptureSizeProperty::Write(CLQArchiveElement* e) const
{
    WriteInt(e, "Current", m_nCurrent);
    WriteEntries(e, "Captures", m_Captures);
    return 1;
}
