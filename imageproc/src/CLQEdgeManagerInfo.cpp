/*
 * Holds the size and shape of the edge search range, and stores, copies and compares them; reading
 * and writing report 1 even without an element.
 */
#include <lqip/CLQEdgeManagerInfo.h>

#include <lqdata/LQArchiveValues.h>

CLQEdgeManagerInfo::CLQEdgeManagerInfo() = default;

CLQEdgeManagerInfo::CLQEdgeManagerInfo(const CLQEdgeManagerInfo& other)
    : m_rangeSize(other.m_rangeSize), m_rangeType(other.m_rangeType)
{
}

CLQEdgeManagerInfo::~CLQEdgeManagerInfo() = default;

int CLQEdgeManagerInfo::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    LQArchiveValues::ReadInt(element, "Range", m_rangeSize);
    // ReadInt fills an int, so the enum takes a detour through one that starts with the present
    // type.
    int type = m_rangeType;
    LQArchiveValues::ReadInt(element, "Range Type", type);
    m_rangeType = static_cast<LQEdgeRangeType>(type);
    return 1;
}

int CLQEdgeManagerInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    LQArchiveValues::WriteInt(element, "Range", m_rangeSize);
    LQArchiveValues::WriteInt(element, "Range Type", m_rangeType);
    return 1;
}

// The caller owns the new object and must delete it.
CLQEdgeManagerInfo* CLQEdgeManagerInfo::GetClone()
{
    auto* clone = new CLQEdgeManagerInfo;
    *clone = *this;
    return clone;
}

CLQEdgeManagerInfo& CLQEdgeManagerInfo::operator=(const CLQEdgeManagerInfo& other)
{
    m_rangeSize = other.m_rangeSize;
    m_rangeType = other.m_rangeType;
    return *this;
}

int CLQEdgeManagerInfo::operator==(const CLQEdgeManagerInfo& other) const
{
    return m_rangeSize == other.m_rangeSize && m_rangeType == other.m_rangeType;
}

int CLQEdgeManagerInfo::operator!=(const CLQEdgeManagerInfo& other) const { return !(*this == other); }

// A range of 10 reaches 10 pixels to each side of the point, which makes a search square 20 pixels
// wide.
void CLQEdgeManagerInfo::LoadDefault()
{
    m_rangeSize = 10;
    m_rangeType = LQERT_RECTANGLE;
}
