/*
 * Delivers a measurement table as a CSV file, an Excel workbook or a script file, as a report
 * setting directs. For Excel it opens or makes the workbook, picks the form sheet and the data
 * sheet, writes the user data and the table, adds pictures, saves and opens the result. Totals and
 * the current number of data sheets are kept in an INI log under the workbook's file name, so a
 * later send knows which sheet comes next. The images to send and the log settings live in one
 * shared manager, which Initialize resets.
 */
#include <lqreportmanager/CLQReportManager.h>

#include <lqreportmanager/CLQExcelSheet.h>
#include <lqreportmanager/CLQReprtCellType.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/LQReportClock.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMSGReceiver.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqcodec/CLQCodecLibrary.h>
#include <lqdata/LQImageQt.h>

#include <mfcwnd/MessageBox.h>
#include <win32/Profile.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

namespace {

// Sign, digits with at most one point, an optional exponent: what a spreadsheet reads as a number.
bool isNumber(const CString& text)
{
    const char* p = text.GetString();
    if (*p == '+' || *p == '-')
        ++p;
    int digits = 0;
    // The cast keeps bytes above 127 from reaching isdigit as negative values, for which its
    // result is undefined.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        ++digits;
    }
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            ++digits;
        }
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, while "-" and
    // "." do not.
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        // An exponent needs a digit, so "1e" and "1e+" are text.
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
    }
    // Anything left over makes it text: "-5" is a number, "-5 mm" is not.
    return *p == '\0';
}

// Writes exactly count fields whatever the row's length. With a count of 3, a row of a and b
// becomes "a,b,", and cells beyond the count are left out.
void appendLine(CString& text, const CLQReportTableRow& row, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i) {
        if (i > 0)
            text += ",";
        if (i < row.GetSize())
            text += CLQReportManager::FormatCSVField(row.GetAt(i).GetValue());
    }
    text += "\r\n";
}

void openWithDesktop(const CString& path)
{
    // Opening a file needs a GUI application. With none, or with a console one, the cast gives
    // null and nothing is opened.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(path.GetString())));
}

} // namespace

// Makes one CSV field in two steps: first it marks text a spreadsheet would take for a formula,
// then it quotes what would break the line apart. The text =SUM(A1,B1) gets an apostrophe in front
// and then quotes around it for the comma.
CString CLQReportManager::FormatCSVField(const CString& text)
{
    CString field = text;
    // Signed numbers are exempt, so -5 stays a number while "-5 mm" gets an apostrophe.
    if (!field.IsEmpty() && CString("=+-@").Find(field[0]) >= 0 && !isNumber(field))
        field.Insert(0, '\'');
    if (field.FindOneOf(",\"\r\n") < 0)
        return field;
    // Inner quotes are doubled before the outer ones are added, or the outer pair would be doubled
    // too.
    field.Replace("\"", "\"\"");
    return "\"" + field + "\"";
}

// The header line is as long as the header, while the lines below are as wide as the table, with
// short rows filled up by empty fields.
CString CLQReportManager::FormatCSV(const CLQReportTable& table)
{
    CString text;
    appendLine(text, table.GetHeader(), table.GetHeader().GetSize());
    const CSize size = table.GetSize();
    for (int d = 0; d < size.cy; ++d) {
        CLQReportTableRow row;
        table.GetRow(d, &row);
        appendLine(text, row, size.cx);
    }
    return text;
}

// Returns 1 once the file is written. Opening it comes after that and does not affect the result.
int CLQReportManager::SaveAsCSV(const CLQReportTable& table, const CString& path)
{
    if (path.IsEmpty())
        return 0;
    const CString text = FormatCSV(table);
    if (win32::ReplaceFile(path.GetString(), text.str()) != ERROR_SUCCESS)
        return 0;
    if (m_opener)
        m_opener(path);
    else
        openWithDesktop(path);
    return 1;
}

// Replaces the desktop as the way finished files are opened; an empty opener brings the desktop
// back.
void CLQReportManager::SetFileOpener(FileOpener opener) { m_opener = std::move(opener); }

