#pragma once
// The settings of the camera-API camera: the base settings, its four colour gains and the subsampling and
// window origin of the format they were read with.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfc/CString.h>

#include <win32/Types.h>

class CLQAcquisitionR130Property : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisitionR130Property();
    ~CLQAcquisitionR130Property() override;

    // The base defaults, the camera's state when it is connected, then SpeedQuality 1.
    int SetDeviceDefault() override;
    // Device, HWType and SpeedQuality only.
    int Initialize() override;
    // The base Read, then the gains and the subsampling where present (a subsampling outside 0 to 65535
    // is kept out); SpeedQuality's HWSupport becomes 1.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void operator=(CLQAcquisitionDeviceProperty& other) override;

    CString m_strFirmware; // not stored
    float m_fRGain = 0;
    float m_fG1Gain = 0;
    float m_fG2Gain = 0;
    float m_fBGain = 0;
    USHORT m_nSubSampleX = 0;
    USHORT m_nSubSampleY = 0;
    int m_nOffsetX = 0; // not stored
    int m_nOffsetY = 0; // not stored

private:
    void SetOwnDefaults();
};
