// Results leaving the program as files: CSV, the report XML of the basic Excel report with its images,
// and the Excel-grid report that places single values; both reports end in the separate report program.

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalservices/CGVLFileDialogManager.h>

#include <gaugeengine/CGEReportStruct.h>

#include <lqreportmanager/CLQExcelGridItemData.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportProperty.h>
#include <lqreportmanager/CLQExcelSheet.h>
#include <lqreportmanager/CLQImageItem.h>
#include <lqreportmanager/CLQInfoItem.h>
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>
#include <lqreportmanager/CLQReprtCellType.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqcodec/CLQCodecFilter.h>
#include <lqcodec/CLQCodecLibrary.h>

#include <lqexcel/OfficeEngine.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>

#include <mfcwnd/MessageBox.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr UINT IDS_NO_RESULTS_TO_SEND = 544;
constexpr UINT IDS_ERROR = 562;
constexpr UINT IDS_NO_EXCEL_FILE = 563;
constexpr UINT IDS_CSV_FAILED = 565;
constexpr UINT IDS_PROGRAM_NOT_STARTED = 566;
constexpr UINT IDS_REPORT_NOT_WRITTEN = 567;
constexpr UINT IDS_PROGRAM_FAILED = 568;
constexpr UINT IDS_REPORT_MISSING = 569;
constexpr UINT IDS_GRID_MODEL_UNREADABLE = 571;
constexpr UINT IDS_EXCEL_NOT_INSTALLED = 572;
constexpr UINT IDS_REPORT_TITLE = 6004;
constexpr UINT IDS_RESULTS_SAVED = 24725;

constexpr int kAlongRow = 0;
constexpr int kDownColumn = 1;
// The suffix mode that numbers the books, compared with the mode of the basic setting as well as
// that of the grid property.
constexpr unsigned int kNumberedBooks = 2;
constexpr int kDiagramImageIndex = 1;
// In a grid mapping image index 1 is the diagram and the windows follow, so index 2 means image
// window 0 and index 5 means window 3.
constexpr int kFirstWindowImageIndex = 2;
constexpr double kDiagramImageSide = 600.0;
// User-data items of the grid report carry this type.
constexpr LQInfoItemType kGridValueType = 6;
constexpr const char* kGridModelRoot = "Excel Grid Manager";
constexpr const char* kGridModelChild = "Report Grid Manager Property";
constexpr const char* kDiagramImage = "DIAGRAM";
constexpr const char* kWindowImage = "VIDEO";
constexpr const char* kJPEG = "JPG";

CString loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void say(const CString& text) { AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION); }

void sayWithPath(UINT id, const CString& path)
{
    CString text = loaded(id);
    // Put in as text: a path with "%" in it formats nothing.
    text.Replace("%s", path.GetString());
    say(text);
}

// Local time down to the second, written without characters that a file name could not hold.
CString timeStamp()
{
    return CString(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toUtf8().constData());
}

// "Data3" and "B4" give "Data3!B4"; with no sheet the bare cell "B4" is returned.
CString withSheet(const CString& sheet, const CString& cell)
{
    return sheet.IsEmpty() ? cell : sheet + "!" + cell;
}

bool fileExists(const CString& path) { return QFileInfo::exists(QString::fromUtf8(path.GetString())); }

// Columns that never leave the program: the row's alignment mark, its icon and its diagram switch.
bool isExported(const LQUiReportColumn* column)
{
    static const CLQGUID align(kGVLColumnAlign);
    static const CLQGUID icon(kGVLColumnIcon);
    static const CLQGUID diagram(kGVLColumnDiagram);
    const CLQGUID id = CGVLResultExportManager::GetColumnID(column);
    return id != align && id != icon && id != diagram;
}

// The caller owns the returned row and passes it on to CLQReportTable::AddRow. A missing item
// still adds an empty cell, otherwise the texts after it would slip under the wrong headings.
CLQReportTableRow* cellsOf(LQUiReportRecord* record, const std::vector<LQUiReportColumn*>& columns)
{
    auto* row = new CLQReportTableRow;
    for (LQUiReportColumn* column : columns) {
        // The item index belongs to the record and need not equal the column's place in the
        // vector.
        LQUiReportRecordItem* item = record->GetItem(column->GetItemIndex());
        row->Add(CLQReportTableItem(item ? item->GetCaption(nullptr) : CString()));
    }
    return row;
}