namespace {

bool FileExists(const CString& path)
{
    std::error_code ec;
    // The error code version reports trouble as false instead of throwing. A folder is not a
    // regular file, so it counts as missing.
    return !path.IsEmpty() && std::filesystem::is_regular_file(path.str(), ec);
}

CString DataSheetName(const CString& prefix, int n)
{
    CString name;
    name.Format("%s%d", prefix.GetString(), n);
    return name;
}

// The workbook's section: its file name, the current path after its last separator.
CString BookSection(CLQReportSettingProperty* setting)
{
    const CString path = setting->GetCurrentBookPathName();
    // Takes the later of the two kinds of separator, as a path may mix them: C:\out/a.xls gives
    // a.xls.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

} // namespace

// The log file is found when first written: the application's folders are not known yet while the
// static manager is constructed.
CLQReportManager::CLQReportManager() = default;

void CLQReportManager::Initialize()
{
    RemoveAll();
    m_pUserData = nullptr;
    m_strLogTitle = "LQReportManager";
    m_bLogEnabled = 1;
    m_bLogTimeStamp = 1;
    // Emptied so that the next GetReportLogPath works the path out anew.
    m_strLogPath.Empty();
    // Opening for writing and closing at once empties the log, so it starts afresh with each
    // Initialize.
    if (FILE* file = std::fopen(GetReportLogPath().GetString(), "w"))
        std::fclose(file);
}

void CLQReportManager::RemoveAll() { m_arrImages.RemoveAll(); }

// The pointer leads into the array itself, so it is good until the array changes.
CLQImageItem* CLQReportManager::GetImage(int i)
{
    if (i < 0 || i >= m_arrImages.GetSize())
        return nullptr;
    return &m_arrImages.GetAt(i);
}

// Finds the n-th image of one kind, counting from 0; null if there are not that many.
CLQImageItem* CLQReportManager::GetImage(int n, LQImageItemType kind)
{
    for (INT_PTR i = 0; i < m_arrImages.GetSize(); ++i) {
        // n goes down on a match of the kind alone. For measure, diagram, measure and n = 1, the
        // first image lowers n to 0, the second is passed over and the third is returned.
        if (m_arrImages.GetAt(i).m_nType == kind && n-- == 0)
            return &m_arrImages.GetAt(i);
    }
    return nullptr;
}

int CLQReportManager::GetImageCount(LQImageItemType kind) const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_arrImages.GetSize(); ++i)
        count += m_arrImages.GetAt(i).m_nType == kind ? 1 : 0;
    return count;
}

// Moves the setting on to its next data sheet and returns 1, or returns 0 and changes nothing when
// data sheets are not in use or the mode has no numbering.
int CLQReportManager::GetNextDataSheet(CLQReportSettingProperty* setting)
{
    if (!setting || !setting->IsAddToDataSheet() || setting->GetDataSheetSuffixMode() == 1)
        return 0;
    const int current = setting->GetCurrentDataSheetIndex();
    int next = 0;
    switch (setting->GetExcelSuffixMode()) {
    case 0:
        // This mode has no upper limit, and a current index of 0 or less starts at 1.
        next = current <= 0 ? 1 : current + 1;
        break;
    case 2:
        next = current + 1;
        // Past the limit a new file begins: with a maximum of 5 and sheet 5 current, the file
        // number rises by 1 and the sheet returns to 1.
        if (next > setting->GetDataSheetMaxCount()) {
            setting->SetFileNumberIndex(setting->GetFileNumberIndex() + 1);
            next = 1;
        }
        break;
    default:
        return 0;
    }
    setting->SetCurrentDataSheetIndex(next);
    return 1;
}

// Reads the two counts logged for the current workbook. -1 stands for a count that is not logged,
// and the return value is 1 in either case, so callers must look at the counts. Either output
// pointer may be null.
int CLQReportManager::GetDataSheetCount(CLQReportSettingProperty* setting, int* total, int* current)
{
    int t = -1;
    int c = -1;
    if (setting) {
        const CString log = setting->GetExcelLogFilePath();
        const CString section = BookSection(setting);
        if (!log.IsEmpty() && !section.IsEmpty()) {
            t = static_cast<int>(GetPrivateProfileIntA(section, "Total Data Page", -1, log));
            c = static_cast<int>(GetPrivateProfileIntA(section, "Current Data Page", -1, log));
        }
    }
    if (total)
        *total = t;
    if (current)
        *current = c;
    return 1;
}

