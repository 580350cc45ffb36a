#pragma once
// One row of a report: a user-data row or an element row of a result. The constructors set only the
// texts; the producer sets visible and type.

#include <gaugeengine/gaugeengine_export.h>

#include <lqreportmanager/LQInfoItemType.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEReportStructItem
{
public:
    CGEReportStructItem() = default;
    CGEReportStructItem(const CString& name, const CString& data) : m_strName(name), m_strData(data) {}
    CGEReportStructItem(const CGEReportStructItem&) = default;
    CGEReportStructItem& operator=(const CGEReportStructItem&) = default;

    CString m_strName;
    // The value shown in the workbook.
    CString m_strData;
    // Nonzero: the row goes into the workbook.
    int m_nVisible = 0;
    // The workbook cell the data goes to ("A1").
    CString m_strCell;
    // Kind of a user-data row; not used for result rows.
    LQInfoItemType m_nType = 0;
};