CGEReportStructItem valueItem(const CString& text, const CString& cell)
{
    CGEReportStructItem item(text, text);
    item.m_nVisible = 1;
    item.m_strCell = cell;
    return item;
}

CGEReportStructItem gridValue(const CString& text, const CString& cell)
{
    CGEReportStructItem item = valueItem(text, cell);
    item.m_nType = kGridValueType;
    return item;
}

CGEReportStructImageItem imageItem(const char* type, const CString& path, const CString& cell,
                                   const CLQImage& image)
{
    CGEReportStructImageItem item;
    item.m_strType = type;
    item.m_strPathName = path;
    item.m_strCell = cell;
    item.m_strImageType = kJPEG;
    item.m_nWidth = image.Width();
    item.m_nHeight = image.Height();
    return item;
}

// Passes on the codec library's result; callers take 1, and nothing else, as a written file.
int saveJPEG(const CString& path, const CLQImage& image)
{
    return GetGVLFileDialogManager().GetImageLibrary().Save(LQCODEC_JPEG, path, image, nullptr, nullptr);
}

// The image window's picture with its graphic objects; false when it shows nothing.
bool renderWindow(int index, CLQImage& image)
{
    CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(index);
    if (!window)
        return false;
    window->GetRenderedImage(image, TRUE);
    return image.Width() > 0 && image.Height() > 0;
}

// The report program for an Excel version; null when none fits.
const char* reportProgramFor(float version)
{
    if (version > 8.0f && version <= 9.0f)
        return "VARezizeZozov2000";
    if (version > 9.0f && version <= 10.0f)
        return CGVLResultExportManager::kReportProgram;
    if (version >= 11.0f)
        return "VIDoraduRoduv2003";
    return nullptr;
}

// atof gives 0 for text that does not start with a number. m_fExcelVersion then stays 0, so the
// next export asks again.
float installedVersion() { return static_cast<float>(std::atof(lqexcel::InstalledVersion().c_str())); }

// The default runner: a QProcess that deletes itself once the program has ended. No shell, no search path.
BOOL runWithQProcess(const CString& program, const CStringArray& arguments, std::function<void(int)> finished)
{
    // Parented to the application because it has to outlive this call; the caller gets no handle
    // to it.
    auto* process = new QProcess(QCoreApplication::instance());
    QStringList args;
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i)
        args << QString::fromUtf8(arguments[i].GetString());
    // Program and arguments are set apart, so a path with spaces needs no quoting.
    process->setProgram(QString::fromUtf8(program.GetString()));
    process->setArguments(args);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Connected before start, so that even a program that ends at once is noticed. The callback is
    // captured by value, since the caller's copy is gone by then.
    QObject::connect(process, &QProcess::finished, process,
                     [process, finished](int code, QProcess::ExitStatus status) {
                         // A crash has no meaningful exit code and is passed on as -1, which the
                         // callback treats like any other failure.
                         if (finished)
                             finished(status == QProcess::NormalExit ? code : -1);
                         // The signal comes from this very object, so it is deleted later from the
                         // event loop and not inside its own handler.
                         process->deleteLater();
                     });
    process->start();
    // Blocks for up to five seconds. A program that never started sends no finished signal, so the
    // handler above would not free the process and it is deleted here.
    if (!process->waitForStarted(5000)) {
        delete process;
        return FALSE;
    }
    return TRUE;
}

// The text of the record's cell in the column of that id (first match in column order); `byPosition`
// takes the record's item at the column's position instead of the column's item index.
bool cellText(CGVLResultWnd* window, int rowIndex, const CLQGUID& columnId, bool byPosition, CString& text)
{
    CLQReportControl* report = window ? window->GetReportControl() : nullptr;
    if (!report || rowIndex < 0 || rowIndex >= report->GetRows()->GetCount())
        return false;
    LQUiReportRow* row = report->GetRows()->GetAt(rowIndex);
    LQUiReportRecord* record = row ? row->GetRecord() : nullptr;
    if (!record)
        return false;
    LQUiReportColumns* columns = report->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        if (!column || CGVLResultExportManager::GetColumnID(column) != columnId)
            continue;
        // SendToExcelGrid asks by position for the statistic window and by item index for the
        // basic one.
        LQUiReportRecordItem* item = record->GetItem(byPosition ? i : column->GetItemIndex());
        if (!item)
            return false;
        text = item->GetCaption(nullptr);
        return true;
    }
    return false;
}

