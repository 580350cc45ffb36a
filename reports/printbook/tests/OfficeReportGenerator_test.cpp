// The report generator on the real office, its workbook read back by an outside reader.
#include "ReportGenerator.h"

#include "OfficeTestSupport.h"
#include "ReportGeneratorHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>

using reportbook::ChartOptions;

namespace {

// The body is empty: the host, the stored rows and the recorded messages come from
// ReportGeneratorRun, and the subclass gives these tests a suite name of their own.
class OfficeReportGenerator : public ReportGeneratorRun
{
};

TEST_F(OfficeReportGenerator, TheWorkbookHoldsPictureTablesAndGroupedBoxes)
{
    // The factory hands the generator this same engine, so the row height measured further down
    // comes from the engine that wrote the workbook.
    std::shared_ptr<lqexcel::WorkbookEngine> office = lqexcel::CreateOfficeEngine(officetest::SharedOffice());
    ASSERT_TRUE(office);
    CExcelReportWriter::SetEngineFactory([&] { return office; });
    StoreRows({{"Operator", "김", 1}, {"Lot", "L1", 0}, {"Sample", "S-7", 1}}, ChartOptions{});
    // Y is absent from the stored list, so it must be dropped from both tables: X lands in column
    // A and Z in column B.
    reportbook::WriteProfileString("HostSection", "VISIBLE", "X;Z;");
    m_host.tables[0] = {{"X", "Y", "Z"}, {"1.5", "a", "3"}, {"2", "b", "4"}};
    m_host.tables[1] = {{"X", "Y", "Z"}, {"mean", "m", "3.5"}};
    const auto image = [] {
        return MakeSection(1280, 960, 24, [](int x, int y) { return (x ^ y) & 1 ? 0xFF0000u : 0x0000FFu; });
    };
    m_host.images[1] = image;
    m_host.images[2] = image;

    ::ReportGenerator(Params(0));
    ASSERT_TRUE(m_messages.empty()) << m_messages[0];
    ASSERT_EQ(m_opened.size(), 1u);
    const std::string saved = m_opened[0];
    EXPECT_EQ(std::filesystem::path(saved).parent_path(), Documents());
    const QJsonObject book = officetest::ReadBack(saved);
    ASSERT_FALSE(book.isEmpty());

    // The office's own row height decides the layout, as the workbook's does.
    const lqexcel::BookId probe = office->NewBook();
    const double rowPoints = office->CellRect(probe, 0, {0, 1, 0, 1}).height;
    office->CloseBook(probe);
    const int r = static_cast<int>(rowPoints * 4 / 3 + 0.5);
    const int n = 3;
    // With rows 15 points high, r is 20, 480 * 0.75 / 15 gives 24 and first is 24 + 1 + 3 + 9 =
    // 37. The cast drops any fraction of a row.
    const int first = static_cast<int>(480 * 0.75 / rowPoints) + 1 + n + 9;

    const QString sheet = book["sheets"].toArray()[0].toString();
    const QJsonObject cells = book["cells"].toObject()[sheet].toObject();
    const auto cell = [&](const char* column, int row) {
        return cells[QString("%1%2").arg(column).arg(row)].toArray();
    };
    EXPECT_EQ(cell("A", first), (QJsonArray{" Measured ", "text"}));
    EXPECT_EQ(cell("A", first + 2), (QJsonArray{"X", "text"}));
    EXPECT_EQ(cell("B", first + 2), (QJsonArray{"Z", "text"}));
    // The host supplied "1.5" as text; the workbook must hold it as a number.
    EXPECT_EQ(cell("A", first + 3), (QJsonArray{1.5, "number"}));
    EXPECT_EQ(cell("B", first + 4), (QJsonArray{4, "number"}));
    EXPECT_TRUE(cell("C", first + 2).isEmpty()) << "the hidden column was written";
    // Seven rows below the first title: a row between, the header, two data rows and two rows
    // between. The second table keeps the same inner spacing, which puts 3.5 at first + 10.
    EXPECT_EQ(cell("A", first + 7), (QJsonArray{" Statistics ", "text"}));
    EXPECT_EQ(cell("B", first + 10), (QJsonArray{3.5, "number"}));

    const QJsonArray pictures = book["pictures"].toObject()[sheet].toArray();
    ASSERT_EQ(pictures.size(), 1);
    // The 1280 x 960 picture comes out at 480 x 360, which keeps its 4:3 shape.
    EXPECT_NEAR(pictures[0].toObject()["width"].toDouble(), 480, 0.5);
    EXPECT_NEAR(pictures[0].toObject()["height"].toDouble(), 360, 0.5);
    EXPECT_EQ(pictures[0].toObject()["col"].toInt(), 0);
    // Its top at (n + 6) x r pixels lands on or next to the row the office's row height gives.
    EXPECT_NEAR(pictures[0].toObject()["row"].toInt(), (n + 6) * r * 0.75 / rowPoints, 1.0);

    // Two groups: the shown rows' boxes and the footer's.
    const QJsonArray shapes = book["shapes"].toObject()[sheet].toArray();
    std::vector<QJsonArray> groups;
    for (const QJsonValue& s : shapes)
        if (s.toObject()["group"].toBool())
            groups.push_back(s.toObject()["texts"].toArray());
    ASSERT_EQ(groups.size(), 2u) << QJsonDocument(shapes).toJson().toStdString();
    const QJsonArray footer{"Date", "2026-12-28", "Made by", "Quendal"};
    // Lot was stored with 0, so neither its name nor its value may appear in a box.
    const QJsonArray rows{"Operator", "김", "Sample", "S-7"};
    EXPECT_TRUE((groups[0] == rows && groups[1] == footer) || (groups[0] == footer && groups[1] == rows))
        << QJsonDocument(shapes).toJson().toStdString();
}

} // namespace
