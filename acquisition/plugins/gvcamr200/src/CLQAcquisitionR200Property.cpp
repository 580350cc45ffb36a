/*
 * Fills, copies and archives the camera's settings on top of what the base class does with its
 * own. Construction and Initialize share one set of defaults, and SetDeviceDefault then lets the
 * camera object overwrite them. Write and Read must use the same element names, or a stored value
 * is silently left at its current one.
 */
#include "CLQAcquisitionR200Property.h"

#include "CD200Camera.h"
#include "GVCamBuild.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQArchiveValues.h>

CLQAcquisitionR200Property::CLQAcquisitionR200Property() { SetOwnDefaults(); }

CLQAcquisitionR200Property::~CLQAcquisitionR200Property() = default;

void CLQAcquisitionR200Property::SetOwnDefaults()
{
    m_strDevice = kBuild.device;
    m_nVersion = 1;
    m_nHWType = LQACQ_HW_DIGITALCAMERA;
    m_UB.m_nValue = 62;
    m_VR.m_nValue = 101;
    m_OpticalFilter.m_nValue = 0;
}

int CLQAcquisitionR200Property::Initialize()
{
    SetOwnDefaults();
    return 1;
}

int CLQAcquisitionR200Property::SetDeviceDefault()
{
    // The base defaults come first, because what the camera reports has to replace them. Without a
    // control they simply remain.
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    CD200Camera::Instance().ReadCamera(*this);
    return 1;
}

void CLQAcquisitionR200Property::operator=(CLQAcquisitionDeviceProperty& other)
{
    CLQAcquisitionDeviceProperty::operator=(other);
    // Settings of another type fail the cast, so only the base part is taken and the fields below
    // keep their values.
    if (auto* source = dynamic_cast<CLQAcquisitionR200Property*>(&other)) {
        m_nVersion = source->m_nVersion;
        m_UB = source->m_UB;
        m_VR = source->m_VR;
        m_OpticalFilter = source->m_OpticalFilter;
        m_strFirmware = source->m_strFirmware;
    }
}

int CLQAcquisitionR200Property::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Write(element);
    LQArchiveValues::WriteInt(element, "Version", m_nVersion);
    m_UB.Write(element->AddChild("UB"));
    m_VR.Write(element->AddChild("VR"));
    m_OpticalFilter.Write(element->AddChild("OpticalFilter"));
    element->AddAttribute(CLQDataCell(m_strFirmware), "Firmware");
    return 1;
}

int CLQAcquisitionR200Property::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Read(element);
    // A missing child leaves the present value in place, so an element without these entries
    // changes none of the three ranges.
    if (CLQArchiveElement* child = element->GetChild("UB"))
        m_UB.Read(child);
    if (CLQArchiveElement* child = element->GetChild("VR"))
        m_VR.Read(child);
    if (CLQArchiveElement* child = element->GetChild("OpticalFilter"))
        m_OpticalFilter.Read(child);
    LQArchiveValues::ReadText(element, "Firmware", m_strFirmware);
    m_nVersion = 1;
    return 1;
}