// With folder "/r" and prefix "Book", mode 0 gives "/r/Book.xls", mode 1 puts the stamp after an
// underscore, and mode 2 takes the first free number: if (1) and (2) exist, "/r/Book(3).xls". Any
// other mode returns an empty path.
CString gridBookPath(const CLQExcelReportProperty& property, const CString& stamp)
{
    // An empty folder gets no slash, which would otherwise turn the prefix into a path from the
    // root.
    CString folder = property.GetFolder();
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    const CString prefix = property.GetPrefix();
    CString path;
    switch (property.GetSuffixMode()) {
    case 0:
        path.Format("%s%s.xls", folder.GetString(), prefix.GetString());
        break;
    case 1:
        path.Format("%s%s_%s.xls", folder.GetString(), prefix.GetString(), stamp.GetString());
        break;
    case kNumberedBooks:
        // Counts from 1 on each call and asks the disk, so a number freed by deleting a book is
        // used again.
        for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
            path.Format("%s%s(%d).xls", folder.GetString(), prefix.GetString(), n);
            if (!fileExists(path))
                break;
        }
        break;
    default:
        break;
    }
    return path;
}

} // namespace

// Returns 0 when there is no window, no control or no row, and 1 otherwise, even if the filters
// let no row through; callers that need rows have to look at the table's size as well. The setting
// must not be null. Added rows belong to the table until its RemoveAll.
int CGVLResultExportManager::BuildReportTable(CLQReportTable& table, CLQReportSettingProperty* setting)
{
    CGVLResultWnd* window = GetResultWnd(setting);
    CLQReportControl* report = window ? window->GetReportControl() : nullptr;
    LQUiReportRows* rows = report ? report->GetRows() : nullptr;
    if (!rows || rows->GetCount() == 0)
        return 0;
    // Chosen once and used for the heading and all cells, so both have the same columns in the
    // same order.
    std::vector<LQUiReportColumn*> columns;
    LQUiReportColumns* all = report->GetColumns();
    for (int i = 0; i < all->GetCount(); ++i) {
        LQUiReportColumn* column = all->GetAt(i);
        if (column && column->IsVisible() && isExported(column))
            columns.push_back(column);
    }
    for (LQUiReportColumn* column : columns)
        table.GetHeader().Add(CLQReportTableItem(column->GetCaption()));

    const bool newOnly = setting->IsSendNewItemOnly() != 0;
    const bool selectedOnly = setting->IsSendSelectOnly() != 0;
    for (int r = 0; r < rows->GetCount(); ++r) {
        LQUiReportRow* row = rows->GetAt(r);
        LQUiReportRecord* record = row ? row->GetRecord() : nullptr;
        if (!record)
            continue;
        auto* result = dynamic_cast<CGVLResultRecord*>(record);
        // Applies to result records only; a row with another kind of record has no reported mark
        // and is sent each time.
        if (newOnly && result && result->IsReported())
            continue;
        const bool written = !selectedOnly || row->IsSelected();
        if (written)
            table.AddRow(cellsOf(record, columns));
        if (result)
            result->SetReported(1);
        // A collapsed row brings its children along, directly after itself. They go in whatever
        // their own selection is, and only one level deep.
        if (written && row->HasChildren() && !row->IsExpanded())
            if (LQUiReportRecords* children = record->GetChilds())
                for (int c = 0; c < children->GetCount(); ++c)
                    if (LQUiReportRecord* child = children->GetAt(c))
                        table.AddRow(cellsOf(child, columns));
    }
    return 1;
}

// Returns 1 only when the CSV was written. If the filters left no rows, the file is still written,
// with the headings alone.
int CGVLResultExportManager::SaveResultsAsText(const CString& path, CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    CLQReportTable table;
    if (!BuildReportTable(table, setting))
        return 0;
    CLQReportManager& reports = LQF_GetReportManager();
    const int saved = reports.SaveAsCSV(table, path);
    // Both the manager and the table are emptied before any message, whether or not the save
    // worked.
    reports.RemoveAll();
    table.RemoveAll();
    if (!saved)
        sayWithPath(IDS_CSV_FAILED, path);
    return saved ? 1 : 0;
}

