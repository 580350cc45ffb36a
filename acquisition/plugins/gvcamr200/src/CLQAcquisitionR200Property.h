#pragma once
// The settings of the 1394-control camera: the base settings, a firmware text, the two white-balance
// components and an optical-filter range (stored and copied only).

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <mfc/CString.h>

class CLQAcquisitionR200Property : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisitionR200Property();
    ~CLQAcquisitionR200Property() override;

    // The base defaults, then the camera's state while the control exists.
    int SetDeviceDefault() override;
    // Device, Version, HWType, UB, VR and OpticalFilter values only.
    int Initialize() override;
    // The base Read, then "UB", "VR", "OpticalFilter" and "Firmware" where present; Version becomes 1.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void operator=(CLQAcquisitionDeviceProperty& other) override;

    CString m_strFirmware;
    int m_nVersion = 1;
    CLQAcquisitionRangeProperty m_UB; // U or blue
    CLQAcquisitionRangeProperty m_VR; // V or red
    CLQAcquisitionRangeProperty m_OpticalFilter;

private:
    void SetOwnDefaults();
};
