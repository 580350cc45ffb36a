#include "CLQAcquisitionPixoramProperty.h"

#include "CPixoramCamera.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveValues.h>

CLQAcquisitionPixoramProperty::CLQAcquisitionPixoramProperty() { SetOwnDefaults(); }

CLQAcquisitionPixoramProperty::~CLQAcquisitionPixoramProperty() = default;

void CLQAcquisitionPixoramProperty::SetOwnDefaults()
{
    m_strDevice = "Pixoram Pro";
    m_UB.m_nValue = 61;
    m_VR.m_nValue = 61;
    m_nVersion = 1;
    m_nHWType = LQACQ_HW_DIGITALCAMERA;
}

int CLQAcquisitionPixoramProperty::Initialize()
{
    SetOwnDefaults();
    return 1;
}

int CLQAcquisitionPixoramProperty::SetDeviceDefault()
{
    CLQAcquisitionDeviceProperty::SetDeviceDefault();
    CPixoramCamera::Instance().ReadCamera(*this);
    return 1;
}

void CLQAcquisitionPixoramProperty::operator=(CLQAcquisitionDeviceProperty& other)
{
    CLQAcquisitionDeviceProperty::operator=(other);
    if (auto* source = dynamic_cast<CLQAcquisitionPixoramProperty*>(&other)) {
        m_nVersion = source->m_nVersion;
        m_UB = source->m_UB;
        m_VR = source->m_VR;
    }
}

int CLQAcquisitionPixoramProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Write(element);
    LQArchiveValues::WriteInt(element, "Version", m_nVersion);
    m_UB.Write(element->AddChild("UB"));
    m_VR.Write(element->AddChild("VR"));
    return 1;
}

int CLQAcquisitionPixoramProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQAcquisitionDeviceProperty::Read(element);
    if (CLQArchiveElement* child = element->GetChild("UB"))
        m_UB.Read(child);
    if (CLQArchiveElement* child = element->GetChild("VR"))
        m_VR.Read(child);
    m_nVersion = 1;
    return 1;
}