// The path is turned into a file URL by Qt, so spaces or a "#" in it stay part of the name.
void CGVLResultExportManager::OpenInViewer(const CString& path)
{
    // Without a viewer for the type (or a desktop at all) the user still learns where the file went.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(path.GetString()))))
        return;
    CString text = loaded(IDS_RESULTS_SAVED);
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONINFORMATION);
}

// Takes the folder set on this object, then the application's report path if the global
// information is set, then a folder under the system's temporary directory. The result ends in
// "/", so callers append the file name directly.
CString CGVLResultExportManager::GetReportFolder() const
{
    CString folder = m_strReportFolder;
    if (folder.IsEmpty() && LQF_GetProductManager().IsGlobalAppInfoSet())
        folder = LQF_GetGlobalAppInfo().GetReportPath(1);
    if (folder.IsEmpty())
        folder = CString((QDir::tempPath() + "/QuendalReports").toUtf8().constData());
    if (folder.Right(1) != "/")
        folder += "/";
    // The images are saved before the report, which would otherwise be the first to make the folder.
    QDir().mkpath(QString::fromUtf8(folder.GetString()));
    return folder;
}

// Lays out the heading, if wanted, and then the rows, one list after the other from the configured
// cell. From B3 along the row, the heading fills B3, C3, D3 and the first result B4, C4, D4; down
// the column, the heading fills B3, B4, B5 and the first result C3, C4, C5. Without a heading the
// first result starts at B3 itself.
void CGVLResultExportManager::PlaceResultTable(CGEReportStruct& report, const CLQReportTable& table,
                                               const CLQReportSettingProperty& setting, const CString& sheet)
{
    // place captures column and row by reference and moves them, so the start cell carries over
    // from one call to the next.
    int column = CLQExcelSheet::GetCellIndex(setting.GetColPos());
    int row = std::atoi(setting.GetRowPos().GetString());
    const int direction = setting.GetOutDirection();
    // One list from the current start cell; afterwards the start moves to the next row (or column).
    auto place = [&](const CLQReportTableRow& texts) {
        CGEReportStructResultItem items;
        // Copies for walking through one list; the start cell itself moves only after the list is
        // finished.
        int c = column;
        int r = row;
        for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
            items.Add(valueItem(texts[i].GetValue(), withSheet(sheet, CLQExcelSheet::GetCellString(c, r))));
            if (direction == kAlongRow)
                ++c;
            else if (direction == kDownColumn)
                ++r;
        }
        report.GetResult()->AddItemArray(items);
        if (direction == kAlongRow)
            ++row;
        else if (direction == kDownColumn)
            ++column;
    };
    if (setting.IsSendResultColumnHeader())
        place(table.GetHeader());
    CLQReportTableRow cells;
    for (int i = 0; i < table.GetRowCount(); ++i) {
        // One row object serves all passes and is emptied first, so no text of the row before can
        // remain.
        cells.RemoveAll();
        table.GetRow(i, &cells);
        place(cells);
    }
}

// Fills title, user data and configuration, and returns the sheet for the measured values, or an
// empty name when none are sent, in which case withSheet leaves cells bare. It also changes the
// setting, moving on the data sheet or the book number, so it is to be called once per export.
CString CGVLResultExportManager::FillReportSettings(CGEReportStruct& report,
                                                    CLQReportSettingProperty& setting)
{
    report.GetHeader()->SetTitle(loaded(IDS_REPORT_TITLE));
    const CString formSheet = setting.GetFormSheetName();
    if (setting.IsSendReportInfo()) {
        for (int i = 0; i < setting.GetUserDataCount(); ++i) {
            const CLQInfoItem* row = setting.GetUserDataItem(i);
            if (!row)
                continue;
            CGEReportStructItem item(row->GetName(), row->GetContents());
            item.m_nVisible = row->IsVisible();
            item.m_nType = row->GetType();
            // User data goes to the form sheet, for example "Form!C5", even when the measured
            // values go to a data sheet of their own.
            item.m_strCell = formSheet + "!" + row->GetColumnPos() + row->GetRowPos();
            report.GetUserData()->AddItem(item);
        }
    }
    CGEReportStructConfig* config = report.GetConfig();
    CString sheet;
    if (setting.IsSendMeasureData()) {
        sheet = formSheet;
        if (setting.IsAddToDataSheet()) {
            // Called before the index is read below; prefix "Data" and index 3 then name the sheet
            // "Data3".
            LQF_GetReportManager().GetNextDataSheet(&setting);
            sheet.Format("%s%d", setting.GetDataSheetPrefix().GetString(),
                         setting.GetCurrentDataSheetIndex());
        } else if (setting.GetExcelSuffixMode() == kNumberedBooks) {
            setting.SetFileNumberIndex(setting.GetFileNumberIndex() + 1);
        }
        config->SetExcelDataSheetName(sheet);
        // Cleared before the configuration takes the path below, so a report with measured values
        // carries no book path, while one without them passes on what the setting held.
        setting.SetCurrentBookPathName(CString());
    }
    config->SetExcelPathName(setting.GetCurrentBookPathName());
    if (setting.IsUseExcelTemplateFile())
        config->SetExcelModelPathName(setting.GetExcelTemplateFile());
    config->SetExcelSheetName(formSheet);
    return sheet;
}

