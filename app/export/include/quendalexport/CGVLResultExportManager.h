#pragma once
// Sends results to reports and workbooks, and keeps the result windows that reports can read from. So far:
// the list of those windows, the row count and the naming of the built-in report rows.

#include <lquimanager/CLQReportManagerUI.h>

#include <mfc/CArray.h>

class CLQReportUserDataProperty;

class CGVLResultExportManager
{
public:
    CGVLResultExportManager() = default;
    CGVLResultExportManager(const CGVLResultExportManager&) = delete;
    CGVLResultExportManager& operator=(const CGVLResultExportManager&) = delete;

    // The result windows a report setting can read, in this order: 137 "User Result", 138 "Basic
    // Result", 139 "Statistic Result", 145 "Dxf Object Result", each named from the string of its id.
    // A second call starts the list anew.
    void Initialize();
    CArray<CLQResultWndItem>& GetResultWindows() { return m_resultWindows; }
    // Rows of the user result window, else of the basic one; 0 while neither exists.
    int GetResultRecordCount() const;

    // Rows of type 0 to 5 (Company ... Description) take the names of the current display language
    // (strings 760 to 765); other rows and every row's contents stay.
    static void LocalizeUserData(CLQReportUserDataProperty* userData);

private:
    CArray<CLQResultWndItem> m_resultWindows;
};

CGVLResultExportManager& GetGVLResultExportManager();