// Stores the counts under the workbook's file name for GetDataSheetCount to find. Without a log
// path or a book name nothing is written, and the result is still 1.
int CLQReportManager::SetDataSheetCount(CLQReportSettingProperty* setting, int total, int current)
{
    if (!setting)
        return 1;
    const CString log = setting->GetExcelLogFilePath();
    const CString section = BookSection(setting);
    if (log.IsEmpty() || section.IsEmpty())
        return 1;
    CString text;
    text.Format("%d", total);
    WritePrivateProfileStringA(section, "Total Data Page", text, log);
    text.Format("%d", current);
    WritePrivateProfileStringA(section, "Current Data Page", text, log);
    return 1;
}

// Gives a workbook its first log entry by counting the data sheets it already has. A book with
// either count logged is left alone, so its progress is not reset.
void CLQReportManager::UpdateDataSheetLog(CLQReportSettingProperty* setting, CLQExcelWorkbook* book)
{
    AddReportLog("UpdateDataSheetLog", __LINE__, "");
    if (!setting || !book)
        return;
    int total = 0;
    int current = 0;
    GetDataSheetCount(setting, &total, &current);
    if (total != -1 || current != -1)
        return;
    int count = 0;
    const INT_PTR sheets = book->GetSheets().GetSize();
    // Tries as many numbers as the book has sheets. With Form, Data1 and Data2 and the prefix
    // Data, it looks for Data1 to Data3 and counts 2.
    for (int n = 1; n <= sheets; ++n) {
        if (book->GetSheet(DataSheetName(setting->GetDataSheetPrefix(), n)))
            ++count;
    }
    // Current starts at 0, so SendProc_GetDataSheet begins with sheet 1 and uses the existing
    // sheets before it adds new ones.
    SetDataSheetCount(setting, count, 0);
}

CString CLQReportManager::GetReportLogPath()
{
    if (m_strLogPath.IsEmpty())
        m_strLogPath = LQF_GetGlobalAppInfo().GetTempPath(0) + "lqreport.log";
    return m_strLogPath;
}

void CLQReportManager::AddReportLog(const CString& text)
{
    if (!m_bLogEnabled)
        return;
    // Opened and closed for each entry, so what has been logged is in the file even if the program
    // stops later. If it cannot be opened the entry is dropped without a message.
    FILE* file = std::fopen(GetReportLogPath().GetString(), "a");
    if (!file)
        return;
    if (m_bLogTimeStamp) {
        const std::time_t now = LQF_ReportNow();
        char stamp[64] = "";
        std::strftime(stamp, sizeof stamp, "%x %X", std::localtime(&now));
        std::fprintf(file, "%s\t", stamp);
    }
    std::fprintf(file, "%s\n", text.GetString());
    std::fclose(file);
}

void CLQReportManager::AddReportLog(const CString& source, int line, const CString& text)
{
    CString entry;
    entry.Format("%s\t%d - %s", source.GetString(), line, text.GetString());
    AddReportLog(entry);
}

void CLQReportManager::SendReportMessage(UINT id)
{
    LQF_GetMSGReceiver().SendMessage(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, id, MB_OK | MB_ICONEXCLAMATION);
}

// Checks that the template exists and is not the workbook itself, and tells the user which test
// failed.
int CLQReportManager::CheckModelFile(const CString& model, const CString& book)
{
    CString a = model;
    CString b = book;
    a.MakeUpper();
    b.MakeUpper();
    if (!FileExists(model)) {
        SendReportMessage(IDS_MODEL_MISSING);
        return 0;
    }
    // Compared in upper case because Windows paths ignore case. MakeBook copies the template over
    // the book's path, which makes no sense if both are the same file.
    if (a == b) {
        SendReportMessage(IDS_MODEL_IS_BOOK);
        return 0;
    }
    return 1;
}