// Needs the time stamp set beforehand, because the image files are named after it. Settings come
// first, as they yield the sheet that both the values and the images are placed on.
void CGVLResultExportManager::FillReport(CGEReportStruct* report, CLQReportSettingProperty* setting)
{
    if (!report || !setting)
        return;
    const CString sheet = FillReportSettings(*report, *setting);
    if (setting->IsSendMeasureData()) {
        CLQReportTable table;
        const int built = BuildReportTable(table, setting);
        const CSize size = table.GetSize();
        // The message is for a window that has rows of which none, or no column, was left to send.
        // The return also skips the images.
        if (built && size.cx * size.cy == 0) {
            table.RemoveAll();
            say(loaded(IDS_NO_RESULTS_TO_SEND));
            return;
        }
        PlaceResultTable(*report, table, *setting, sheet);
        table.RemoveAll();
    }

    const CString folder = GetReportFolder();
    if (setting->IsSendDiagramImage() && m_pDiagramObjects) {
        CLQImage diagram;
        const CString path = folder + m_strTimeStamp + "(D).jpg";
        // The entry is added only after the drawing and the save have both worked, so the report
        // names no diagram file that was not written.
        if (m_pDiagramObjects->GetCanvasImage(diagram, LQSizeF(kDiagramImageSide, kDiagramImageSide)) &&
            saveJPEG(path, diagram) == 1)
            report->GetImage()->AddItemArray(
                imageItem(kDiagramImage, path, withSheet(sheet, setting->GetDiagramPos()), diagram));
    }
    if (setting->IsSendImage())
        AddWindowImages(*report, *setting, sheet);
}

// A single window is placed without asking, at the configured position as it stands. With several,
// the user picks, and the position becomes the start of a series.
void CGVLResultExportManager::AddWindowImages(CGEReportStruct& report, CLQReportSettingProperty& setting,
                                              const CString& sheet)
{
    const CString folder = GetReportFolder();
    CArray<CLQImageItem> entries;
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i) {
        CLQImageItem entry;
        // A window that shows nothing still gets its entry, which keeps entry i matched to window
        // i.
        renderWindow(i, entry.m_Image);
        if (const CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
            window && window->HasFilePath())
            entry.m_strName = window->GetTitle();
        entries.Add(entry);
    }
    // Saves first and adds the entry afterwards; false means that neither number nor cell was used
    // up.
    auto addSaved = [&](const CLQImage& image, int number, const CString& cell) {
        CString path;
        path.Format("%s%s(%d).jpg", folder.GetString(), m_strTimeStamp.GetString(), number);
        if (saveJPEG(path, image) != 1)
            return false;
        report.GetImage()->AddItemArray(imageItem(kWindowImage, path, withSheet(sheet, cell), image));
        return true;
    };
    if (entries.GetSize() == 1) {
        addSaved(entries[0].m_Image, 1, setting.GetImagePos());
        return;
    }
    if (entries.GetSize() == 0)
        return;
    // A chooser set on this object replaces the dialog. Either one marks the entries through
    // m_bSelected, and any answer other than 1 leaves the images out while the rest of the report
    // still goes.
    const INT_PTR chosen = m_imageChooser ? m_imageChooser(entries)
                                          : LQF_GetReportManagerUI().ShowSendImageSelect(nullptr, &entries);
    if (chosen != 1)
        return;
    const CLQReprtCellType placement(setting.GetImagePos());
    const CString cellName = placement.GetCellName();
    // Counts saved images, not entries: choosing the first and third window gives files (1) and
    // (2) and neighbouring places.
    int k = 0;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (!entries[i].m_bSelected)
            continue;
        CString cell;
        if (placement.GetType() == CLQReprtCellType::LQCELL_SINGLE) {
            // Single cells step diagonally: from B2 at scale 0.5 the images get "B2:50%",
            // "C3:50%", "D4:50%". Rounding matters, since 0.29 times 100 falls just under 29 and a
            // plain cast would give 28.
            const CSize at = CLQExcelSheet::GetCellIndexPos(cellName);
            cell.Format("%s:%d%%", CLQExcelSheet::GetCellString(at.cx + k, at.cy + k).GetString(),
                        static_cast<int>(std::lround(placement.GetScale() * 100.0)));
        } else if (placement.GetType() == CLQReprtCellType::LQCELL_RANGE) {
            const int colon = cellName.Find(':');
            const CSize from = CLQExcelSheet::GetCellIndexPos(cellName.Left(colon));
            const CSize to = CLQExcelSheet::GetCellIndexPos(cellName.Mid(colon + 1));
            // Height of the range in rows, both ends included. B2:D5 has 4, so the images go to
            // B2:D5, B6:D9 and B10:D13, stacked without overlap.
            const int block = to.cy - from.cy + 1;
            cell = CLQExcelSheet::GetCellString(from.cx, from.cy + k * block, to.cx, to.cy + k * block);
        } else {
            return;
        }
        // A failed save does not advance k, so the next image takes over its place and number.
        if (addSaved(entries[i].m_Image, k + 1, cell))
            ++k;
    }
}

