#pragma once
// Which names a report setting may take: its name may become its file name, so it must be a plain file
// name and differ, ignoring case, from every other setting's.

#include <mfc/CString.h>

#include <win32/Types.h>

#include <vector>

constexpr UINT IDS_LQREPORT_NO_NAME = 12305;
constexpr UINT IDS_LQREPORT_SAME_NAME = 12306;

// 0 when `name` may be taken; else the id of the string that refuses it.
UINT ReportNameRefusal(const CString& name, const std::vector<CString>& others);
// Shows the refusal, as an exclamation box without caption.
void ShowReportNameRefusal(UINT stringId);