// Returns the workbook if the application already has it open, otherwise opens it. The result is
// the entry in the application's book array, not a new object for the caller to delete.
CLQExcelWorkbook* CLQReportManager::TakeBook(CLQExcelApp* app, const CString& path)
{
    if (CLQExcelWorkbook* open = app->GetWorkBookByPathName(path))
        return open;
    try {
        const int index = app->OpenBook(path, 1);
        if (index >= 0)
            return app->GetBookArray().GetAt(index);
    } catch (const lqexcel::WorkbookError&) {
    }
    // Reached both by a negative index and by an exception, so each kind of failure gives the same
    // message.
    SendReportMessage(IDS_BOOK_FAILED);
    return nullptr;
}

// Makes the workbook at path, either as a copy of the template that is then opened, or as a new
// book saved under that name. With a template, a file already at path is overwritten.
CLQExcelWorkbook* CLQReportManager::MakeBook(CLQReportSettingProperty* setting, CLQExcelApp* app,
                                             const CString& path)
{
    if (setting->IsUseExcelTemplateFile()) {
        const CString model = setting->GetExcelTemplateFile();
        if (!CheckModelFile(model, path))
            return nullptr;
        std::error_code ec;
        if (!std::filesystem::copy_file(model.str(), path.str(),
                                        std::filesystem::copy_options::overwrite_existing, ec)) {
            SendReportMessage(IDS_MODEL_COPY_FAILED);
            return nullptr;
        }
        return TakeBook(app, path);
    }
    try {
        const int index = app->CreateNewBook();
        if (index < 0) {
            SendReportMessage(IDS_BOOK_FAILED);
            return nullptr;
        }
        app->Show(1);
        CLQExcelWorkbook* book = app->GetBookArray().GetAt(index);
        book->SaveAs(path);
        return book;
    } catch (const lqexcel::WorkbookError&) {
        SendReportMessage(IDS_BOOK_FAILED);
        return nullptr;
    }
}

// Chooses the workbook for a send. File mode 1 takes an existing file and fails without one. File
// mode 0 goes by the suffix mode: 1 makes a book each time, 0 reuses the file if it is there, and
// 2 works through numbered books.
int CLQReportManager::SendProc_ExcelFile(CLQReportSettingProperty* setting, CLQExcelApp* app,
                                         CLQExcelWorkbook** book)
{
    if (!setting || !app || !book)
        return 0;
    *book = nullptr;
    AddReportLog("SendProc_ExcelFile", __LINE__, "");
    // The workbook engine reports "10.0", the version the report program also takes: older ones are
    // refused.
    if (std::atof(app->GetVersion().GetString()) <= 9.0) {
        SendReportMessage(IDS_EXCEL_VERSION);
        return 0;
    }
    if (!app->IsExcelInstalled()) {
        SendReportMessage(IDS_NO_EXCEL);
        return 0;
    }
    CString path = setting->GetCurrentBookPathName();
    if (setting->GetExcelFileMode() == 1) {
        if (path.IsEmpty() || !FileExists(path)) {
            SendReportMessage(IDS_NO_EXISTING_BOOK);
            return 0;
        }
        *book = TakeBook(app, path);
        if (*book)
            UpdateDataSheetLog(setting, *book);
        return *book ? 1 : 0;
    }
    if (setting->GetExcelFileMode() != 0)
        return 0;
    switch (setting->GetExcelSuffixMode()) {
    case 1:
        *book = MakeBook(setting, app, path);
        break;
    case 0:
        *book = FileExists(path) ? TakeBook(app, path) : MakeBook(setting, app, path);
        break;
    case 2: {
        const CString last = setting->GetLastNumberMacroPath();
        // No numbered book has been used yet, so the first one is made.
        if (last.IsEmpty()) {
            *book = MakeBook(setting, app, path);
            break;
        }
        // Without data sheets there is nothing to continue in the last book, so each send gets a
        // new one. The template is not used on this path.
        if (!setting->IsAddToDataSheet()) {
            try {
                const int index = app->CreateNewBook();
                if (index >= 0) {
                    app->Show(1);
                    *book = app->GetBookArray().GetAt(index);
                    (*book)->SaveAs(setting->GetCurrentBookPathName());
                }
            } catch (const lqexcel::WorkbookError&) {
            }
            if (!*book)
                SendReportMessage(IDS_BOOK_FAILED);
            break;
        }
        // Must be set before the counts are read, because the log section is named after the
        // current path.
        setting->SetCurrentBookPathName(last);
        int total = 0;
        int current = 0;
        GetDataSheetCount(setting, &total, &current);
        // The last book is used again while it has sheets left, as with 2 of 5, or when it has no
        // logged total.
        if (total < 0 || current < total) {
            if (last.IsEmpty()) {
                CLQMessageBoxEx::Show("No Book Name", "", MB_OK);
                return 0;
            }
            *book = TakeBook(app, last);
            return *book ? 1 : 0;
        }
        // The workbook is full: a new name from the advanced file number.
        setting->SetCurrentBookPathName("");
        path = setting->GetCurrentBookPathName();
        *book = MakeBook(setting, app, path);
        break;
    }
    default:
        return 0;
    }
    if (*book)
        UpdateDataSheetLog(setting, *book);
    return *book ? 1 : 0;
}

