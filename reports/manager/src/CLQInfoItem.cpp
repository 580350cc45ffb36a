/*
 * Holds one labelled piece of report information with its cell position, and copies, compares,
 * reads and writes it. Assignment, comparison, Read and Write each list the fields by hand, so a
 * new field must be added to all four. Items of the date type take their contents from the report
 * clock on reading, not from the archive.
 */
#include <lqreportmanager/CLQInfoItem.h>

#include <lqreportmanager/LQReportClock.h>

#include <lqdata/LQArchiveFields.h>

CLQInfoItem& CLQInfoItem::operator=(const CLQInfoItem& other)
{
    m_strName = other.m_strName;
    m_strContents = other.m_strContents;
    m_nVisible = other.m_nVisible;
    m_nType = other.m_nType;
    m_strColumnPos = other.m_strColumnPos;
    m_strRowPos = other.m_strRowPos;
    return *this;
}

bool CLQInfoItem::operator==(const CLQInfoItem& other) const
{
    return m_strName == other.m_strName && m_strContents == other.m_strContents &&
           m_nVisible == other.m_nVisible && m_nType == other.m_nType &&
           m_strColumnPos == other.m_strColumnPos && m_strRowPos == other.m_strRowPos;
}

int CLQInfoItem::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    LQArchiveFields::Read(element, "Name", m_strName);
    LQArchiveFields::Read(element, "Contents", m_strContents);
    LQArchiveFields::Read(element, "Visible", m_nVisible);
    LQArchiveFields::Read(element, "Type", m_nType);
    LQArchiveFields::Read(element, "Column Pos", m_strColumnPos);
    LQArchiveFields::Read(element, "Row Pos", m_strRowPos);
    // Stands after the type and contents have been read, because it depends on the first and
    // replaces the second. The stored text of a date item is therefore discarded at each load in
    // favour of the current year, month and day.
    if (m_nType == LQINFOITEM_DATE)
        m_strContents = LQF_FormatReportTime("%Y.%m.%d");
    return 1;
}

int CLQInfoItem::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    LQArchiveFields::Write(element, "Name", m_strName);
    LQArchiveFields::Write(element, "Contents", m_strContents);
    LQArchiveFields::Write(element, "Visible", m_nVisible);
    LQArchiveFields::Write(element, "Type", m_nType);
    LQArchiveFields::Write(element, "Column Pos", m_strColumnPos);
    LQArchiveFields::Write(element, "Row Pos", m_strRowPos);
    return 1;
}

CString CLQInfoItem::GetInfoItemTypeString(LQInfoItemType type)
{
    switch (type) {
    case LQINFOITEM_DATE:
        return "DATE";
    case LQINFOITEM_USER_DEFINE:
        return "USER_DEFINE";
    // Any value without a case of its own is named TEXT.
    default:
        return "TEXT";
    }
}
