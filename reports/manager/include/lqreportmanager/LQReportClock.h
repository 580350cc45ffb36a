#pragma once
// The local time that stamps workbook names and date rows. Tests fix it; by default it is the system clock.

#include <lqreportmanager/lqreportmanager_export.h>

#include <mfc/CString.h>

#include <ctime>
#include <functional>

// Seconds since the epoch.
LQREPORTMANAGER_EXPORT std::time_t LQF_ReportNow();
// A null function brings the system clock back.
LQREPORTMANAGER_EXPORT void LQF_SetReportClock(std::function<std::time_t()> clock);
// The current local time in the strftime format, at most 127 bytes; empty when formatting fails.
LQREPORTMANAGER_EXPORT CString LQF_FormatReportTime(const char* format);
