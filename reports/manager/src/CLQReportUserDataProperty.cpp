/*
 * Keeps the user-defined items of a report, its column list, and separate template and script
 * paths for the basic and the user report type. m_nReportType selects which pair of paths the
 * getters and setters work on, so it has to be set before them. Read and Write handle the items,
 * the type and the four paths, while the column list is not part of the archive. Lookups scan in
 * array order and return the first match.
 */
#include <lqreportmanager/CLQReportUserDataProperty.h>

#include "LQReportArchive.h"

#include <lqdata/LQArchiveFields.h>

void CLQReportUserDataProperty::Initialize()
{
    RemoveAll();
    m_nReportType = LQREPORTTYPE_USER;
    m_strUserTemplatePath.Empty();
    m_strUserScriptPath.Empty();
    m_strBasicTemplatePath.Empty();
    m_strBasicScriptPath.Empty();
}

// Clears the two lists only; the report type and the paths stay, and Initialize is the call that
// resets those too.
void CLQReportUserDataProperty::RemoveAll()
{
    m_arrItems.RemoveAll();
    m_arrColumns.RemoveAll();
}

CLQReportUserDataProperty& CLQReportUserDataProperty::operator=(const CLQReportUserDataProperty& other)
{
    if (this == &other)
        return *this;
    // The self-assignment test above protects this step, which would otherwise empty the source as
    // well.
    RemoveAll();
    m_arrItems.Copy(other.m_arrItems);
    m_nReportType = other.m_nReportType;
    m_strUserTemplatePath = other.m_strUserTemplatePath;
    m_strUserScriptPath = other.m_strUserScriptPath;
    m_strBasicTemplatePath = other.m_strBasicTemplatePath;
    m_strBasicScriptPath = other.m_strBasicScriptPath;
    m_arrColumns.Copy(other.m_arrColumns);
    return *this;
}

// Items must match in number and order, while paths are compared ignoring case. The column list
// takes no part, so objects that differ only there are equal.
bool CLQReportUserDataProperty::operator==(const CLQReportUserDataProperty& other) const
{
    if (GetCount() != other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) != other.GetAt(i))
            return false;
    }
    return m_nReportType == other.m_nReportType &&
           m_strUserTemplatePath.CompareNoCase(other.m_strUserTemplatePath) == 0 &&
           m_strUserScriptPath.CompareNoCase(other.m_strUserScriptPath) == 0 &&
           m_strBasicTemplatePath.CompareNoCase(other.m_strBasicTemplatePath) == 0 &&
           m_strBasicScriptPath.CompareNoCase(other.m_strBasicScriptPath) == 0;
}

CLQReportUserDataProperty* CLQReportUserDataProperty::GetClone() const
{
    return new CLQReportUserDataProperty(*this);
}

int CLQReportUserDataProperty::Read(const CLQArchiveElement* parent)
{
    if (!parent)
        return 0;
    const CLQArchiveElement* element = parent->GetChild("Report Property");
    // A missing "Report Property" element counts as success and leaves the present contents as
    // they are; only a null parent gives 0.
    if (!element)
        return 1;
    // New items are appended first and the old ones dropped afterwards, so an element without
    // children keeps the existing list. With 2 items before and 3 children the array grows to 5,
    // then loses its first 2.
    const int before = GetCount();
    for (int c = 0; c < element->GetChildCount(); ++c) {
        CLQInfoItem item;
        item.Read(element->GetChild(c));
        m_arrItems.Add(item);
    }
    if (before > 0 && GetCount() > before)
        m_arrItems.RemoveAt(0, before);
    LQArchiveFields::Read(element, "Report Type", m_nReportType);
    LQArchiveFields::Read(element, "User Template Path", m_strUserTemplatePath);
    LQArchiveFields::Read(element, "User Script Path", m_strUserScriptPath);
    LQArchiveFields::Read(element, "Basic Template Path", m_strBasicTemplatePath);
    LQArchiveFields::Read(element, "Basic Script Path", m_strBasicScriptPath);
    return 1;
}

