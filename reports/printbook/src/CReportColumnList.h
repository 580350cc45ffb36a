#pragma once
// The report generator's ordered column lists: the information rows (label, value, shown) and the data
// columns (a name from row 0 of the measured-values table, kept on the sheet or not).

#include <mfc/CArray.h>
#include <mfc/CString.h>

struct ReportColumnInfo
{
    CString name;
    CString text;
    int visible = 0;
};

class CReportColumnList
{
public:
    void Clear() { m_items.RemoveAll(); }
    void Add(const CString& name, const CString& text, int visible);
    // An index out of range throws CInvalidArgException, as the array does.
    void RemoveAt(int index);
    void Swap(int a, int b);
    void SetName(int index, const CString& name) { m_items.ElementAt(index).name = name; }
    void SetText(int index, const CString& text) { m_items.ElementAt(index).text = text; }
    void SetVisible(int index, int visible) { m_items.ElementAt(index).visible = visible; }
    ReportColumnInfo Get(int index) const { return m_items.GetAt(index); }
    int GetCount() const { return static_cast<int>(m_items.GetSize()); }
    int GetVisibleCount() const;
    // The visible flag of the first entry named exactly `name`; 0 when there is none.
    int IsVisibleByName(const CString& name) const;

private:
    CArray<ReportColumnInfo, const ReportColumnInfo&> m_items;
};
