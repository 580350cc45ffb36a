#pragma once
// Lines of the report XML: tabs, then the text, then a line feed; values go in cleaned and escaped.

#include <gaugeengine/GEReportXML.h>

#include <mfc/CString.h>

inline CString GEReportTabs(int tabs) { return CString('\t', tabs); }

// "<tag>value</tag>" on its own line.
inline CString GEReportValueLine(int tabs, const char* tag, const CString& value)
{
    return GEReportTabs(tabs) + "<" + tag + ">" + GEReportXMLText(value) + "</" + tag + ">\n";
}

inline CString GEReportTagLine(int tabs, const char* tag) { return GEReportTabs(tabs) + sTAG(tag); }
inline CString GEReportEndLine(int tabs, const char* tag) { return GEReportTabs(tabs) + eTAG(tag); }

inline const char* GEReportVisible(int visible) { return visible ? "TRUE" : "FALSE"; }