int CLQReportUserDataProperty::Write(CLQArchiveElement* parent) const
{
    if (!parent)
        return 0;
    CLQArchiveElement* element = parent->AddChild("Report Property");
    // Items are named by their position, "0", "1" and so on. Read takes them in child order and
    // does not look at these names.
    for (int i = 0; i < GetCount(); ++i)
        GetAt(i).Write(element->AddChild(LQReportArchive::IndexName(i).c_str()));
    LQArchiveFields::Write(element, "Report Type", m_nReportType);
    LQArchiveFields::Write(element, "User Template Path", m_strUserTemplatePath);
    LQArchiveFields::Write(element, "User Script Path", m_strUserScriptPath);
    LQArchiveFields::Write(element, "Basic Template Path", m_strBasicTemplatePath);
    LQArchiveFields::Write(element, "Basic Script Path", m_strBasicScriptPath);
    return 1;
}

// A report type other than basic or user has no path and gives an empty string.
CString CLQReportUserDataProperty::GetTemplatePath() const
{
    if (m_nReportType == LQREPORTTYPE_BASIC)
        return m_strBasicTemplatePath;
    if (m_nReportType == LQREPORTTYPE_USER)
        return m_strUserTemplatePath;
    return CString();
}

CString CLQReportUserDataProperty::GetScriptPath() const
{
    if (m_nReportType == LQREPORTTYPE_BASIC)
        return m_strBasicScriptPath;
    if (m_nReportType == LQREPORTTYPE_USER)
        return m_strUserScriptPath;
    return CString();
}

// Changes the path of the current type only, and the other type keeps its own. For a type that is
// neither basic nor user the call does nothing.
void CLQReportUserDataProperty::SetTemplatePath(const CString& path)
{
    if (m_nReportType == LQREPORTTYPE_BASIC)
        m_strBasicTemplatePath = path;
    else if (m_nReportType == LQREPORTTYPE_USER)
        m_strUserTemplatePath = path;
}

void CLQReportUserDataProperty::SetScriptPath(const CString& path)
{
    if (m_nReportType == LQREPORTTYPE_BASIC)
        m_strBasicScriptPath = path;
    else if (m_nReportType == LQREPORTTYPE_USER)
        m_strUserScriptPath = path;
}

// Both indexes must be valid, as no range check is made here. The first item is held by value
// because its slot is overwritten before the second is filled.
void CLQReportUserDataProperty::Exchange(int i, int j)
{
    CLQInfoItem first = GetAt(i);
    CLQInfoItem& second = GetAt(j);
    GetAt(i) = second;
    second = first;
}

int CLQReportUserDataProperty::GetVisibleItemCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetAt(i).IsVisible() ? 1 : 0;
    return count;
}

CString CLQReportUserDataProperty::GetUserDataColumnPos(int i) const
{
    return i >= 0 && i < GetCount() ? GetAt(i).GetColumnPos() : CString();
}

CString CLQReportUserDataProperty::GetUserDataRowPos(int i) const
{
    return i >= 0 && i < GetCount() ? GetAt(i).GetRowPos() : CString();
}

int CLQReportUserDataProperty::SetUserDataColumnPos(int i, const CString& column)
{
    if (i < 0 || i >= GetCount())
        return 0;
    GetAt(i).SetColumnPos(column);
    return 1;
}

int CLQReportUserDataProperty::SetUserDataRowPos(int i, const CString& row)
{
    if (i < 0 || i >= GetCount())
        return 0;
    GetAt(i).SetRowPos(row);
    return 1;
}

CString CLQReportUserDataProperty::GetFieldContentsOfType(LQInfoItemType type) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i).GetType() == type)
            return GetAt(i).GetContents();
    }
    return CString();
}

// Only items of type LQINFOITEM_USER_DEFINE count, so another item with the same name is passed
// over. The name must match in case.
CString CLQReportUserDataProperty::GetUserFieldContents(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i).GetType() == LQINFOITEM_USER_DEFINE && GetAt(i).GetName() == name)
            return GetAt(i).GetContents();
    }
    return CString();
}

// An unknown name gives 0, the same answer as a hidden field.
int CLQReportUserDataProperty::IsFieldVisible(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i).GetName() == name)
            return GetAt(i).IsVisible();
    }
    return 0;
}

// Returns the index stored in the column, which need not be its place in the array, or -1 if none
// matches. Unlike the item lookups by name, this one ignores case.
int CLQReportUserDataProperty::FindUserReportColumn(const CString& name) const
{
    for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i) {
        if (m_arrColumns[i].GetName().CompareNoCase(name) == 0)
            return m_arrColumns[i].GetIndex();
    }
    return -1;
}

int CLQReportUserDataProperty::FindColumnOfType(LQInfoColumnType type) const
{
    for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i) {
        if (m_arrColumns[i].GetColumnType() == type)
            return m_arrColumns[i].GetIndex();
    }
    return -1;
}
