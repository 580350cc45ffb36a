#pragma once
// A user report column offered with a setting at run time (never stored): name, a second text, the
// column's index and its role.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/LQReportTypes.h>

#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQInfoColumnItem
{
public:
    CLQInfoColumnItem() = default;
    CLQInfoColumnItem(const CString& name, int index, LQInfoColumnType type, const CString& text)
        : m_strName(name), m_strText(text), m_nIndex(index), m_nType(type)
    {
    }

    CString GetName() const { return m_strName; }
    CString GetText() const { return m_strText; }
    int GetIndex() const { return m_nIndex; }
    LQInfoColumnType GetColumnType() const { return m_nType; }

private:
    CString m_strName;
    CString m_strText;
    int m_nIndex = 0;
    LQInfoColumnType m_nType = LQINFOCOLUMN_INDEX;
};
