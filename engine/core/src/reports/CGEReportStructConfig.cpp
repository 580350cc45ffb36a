/*
 * Renders the CONFIG section of the report, an EXCEL block with one line for each path or sheet
 * name that is set.
 */
#include <gaugeengine/CGEReportStructConfig.h>

#include "GEReportLines.h"

CString CGEReportStructConfig::GetXMLString() const
{
    CString text = GEReportTagLine(1, "CONFIG") + GEReportTagLine(2, "EXCEL");
    const struct
    {
        const char* tag;
        const CString& value;
    } lines[] = {
        {"PATH", m_strExcelPathName},
        {"MODEL", m_strExcelModelPathName},
        {"SHEET", m_strExcelSheetName},
        {"DATASHEET", m_strExcelDataSheetName},
    };
    // An empty value leaves out its line; with all four empty the EXCEL block still comes out,
    // holding nothing.
    for (const auto& line : lines)
        if (!line.value.IsEmpty())
            text += GEReportValueLine(3, line.tag, line.value);
    return text + GEReportEndLine(2, "EXCEL") + GEReportEndLine(1, "CONFIG");
}
