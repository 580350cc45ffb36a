/*
 * Renders the HEADER section, which holds the title as its one value.
 */
#include <gaugeengine/CGEReportStructHeader.h>

#include "GEReportLines.h"

CString CGEReportStructHeader::GetXMLString() const
{
    return GEReportTagLine(1, "HEADER") + GEReportValueLine(2, "TITLE", m_strTitle) +
           GEReportEndLine(1, "HEADER");
}
