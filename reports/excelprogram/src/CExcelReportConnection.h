#pragma once
// The workbook side of one report run: the connection to the workbook engine and the fill that puts the
// report data into the workbook, saves it and shows it.

#include "CReportXmlData.h"

#include <lqexcel/WorkbookEngine.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CExcelReportConnection
{
public:
    // Makes the engine of a run (the program's session office engine unless a test sets another); null
    // when none.
    using EngineFactory = std::function<std::unique_ptr<lqexcel::WorkbookEngine>()>;
    // Shows the saved workbook to the user.
    using WorkbookOpener = std::function<void(const std::string& path)>;
    // Null brings back the defaults.
    static void SetEngineFactory(EngineFactory factory);
    static void SetWorkbookOpener(WorkbookOpener opener);

    // Images larger than this in either direction are refused.
    static constexpr int kMaxImageSide = 16384;
    // A cell item filling a range of more cells than this is refused (each cell holds the item's text).
    static constexpr long long kMaxRangeCells = 65536;

    CExcelReportConnection();
    ~CExcelReportConnection();

    // Connects and checks the version (above 9, up to 10); false after its message.
    bool Connect();
    bool IsValid() const { return m_valid; }

    // The whole fill. false after a message: the data cannot be used, no engine, a refused version, a call
    // the engine failed (the run stops there; nothing more is written and the workbook file is not
    // saved), or items that were skipped (everything else is written and saved).
    bool Fill(const CReportXmlData& data, ReportOutput* output = nullptr);

    // Selects the sheet of that name (ignoring case), adding it when missing; nothing for an empty name.
    // Works on the sheet list read when the book was taken: a sheet found there is selected here and
    // activated in the book only when a sheet is added or the book is saved.
    void SelectOrCreateSheet(const std::string& name);

private:
    void Log(const CString& line);
    // Reads the book's sheets and its active one.
    void TakeSheets();
    // Activates the selected sheet in the book.
    void SyncActiveSheet();

    std::shared_ptr<lqexcel::WorkbookEngine> m_engine;
    std::vector<std::string> m_sheetNames;
    int m_activeSheet = -1;
    bool m_valid = false;
    lqexcel::BookId m_book = 0;
    bool m_hasBook = false;
    int m_sheet = -1;
    ReportOutput* m_output = nullptr;
};
