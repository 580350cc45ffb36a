#pragma once
// The result blocks of a report, one per measure, in order.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructResultItem.h>

#include <mfc/CArray.h>

using CGEReportStructResultArray = CArray<CGEReportStructResultItem, const CGEReportStructResultItem&>;

class GAUGEENGINE_EXPORT CGEReportStructResult
{
public:
    // Appends a copy; its index.
    INT_PTR AddItemArray(const CGEReportStructResultItem& item) { return m_arrResult.Add(item); }
    CGEReportStructResultArray* GetResultArray() { return &m_arrResult; }
    const CGEReportStructResultArray* GetResultArray() const { return &m_arrResult; }
    // Null for an index outside the list.
    CGEReportStructResultItem* GetResultItemArray(int index);

    // The RESULT element, at the left margin.
    CString GetXMLString() const;

private:
    CGEReportStructResultArray m_arrResult;
};
