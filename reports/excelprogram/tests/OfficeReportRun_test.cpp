// Report runs through the real office, read back by an outside reader.
#include "CGVReportExcelDlg.h"

#include "ForwardingEngine.h"
#include "OfficeTestSupport.h"
#include "ReportRunFixture.h"
#include "ReportXml.h"

#include <QJsonArray>

#include <chrono>
#include <csignal>
#include <filesystem>

// Adds a listing of the test folder, so that a test can prove a run left no extra files there.
class OfficeReportRun : public ReportRunFixture
{
protected:
    std::vector<std::string> FolderFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted to compare with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(OfficeReportRun, ARunKilledMidFillKeepsEverythingAndTheNextRunSucceeds)
{
    using namespace reportxml;
    lqexcel::OfficeOptions options = officetest::SharedOffice();
    // A pipe and profile of its own keep this office apart from the shared one, which must survive
    // the kill below.
    options.pipe += "-run";
    options.profile += "-run";
    const std::string path = File("book.xlsx");
    {
        // Scoped so that this engine is gone before the runs start. It leaves a book with "old" in
        // A1 (column 0, row 1), which shows later whether existing content is kept.
        auto engine = lqexcel::CreateOfficeEngine(options);
        ASSERT_TRUE(engine);
        const lqexcel::BookId book = engine->NewBook();
        engine->RenameSheet(book, 0, "Report");
        engine->WriteCells(book, 0, 0, 1, {{"old"}}, "");
        engine->SaveAs(book, path);
    }
    const std::string before = Bytes(path);

    // One write a sheet: the report sheet's cells, then the data sheet's, killed before they go.
    int writes = 0;
    bool killAtSecondWrite = true;
    std::chrono::steady_clock::time_point killed;
    // Called again for the next run, which thus gets a fresh engine. The flag and counter are
    // captured by reference, so clearing killAtSecondWrite later turns the same factory harmless.
    CExcelReportConnection::SetEngineFactory([&]() -> std::unique_ptr<lqexcel::WorkbookEngine> {
        return std::make_unique<ForwardingEngine>(lqexcel::CreateOfficeEngine(options), [&](const char* op) {
            // The callback runs before the write is passed on, so the office dies with the first
            // sheet filled and the second still to come. SIGKILL cannot be caught, so the office
            // has no chance to tidy up.
            if (killAtSecondWrite && std::string(op) == "WriteCellList" && ++writes == 2) {
                const pid_t office = officetest::PipeOwner(options.pipe);
                ASSERT_GT(office, 0);
                ::kill(office, SIGKILL);
                killed = std::chrono::steady_clock::now();
            }
        });
    });
    const std::string xml = File("r.xml");
    std::ofstream(xml) << Report(Config(path, "", "Report"), UserItem("Kim", "B2") + UserItem("12.5", "B3"),
                                 ResultElement("=SUM(1)", "Data!C4", "TRUE") +
                                     ResultElement("7", "C5", "TRUE"),
                                 Image(File("a.jpg"), "Report!A10:50%", "200", "100", "JPG") +
                                     Image(File("b.png"), "Report!D10:F14", "400", "200", "PNG"));
    CGVReportExcelDlg dialog;
    EXPECT_FALSE(dialog.Process(xml));
    // The loss must be noticed at once, not after a long timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(1));
    EXPECT_EQ(writes, 2);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("WriteCellList"), std::string::npos) << m_messages[0];
    EXPECT_TRUE(std::filesystem::exists(xml));
    // Compared byte by byte: the cells already written in the killed run must not have reached the
    // file.
    EXPECT_EQ(Bytes(path), before);
    // The three images, the book and the XML, with no temporary or lock file beside them.
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"a.jpg", "b.png", "book.xlsx", "c.bmp", "r.xml"}));

    killAtSecondWrite = false;
    m_messages.clear();
    // The same dialog and the same XML again, so the failed run must leave nothing behind that
    // blocks a retry.
    ASSERT_TRUE(dialog.Process(xml)) << (m_messages.empty() ? "" : m_messages[0]);
    EXPECT_FALSE(std::filesystem::exists(xml));
    EXPECT_EQ(m_opened.back(), path);
    const QJsonObject book = officetest::ReadBack(path);
    // Config names no data sheet, yet a Data sheet appears: "Data!C4" names it, and the bare "C5"
    // lands there too, while user items go to Report.
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"Data", "Report"}));
    const QJsonObject report = book["cells"].toObject()["Report"].toObject();
    EXPECT_EQ(report["A1"].toArray(), (QJsonArray{"old", "text"}));
    EXPECT_EQ(report["B2"].toArray(), (QJsonArray{"Kim", "text"}));
    EXPECT_EQ(report["B3"].toArray(), (QJsonArray{12.5, "number"}));
    const QJsonObject data = book["cells"].toObject()["Data"].toObject();
    // Text that looks like a formula is stored as text and not evaluated, whereas "7" and "12.5"
    // become numbers.
    EXPECT_EQ(data["C4"].toArray(), (QJsonArray{"=SUM(1)", "text"}));
    EXPECT_EQ(data["C5"].toArray(), (QJsonArray{7, "number"}));
    const QJsonArray pictures = book["pictures"].toObject()["Report"].toArray();
    ASSERT_EQ(pictures.size(), 2);
    // 200 x 100 pixels at half size: 75 x 37.5 points at A10.
    EXPECT_EQ(pictures[0].toObject()["col"].toInt(), 0);
    // The reader counts rows from 0, so row 10 is 9.
    EXPECT_EQ(pictures[0].toObject()["row"].toInt(), 9);
    EXPECT_NEAR(pictures[0].toObject()["width"].toDouble(), 75, 0.5);
    EXPECT_NEAR(pictures[0].toObject()["height"].toDouble(), 37.5, 0.5);
    // 400 x 200 into D10:F14 (144 x 75 points): the full width, centred vertically.
    EXPECT_EQ(pictures[1].toObject()["col"].toInt(), 3);
    // At the full width of 144 the height is 144 * 200 / 400 = 72, which leaves 1.5 points above
    // and below in the 75-point range.
    EXPECT_NEAR(pictures[1].toObject()["width"].toDouble(), 144, 0.5);
    EXPECT_NEAR(pictures[1].toObject()["height"].toDouble(), 72, 0.5);
    // The office the runs started ended with them.
    EXPECT_EQ(officetest::PipeOwner(options.pipe), -1);
}
