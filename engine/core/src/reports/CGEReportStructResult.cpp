/*
 * Wraps the text of the result items, in stored order, in the RESULT section; with no items the
 * two tags still come out.
 */
#include <gaugeengine/CGEReportStructResult.h>

#include "GEReportLines.h"

CGEReportStructResultItem* CGEReportStructResult::GetResultItemArray(int index)
{
    return index >= 0 && index < m_arrResult.GetSize() ? &m_arrResult[index] : nullptr;
}

CString CGEReportStructResult::GetXMLString() const
{
    CString text = GEReportTagLine(0, "RESULT");
    for (INT_PTR i = 0; i < m_arrResult.GetSize(); ++i)
        text += m_arrResult[i].GetXMLString();
    return text + GEReportEndLine(0, "RESULT");
}
