/*
 * Carries the settings of a multi-line scan, with the settings of the single profile search
 * embedded in them. Copying and comparing work in three groups: the general one is passed on to
 * the embedded object, the custom one adds the scan and outlier values, and the optimum one is the
 * method choice. Archiving runs the whole-number settings through one table and puts the embedded
 * settings into a child element. A new whole-number setting needs a table row, a place in one
 * group's setter and comparison, and a default in Initialize.
 */
#include <lqip/CLQProfileManagerInfo.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveValues.h>

CLQProfileManagerInfo::CLQProfileManagerInfo() = default;

CLQProfileManagerInfo::CLQProfileManagerInfo(const CLQProfileManagerInfo& other) = default;

// Assignment copies by groups while the copy constructor copies member by member, so a field left
// out of the groups would survive copying but not assignment.
CLQProfileManagerInfo& CLQProfileManagerInfo::operator=(const CLQProfileManagerInfo& other)
{
    Set_General(other);
    Set_Custom(other);
    Set_Optimum(other);
    return *this;
}

CLQProfileManagerInfo::~CLQProfileManagerInfo() = default;

namespace {

using Info = CLQProfileManagerInfo;

// The whole-number settings and the attribute names they are stored under.
struct IntSetting
{
    const char* name;
    int (Info::*get)() const;
    void (Info::*set)(int);
};

// Read and Write both walk this table, so a name cannot differ between them. Renaming an entry
// cuts the link to values stored under the old name.
constexpr IntSetting kIntSettings[] = {
    {"Profile Manager-Scan Interval", &Info::GetScanInterval, &Info::SetScanInterval},
    {"Profile Manager-Outlier Removal Use Sigma", &Info::GetORUseSigma, &Info::SetORUseSigma},
    {"Profile Manager-Outlier Removal Sigma", &Info::GetORDistanceSigma, &Info::SetORDistanceSigma},
    {"Profile Manager-Outlier Removal Percent", &Info::GetORDistancePercent, &Info::SetORDistancePercent},
    {"Profile Manager-Optimum Method", &Info::GetOptimumMethod, &Info::SetOptimumMethod},
    {"Profile Manager-LD Use", &Info::GetScanLDUse, &Info::SetScanLDUse},
    {"Profile Manager-Length", &Info::GetScanLength, &Info::SetScanLength},
    {"Profile Manager-Direction", &Info::GetScanDirection, &Info::SetScanDirection},
    {"Profile Manager-Scan Auto Range", &Info::GetScanAutoRange, &Info::SetScanAutoRange},
};

} // namespace

int CLQProfileManagerInfo::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    for (const IntSetting& setting : kIntSettings) {
        // Starting from the present value means that a read which leaves `value` alone simply sets
        // the same setting again.
        int value = (this->*setting.get)();
        LQArchiveValues::ReadInt(element, setting.name, value);
        (this->*setting.set)(value);
    }
    // Without this child the embedded settings keep their values; the outer ones have already been
    // read by then.
    if (CLQArchiveElement* child = element->GetChild("Profile Info"))
        m_profileInfo.Read(child);
    return 1;
}

int CLQProfileManagerInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    for (const IntSetting& setting : kIntSettings)
        LQArchiveValues::WriteInt(element, setting.name, (this->*setting.get)());
    m_profileInfo.Write(element->AddChild("Profile Info"));
    return 1;
}

// The clone is allocated with new and belongs to the caller. It is filled through the assignment
// operator, so it receives what the three groups cover.
CLQProfileManagerInfo* CLQProfileManagerInfo::GetClone()
{
    auto* clone = new CLQProfileManagerInfo;
    *clone = *this;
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
    // The box and radial scans refuse an interval below 1, so the default has to stay at 1 or
    // more.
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
