#pragma once
// The settings of the 1394 cameras: the base settings, a version and the three white-balance gains.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

class CLQAcquisition1394Property : public CLQAcquisitionDeviceProperty
{
public:
    CLQAcquisition1394Property();
    ~CLQAcquisition1394Property() override;

    // The base defaults, Initialize(), then this camera's own defaults. Returns 1.
    int SetDeviceDefault() override;
    // The white-balance gains only (1.3, 1.0, 2.3 for blue, green, red). Returns 1.
    int Initialize() override;
    // The base Read (its result not examined), then "fWBB", "fWBG", "fWBR" where present; Version 1.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void operator=(CLQAcquisitionDeviceProperty& other) override;

    int m_nVersion = 1;
    CLQAcquisitionFRangeProperty m_fWBB;
    CLQAcquisitionFRangeProperty m_fWBG;
    CLQAcquisitionFRangeProperty m_fWBR;
};
