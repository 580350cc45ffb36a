/*
 * Runs the generator without a user, a spreadsheet program or a real host, and keeps a record of
 * what it did. ReportGeneratorRun installs the replacements as global hooks before each test: an
 * engine that notes its calls, a fixed clock, an opener that only collects paths, and a runner
 * that answers the dialog. The generator reaches the host through plain function pointers, so
 * TestHost finds its data through one static pointer that is valid only between SetUp and
 * TearDown. Tests fill the host's images and tables first, call the generator, and then read the
 * records.
 */
#pragma once
// A host of the report generator played by the tests: its callbacks, the engine it records and the
// dialog answered in place of the user.

#include "CExcelReportWriter.h"
#include "CReportManagerSheet.h"
#include "ReportGeneratorFixture.h"

#include <reportbook/ReportBook.h>

#include <lqexcel/FakeWorkbookEngine.h>

#include <QStandardPaths>
#include <QTabWidget>

#include <cstring>
#include <fstream>
#include <iterator>

// The fake engine, keeping what the generator asked of it.
class RecordingEngine : public lqexcel::FakeWorkbookEngine
{
public:
    struct Shape
    {
        std::string kind; // "picture" or "text"
        lqexcel::PointRect rect;
        // For a picture this holds the path of the inserted file instead of a text.
        std::string text;
        std::string bytes; // a picture's file as it was when inserted
    };
    struct Styled
    {
        lqexcel::CellRange range;
        int a; // line style or pattern
        int b; // weight
        std::uint32_t color;
    };
    struct Write
    {
        int col;
        int row;
        lqexcel::CellBlock block;
        std::string format;
    };

    // Reads the file during the call, because the generator deletes its temporary bitmap before
    // the test gets to look.
    void AddPicture(lqexcel::BookId book, int sheet, const std::string& file,
                    const lqexcel::PointRect& rect) override
    {
        std::ifstream in(file, std::ios::binary);
        shapes.push_back({"picture", rect, file, std::string(std::istreambuf_iterator<char>(in), {})});
        FakeWorkbookEngine::AddPicture(book, sheet, file, rect);
    }
    int AddTextBox(lqexcel::BookId book, int sheet, const lqexcel::PointRect& rect,
                   const std::string& text) override
    {
        const int n = FakeWorkbookEngine::AddTextBox(book, sheet, rect, text);
        // Recorded only after the base class has accepted the box. A call that fails there by
        // throwing leaves no entry, so the list matches the boxes that were made.
        shapes.push_back({"text", rect, text, {}});
        return n;
    }
    void GroupShapes(lqexcel::BookId book, int sheet, int first, int last) override
    {
        FakeWorkbookEngine::GroupShapes(book, sheet, first, last);
        groups.emplace_back(first, last);
    }
    void SetBorder(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, int style, int weight,
                   std::uint32_t color) override
    {
        FakeWorkbookEngine::SetBorder(book, sheet, range, style, weight, color);
        borders.push_back({range, style, weight, color});
    }
    void SetFill(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, int pattern,
                 std::uint32_t color) override
    {
        FakeWorkbookEngine::SetFill(book, sheet, range, pattern, color);
        // A fill has no weight, so the field that borders use for it is set to 0.
        fills.push_back({range, pattern, 0, color});
    }
    void WriteCells(lqexcel::BookId book, int sheet, int col, int row, const lqexcel::CellBlock& values,
                    const std::string& format) override
    {
        FakeWorkbookEngine::WriteCells(book, sheet, col, row, values, format);
        writes.push_back({col, row, values, format});
    }

    std::vector<Shape> shapes;
    std::vector<std::pair<int, int>> groups;
    std::vector<Styled> borders;
    std::vector<Styled> fills;
    std::vector<Write> writes;
};

struct TestHost
{
    // Holds functions, not bitmaps: each request needs a new one, because the generator deletes
    // what it is handed.
    std::map<int, std::function<HBITMAP()>> images;
    std::map<int, LQReportCellTable> tables;
    std::vector<int> imageKinds;
    std::vector<HBITMAP> handed;

