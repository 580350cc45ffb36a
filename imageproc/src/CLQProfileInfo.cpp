/*
 * Keeps the settings of one profile search and moves them between objects and an archive element.
 * The auto line width forms the custom group and the other four settings the general one; copying
 * and comparing are both built from these two groups. A further setting therefore has to join one
 * group in its setter and its comparison, and also appear in Read, Write and Initialize.
 */
#include <lqip/CLQProfileInfo.h>

#include <lqdata/LQArchiveValues.h>

CLQProfileInfo::CLQProfileInfo() = default;

CLQProfileInfo::CLQProfileInfo(const CLQProfileInfo& other)
{
    CLQProfileInfo::Set_General(other);
    CLQProfileInfo::Set_Custom(other);
}

CLQProfileInfo& CLQProfileInfo::operator=(const CLQProfileInfo& other)
{
    Set_General(other);
    Set_Custom(other);
    return *this;
}

CLQProfileInfo::~CLQProfileInfo() = default;

int CLQProfileInfo::Read(CLQArchiveElement* element)
{
    // A missing element is not an error: the settings stay as they are and the result is 1, so
    // callers cannot tell this case from a real read.
    if (!element)
        return 1;
    LQArchiveValues::ReadInt(element, "Find Type", m_findType);
    LQArchiveValues::ReadInt(element, "Auto Line width", m_autoLineWidth);
    LQArchiveValues::ReadInt(element, "Line width", m_lineWidth);
    LQArchiveValues::ReadFloat(element, "Min Gap Ratio", m_minGapRatio);
    LQArchiveValues::ReadFloat(element, "Find StepD Ratio", m_findStepDRatio);
    return 1;
}

int CLQProfileInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    // These names must match the ones in Read exactly, or a stored value is not found again.
    LQArchiveValues::WriteInt(element, "Find Type", m_findType);
    LQArchiveValues::WriteInt(element, "Auto Line width", m_autoLineWidth);
    LQArchiveValues::WriteInt(element, "Line width", m_lineWidth);
    LQArchiveValues::WriteFloat(element, "Min Gap Ratio", m_minGapRatio);
    LQArchiveValues::WriteFloat(element, "Find StepD Ratio", m_findStepDRatio);
    return 1;
}

void CLQProfileInfo::Set_General(const CLQProfileInfo& other)
{
    m_findType = other.m_findType;
    m_lineWidth = other.m_lineWidth;
    m_minGapRatio = other.m_minGapRatio;
    m_findStepDRatio = other.m_findStepDRatio;
}

void CLQProfileInfo::Set_Custom(const CLQProfileInfo& other) { m_autoLineWidth = other.m_autoLineWidth; }

int CLQProfileInfo::operator==(const CLQProfileInfo& other) const
{
    return IsSame_General(other) && IsSame_Custom(other);
}

int CLQProfileInfo::operator!=(const CLQProfileInfo& other) const { return !(*this == other); }

int CLQProfileInfo::IsSame_General(const CLQProfileInfo& other) const
{
    // The ratios are compared exactly, so values that differ only by rounding count as different
    // settings.
    return m_findType == other.m_findType && m_lineWidth == other.m_lineWidth &&
           m_minGapRatio == other.m_minGapRatio && m_findStepDRatio == other.m_findStepDRatio;
}

int CLQProfileInfo::IsSame_Custom(const CLQProfileInfo& other) const
{
    return m_autoLineWidth == other.m_autoLineWidth;
}

void CLQProfileInfo::Initialize()
{
    m_findType = LQPF_CENTER_EDGE;
    m_autoLineWidth = 0;
    m_lineWidth = 3;
    m_minGapRatio = 0.3f;
    m_findStepDRatio = 0.8f;
}
