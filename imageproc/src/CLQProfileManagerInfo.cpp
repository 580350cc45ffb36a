#include "CLQProfileManagerInfo.h"

#include "LQArchiveValues.h"

#include "CLQArchiveElement.h"

CLQProfileManagerInfo::CLQProfileManagerInfo() = default;

CLQProfileManagerInfo::CLQProfileManagerInfo(const CLQProfileManagerInfo& other) = default;

CLQProfileManagerInfo& CLQProfileManagerInfo::operator=(const CLQProfileManagerInfo& other)
{
    Set_General(other);
    Set_Custom(other);
    Set_Optimum(other);
    return *this;
}

CLQProfileManagerInfo::~CLQProfileManagerInfo() = default;

int CLQProfileManagerInfo::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    lqip::ReadInt(element, "Profile Manager-Scan Interval", m_scanInterval);
    lqip::ReadInt(element, "Profile Manager-Outlier Removal Use Sigma", m_orUseSigma);
    lqip::ReadInt(element, "Profile Manager-Outlier Removal Sigma", m_orSigma);
    lqip::ReadInt(element, "Profile Manager-Outlier Removal Percent", m_orPercent);
    lqip::ReadInt(element, "Profile Manager-Optimum Method", m_optimumMethod);
    lqip::ReadInt(element, "Profile Manager-LD Use", m_scanLDUse);
    lqip::ReadInt(element, "Profile Manager-Length", m_scanLength);
    lqip::ReadInt(element, "Profile Manager-Direction", m_scanDirection);
    lqip::ReadInt(element, "Profile Manager-Scan Auto Range", m_scanAutoRange);
    if (CLQArchiveElement* child = element->GetChild("Profile Info"))
        m_profileInfo.Read(child);
    return 1;
}

int CLQProfileManagerInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    lqip::WriteInt(element, "Profile Manager-Scan Interval", m_scanInterval);
    lqip::WriteInt(element, "Profile Manager-Outlier Removal Use Sigma", m_orUseSigma);
    lqip::WriteInt(element, "Profile Manager-Outlier Removal Sigma", m_orSigma);
    lqip::WriteInt(element, "Profile Manager-Outlier Removal Percent", m_orPercent);
    lqip::WriteInt(element, "Profile Manager-Optimum Method", m_optimumMethod);
    lqip::WriteInt(element, "Profile Manager-LD Use", m_scanLDUse);
    lqip::WriteInt(element, "Profile Manager-Length", m_scanLength);
    lqip::WriteInt(element, "Profile Manager-Direction", m_scanDirection);
    lqip::WriteInt(element, "Profile Manager-Scan Auto Range", m_scanAutoRange);
    m_profileInfo.Write(element->AddChild("Profile Info"));
    return 1;
}

CLQProfileManagerInfo* CLQProfileManagerInfo::GetClone()
{
    auto* clone = new CLQProfileManagerInfo;
    clone->Set_General(*this);
    clone->Set_Custom(*this);
    clone->Set_Optimum(*this);
    return clone;
}

void CLQProfileManagerInfo::Set_General(const CLQProfileManagerInfo& other)
{
    m_profileInfo.Set_General(other.m_profileInfo);
}

void CLQProfileManagerInfo::Set_Custom(const CLQProfileManagerInfo& other)
{
    m_profileInfo.Set_Custom(other.m_profileInfo);
    m_scanInterval = other.m_scanInterval;
    m_scanLength = other.m_scanLength;
    m_scanDirection = other.m_scanDirection;
    m_scanAutoRange = other.m_scanAutoRange;
    m_scanLDUse = other.m_scanLDUse;
    m_orUseSigma = other.m_orUseSigma;
    m_orSigma = other.m_orSigma;
    m_orPercent = other.m_orPercent;
}

void CLQProfileManagerInfo::Set_Optimum(const CLQProfileManagerInfo& other)
{
    m_optimumMethod = other.m_optimumMethod;
}

int CLQProfileManagerInfo::operator==(const CLQProfileManagerInfo& other) const
{
    return IsSame_General(other) && IsSame_Custom(other) && IsSame_Optimum(other);
}

int CLQProfileManagerInfo::operator!=(const CLQProfileManagerInfo& other) const { return !(*this == other); }

int CLQProfileManagerInfo::IsSame_General(const CLQProfileManagerInfo& other) const
{
    return m_profileInfo.IsSame_General(other.m_profileInfo);
}

int CLQProfileManagerInfo::IsSame_Custom(const CLQProfileManagerInfo& other) const
{
    return m_profileInfo.IsSame_Custom(other.m_profileInfo) && m_scanInterval == other.m_scanInterval &&
           m_scanLength == other.m_scanLength && m_scanDirection == other.m_scanDirection &&
           m_scanAutoRange == other.m_scanAutoRange && m_scanLDUse == other.m_scanLDUse &&
           m_orUseSigma == other.m_orUseSigma && m_orSigma == other.m_orSigma &&
           m_orPercent == other.m_orPercent;
}

int CLQProfileManagerInfo::IsSame_Optimum(const CLQProfileManagerInfo& other) const
{
    return m_optimumMethod == other.m_optimumMethod;
}

void CLQProfileManagerInfo::Initialize()
{
    m_profileInfo.Initialize();
    m_scanInterval = 5;
    m_scanLDUse = 1;
    m_scanLength = 20;
    m_scanDirection = 0;
    m_scanAutoRange = 0;
    m_orUseSigma = 1;
    m_orPercent = 50;
    m_orSigma = 3;
    m_optimumMethod = 0;
}
