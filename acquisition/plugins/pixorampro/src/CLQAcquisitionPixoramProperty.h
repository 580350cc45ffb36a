#pragma once
// The settings of the class-library camera: the base settings and the two white-balance components.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

class CLQAcquisitionPixoramProperty : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisitionPixoramProperty();
    ~CLQAcquisitionPixoramProperty() override;

    // The base defaults, then the camera's current state when it is open.
    int SetDeviceDefault() override;
    // Device, UB, VR, Version and HWType only.
    int Initialize() override;
    // The base Read, then "UB" and "VR" where present; Version is always 1 afterwards.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void operator=(CLQAcquisitionDeviceProperty& other) override;

    int m_nVersion = 1;
    CLQAcquisitionRangeProperty m_UB; // blue
    CLQAcquisitionRangeProperty m_VR; // red

private:
    void SetOwnDefaults();
};