int CGVLResultExportManager::SendToExcelBasic(CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    // Zero means valid here; any other result stops the export before a stamp or a file is made.
    if (setting->CheckValidProperty() != 0) {
        say(loaded(IDS_ERROR) + loaded(IDS_NO_EXCEL_FILE));
        return 0;
    }
    // Renewed once per export and before FillReport, so that the images and the XML share one
    // stamp.
    NewTimeStamp();
    CGEReportStruct report;
    FillReport(&report, setting);
    return SendReportXML(report, *setting);
}

// Writes the XML under the current stamp and starts the report program on it. Callers must have
// renewed the stamp. A result of 1 means that the program was started, not that it has finished
// the report.
int CGVLResultExportManager::SendReportXML(CGEReportStruct& report, CLQReportSettingProperty& setting)
{
    const CString xmlPath = GetReportFolder() + m_strTimeStamp + ".xml";
    report.SetXSLName(m_strTimeStamp);
    int started = 0;
    if (report.SaveXML(xmlPath)) {
        // 0 stands for not yet known; a version once found is kept for later exports.
        if (m_fExcelVersion == 0.0f)
            m_fExcelVersion = m_versionProbe ? m_versionProbe() : installedVersion();
        started = RunReportProgram(xmlPath);
    } else {
        sayWithPath(IDS_REPORT_NOT_WRITTEN, xmlPath);
    }
    // Cleared whether or not the program started, so the path does not carry over into the next
    // export.
    setting.SetCurrentBookPathName(CString());
    return started;
}

void CGVLResultExportManager::NewTimeStamp()
{
    m_strTimeStamp = timeStamp();
    m_strTimeStamp.Replace(":", "-");
}

