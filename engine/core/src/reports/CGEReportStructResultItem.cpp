/*
 * Renders one result row as an ITEM that holds an ELEMENT for each entry, in stored order.
 */
#include <gaugeengine/CGEReportStructResultItem.h>

#include "GEReportLines.h"

CString CGEReportStructResultItem::GetXMLString() const
{
    CString text = GEReportTagLine(1, "ITEM");
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CGEReportStructItem& element = GetAt(i);
        // Escaped because the name sits between single quotes, which an apostrophe in it would
        // close.
        text += GEReportTabs(2) + "<ELEMENT NAME='" + GEReportXMLText(element.m_strName) + "'>\n";
        text += GEReportValueLine(3, "DATA", element.m_strData);
        text += GEReportValueLine(3, "VISIBLE", GEReportVisible(element.m_nVisible));
        text += GEReportValueLine(3, "CELL", element.m_strCell);
        text += GEReportEndLine(2, "ELEMENT");
    }
    return text + GEReportEndLine(1, "ITEM");
}
