/*
 * Renders the user's entries as the USER_DATA section, one ITEM for each entry, in stored order.
 */
#include <gaugeengine/CGEReportStructUserData.h>

#include "GEReportLines.h"

#include <lqreportmanager/CLQInfoItem.h>

CString CGEReportStructUserData::GetXMLString() const
{
    CString text = GEReportTagLine(1, "USER_DATA");
    for (INT_PTR i = 0; i < m_arrItem.GetSize(); ++i) {
        const CGEReportStructItem& item = m_arrItem[i];
        // The type is written as the string CLQInfoItem gives for it. It is escaped like the name,
        // since both stand in single-quoted attributes.
        text += GEReportTabs(2) + "<ITEM TYPE='" +
                GEReportXMLText(CLQInfoItem::GetInfoItemTypeString(item.m_nType)) + "' NAME='" +
                GEReportXMLText(item.m_strName) + "'>\n";
        text += GEReportValueLine(3, "NAME", item.m_strName);
        text += GEReportValueLine(3, "DATA", item.m_strData);
        text += GEReportValueLine(3, "VISIBLE", GEReportVisible(item.m_nVisible));
        text += GEReportValueLine(3, "CELL", item.m_strCell);
        text += GEReportEndLine(2, "ITEM");
    }
    return text + GEReportEndLine(1, "USER_DATA");
}