// Adds to the report the caller passes in: the model file lists mappings, each tying a value or
// picture to a cell, and those that yield something are turned into items. Only then is the XML
// written and the program started.
int CGVLResultExportManager::SendToExcelGrid(CGEReportStruct* report, const CLQExcelReportProperty* property)
{
    if (!report || !property)
        return 0;
    m_strTimeStamp = timeStamp();
    report->GetHeader()->SetTitle(loaded(IDS_REPORT_TITLE));
    const CString modelPath = property->GetExcelGridScriptFilePath();
    CLQArchiveManager archive;
    // A file that cannot be read, is damaged or lacks the expected root ends in the same null and
    // the same message.
    const CLQArchiveElement* root = archive.Read(modelPath.GetString()) && !archive.IsDamaged()
                                        ? archive.GetRootElement(kGridModelRoot)
                                        : nullptr;
    if (!root) {
        sayWithPath(IDS_GRID_MODEL_UNREADABLE, modelPath);
        return 0;
    }
    CLQExcelGridManagerProperty model;
    // Without this child the model keeps its initial state and the export goes on.
    if (const CLQArchiveElement* child = root->GetChild(kGridModelChild))
        model.Read(child);

    CGEReportStructConfig* config = report->GetConfig();
    config->SetExcelSheetName(property->GetSheetName());
    config->SetExcelPathName(gridBookPath(*property, m_strTimeStamp));
    if (property->IsUseModelFile())
        config->SetExcelModelPathName(property->GetModelFilePath());

    const CString folder = GetReportFolder();
    CLQExcelGridItemArray& items = *model.GetGridItemArray();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CLQExcelGridItemData* mapping = items[i];
        if (!mapping)
            continue;
        // Used as the mapping gives it; unlike the basic report, no sheet name is put in front.
        const CString cell = mapping->GetCellPos();
        const int index = mapping->GetCellIndex();
        CString text;
        switch (mapping->GetDataType()) {
        case 0:
            // Type 0 is fixed text: the mapping's own name is what goes into the cell.
            report->GetUserData()->AddItem(gridValue(mapping->GetName(), cell));
            break;
        case 1:
        case 2: {
            const bool statistic = mapping->GetDataType() == 2;
            CGVLResultWnd* window = GetResultWndOf(statistic ? kStatisticSlot : kBasicSlot);
            // A value that cannot be found leaves its cell out of the report and does not stop the
            // others.
            if (cellText(window, index, mapping->GetCellID(), statistic, text))
                report->GetUserData()->AddItem(gridValue(text, cell));
            break;
        }
        case 3: {
            CLQImage image;
            CString path;
            // A diagram that cannot be drawn ends the export with 0, whereas a window that shows
            // nothing is only passed over.
            if (index == kDiagramImageIndex) {
                if (!m_pDiagramObjects ||
                    !m_pDiagramObjects->GetCanvasImage(image, LQSizeF(kDiagramImageSide, kDiagramImageSide)))
                    return 0;
                path = folder + m_strTimeStamp + "(D).jpg";
            } else if (index >= kFirstWindowImageIndex &&
                       renderWindow(index - kFirstWindowImageIndex, image)) {
                // Numbered by the mapping's index, so the first window's file ends in "(2).jpg",
                // while the basic report counts from 1.
                path.Format("%s%s(%d).jpg", folder.GetString(), m_strTimeStamp.GetString(), index);
            } else {
                break;
            }
            if (saveJPEG(path, image) == 1)
                report->GetImage()->AddItemArray(imageItem(kWindowImage, path, cell, image));
            break;
        }
        default:
            break;
        }
    }
    const CString xmlPath = folder + m_strTimeStamp + ".xml";
    if (!report->SaveXML(xmlPath)) {
        sayWithPath(IDS_REPORT_NOT_WRITTEN, xmlPath);
        return 0;
    }
    if (m_fExcelVersion == 0.0f)
        m_fExcelVersion = m_versionProbe ? m_versionProbe() : installedVersion();
    return RunReportProgram(xmlPath);
}

// Used by both reports. Each way of failing shows its own message and returns 0, so callers need
// not add one.
int CGVLResultExportManager::RunReportProgram(const CString& xmlPath)
{
    if (!fileExists(xmlPath)) {
        sayWithPath(IDS_REPORT_MISSING, xmlPath);
        return 0;
    }
    const char* name = reportProgramFor(m_fExcelVersion);
    if (!name) {
        say(loaded(IDS_EXCEL_NOT_INSTALLED));
        return 0;
    }
    CString folder = m_strProgramFolder;
    // Falls back to the folder of the running application. The name is joined to a folder in
    // either case, so the program is not looked up by name alone.
    if (folder.IsEmpty())
        folder = CString(QCoreApplication::applicationDirPath().toUtf8().constData());
    const CString program = folder + "/" + name;
    CStringArray arguments;
    arguments.Add(xmlPath);
    // Runs after this method has returned, so it holds its own copy of the path. Any exit code but
    // 0, including the -1 for a crash, is reported to the user.
    auto finished = [xmlPath](int exitCode) {
        if (exitCode != 0)
            sayWithPath(IDS_PROGRAM_FAILED, xmlPath);
    };
    // A runner set on this object takes the place of QProcess and receives the same program,
    // arguments and callback.
    const BOOL started =
        m_runner ? m_runner(program, arguments, finished) : runWithQProcess(program, arguments, finished);
    if (!started) {
        sayWithPath(IDS_PROGRAM_NOT_STARTED, program);
        return 0;
    }
    return 1;
}
