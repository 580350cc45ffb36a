#pragma once
// The one object through which the program reaches the result windows: it keeps the four windows (each
// registers itself while it exists), turns finished measurements and programs into rows of the user and
// basic windows, refreshes and clears them, mirrors row selections and shape selections, deletes the
// selected results with their engine objects, and sends results to reports and workbooks.

#include <quendalresults/IGVLResultManager.h>

#include <quendalexport/GVLPartnerFrame.h>

#include <lquimanager/CLQReportManagerUI.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <functional>
#include <memory>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGEProgramBase;
class CGEReportStruct;
class CGVLResultBasicWnd;
class CGVLResultRescanWnd;
class CGVLResultStatisticWnd;
class CGVLResultUserWnd;
class CGVLResultRecord;
class CGVLResultWnd;
class CLQGUIDArray;
class IGVLHubResultExport;
class CLQExcelGridManagerProperty;
class CLQExcelReportProperty;
class CLQGraphicObjectManager;
class CLQImageItem;
class CLQReportControl;
class CLQReportSettingProperty;
class CLQReportTable;
class CLQReportUserDataProperty;
class LQUiReportColumn;
class LQUiReportRecord;
class LQUiReportRecordItem;

class CGVLResultExportManager : public IGVLResultManager
{
public:
    // Starts a program from its absolute path with an argument vector (never a shell). TRUE when it
    // started; `finished` then hears its exit code once it ends (-1 when it crashed).
    using ProgramRunner = std::function<BOOL(const CString& program, const CStringArray& arguments,
                                             std::function<void(int exitCode)> finished)>;
    // The report program's file name in the program folder.
    static constexpr const char* kReportProgram = "GVReportExcel2002";

    CGVLResultExportManager();
    ~CGVLResultExportManager() override;
    CGVLResultExportManager(const CGVLResultExportManager&) = delete;
    CGVLResultExportManager& operator=(const CGVLResultExportManager&) = delete;

    // The result windows a report setting can read, in this order: 137 "User Result", 138 "Basic
    // Result", 139 "Statistic Result", 145 "Dxf Object Result", each named from the string of its id.
    // A second call starts the list anew. Written result files are shown with OpenInViewer from then on.
    void Initialize();
    CArray<CLQResultWndItem>& GetResultWindows() { return m_resultWindows; }

    // The result panes the exports read; each is forgotten when it goes.
    void SetResultPanes(CGVLResultWnd* user, CGVLResultWnd* basic, CGVLResultWnd* statistic);
    // Rows of the user result window, else (none there) of the basic one.
    int GetResultRecordCount() const;

    // The windows' slots; a window registers itself in its constructor and leaves in its destructor.
    void SetUserResultWnd(CGVLResultUserWnd* window) { m_pUser = window; }
    void SetBasicResultWnd(CGVLResultBasicWnd* window) { m_pBasic = window; }
    void SetStatisticResultWnd(CGVLResultStatisticWnd* window) { m_pStatistic = window; }
    void SetRescanResultWnd(CGVLResultRescanWnd* window) { m_pRescan = window; }
    CGVLResultUserWnd* GetUserResultWnd() const { return m_pUser; }
    CGVLResultBasicWnd* GetBasicResultWnd() const { return m_pBasic; }
    // The window of the setting's result-window id (137, 138, 139, 145); null for any other id.
    CGVLResultWnd* GetResultWnd(const CLQReportSettingProperty* setting) const;

    void RegisterResultWnd(Slot slot, CGVLResultWnd* window) override;
    void UnregisterResultWnd(CGVLResultWnd* window) override;
    CGVLResultWnd* GetResultWndOf(Slot slot) const override;

    // A finished measurement: its shown elements as rows of the user window (the first a top-level row,
    // the others its children) and its row in the basic window. Null does nothing.
    void AddMeasureResults(CGEMeasureBase* measure);
    // A finished user program: every measure's rows, the program's first row the only top-level row of
    // each window.
    void AddProgramResults(CGEProgramBase* program);
    // Rebinds every row to what its measure holds now, redraws, and marks the diagram modified.
    void RefreshResults();
    // Removes every row, then every program and measured object (the active tool stays armed); tells the
    // hub (2175, wParam 0) and returns its answer.
    LRESULT ClearResults() override;
    // Top-level rows of the user window, else of the basic window; 0 without either.
    int GetResultCount() const override;
    int GetSelectedCount(CGVLResultWnd* window) const override;
    void ShowSelectionInStatistic() override;