// Finds the sheet for user data and pictures: the named one, added if the book lacks it, or the
// first sheet when no name is set.
int CLQReportManager::SendProc_GetFormSheet(CLQReportSettingProperty* setting, CLQExcelApp* app,
                                            CLQExcelWorkbook* book, CLQExcelSheet** sheet)
{
    if (!setting || !app || !book || !sheet)
        return 0;
    AddReportLog("SendProc_GetFormSheet", __LINE__, "");
    CString name = setting->GetFormSheetName();
    *sheet = nullptr;
    if (!name.IsEmpty()) {
        // A sheet the book already bears in other letters is that sheet.
        for (INT_PTR i = 0; i < book->GetSheets().GetSize() && !*sheet; ++i) {
            CLQExcelSheet* candidate = book->GetSheets().GetAt(i);
            if (lqexcel::SameSheetName(candidate->Name().str(), name.str()))
                *sheet = candidate;
        }
        // The name is checked first because AddSheet would put a number in place of a refused one,
        // and the form would land on a sheet nobody asked for.
        if (!*sheet && book->CheckSheetNameValid(name) && book->AddSheet(name))
            *sheet = book->GetSheet(name);
    } else if (book->GetSheets().GetSize() > 0) {
        *sheet = book->GetSheets().GetAt(0);
    }
    return *sheet ? 1 : 0;
}

// Picks the sheet that takes the measurements and logs the step. A result of 0 also covers
// settings that want no data sheet, and SendToExcel then writes to the form sheet.
int CLQReportManager::SendProc_GetDataSheet(CLQReportSettingProperty* setting, CLQExcelApp* app,
                                            CLQExcelWorkbook* book, CLQExcelSheet** sheet)
{
    if (!setting || !app || !book || !sheet || !setting->IsSendMeasureData() || !setting->IsAddToDataSheet())
        return 0;
    AddReportLog("SendProc_GetDataSheet", __LINE__, "");
    *sheet = nullptr;
    const CString prefix = setting->GetDataSheetPrefix();
    if (prefix.IsEmpty()) {
        if (book->GetSheets().GetSize() == 0) {
            SendReportMessage(IDS_NO_SHEET);
            return 0;
        }
        *sheet = book->GetSheets().GetAt(0);
        return 1;
    }
    int total = 0;
    int current = 0;
    GetDataSheetCount(setting, &total, &current);
    const int n = current + 1;
    CString name = DataSheetName(prefix, n);
    // Sheets the book already has are used up first. At 1 of 3 with the prefix Data, Data2 is
    // taken and the log becomes 2 of 3. At 3 of 3, Data4 is added and the log becomes 4 of 4.
    if (current < total) {
        *sheet = book->GetSheet(name);
        if (!*sheet) {
            CLQMessageBoxEx::Show("Fail To GetSheet", "", MB_OK);
            return 0;
        }
        SetDataSheetCount(setting, total, n);
        return 1;
    }
    if (!book->AddSheet(name))
        return 0;
    *sheet = book->GetSheet(name);
    SetDataSheetCount(setting, total + 1, n);
    return *sheet ? 1 : 0;
}

