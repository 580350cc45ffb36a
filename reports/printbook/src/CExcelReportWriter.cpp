/*
 * Fills a workbook through an exchangeable engine and hands the saved file to the user. Control
 * runs in a fixed order: Attach obtains the engine, NewWorkbook opens the book, the writing
 * operations fill its first sheet, and SaveAndShow saves, closes and opens it. The writing
 * operations pass their engine call through Call, which turns a WorkbookError into a message box
 * and a 0. Without an engine and an open book, as after SaveAndShow has closed it, they return 0
 * with no message. The engine factory, the opener and the clock are static, so they are shared by
 * the writers of the process.
 */
#include "CExcelReportWriter.h"

#include "DocumentFiles.h"
#include "ReportBookStrings.h"

#include <lqexcel/OfficeEngine.h>

#include <mfcwnd/MessageBox.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

using lqexcel::WorkbookError;

namespace {

// A function-local static is built on first use, so SetEngineFactory works even during another
// file's static initialisation. An empty function tests false, which is how Attach sees that the
// default engine applies.
CExcelReportWriter::EngineFactory& Factory()
{
    static CExcelReportWriter::EngineFactory factory;
    return factory;
}

CExcelReportWriter::WorkbookOpener& Opener()
{
    static CExcelReportWriter::WorkbookOpener opener;
    return opener;
}

std::function<std::time_t()>& Clock()
{
    static std::function<std::time_t()> clock;
    return clock;
}

// Turns two pixel corners into an origin and a size in points: (10, 20)-(110, 60) becomes origin
// 7.5, 15 and size 75 x 30.
lqexcel::PointRect Points(int x1, int y1, int x2, int y2)
{
    const double k = CExcelReportWriter::kPointsPerPixel;
    return {x1 * k, y1 * k, (x2 - x1) * k, (y2 - y1) * k};
}

// The value goes on without a byte swap, so the engine gets COLORREF's order, red in the lowest
// byte.
std::uint32_t Rgb(COLORREF color) { return static_cast<std::uint32_t>(color); }

} // namespace

void CExcelReportWriter::SetEngineFactory(EngineFactory factory) { Factory() = std::move(factory); }
void CExcelReportWriter::SetWorkbookOpener(WorkbookOpener opener) { Opener() = std::move(opener); }
void CExcelReportWriter::SetClock(std::function<std::time_t()> clock) { Clock() = std::move(clock); }

CExcelReportWriter::~CExcelReportWriter()
{
    // The session's office outlives this writer: a book it still holds (a failed save) goes unsaved.
    if (m_engine && m_hasBook) {
        try {
            m_engine->CloseBook(m_book);
        } catch (const WorkbookError&) {
        }
    }
}