    // Selects (unselects) in the user and then the basic window the rows of the measures with these shape
    // ids; the row of the last id is scrolled into view.
    void SelectMeasures(const CLQGUIDArray& shapeIds);
    void UnselectMeasures(const CLQGUIDArray& shapeIds);
    void UnselectAll();
    void SelectMeasuresIn(CGVLResultWnd* window, const CLQGUIDArray& shapeIds) override;
    int CollectSelectedIds(CGVLResultWnd* window, CLQGUIDArray& shapeIds) override;
    int CollectSelectedMeasures(CGVLResultWnd* window, CGEMeasurePtrArray& measures) override;
    // Takes the rows of the measures with these shape ids out of the user and basic windows.
    void RemoveResultRows(const CLQGUIDArray& shapeIds);

    // Deletes the measures of the rows selected in either window, with their programs: the rows leave both
    // windows first, a delete step is recorded, the hub hears 2175 with the measures' ids. A selected row
    // of a program group asks first (string 570) and takes the whole program.
    void DeleteSelectedResults(BOOL keepLinkedObjects) override;
    void RedrawResults() override;
    void SelectPane(UINT paneId) override;

    // The main frame's docking-pane selection (unset: nothing happens).
    void SetPaneSelector(std::function<void(UINT paneId)> selector) { m_paneSelector = std::move(selector); }
    // What removes the live copies of deleted measures (their shape ids); null brings back the default,
    // which deletes the copies linked in the active image window.
    void SetLiveCopyRemover(std::function<void(const CLQGUIDArray& shapeIds)> remover);
    // Who hears of every finished measurement or user program after its rows were added: the MES module's
    // value exchange once it is linked; unset, nobody.
    void SetMESHandOver(std::function<void(CGEMeasureBase* measure, CGEProgramBase* program)> handOver)
    {
        m_mesHandOver = std::move(handOver);
    }
    void SendMESValues(CGEMeasureBase* measure);
    void SendMESProgramValues(CGEProgramBase* program);
    // What the hub calls: the row operations and exports above.
    IGVLHubResultExport* GetHubLink() { return m_hubLink.get(); }

    // ---- reports: CSV, the basic Excel report and the Excel-grid report (CGVLResultExportManagerReport.cpp)
    // The setting's result window as CSV at `path` (written whole or not at all), then shown by the
    // desktop's viewer. 1 on success; 0 when the window has no rows (nothing written) or after a message
    // that names the path.
    int SaveResultsAsText(const CString& path, CLQReportSettingProperty* setting);
    // Opens a written file in the desktop's viewer for its type; when none opens, a message tells
    // where the file was saved.
    static void OpenInViewer(const CString& path);
    // The header (shown columns but Align, Icon and Diagram) and the rows of the setting's window, new or
    // selected rows only as the setting says; a row counts as reported once it was looked at. A cell
    // without an item is empty, so every row has the header's width. 0 without the window or rows, else 1.
    int BuildReportTable(CLQReportTable& table, CLQReportSettingProperty* setting);
    // The report XML of the setting (time-stamped, with its images) in the report folder, handed to the
    // report program. 1 when the program started; 0 after a message (invalid setting, unwritable XML, no
    // suitable report program, failed start).
    int SendToExcelBasic(CLQReportSettingProperty* setting);
    // Title, user data, workbook configuration, placed results and images of the setting. A table that
    // was built without a cell ends the filling after message 544.
    void FillReport(CGEReportStruct* report, CLQReportSettingProperty* setting);
    // Title, report information, sheets, workbook and model of the setting (no results); the sheet the
    // results go to (empty when no measured data is sent).
    static CString FillReportSettings(CGEReportStruct& report, CLQReportSettingProperty& setting);
    // The filled report as XML under the current time stamp in the report folder, handed to the report
    // program (the Excel version asked again while unknown); the setting's current workbook is reset.
    int SendReportXML(CGEReportStruct& report, CLQReportSettingProperty& setting);
    // A new time stamp for the next send ("%Y%m%d-%H%M%S").
    void NewTimeStamp();
    // The header and rows as result items from the setting's start cell: d = 0 along a row, 1 down a
    // column; each cell prefixed with "sheet!" when the sheet name is not empty.
    static void PlaceResultTable(CGEReportStruct& report, const CLQReportTable& table,
                                 const CLQReportSettingProperty& setting, const CString& sheet);
    // The grid model's values and images as report XML, handed to the report program. 1 when the program
    // started; 0 for a null entry, a grid model that cannot be read (after a message naming it), a
    // diagram that cannot be rendered, or the failures of SendToExcelBasic.
    int SendToExcelGrid(CGEReportStruct* report, const CLQExcelReportProperty* property);
    // Starts the report program the Excel version asks for on the report XML: by absolute path in the
    // program folder, the path as its one argument. 1 when started; 0 after a message.
    int RunReportProgram(const CString& xmlPath);
    // The time stamp of the last send; part of every file it wrote.
    CString GetTimeStamp() const { return m_strTimeStamp; }

