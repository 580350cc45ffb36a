/*
 * Runs the report from the host's callbacks to a saved workbook. GenerateReport collects the
 * column names, shows the settings dialog, and after OK writes picture, tables and text boxes
 * through CExcelReportWriter. The dialog's choices come back through the shared
 * ReportGeneratorState, which decides the image kind, the tables and the visible rows. Bitmaps
 * from the host's callback are owned here and deleted on each normal way out. The exported
 * ReportGenerator sets up the module state and profile names before any of this and stops
 * exceptions.
 */
#include "ReportGenerator.h"

#include "CExcelReportWriter.h"
#include "CReportManagerSheet.h"
#include "DibSection.h"
#include "ModuleStateScope.h"
#include "ReportBookProfile.h"
#include "ReportBookStrings.h"
#include "ReportGeneratorFiles.h"
#include "ReportGeneratorState.h"
#include "TemporaryBitmapFile.h"

#include <gdi/Bitmap.h>

#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <type_traits>

namespace reportbook {
namespace {

// Table passes the address of its CellTable straight to the host's callback, which fills it, so
// both names must mean one type.
static_assert(std::is_same_v<CellTable, LQReportCellTable>, "the host's tables are the files' tables");

constexpr int kLineStyleContinuous = 1;
constexpr int kBorderWeightThick = 4;
constexpr int kPatternNone = -4142;
constexpr int kMaxPictureWidth = 640;

// Null when the host has no callback or sets no image. The caller must delete the bitmap.
HBITMAP Image(const ReportGeneratorParams& params, int kind)
{
    HBITMAP image = nullptr;
    if (params.imageCallback)
        params.imageCallback(kind, &image);
    return image;
}

CellTable Table(const ReportGeneratorParams& params, int kind)
{
    CellTable table;
    if (params.tableCallback)
        params.tableCallback(kind, &table);
    return table;
}

// Rows may differ in length; the longest one counts, and an empty table gives 0.
int TableWidth(const CellTable& table)
{
    std::size_t width = 0;
    for (const auto& row : table)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

void DeleteBitmap(HBITMAP& bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    bitmap = nullptr;
}

// The title with its shaded cell, the table in a thick border with its shaded header row; the rows the
// block took, a gap included.
int PutTitledTable(CExcelReportWriter& writer, int row, const CString& title, const CellTable& table,
                   const CString& format)
{
    // With row = 10 and 3 table rows, the title is in row 10, the table in 12 to 14, and the
    // returned 7 puts the next block at 17. The table needs at least one column, or columns - 1
    // would be negative; the callers check that.
    const int rows = static_cast<int>(table.size());
    const int columns = TableWidth(table);
    writer.PutText(0, row, " " + title + " ", format);
    writer.Fill(0, row, 0, row, kPatternNone, RGB(240, 240, 240));
    writer.PutTable(0, row + 2, table, format);
    writer.BorderAround(0, row + 2, columns - 1, row + rows + 1, kLineStyleContinuous, kBorderWeightThick, 0);
    writer.BorderAround(0, row + 2, columns - 1, row + 2, kLineStyleContinuous, kBorderWeightThick, 0);
    writer.Fill(0, row + 2, columns - 1, row + 2, kPatternNone, RGB(220, 220, 220));
    return rows + 4;
}

// The height is kept even when the insertion failed, so the caller still leaves room for the
// picture.
struct Placed
{
    int height = 0; // pixels on the sheet
    bool placed = false;
};

// The picture through a "temp.bmp" in a private temporary folder (owner only), removed afterwards.
Placed PutPicture(CExcelReportWriter& writer, HBITMAP image, int top)
{
    Dib dib;
    if (!ReadDib(image, dib))
        return {};
    // The file's rows are bottom-up: a top-down section is turned over first.
    HBITMAP turned = nullptr;
    // CutOut over the whole area yields a bottom-up copy, and reading it again makes dib point
    // into that copy. The copy must therefore live until the file is written.
    if (!dib.bottomUp &&
        (!(turned = CutOut(image, CRect(0, 0, dib.width, dib.height))) || !ReadDib(turned, dib))) {
        DeleteBitmap(turned);
        return {};
    }
    Placed out;
    int width = dib.width;
    out.height = dib.height;
    // A picture 1280 x 960 is shown at 640 x 480. Just the rectangle on the sheet shrinks; the
    // file keeps all pixels.
    if (width > kMaxPictureWidth) {
        out.height = static_cast<int>(static_cast<double>(kMaxPictureWidth) / width * out.height);
        width = kMaxPictureWidth;
    }
    TemporaryBitmapFile file;
    // A file that cannot be made fails the insertion with the engine's message.
    file.Write(dib.width, dib.height, dib.bits, dib.rowBytes, dib.pixels);
    DeleteBitmap(turned);
    out.placed = writer.Picture(0, top, width, top + out.height, file.Path()) != 0;
    return out;
}

} // namespace

// The length is bounded at 256, so a field filled to the end without a terminator is still read
// correctly.
CString FieldText(const char (&field)[256]) { return CString(field, static_cast<int>(strnlen(field, 256))); }

// Returns a new bottom-up bitmap that the caller must delete, or null when nothing of the area
// lies in the image. The source stays as it was.
HBITMAP CutOut(HBITMAP image, const CRect& area)
{
    Dib dib;
    if (!ReadDib(image, dib))
        return nullptr;
    CRect r(area);
    // The edges may come in either order. On a 40 x 200 image, the area (-10, 5, 50, 300) is
    // clipped to (0, 5, 40, 200), a cut of 40 x 195.
    r.NormalizeRect();
    const CRect clipped(std::max(0, r.left), std::max(0, r.top), std::min(dib.width, r.right),
                        std::min(dib.height, r.bottom));
    if (clipped.Width() <= 0 || clipped.Height() <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = clipped.Width();
    info.bmiHeader.biHeight = clipped.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(dib.bits);
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP out = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!out || !bits)
        return out;
    Dib target;
    ReadDib(out, target);
    const std::size_t bytesPerPixel = static_cast<std::size_t>(dib.bits / 8);
    // DibRow counts from the top in both bitmaps, so the copy is right whichever way the source
    // rows run. The const_cast is possible because the target is the writable section just
    // created.
    for (int y = 0; y < clipped.Height(); ++y)
        std::memcpy(const_cast<BYTE*>(DibRow(target, y)),
                    DibRow(dib, clipped.top + y) + static_cast<std::size_t>(clipped.left) * bytesPerPixel,
                    static_cast<std::size_t>(clipped.Width()) * bytesPerPixel);
    return out;
}

} // namespace reportbook

namespace reportbook {

void GenerateReport(const ReportGeneratorParams& params)
{
    ReportGeneratorState& state = GeneratorState();
    state.moduleFolder = OwnModuleFolder();
    state.section = FieldText(params.settingsSection).str();
    // Cleared so that a path left from an earlier run isn't recorded as this run's file at the
    // end.
    state.settingsPath.clear();
    const int mode = params.mode;
    const CString format = FieldText(params.numberFormat);

    HBITMAP pageImage = Image(params, 1);
    const CellTable columns = Table(params, 0);
    // The first row of table 0 holds the column names. Without one, the column list stays as it
    // was. The names go in before their stored visibility is read.
    if (!columns.empty() && !columns[0].empty()) {
        state.dataColumns.Clear();
        for (const CString& name : columns[0])
            state.dataColumns.Add(name, CString(), 1);
        ReadDataColumnVisibility(state.section.c_str(), state.dataColumns);
    }

    int result = IDCANCEL;
    CRect area;
    {
        // The sheet was given pageImage, so it must be gone before the bitmap is deleted; the
        // chosen area is copied out first.
        CReportManagerSheet sheet;
        sheet.SetMode(mode);
        sheet.SetImage(pageImage);
        result = sheet.DoModal();
        area = sheet.GetImageAreaRect();
    }
    DeleteBitmap(pageImage);
    if (result != IDOK)
        return;

    // Kind 2 is requested when either save option is on, otherwise kind 0.
    const int kind = state.options.saveMeasuredValues || state.options.saveComments ? 2 : 0;
    HBITMAP image = Image(params, kind);
    if (image && mode != 3 && !area.IsRectEmpty()) {
        // An area wholly outside the image gives null, and the report then goes on without a
        // picture. Mode 3 uses the whole image.
        HBITMAP cut = CutOut(image, area);
        DeleteBitmap(image);
        image = cut;
    }

    CExcelReportWriter writer;
    if (!writer.Attach(1)) {
        DeleteBitmap(image);
        MessageBoxA(nullptr, LoadReportBookString(IDS_NO_WORKBOOK_ENGINE), "ReportBook",
                    MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!writer.NewWorkbook()) {
        DeleteBitmap(image);
        return;
    }
    // Turns sheet rows into positions for the picture and text boxes: a row height of 16.5 gives r
    // = 22.
    const int r = static_cast<int>(writer.RowHeight() * 4 / 3 + 0.5);
    const int n = state.infoRows.GetCount();
    // n counts hidden information rows too. The text boxes end at row c + 5 with c at most n, so
    // they stay above the picture at row n + 6.
    int nextRow = n + 6;
    int shapes = 0;
    if (image) {
        const Placed picture = PutPicture(writer, image, (n + 6) * r);
        DeleteBitmap(image);
        if (picture.placed)
            ++shapes;
        if (picture.height > 0)
            nextRow = writer.RowsForPixels(picture.height) + n + 9;
    }

    // Table 0 is requested again for its contents, now filtered by the visibility the dialog left.
    CellTable measured = Table(params, 0);
    if (mode != 3)
        measured = FilterByVisibleColumns(measured, state.dataColumns);
    // Hiding all columns can leave rows without cells, so the width is checked as well. Without
    // measured values the statistics are left out too.
    const bool hasMeasured = !measured.empty() && TableWidth(measured) > 0;
    if (state.options.sheetMeasuredValues && hasMeasured)
        nextRow += PutTitledTable(writer, nextRow, FieldText(params.measuredValuesTitle), measured, format);
    if (mode != 7 && state.options.sheetStatistics && hasMeasured) {
        CellTable statistics = Table(params, 1);
        if (mode != 3)
            statistics = FilterByVisibleColumns(statistics, state.dataColumns);
        if (!statistics.empty() && TableWidth(statistics) > 0)
            nextRow += PutTitledTable(writer, nextRow, FieldText(params.statisticsTitle), statistics, format);
    }

    int shown = 0;
    int infoBoxes = 0;
    // Hidden rows don't advance shown, so the visible ones follow each other without gaps.
    for (int i = 0; i < n; ++i) {
        const ReportColumnInfo row = state.infoRows.Get(i);
        if (!row.visible)
            continue;
        infoBoxes += writer.TextBox(0, (shown + 2) * r, 200, (shown + 3) * r, row.name);
        infoBoxes += writer.TextBox(200, (shown + 2) * r, 600, (shown + 3) * r, row.text);
        ++shown;
    }
    const int c = shown;
    int footerBoxes = writer.TextBox(0, (c + 3) * r, 200, (c + 4) * r, FieldText(params.footerLabel1));
    footerBoxes += writer.TextBox(200, (c + 3) * r, 400, (c + 4) * r, FieldText(params.footerValue1));
    footerBoxes += writer.TextBox(0, (c + 4) * r, 200, (c + 5) * r, FieldText(params.footerLabel2));
    footerBoxes += writer.TextBox(200, (c + 4) * r, 400, (c + 5) * r, FieldText(params.footerValue2));
    // Shapes count from 1 in the order they were made. The footer is grouped first: a group takes the
    // place of its shapes, which would renumber the footer boxes after the information rows' group.
    if (footerBoxes == 4)
        writer.Group(shapes + infoBoxes + 1, shapes + infoBoxes + 4);
    // With a picture and two visible rows, shapes = 1 and infoBoxes = 4: the footer group takes
    // shapes 6 to 9, then this one takes 2 to 5. If a box is missing, its group is skipped, since
    // the numbers would no longer match.
    if (c > 0 && infoBoxes == 2 * c)
        writer.Group(shapes + 1, shapes + infoBoxes);

    // An empty result ends the run before the last file and the column visibility are recorded.
    if (writer.SaveAndShow().empty())
        return;
    const std::string settings = state.settingsPath.empty() ? SettingsFileToWrite() : state.settingsPath;
    WriteLastFile(SettingsFile("LastFile"), CString(settings.c_str()));
    WriteDataColumnVisibility(state.section.c_str(), state.dataColumns);
}

} // namespace reportbook

extern "C" LQ_REPORTBOOK_EXPORT void ReportGenerator(ReportGeneratorParams params)
{
    // Must come before UseLibraryProfileNames, which loads a string from the current resource
    // module. It stands outside the try block, so the message box in the handler still runs under
    // this library's state.
    ModuleStateScope state(reinterpret_cast<const void*>(&ReportGenerator));
    reportbook::UseLibraryProfileNames();
    // Nothing may escape into the host.
    try {
        reportbook::GenerateReport(params);
    } catch (const std::exception& e) {
        MessageBoxA(nullptr, e.what(), "ReportBook", MB_OK | MB_ICONEXCLAMATION);
    } catch (...) {
        // A host callback's own exception ends the run: it must not unwind through a C entry.
    }
}
