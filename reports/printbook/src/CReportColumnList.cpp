/*
 * Edits and queries one ordered CArray of entries; an index is a position, so RemoveAt and Swap
 * change which entry an index means.
 */
#include "CReportColumnList.h"

#include <mfc/Exceptions.h>

#include <utility>

void CReportColumnList::Add(const CString& name, const CString& text, int visible)
{
    m_items.Add(ReportColumnInfo{name, text, visible});
}

void CReportColumnList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        AfxThrowInvalidArgException();
    m_items.RemoveAt(index);
}

void CReportColumnList::Swap(int a, int b) { std::swap(m_items.ElementAt(a), m_items.ElementAt(b)); }

int CReportColumnList::GetVisibleCount() const
{
    int n = 0;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        n += m_items[i].visible ? 1 : 0;
    return n;
}

// The first entry of that name decides, so a hidden one masks a later visible one.
int CReportColumnList::IsVisibleByName(const CString& name) const
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        if (m_items[i].name == name)
            return m_items[i].visible;
    return 0;
}