// Writes the visible user fields to their cells and stops at the first that fails. If the setting
// does not ask for them it returns 1, as there is nothing to fail.
int CLQReportManager::SendProc_UserData(CLQReportSettingProperty* setting, CLQExcelApp* app,
                                        CLQExcelWorkbook* book, CLQExcelSheet* sheet)
{
    if (!setting || !app || !book || !sheet)
        return 0;
    AddReportLog("SendProc_UserData", __LINE__, "");
    if (!setting->IsSendReportInfo())
        return 1;
    const CLQReportUserDataProperty* data = setting->GetUserDataProperty();
    int previous = 1;
    for (int i = 0; i < data->GetCount(); ++i) {
        if (!data->IsFieldVisible(i))
            continue;
        const int col = CLQExcelSheet::GetCellIndex(data->GetUserDataColumnPos(i));
        int row = std::atoi(data->GetUserDataRowPos(i).GetString());
        // A field with no row goes below the one written before it: rows "5", "", "" become 5, 6,
        // 7. If the first visible field has none it goes to row 2, since previous starts at 1.
        // Hidden fields do not move the count.
        if (row == 0)
            row = previous + 1;
        previous = row;
        if (!sheet->TextCell(col, row, data->GetFieldContents(i).GetString(), ""))
            return 0;
    }
    return 1;
}

