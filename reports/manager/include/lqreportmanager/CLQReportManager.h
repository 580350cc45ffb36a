#pragma once
// The report manager: sends result tables to their outputs: the workbook (through the workbook layer),
// the script file, CSV files, with the data-sheet paging of a setting, its data-page log "ExcelReport.log"
// and a plain-text report log in the application's temporary folder.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelApp.h>
#include <lqreportmanager/CLQImageItem.h>
#include <lqreportmanager/CLQReportTable.h>

#include <mfc/CArray.h>

#include <mfc/CString.h>

class CLQReportSettingProperty;
class CLQReportUserDataProperty;

#include <functional>

class LQREPORTMANAGER_EXPORT CLQReportManager
{
public:
    // Shows a written file to the user.
    using FileOpener = std::function<void(const CString& path)>;

    // Failure messages (library 0, message 4026, the id in wParam).
    enum
    {
        IDS_MODEL_MISSING = 13026,
        IDS_MODEL_COPY_FAILED = 13027,
        IDS_NO_EXCEL = 13028,
        IDS_NO_EXISTING_BOOK = 13029,
        IDS_MODEL_IS_BOOK = 13030,
        IDS_NO_BOOK = 13031,
        IDS_BOOK_FAILED = 13032,
        IDS_NO_FORM_SHEET = 13034,
        IDS_NO_SHEET = 13035,
        IDS_USER_DATA_FAILED = 13036,
        IDS_BAD_DIRECTION = 13037,
        IDS_EXCEL_VERSION = 13039
    };

    CLQReportManager();
    CLQReportManager(const CLQReportManager&) = delete;
    CLQReportManager& operator=(const CLQReportManager&) = delete;
    virtual ~CLQReportManager() = default;

    // Empties the images, clears the user data and restarts the report log (emptying its file).
    virtual void Initialize();
    // Empties the images.
    virtual void RemoveAll();

    void SetExcel(CLQExcelApp& app) { m_pExcel = &app; }
    CLQExcelApp* GetExcel() const { return m_pExcel; }
    void SetReportProperty(CLQReportUserDataProperty* property) { m_pUserData = property; }
    CLQReportUserDataProperty* GetReportProperty() const { return m_pUserData; }

    void AddImage(const CLQImageItem& item) { m_arrImages.Add(item); }
    // Null when i is not an index of the list.
    CLQImageItem* GetImage(int i);
    // The first image of that kind; null when none.
    CLQImageItem* GetImageOfType(LQImageItemType kind) { return GetImage(0, kind); }
    // The n-th (from 0) image of that kind; null when none.
    CLQImageItem* GetImage(int n, LQImageItemType kind);
    int GetImageCount(LQImageItemType kind) const;

    // Advances the setting's data-sheet (and workbook) numbers; 1 when it did, 0 (nothing changed) else.
    int GetNextDataSheet(CLQReportSettingProperty* setting);
    // The setting's workbook section of "ExcelReport.log": -1 for each missing key. 1.
    int GetDataSheetCount(CLQReportSettingProperty* setting, int* total, int* current);
    int SetDataSheetCount(CLQReportSettingProperty* setting, int total, int current);
    // A workbook without a section gets the count of its sheets "<prefix>1", "<prefix>2", ... and current 0.
    void UpdateDataSheetLog(CLQReportSettingProperty* setting, CLQExcelWorkbook* book);

    void AddReportLog(const CString& text);
    void AddReportLog(const CString& source, int line, const CString& text);
    CString GetReportLogPath();

    int IsValidExcelApplication() { return m_pExcel ? m_pExcel->CheckAppValid() : 1; }
    // Writes the user data and the result table into the setting's workbook and saves it; 1 on success.
    // Each failure sends its message and gives 0.
    int SendToExcel(CLQReportTable& table, CLQReportSettingProperty* setting);
    // The same information as an INI-style script file at `path`; 1.
    int SendToScript(CLQReportTable& table, CLQReportSettingProperty* setting, const CString& path);

    // Replaces `path` with the table as CSV (RFC 4180: a field holding a comma, quote, CR or LF is quoted
    // with its quotes doubled; CR LF line ends; texts as stored, UTF-8): the header line, then the first w
    // cells of every row, w being the first row's cell count (a shorter row gets empty fields). A text
    // that starts with "=", "+", "-" or "@" and is not a number gets a leading apostrophe, so no cell runs
    // as a formula. Then opens the file. 1 on success; 0 for an empty path or a file that cannot be
    // written (nothing opened).
    int SaveAsCSV(const CLQReportTable& table, const CString& path);

    // The CSV text SaveAsCSV writes.
    static CString FormatCSV(const CLQReportTable& table);
    // One field as written.
    static CString FormatCSVField(const CString& text);

    // Null brings back the default, the desktop's handler for the file (nothing without a GUI).
    void SetFileOpener(FileOpener opener);

protected:
    int SendProc_ExcelFile(CLQReportSettingProperty* setting, CLQExcelApp* app, CLQExcelWorkbook** book);
    int SendProc_GetFormSheet(CLQReportSettingProperty* setting, CLQExcelApp* app, CLQExcelWorkbook* book,
                              CLQExcelSheet** sheet);
    int SendProc_GetDataSheet(CLQReportSettingProperty* setting, CLQExcelApp* app, CLQExcelWorkbook* book,
                              CLQExcelSheet** sheet);
    int SendProc_UserData(CLQReportSettingProperty* setting, CLQExcelApp* app, CLQExcelWorkbook* book,
                          CLQExcelSheet* sheet);
    int CheckModelFile(const CString& model, const CString& book);

private:
    void SendReportMessage(UINT id);
    // The diagram, the measured images and the histogram the setting sends, as pictures on the sheet; the
    // JPEG files go beside the workbook.
    void SendImages(CLQReportSettingProperty* setting, CLQExcelSheet* sheet, const CString& path);
    // The workbook of that path, from the application's list or opened; null after 13032.
    CLQExcelWorkbook* TakeBook(CLQExcelApp* app, const CString& path);
    // A new workbook at the path: a copy of the model, or a new book saved there; null after its message.
    CLQExcelWorkbook* MakeBook(CLQReportSettingProperty* setting, CLQExcelApp* app, const CString& path);

    FileOpener m_opener;
    CLQExcelApp* m_pExcel = nullptr;
    CArray<CLQImageItem> m_arrImages;
    CLQReportUserDataProperty* m_pUserData = nullptr;
    CString m_strLogTitle = "LQReportManager";
    int m_bLogEnabled = 1;
    CString m_strLogPath;
    int m_bLogTimeStamp = 1;
};

LQREPORTMANAGER_EXPORT CLQReportManager& LQF_GetReportManager();
