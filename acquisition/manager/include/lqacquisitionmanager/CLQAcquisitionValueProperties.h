#pragma once
// The value classes of the camera settings. Read and Write return 1; a missing attribute or child leaves
// its field unchanged. The numbers get their values from the owner (SetDeviceDefault); the default
// constructors only create the empty lists. HWSupport fields are nonzero when the camera does the
// setting itself, so the manager applies the software form only where they are 0.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>
#include <lqacquisitionmanager/LQAcquisitionTypes.h>

#include <mfc/CArray.h>
#include <mfc/CRect.h>
#include <mfc/CString.h>

class CLQArchiveElement;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionRangeProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nMax = 0;
    int m_nMin = 0;
    int m_nValue = 0;
    int m_nHWSupport = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionFRangeProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    float m_fMax = 0;
    float m_fMin = 0;
    float m_fValue = 0;
    int m_nHWSupport = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionFlipProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
    // Flip set and not done by the camera.
    bool IsSoftware() const { return m_nFlip != 0 && m_nHWSupport == 0; }

    int m_nFlip = 0;
    int m_nHWSupport = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionColorModeProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nHWSupport = 0;
    int m_nGray = 0;
    int m_nMode = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionColorInvertProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
    bool IsSoftware() const { return m_nNegative != 0 && m_nHWSupport == 0; }

    int m_nHWSupport = 0;
    int m_nNegative = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionSpeedQualityProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nHWSupport = 0;
    int m_nSpeedQuality = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionCropProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    CRect m_rect;
    int m_nSet = 0;
    int m_nHWSupport = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQExposureProperty
{
public:
    int Read(CLQArchiveElement* element);
    // The time limits are not stored: a plug-in sets them from its camera.
    int Write(CLQArchiveElement* element) const;

    int m_nReal = 0;
    int m_nRealHW = 0;
    int m_nAutoHW = 0;
    int m_nExpTime = 0;
    int m_nExpTimeMax = 0;
    int m_nExpTimeMin = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionScanProperty
{
public:
    // A "ScanCenterNames" child replaces the names (none when it has no attributes); without it they stay.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nCenterHW = 0;
    int m_nCenterCurrent = 0;
    int m_nCenterCount = 0;
    CStringArray m_ScanCenterNames;
    int m_nAOIHW = 0;
    int m_nAOI = 0;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionBinningProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nCurrent = 0;
    CStringArray m_Names;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionBitDepthProperty
{
public:
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nBit = 0;
    int m_nCurrent = 0;
    CStringArray m_BitNames;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionChannelInfo
{
public:
    CLQAcquisitionChannelInfo() = default;
    CLQAcquisitionChannelInfo(const CLQAcquisitionChannelInfo& other) = default;
    CLQAcquisitionChannelInfo& operator=(const CLQAcquisitionChannelInfo& other) = default;
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nChannel = 0; // an LQAcqChannel
    CString m_strName;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionChannelProperty
{
public:
    void AddChannel(LQAcqChannel channel, const CString& name);
    // An inner "Channel" child replaces the list.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nCurrent = 0;
    CArray<CLQAcquisitionChannelInfo, const CLQAcquisitionChannelInfo&> m_Channels;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionCaptureInfoProperty
{
public:
    CLQAcquisitionCaptureInfoProperty() = default;
    CLQAcquisitionCaptureInfoProperty(const CLQAcquisitionCaptureInfoProperty& other) = default;
    CLQAcquisitionCaptureInfoProperty& operator=(const CLQAcquisitionCaptureInfoProperty& other) = default;
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    float m_fRatio = 0;
    CString m_strName;
};

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionCaptureSizeProperty
{
public:
    void AddCaptureSize(float ratio, const CString& name);
    // A "Captures" child replaces the list.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

    int m_nCurrent = 0;
    CArray<CLQAcquisitionCaptureInfoProperty, const CLQAcquisitionCaptureInfoProperty&> m_Captures;
};