// Runs the whole Excel send. The order matters: the book comes before its sheets, the sheets
// before the contents, and saving before opening. A failed step ends the send with 0, though cells
// already written stay in the open book.
int CLQReportManager::SendToExcel(CLQReportTable& table, CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    const CString path = setting->GetCurrentBookPathName();
    if (path.IsEmpty())
        return 0;
    std::error_code ec;
    // Makes the folder the book and the pictures are saved in. The error is not looked at here; a
    // missing folder shows when the book is saved.
    std::filesystem::create_directories(std::filesystem::path(path.str()).parent_path(), ec);
    AddReportLog("SendToExcel", __LINE__, "");
    CLQExcelApp app;
    CLQExcelWorkbook* book = nullptr;
    if (!SendProc_ExcelFile(setting, &app, &book)) {
        SendReportMessage(IDS_NO_BOOK);
        return 0;
    }
    CLQExcelSheet* form = nullptr;
    if (!SendProc_GetFormSheet(setting, &app, book, &form)) {
        SendReportMessage(IDS_NO_FORM_SHEET);
        return 0;
    }
    CLQExcelSheet* target = nullptr;
    if (!SendProc_GetDataSheet(setting, &app, book, &target))
        target = form;
    if (!SendProc_UserData(setting, &app, book, form)) {
        SendReportMessage(IDS_USER_DATA_FAILED);
        return 0;
    }
    if (setting->IsSendMeasureData()) {
        AddReportLog("SendToExcel", __LINE__, "");
        const CLQReportTableRow& header = table.GetHeader();
        // The header, if there is one, takes the first row of the block, and the table rows move
        // down by one.
        const int h = header.GetSize() > 0 ? 1 : 0;
        // The wider of table and header decides, so no header cell falls outside the block.
        const int columns =
            std::max(static_cast<int>(table.GetSize().cx), static_cast<int>(header.GetSize()));
        const int rows = table.GetRowCount() + h;
        const int direction = setting->GetOutDirection();
        if (direction != 0 && direction != 1) {
            SendReportMessage(IDS_BAD_DIRECTION);
            return 0;
        }
        // Rows of the block as the sheet shows them: transposed for direction 1.
        lqexcel::CellBlock block(
            static_cast<std::size_t>(direction == 0 ? rows : columns),
            std::vector<std::string>(static_cast<std::size_t>(direction == 0 ? columns : rows)));
        // Fills the block in table terms and swaps the indices for direction 1. Two rows of four
        // columns with a header make 3 lines of 4 in direction 0, and 4 lines of 3 in direction 1.
        auto put = [&](int r, int c, const CString& value) {
            if (direction == 0)
                block[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = value.str();
            else
                block[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = value.str();
        };
        for (INT_PTR i = 0; i < header.GetSize(); ++i)
            put(0, static_cast<int>(i), header.GetAt(i).GetValue());
        for (int w = 0; w < table.GetRowCount(); ++w) {
            CLQReportTableRow row;
            table.GetRow(w, &row);
            // A row longer than the block is the caller's error: its extra cells are left out.
            for (INT_PTR i = 0; i < row.GetSize() && i < columns; ++i)
                put(h + w, static_cast<int>(i), row.GetAt(i).GetValue());
        }
        // Brings unusable positions back onto the sheet: "5" gives 53 - 65 = -12 as a column and
        // becomes 0, and an empty row text gives 0 and becomes 1.
        const int col = std::max(0, CLQExcelSheet::GetCellIndex(setting->GetColPos()));
        const int row = std::max(1, std::atoi(setting->GetRowPos().GetString()));
        if (!block.empty() && !target->TextCell(col, row, block, ""))
            return 0;
    }
    // Pictures go to the form sheet even when the measurements went to a data sheet. A picture
    // that fails does not fail the send.
    SendImages(setting, form, path);
    // The form sheet is made active before saving, so the saved book has it in front.
    book->SelectSheet(form->Name());
    book->Save();
    AddReportLog("SendToExcel", __LINE__, "");
    if (m_opener)
        m_opener(path);
    else
        openWithDesktop(path);
    return 1;
}

// Saves each wanted image as a JPEG beside the workbook and places it on the sheet. All files of
// one send share a time stamp; the measured images add (1), (2) and so on to it.
void CLQReportManager::SendImages(CLQReportSettingProperty* setting, CLQExcelSheet* sheet,
                                  const CString& path)
{
    const std::time_t now = LQF_ReportNow();
    char stamp[64] = "";
    std::strftime(stamp, sizeof stamp, "%Y.%m.%d-%H%M%S", std::localtime(&now));
    const std::string folder = std::filesystem::path(path.str()).parent_path().string() + "/";
    CLQCodecLibrary codec;
    for (CLQCodecFilter* filter : {codec.GetJPEGFilter(), codec.GetBMPFilter(), codec.GetPNGFilter(),
                                   codec.GetGIFFilter(), codec.GetTIFFFilter()})
        codec.AddCodec(filter);
    // Where a picture of w x h pixels goes for the cell text, the k-th of its kind.
    auto place = [&](const CString& cellText, int w, int h, double factor, int k, float top) {
        const CLQReprtCellType cell(cellText);
        const LQRectF at = sheet->GetCellPosition(cell.GetCellName());
        LQRectF rect;
        if (cell.GetType() == CLQReprtCellType::LQCELL_RANGE) {
            // A range sets the size, and each further picture moves down by one fitted height: at
            // a height of 90, picture k = 2 lies 180 lower.
            rect = cell.GetFitRect(at, w, h);
            rect.Y += rect.Height * static_cast<float>(k);
        } else {
            // A single cell sets the corner, and the size comes from the pixels. With 400 x 300,
            // scale 0.5 and factor 0.75 the picture is 150 x 112.5, and a top of 0.2 moves it down
            // by 30.
            const float s = cell.GetScale();
            rect.X = at.X;
            rect.Y = at.Y + top * static_cast<float>(h) * s;
            rect.Width = static_cast<float>(w * s * factor);
            rect.Height = static_cast<float>(h * s * factor);
        }
        return rect;
    };
    auto save = [&](const CLQImage& image, const std::string& file) {
        // An image that cannot be converted or saved gives false, and no picture is placed for it.
        const QImage picture = LQF_ImageToQImage(image);
        return !picture.isNull() && codec.Save(CString(file), picture);
    };
    if (setting->IsSendDiagramImage()) {
        if (const CLQImageItem* diagram = GetImageOfType(LQIMAGEITEM_DIAGRAM)) {
            const std::string file = folder + stamp + ".jpg";
            if (save(diagram->m_Image, file)) {
                const int w = diagram->m_Image.Width();
                const int h = diagram->m_Image.Height();
                sheet->AddPicture(place(setting->GetDiagramPos(), w, h, 0.75, 0, 0.2f), file.c_str());
            }
        }
    }
    if (setting->IsSendImage()) {
        for (int k = 0; k < GetImageCount(LQIMAGEITEM_MEASURE); ++k) {
            const CLQImageItem* item = GetImage(k, LQIMAGEITEM_MEASURE);
            const std::string file = folder + stamp + "(" + std::to_string(k + 1) + ").jpg";
            if (!save(item->m_Image, file))
                continue;
            const int w = item->m_Image.Width();
            const int h = item->m_Image.Height();
            sheet->AddPicture(place(setting->GetImagePos(), w, h, 0.75, k, 0.2f * static_cast<float>(k)),
                              file.c_str());
        }
    }
    if (setting->IsSendHistogram()) {
        QImage histogram;
        // Loaded just to learn its size in pixels. The sheet gets the file that is already there,
        // so no copy is saved.
        if (codec.Load(setting->GetHistogramPathName(), histogram) && !histogram.isNull()) {
            sheet->AddPicture(
                place(setting->GetHistogramPos(), histogram.width(), histogram.height(), 0.625, 0, 0.0f),
                setting->GetHistogramPathName().GetString());
        }
    }
}

namespace {

// A script value as the sheet must show it: text, never a formula, so a leading "=" is quoted as a text
// mark. A value holding a line break cannot stand on a script line: false, and it is left out.
bool scriptValue(const CString& value, CString& out)
{
    const std::string text = value.str();
    if (text.find_first_of("\r\n") != std::string::npos)
        return false;
    out = !text.empty() && text.front() == '=' ? "'" + value : value;
    return true;
}

} // namespace

// Writes the report as an INI file with the sections FILE, DATA and RESULT instead of driving
// Excel. Values that are empty or hold a line break are left out, and the result is 1 even then.
int CLQReportManager::SendToScript(CLQReportTable& table, CLQReportSettingProperty* setting,
                                   const CString& path)
{
    // Profile writes change single keys and keep the rest, so an old file would leave its former
    // cells in the new script. The file is removed even if there is no setting.
    std::remove(path.GetString());
    if (!setting)
        return 1;
    const std::pair<const char*, CString> file[] = {
        {"TYPE", CLQReportSettingProperty::GetDocTypeString(setting->GetDocType())},
        {"PATH", setting->GetCurrentBookPathName()},
        {"MODEL", setting->GetExcelTemplateFile()},
        {"SHEET", setting->GetFormSheetName()}};
    for (const auto& [key, value] : file) {
        if (!value.IsEmpty())
            WritePrivateProfileStringA("FILE", key, value, path);
    }
    // With all names null, Windows writes its cached copy of the file to disk.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);
    if (setting->IsSendReportInfo()) {
        const CLQReportUserDataProperty* data = setting->GetUserDataProperty();
        for (int i = 0; i < data->GetCount(); ++i) {
            if (!data->IsFieldVisible(i) || data->GetFieldContents(i).IsEmpty())
                continue;
            const CString column = data->GetUserDataColumnPos(i);
            const CString row = data->GetUserDataRowPos(i);
            CString value;
            if (!scriptValue(data->GetFieldContents(i), value)) {
                AddReportLog("SendToScript", __LINE__,
                             "left out, a line break in the value of " + column + row);
                continue;
            }
            // The key is a range of one cell, such as B3:B3.
            WritePrivateProfileStringA("DATA", column + row + ":" + column + row, value, path);
        }
    }
    if (setting->IsSendMeasureData()) {
        const int c = CLQExcelSheet::GetCellIndex(setting->GetColPos());
        const int r = std::atoi(setting->GetRowPos().GetString());
        for (int w = 0; w < table.GetRowCount(); ++w) {
            CLQReportTableRow row;
            table.GetRow(w, &row);
            for (INT_PTR i = 0; i < row.GetSize(); ++i) {
                const CString value = row.GetAt(i).GetValue();
                if (value.IsEmpty())
                    continue;
                // Cells are placed by their table position, so a skipped empty value leaves its
                // cell free. Starting at B3, the third value of the second row goes to D4. The
                // header is not part of the script.
                const CString cell = CLQExcelSheet::GetCellString(c + static_cast<int>(i), r + w);
                CString text;
                if (!scriptValue(value, text)) {
                    AddReportLog("SendToScript", __LINE__, "left out, a line break in the value of " + cell);
                    continue;
                }
                WritePrivateProfileStringA("RESULT", cell + ":" + cell, text, path);
            }
            AddReportLog("SendToScript", __LINE__, "");
        }
    }
    return 1;
}

// Built on the first call and shared by all callers, so images, opener and log settings changed
// through one reference are seen through the others.
CLQReportManager& LQF_GetReportManager()
{
    static CLQReportManager manager;
    return manager;
}
