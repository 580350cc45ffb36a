#pragma once
// What the report setting dialogs and the Excel report dialog share: string ids, the row and column text
// rules of the first result cell, and the setting kind of a report type.

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <mfc/CString.h>

#include <win32/Types.h>

constexpr UINT IDS_LQREPORT_EXCEL_FILTER = 12250;
constexpr UINT IDS_LQREPORT_MODEL_FILTER = 12251;
constexpr UINT IDS_LQREPORT_EXCEL_OPEN = 12260;
constexpr UINT IDS_LQREPORT_FOLDER_TITLE = 12285;
constexpr UINT IDS_LQREPORT_SUFFIX_NONE = 12291;

// The decimal number its digits form ("1a2" 12, "007" 7), "0" without digits.
CString LQF_ReportRowText(const CString& text);
// Upper case, its first two characters, then only "A" to "Z" ("ab3c" AB).
CString LQF_ReportColumnText(const CString& text);
class CWnd;

// The folder browser titled with string 12285, starting at `folder`: true when the user confirmed another
// folder, which `folder` then holds with a final separator.
bool LQF_BrowseReportFolder(CWnd* parent, CString& folder);
// A new default setting of the report type (the hardness kind for LQREPORT_HARDNESS), owned by the caller.
CLQReportSettingProperty* LQF_CreateReportSetting(CLQReportPropertyManager::LQReportType type);