    // The report program: null brings back the default (QProcess). The folder holding the report programs;
    // empty: the program's own folder.
    void SetProgramRunner(ProgramRunner runner) { m_runner = std::move(runner); }
    void SetProgramFolder(const CString& folder) { m_strProgramFolder = folder; }
    // Where report XML files and images go; empty: the document folder's report folder.
    void SetReportFolder(const CString& folder) { m_strReportFolder = folder; }
    // The report folder, ending in "/".
    CString GetReportFolder() const;
    // The Excel version the report program is chosen by: 0 until known; a send asks the probe (by default
    // the office run time's version) while it is 0.
    void SetExcelVersion(float version) { m_fExcelVersion = version; }
    float GetExcelVersion() const { return m_fExcelVersion; }
    void SetExcelVersionProbe(std::function<float()> probe) { m_versionProbe = std::move(probe); }
    // Lets the user choose among several window images (the send mark of each entry); 1 sends the chosen.
    // Null brings back the image selection dialog.
    void SetImageChooser(std::function<INT_PTR(CArray<CLQImageItem>& images)> chooser)
    {
        m_imageChooser = std::move(chooser);
    }
    // The diagram display's measure-object manager, whose objects make the diagram image; null: none.
    void SetDiagramObjectManager(CLQGraphicObjectManager* manager) { m_pDiagramObjects = manager; }
    // ---- end of reports

    // ---- The partner program's export (CGVLResultExportManagerPartner.cpp) ----
    // The partner's data file (absolute; a regular file of the user's, at most 1 MiB) as a report with
    // the setting: kNoSetting without one, kBadPath for a refused path, kEmptyTable after message 544
    // when the file gives no cell and measured data is sent, kFailed when the report did not go out.
    GVLPartner::Status SendToPartner(CLQReportSettingProperty* setting, const CString& path);
    // The canonical path of an acceptable data file; FALSE (and empty) for any other.
    static BOOL CheckPartnerPath(const CString& path, CString& canonical);
    // One row per section in file order; the columns every key name, once, in order of first
    // appearance, captioned in Korean (language 18) for the usual names. A key a section lacks is empty.
    static void ReadPartnerTable(const CString& path, UINT language, CLQReportTable& table);
    static CString PartnerCaption(const CString& key, UINT language);

    // The record's cell in the shown column of that id; null when the record or such a column is missing.
    static LQUiReportRecordItem* FindResultCell(CLQReportControl* report, LQUiReportRecord* record,
                                                const CLQGUID& columnId);
    // The column's result kind (by its item index in the result-column list); null when it has none.
    static CLQGUID GetColumnID(const LQUiReportColumn* column);
    // The Excel manager's three item arrays: the basic result table (a name entry and one item per shown
    // column and row), the statistic table, and the diagram (index 1) with the image windows of these
    // titles (index 2 on).
    void FillExcelGridItems(CLQExcelGridManagerProperty& property, const CStringArray& imageTitles) const;

    // Rows of type 0 to 5 (Company ... Description) take the names of the current display language
    // (strings 760 to 765); other rows and every row's contents stay.
    static void LocalizeUserData(CLQReportUserDataProperty* userData);

private:
    // Removes the rows for which `doomed` holds from the window; the number of records removed.
    int RemoveRows(CGVLResultWnd* window, const std::function<bool(const CGVLResultRecord*)>& doomed);
    void AddMeasureRows(CGEMeasureBase* measure, CGVLResultRecord*& userTop, CGVLResultRecord*& basicTop);

    CArray<CLQResultWndItem> m_resultWindows;
    CGVLResultUserWnd* m_pUser = nullptr;
    CGVLResultBasicWnd* m_pBasic = nullptr;
    CGVLResultStatisticWnd* m_pStatistic = nullptr;
    CGVLResultRescanWnd* m_pRescan = nullptr;
    int m_bDeleting = 0;
    int m_bSelecting = 0;
    std::function<void(UINT)> m_paneSelector;
    std::function<void(const CLQGUIDArray&)> m_liveCopyRemover;
    std::function<void(CGEMeasureBase*, CGEProgramBase*)> m_mesHandOver;
    std::unique_ptr<IGVLHubResultExport> m_hubLink;
    // Reports.
    ProgramRunner m_runner;
    CString m_strProgramFolder;
    CString m_strReportFolder;
    CString m_strTimeStamp;
    float m_fExcelVersion = 0.0f;
    std::function<float()> m_versionProbe;
    std::function<INT_PTR(CArray<CLQImageItem>&)> m_imageChooser;
    CLQGraphicObjectManager* m_pDiagramObjects = nullptr;
    // The image windows' pictures as report images: one unasked, several as the user chooses.
    void AddWindowImages(CGEReportStruct& report, CLQReportSettingProperty& setting, const CString& sheet);
};

CGVLResultExportManager& GetGVLResultExportManager();
