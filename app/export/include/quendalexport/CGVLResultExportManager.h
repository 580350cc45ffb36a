#pragma once
// Sends results to reports and workbooks, and keeps the result windows that reports can read from: the
// list of those windows, the row count, the naming of the built-in report rows, the CSV and workbook
// exports and the cell lookup of a result row.

#include <lquimanager/CLQReportManagerUI.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <QPointer>

#include <functional>

class CGEReportStruct;
class CGVLResultWnd;
class CLQExcelGridManagerProperty;
class CLQExcelReportProperty;
class CLQReportControl;
class CLQReportSettingProperty;
class CLQReportTable;
class CLQReportUserDataProperty;
class LQUiReportColumn;
class LQUiReportRecord;
class LQUiReportRecordItem;

class CGVLResultExportManager
{
public:
    // Starts a program from its absolute path with an argument vector (never a shell). TRUE when it
    // started; `finished` then hears its exit code once it ends (-1 when it crashed).
    using ProgramRunner = std::function<BOOL(const CString& program, const CStringArray& arguments,
                                             std::function<void(int exitCode)> finished)>;
    // The report program's file name in the program folder.
    static constexpr const char* kReportProgram = "GVReportExcel2002";

    CGVLResultExportManager() = default;
    CGVLResultExportManager(const CGVLResultExportManager&) = delete;
    CGVLResultExportManager& operator=(const CGVLResultExportManager&) = delete;

    // The result windows a report setting can read, in this order: 137 "User Result", 138 "Basic
    // Result", 139 "Statistic Result", 145 "Dxf Object Result", each named from the string of its id.
    // A second call starts the list anew.
    void Initialize();
    CArray<CLQResultWndItem>& GetResultWindows() { return m_resultWindows; }

    // The result panes the exports read; each is forgotten when it goes.
    void SetResultPanes(CGVLResultWnd* user, CGVLResultWnd* basic, CGVLResultWnd* statistic);
    // Rows of the user result window, else (none there) of the basic one.
    int GetResultRecordCount() const;

    // The setting's result window as CSV at `path` (written whole or not at all), then shown by the
    // desktop's viewer. 1 on success; 0 after a message that names the path.
    int SaveResultsAsText(const CString& path, CLQReportSettingProperty* setting);
    // The report XML of the setting's results, handed to the report program. 1 when the program
    // started; 0 after a message naming the path that failed. A program that ends with an error says
    // so with the workbook's path.
    int SendToExcelBasic(CLQReportSettingProperty* setting);
    // The report (given its workbook from the grid property) to the report program, as above.
    int SendToExcelAdvanced(CGEReportStruct* report, const CLQExcelReportProperty& property);
    // The partner program's export: nothing goes out yet.
    int SendToPartner(CLQReportSettingProperty*) { return 0; }

    // The record's cell in the shown column of that id; null when the record or such a column is missing.
    static LQUiReportRecordItem* FindResultCell(CLQReportControl* report, LQUiReportRecord* record,
                                                const CLQGUID& columnId);
    // The column's result kind (by its item index in the result-column list); null when it has none.
    static CLQGUID GetColumnID(const LQUiReportColumn* column);
    // The Excel manager's three item arrays: the basic result table (a name entry and one item per shown
    // column and row), the statistic table, and the diagram (index 1) with the image windows of these
    // titles (index 2 on).
    void FillExcelGridItems(CLQExcelGridManagerProperty& property, const CStringArray& imageTitles) const;
    // Header: the shown columns' captions; one row of cell texts per row of the control.
    static void BuildTable(CLQReportControl* report, CLQReportTable& table);

    // The report program: null brings back the default (QProcess); an empty path the program folder's.
    void SetProgramRunner(ProgramRunner runner) { m_runner = std::move(runner); }
    void SetReportProgramPath(const CString& path) { m_strReportProgram = path; }
    CString GetReportProgramPath() const;
    // Where the report XML files go; empty: a folder below the system's temporary folder.
    void SetReportFolder(const CString& folder) { m_strReportFolder = folder; }

    // Rows of type 0 to 5 (Company ... Description) take the names of the current display language
    // (strings 760 to 765); other rows and every row's contents stay.
    static void LocalizeUserData(CLQReportUserDataProperty* userData);

private:
    // The pane a setting reads: 137 user, 139 statistic, else basic.
    CGVLResultWnd* PaneOfSetting(const CLQReportSettingProperty* setting) const;
    // Writes the report XML and starts the report program on it; `book` names the workbook in messages.
    int RunReportProgram(CGEReportStruct& report, const CString& book);

    CArray<CLQResultWndItem> m_resultWindows;
    QPointer<CGVLResultWnd> m_pUser;
    QPointer<CGVLResultWnd> m_pBasic;
    QPointer<CGVLResultWnd> m_pStatistic;
    ProgramRunner m_runner;
    CString m_strReportProgram;
    CString m_strReportFolder;
    int m_nReportCounter = 0;
};

CGVLResultExportManager& GetGVLResultExportManager();
