#pragma once
// The settings of one camera device, and the base class of every camera plug-in's own settings class:
// the plug-ins derive from it across the library boundary, so the virtual operations below keep their
// order. Objects are created and deleted by the plug-in that owns their class.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>
#include <lqacquisitionmanager/CLQAcquisitionValueProperties.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionDeviceProperty
{
public:
    static constexpr const char* kFileHeader = "ACQ PROPERTYBASE FILE HEADER";
    static constexpr int kFileVersion = 4;

    // Empty lists, then what Initialize does with this class's own defaults.
    CLQAcquisitionDeviceProperty();
    CLQAcquisitionDeviceProperty(const CLQAcquisitionDeviceProperty&) = delete;
    virtual ~CLQAcquisitionDeviceProperty();

    // The defaults of the settings; ID, FileVersion, Device, HWType and the name lists stay. Overrides
    // call this one first. Returns 1.
    virtual int SetDeviceDefault();
    // New ID, FileVersion 4, HWType LQACQ_HW_FRAMEGRABBER, then SetDeviceDefault(). Returns 1.
    virtual int Initialize();
    // Empties the channel and capture lists and the six name lists. Returns 1.
    virtual int RemoveAll();
    // 0, nothing changed, when the element lacks the exact header; else reads what is present and
    // returns 1 (FileVersion ends at 4).
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // Initialize(), then copies every setting and the ID; FileVersion stays 4.
    virtual void operator=(CLQAcquisitionDeviceProperty& other);
    // A new object of this base class holding a copy of the base members.
    virtual CLQAcquisitionDeviceProperty* GetClone();

    CLQGUID m_ID;
    int m_nFileVersion = kFileVersion;
    CString m_strDevice; // names the settings file "<Device>.cfg"
    int m_nHWType = LQACQ_HW_FRAMEGRABBER;
    int m_nMaxFPS = 30;
    CLQAcquisitionRangeProperty m_Hue;
    CLQAcquisitionRangeProperty m_Saturation;
    CLQAcquisitionRangeProperty m_Brightness;
    CLQAcquisitionRangeProperty m_Contrast;
    CLQAcquisitionRangeProperty m_Gamma;
    CLQAcquisitionColorModeProperty m_ColorMode;
    CLQAcquisitionColorInvertProperty m_Negative;
    CLQAcquisitionFlipProperty m_VerticalFlip;
    CLQAcquisitionFlipProperty m_HorizontalFlip;
    CLQAcquisitionRangeProperty m_Sharpness;
    CLQAcquisitionRangeProperty m_SignalOffsetH;
    CLQAcquisitionRangeProperty m_SignalOffsetV;
    CLQAcquisitionRangeProperty m_SignalSizeH;
    CLQAcquisitionRangeProperty m_SignalSizeV;
    CLQAcquisitionChannelProperty m_Channel;
    int m_nSignal = 0;
    int m_nCamSync = 1;
    int m_nImageSync = 1;
    // Per capture mode: 0 preview, 1 snapshot.
    CLQExposureProperty m_Exposure[2];
    CLQAcquisitionRangeProperty m_Gain[2];
    CLQAcquisitionRangeProperty m_Offset[2];
    CLQAcquisitionScanProperty m_Scan[2];
    CLQAcquisitionBinningProperty m_Binning[2];
    CLQAcquisitionBitDepthProperty m_BitDepth[2];
    CLQAcquisitionSpeedQualityProperty m_SpeedQuality;
    CLQAcquisitionCaptureSizeProperty m_CaptureSize;

private:
    void SetBaseDefault();
};
