/*
 * Lets a test drive a report run through CExcelReportConnection without an office program or a
 * user at the screen. SetUp puts process-wide hooks in place that capture the fixture, and
 * TearDown takes them out again. During the run the factory hands out probe engines, while shown
 * messages and opened paths collect in m_messages and m_opened. The helpers below build input
 * workbooks and read saved ones back for the checks.
 */
#pragma once
// A report run against the in-memory workbook engine: a temporary folder with test images, message boxes
// and the workbook opener answered and recorded, and the engines made for the runs.

#include "CExcelReportConnection.h"

#include <lqexcel/FakeWorkbookEngine.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class ReportRunFixture : public ::testing::Test
{
protected:
    struct Probe
    {
        // Counts factory calls, also those that hand out no engine because m_noEngine is set.
        int made = 0;
        int openCalls = 0;
        int closeCalls = 0;
        int writeCalls = 0;
    };

    // Records its calls when the run lets it go.
    class ProbeEngine : public lqexcel::FakeWorkbookEngine
    {
    public:
        explicit ProbeEngine(Probe* probe) : m_probe(probe) {}
        ~ProbeEngine() override
        {
            // The counts reach the probe only here, so they stay 0 while the engine lives: check
            // them after the run has released it. Adding rather than assigning sums over several
            // engines, so two engines with one OpenBook each give 2.
            m_probe->openCalls += Calls("OpenBook");
            m_probe->closeCalls += Calls("CloseBook");
            m_probe->writeCalls += Calls("WriteCells");
        }

    private:
        Probe* m_probe;
    };

    void SetUp() override
    {
        lqtest::TestApp();
        // The hook found here is kept so that TearDown can put it back; answering IDOK at once
        // keeps the run from waiting on a box.
        m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text);
            return IDOK;
        });
        CExcelReportConnection::SetWorkbookOpener(
            [this](const std::string& path) { m_opened.push_back(path); });
        // m_noEngine and m_prepare are read at each call, not now, so a test sets them after SetUp
        // and before its run.
        CExcelReportConnection::SetEngineFactory([this]() -> std::unique_ptr<lqexcel::WorkbookEngine> {
            ++m_probe.made;
            if (m_noEngine)
                return nullptr;
            auto engine = std::make_unique<ProbeEngine>(&m_probe);
            if (m_prepare)
                m_prepare(*engine);
            return engine;
        });
        // All three images are twice as wide as high, in different sizes and formats. A failed
        // assertion skips the test body, but TearDown still runs and removes the hooks.
        ASSERT_TRUE(
            QImage(200, 100, QImage::Format_RGB32).save(QString::fromStdString(File("a.jpg")), "JPG"));
        ASSERT_TRUE(
            QImage(400, 200, QImage::Format_RGB32).save(QString::fromStdString(File("b.png")), "PNG"));
        ASSERT_TRUE(QImage(100, 50, QImage::Format_RGB32).save(QString::fromStdString(File("c.bmp")), "BMP"));
    }

    void TearDown() override
    {
        // The lambdas hold `this`, so they must be gone before the fixture is destroyed.
        CExcelReportConnection::SetEngineFactory(nullptr);
        CExcelReportConnection::SetWorkbookOpener(nullptr);
        SetMessageBoxHook(std::move(m_previousHook));
    }

    std::string File(const std::string& name) const { return m_dir.File(name); }

    // A workbook file as the fake engine saves it, with one sheet holding `marker` in A1.
    void MakeBook(const std::string& path, const std::string& sheet, const std::string& marker)
    {
        // A plain fake engine, not a ProbeEngine, so preparing a book leaves the counts in m_probe
        // alone.
        lqexcel::FakeWorkbookEngine engine;
        const lqexcel::BookId book = engine.NewBook();
        engine.RenameSheet(book, 0, sheet);
        engine.WriteCells(book, 0, 0, 1, {{marker}}, "");
        engine.SaveAs(book, path);
    }

    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the stream unformatted, so whitespace is kept; a file that does not open gives an
        // empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    lqexcel::FakeWorkbookEngine::Book Saved(const std::string& path)
    {
        lqexcel::FakeWorkbookEngine::Book book;
        EXPECT_TRUE(lqexcel::FakeWorkbookEngine::Load(path, book)) << path;
        return book;
    }

    static std::vector<std::string> SheetNames(const lqexcel::FakeWorkbookEngine::Book& book)
    {
        std::vector<std::string> names;
        for (const auto& s : book.sheets)
            names.push_back(s.name);
        return names;
    }

    static std::string CellText(const lqexcel::FakeWorkbookEngine::Book& book, const std::string& sheet,
                                int col, int row)
    {
        const auto* s = lqexcel::FakeWorkbookEngine::FindSheet(book, sheet);
        // The two markers tell a missing sheet from a missing cell; a cell that exists with no
        // text gives "".
        if (!s)
            return "<no sheet>";
        const auto it = s->cells.find({col, row});
        return it == s->cells.end() ? "<empty>" : it->second.text;
    }

    lqtest::TempDir m_dir;
    Probe m_probe;
    bool m_noEngine = false;
    std::function<void(lqexcel::FakeWorkbookEngine&)> m_prepare;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_opened;
    MessageBoxHook m_previousHook;
};
