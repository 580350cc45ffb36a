#pragma once
// The report generator's side of the workbook engine: one new workbook and its first sheet, cells by a
// column index from 0 and a row number from 1, shapes placed in screen pixels (0.75 points each). Every
// operation shows the engine's error text in a message box and returns 0 when the engine fails it.

#include "ReportGeneratorFiles.h"

#include <lqexcel/WorkbookEngine.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CExcelReportWriter
{
public:
    // Makes the engine of a run; null when none can be had. Null brings back the office engine.
    using EngineFactory = std::function<std::shared_ptr<lqexcel::WorkbookEngine>()>;
    // Shows the saved workbook to the user. Null brings back the desktop's opener.
    using WorkbookOpener = std::function<void(const std::string& path)>;
    static void SetEngineFactory(EngineFactory factory);
    static void SetWorkbookOpener(WorkbookOpener opener);
    // The time that stamps the saved workbook's name; null brings back the system clock.
    static void SetClock(std::function<std::time_t()> clock);

    static constexpr double kPointsPerPixel = 0.75;

    CExcelReportWriter() = default;
    CExcelReportWriter(const CExcelReportWriter&) = delete;
    CExcelReportWriter& operator=(const CExcelReportWriter&) = delete;
    ~CExcelReportWriter();

    // 1 when an engine answers, else 0 (no message: the caller says why nothing was written).
    int Attach(int visible);
    // 1 with a new workbook whose first sheet the operations below write.
    int NewWorkbook();
    CString GetWorkbookName() const { return m_bookName; }

    // Points; the engine's default when the engine fails.
    double RowHeight();
    // Rows that `pixels` take: truncated(pixels x 0.75 / row height) + 1.
    int RowsForPixels(int pixels);

    int PutText(int column, int row, const CString& text, const CString& format);
    int PutTable(int column, int row, const reportbook::CellTable& table, const CString& format);
    int BorderAround(int column1, int row1, int column2, int row2, int lineStyle, int weight, COLORREF color);
    // Setting a colour after the pattern makes the fill solid in that colour, whatever the pattern.
    int Fill(int column1, int row1, int column2, int row2, int pattern, COLORREF color);
    int TextBox(int x1, int y1, int x2, int y2, const CString& text);
    int Picture(int x1, int y1, int x2, int y2, const std::string& file);
    int Group(int first, int last);

    // Saves the workbook as "ReportBook <time>.xlsx" in the user's documents folder (never over another
    // file), closes it and opens the file for the user. The saved path; empty after the engine's message.
    std::string SaveAndShow();

    // Where SaveAndShow puts the workbook: `folder`/"ReportBook <time>.xlsx", a number added while such a
    // file exists.
    static std::string SavePath(const std::string& folder, std::time_t when);

private:
    // Runs one engine call; the error's text in a message box and 0 when it fails.
    int Call(const std::function<void()>& call);

    std::shared_ptr<lqexcel::WorkbookEngine> m_engine;
    lqexcel::BookId m_book = 0;
    bool m_hasBook = false;
    CString m_bookName;
};
