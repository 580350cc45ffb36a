#pragma once
// One cell of a report table: its text and background colour (0 in a new cell).

#include <lqreportmanager/lqreportmanager_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQREPORTMANAGER_EXPORT CLQReportTableItem
{
public:
    CLQReportTableItem() = default;
    explicit CLQReportTableItem(const CString& text) : m_strText(text) {}
    CLQReportTableItem(const CLQReportTableItem& other) = default;
    CLQReportTableItem& operator=(const CLQReportTableItem& other) = default;
    virtual ~CLQReportTableItem() = default;

    // Does nothing: a cell holds no parts.
    virtual void RemoveAll() {}
    virtual CString GetValue() const { return m_strText; }
    // Owned by the caller.
    virtual CLQReportTableItem* GetClone() const { return new CLQReportTableItem(*this); }

    void SetText(const CString& text) { m_strText = text; }
    COLORREF GetBkColor() const { return m_crBkColor; }
    void SetBkColor(COLORREF color) { m_crBkColor = color; }

private:
    CString m_strText;
    COLORREF m_crBkColor = 0;
};