    // The callbacks carry no user data, so this is their only way to the running test's host. It
    // is null outside a test, and the callbacks use it without a check.
    static TestHost*& Current()
    {
        static TestHost* host = nullptr;
        return host;
    }
    static void Image(int kind, HBITMAP* out)
    {
        TestHost& host = *Current();
        host.imageKinds.push_back(kind);
        const auto it = host.images.find(kind);
        // A kind that the test did not set up leaves the output as the caller prepared it, though
        // the request has already been noted in imageKinds.
        if (it == host.images.end())
            return;
        *out = it->second();
        // Kept so that TearDown can check that each bitmap was deleted by the generator, which
        // owns it from here on.
        host.handed.push_back(*out);
    }
    static void Table(int kind, LQReportCellTable* out)
    {
        const auto it = Current()->tables.find(kind);
        if (it != Current()->tables.end())
            *out = it->second;
    }
};

inline void SetField(char (&field)[256], const char* text)
{
    std::memset(field, 0, sizeof field);
    // Copies at most 255 characters, so the last byte keeps the zero from the line above and a
    // longer text is cut off.
    std::strncpy(field, text, sizeof field - 1);
}

class ReportGeneratorRun : public ReportGeneratorFixture
{
protected:
    void SetUp() override
    {
        ReportGeneratorFixture::SetUp();
        TestHost::Current() = &m_host;
        // Reads m_engine at the time of the call, so a test can put in a fresh engine between two
        // reports. The counter shows whether an engine was asked for at all.
        CExcelReportWriter::SetEngineFactory([this]() -> std::shared_ptr<lqexcel::WorkbookEngine> {
            ++m_engines;
            return m_engine;
        });
        CExcelReportWriter::SetWorkbookOpener([this](const std::string& path) { m_opened.push_back(path); });
        // 2026-12-28 09:30:05 local time.
        CExcelReportWriter::SetClock([] {
            std::tm t{};
            // Years count from 1900 and months from 0, so 126 and 11 mean December 2026. The -1
            // below leaves the question of summer time to mktime.
            t.tm_year = 126;
            t.tm_mon = 11;
            t.tm_mday = 28;
            t.tm_hour = 9;
            t.tm_min = 30;
            t.tm_sec = 5;
            t.tm_isdst = -1;
            return std::mktime(&t);
        });
        CReportManagerSheet::SetRunner([this](CReportManagerSheet& sheet) {
            m_pages = sheet.Sheet()->count();
            // Runs while the sheet is complete but unanswered, the one moment when a test can look
            // at it or change it.
            if (m_onDialog)
                m_onDialog(sheet);
            if (!m_confirm) {
                sheet.OnCancel();
                return IDCANCEL;
            }
            // The handler is called directly, as a click on the button would do, and the matching
            // result is then returned.
            sheet.OnOK();
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hooks are static and their functions capture this fixture, so they must be gone
        // before it is destroyed.
        CReportManagerSheet::SetRunner(nullptr);
        CExcelReportWriter::SetClock(nullptr);
        CExcelReportWriter::SetWorkbookOpener(nullptr);
        CExcelReportWriter::SetEngineFactory(nullptr);
        // Deletion is checked for every test in this fixture, whatever else it tests. A null
        // bitmap also counts as not alive.
        for (HBITMAP b : m_host.handed)
            EXPECT_FALSE(IsBitmapAlive(b)) << "a bitmap the host handed over was not deleted";
        TestHost::Current() = nullptr;
        ReportGeneratorFixture::TearDown();
    }

    ReportGeneratorParams Params(int mode) const
    {
        ReportGeneratorParams p{};
        SetField(p.footerValue1, "2026-12-28");
        SetField(p.footerLabel1, "Date");
        SetField(p.footerValue2, "Quendal");
        SetField(p.footerLabel2, "Made by");
        // The saved file's name is built from the time and does not contain this text.
        SetField(p.workbookName, "ignored");
        SetField(p.measuredValuesTitle, "Measured");
        SetField(p.statisticsTitle, "Statistics");
        SetField(p.settingsSection, "HostSection");
        SetField(p.numberFormat, "0.00");
        p.imageCallback = &TestHost::Image;
        p.tableCallback = &TestHost::Table;
        p.mode = mode;
        return p;
    }
    static std::string Documents()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    }

    TestHost m_host;
    std::shared_ptr<RecordingEngine> m_engine = std::make_shared<RecordingEngine>();
    int m_engines = 0;
    std::vector<std::string> m_opened;
    std::function<void(CReportManagerSheet&)> m_onDialog;
    bool m_confirm = true;
    int m_pages = 0;
};