int CExcelReportWriter::Call(const std::function<void()>& call)
{
    if (!m_engine || !m_hasBook)
        return 0;
    // Exceptions of other types pass through to the caller.
    try {
        call();
        return 1;
    } catch (const WorkbookError& e) {
        MessageBoxA(nullptr, e.what(), "ReportBook", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
}

int CExcelReportWriter::Attach(int visible)
{
    try {
        if (Factory()) {
            m_engine = Factory()();
        } else {
            m_engine = lqexcel::SessionOfficeEngine();
        }
        if (!m_engine)
            return 0;
        // Called for its failure alone: an engine that throws here is dropped, so later operations
        // return 0 early.
        m_engine->Version();
    } catch (const WorkbookError&) {
        m_engine.reset();
        return 0;
    }
    try {
        m_engine->SetVisible(visible != 0);
    } catch (const WorkbookError&) {
        // Showing the application is a courtesy; a headless one still writes.
    }
    return 1;
}

int CExcelReportWriter::NewWorkbook()
{
    if (!m_engine)
        return 0;
    try {
        m_book = m_engine->NewBook();
        // Set before BookName, which may throw too: the destructor then still closes the book just
        // made.
        m_hasBook = true;
        m_bookName = CString(m_engine->BookName(m_book));
        return 1;
    } catch (const WorkbookError& e) {
        MessageBoxA(nullptr, e.what(), "ReportBook", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
}

double CExcelReportWriter::RowHeight()
{
    double height = lqexcel::WorkbookEngine::kDefaultRowPoints;
    Call([&] {
        // Measures the first cell of row 1. A height of 0 is passed over, since RowsForPixels
        // divides by the result.
        const double points = m_engine->CellRect(m_book, 0, {0, 1, 0, 1}).height;
        if (points > 0)
            height = points;
    });
    return height;
}

int CExcelReportWriter::RowsForPixels(int pixels)
{
    // 100 pixels are 75 points; at a row height of 15 that gives 5 rows, and the 1 makes 6. It
    // covers a cut-off fraction, so an exact fit gets a spare row.
    return static_cast<int>(pixels * kPointsPerPixel / RowHeight()) + 1;
}

int CExcelReportWriter::PutText(int column, int row, const CString& text, const CString& format)
{
    return Call([&] { m_engine->WriteCells(m_book, 0, column, row, {{text.str()}}, format.str()); });
}

int CExcelReportWriter::PutTable(int column, int row, const reportbook::CellTable& table,
                                 const CString& format)
{
    lqexcel::CellBlock block;
    block.reserve(table.size());
    // Lines keep their own lengths. The table goes out in one engine call, so a failure shows one
    // message, not one per cell.
    for (const auto& line : table) {
        std::vector<std::string>& cells = block.emplace_back();
        cells.reserve(line.size());
        for (const CString& cell : line)
            cells.push_back(cell.str());
    }
    return Call([&] { m_engine->WriteCells(m_book, 0, column, row, block, format.str()); });
}

int CExcelReportWriter::BorderAround(int column1, int row1, int column2, int row2, int lineStyle, int weight,
                                     COLORREF color)
{
    return Call([&] {
        m_engine->SetBorder(m_book, 0, {column1, row1, column2, row2}, lineStyle, weight, Rgb(color));
    });
}

int CExcelReportWriter::Fill(int column1, int row1, int column2, int row2, int pattern, COLORREF color)
{
    constexpr int kPatternSolid = 1;
    (void)pattern;
    return Call([&] {
        m_engine->SetFill(m_book, 0, {column1, row1, column2, row2}, kPatternSolid, Rgb(color));
    });
}

int CExcelReportWriter::TextBox(int x1, int y1, int x2, int y2, const CString& text)
{
    return Call([&] { m_engine->AddTextBox(m_book, 0, Points(x1, y1, x2, y2), text.str()); });
}

int CExcelReportWriter::Picture(int x1, int y1, int x2, int y2, const std::string& file)
{
    return Call([&] { m_engine->AddPicture(m_book, 0, file, Points(x1, y1, x2, y2)); });
}

int CExcelReportWriter::Group(int first, int last)
{
    return Call([&] { m_engine->GroupShapes(m_book, 0, first, last); });
}

std::string CExcelReportWriter::SavePath(const std::string& folder, std::time_t when)
{
    return reportbook::NewDocumentPath(folder, "ReportBook", ".xlsx", when);
}

std::string CExcelReportWriter::SaveAndShow()
{
    const std::string folder = reportbook::DocumentsFolder();
    if (folder.empty()) {
        MessageBoxA(nullptr, reportbook::LoadReportBookString(reportbook::IDS_NO_DOCUMENTS_FOLDER),
                    "ReportBook", MB_OK | MB_ICONEXCLAMATION);
        return std::string();
    }
    const std::string path = SavePath(folder, Clock() ? Clock()() : std::time(nullptr));
    // After a failed save the book stays open and m_hasBook stays true, so the destructor closes
    // it.
    if (!Call([&] { m_engine->SaveAs(m_book, path); }))
        return std::string();
    // The file is already on disk, so a failed close shows its message but does not change the
    // result.
    Call([&] { m_engine->CloseBook(m_book); });
    // Keeps the destructor from closing the book a second time.
    m_hasBook = false;
    // A set opener takes precedence. QDesktopServices needs a GUI application, so without one the
    // file is saved but not opened.
    if (Opener())
        Opener()(path);
    else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    return path;
}
