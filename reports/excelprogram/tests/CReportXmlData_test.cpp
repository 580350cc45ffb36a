/*
 * Feeds XML text to CReportXmlData from memory and checks the fields, cells and images it
 * collects, along with the log lines and progress it reports to a bound ReportOutput. The input
 * comes from the reportxml helpers or from short literals, so no report file is needed. The cases
 * cover which rows are kept, a second read into the same object, refused documents and number
 * parsing.
 */
#include "CReportXmlData.h"

#include "ReportXml.h"

#include <gtest/gtest.h>

namespace {

// The range starts at -1, -1 so that a reader that never sets it cannot be mistaken for one that
// does.
class Recorder : public ReportOutput
{
public:
    void Log(const CString& line) override { lines.push_back(line.str()); }
    void SetProgressRange(int lower, int upper) override { range = {lower, upper}; }
    void StepProgress() override { ++steps; }
    std::vector<std::string> lines;
    std::pair<int, int> range{-1, -1};
    int steps = 0;
};

bool Read(CReportXmlData& data, const std::string& text) { return data.ReadMemory(text.data(), text.size()); }

} // namespace

TEST(CReportXmlData, ReadsItemsAsTheWriterFormsThem)
{
    using namespace reportxml;
    // Rows that must be dropped sit among good ones: user rows without data or cell, results whose
    // visible flag is "True" or "1" (only "TRUE" and "true" count), and images without a file or
    // cell.
    const std::string text = Report(
        Config("/r/a.xls", "/r/m.xls", "Report", "Data"),
        UserItem("Kim", "B2") + UserItem("", "B3") + UserItem("x", ""),
        ResultElement("1.5", "C4", "TRUE") + ResultElement("2", "C5", "true") +
            ResultElement("3", "C6", "True") + ResultElement("4", "C7", "1") +
            ResultElement("", "C8", "TRUE") + ResultElement("5", "", "TRUE"),
        Image("/r/i.jpg", "A1:50%", "200", "100", "JPG") + Image("", "A1", "1", "1", "JPG") +
            Image("/r/j.jpg", "", "1", "1", "JPG") + Image("/r/k.bmp", "Data!B2:D4", "x", "12px", "BMP"));
    CReportXmlData data;
    Recorder out;
    data.Bind(&out);
    ASSERT_TRUE(Read(data, text));
    EXPECT_EQ(data.m_strPath, "/r/a.xls");
    EXPECT_EQ(data.m_strModel, "/r/m.xls");
    EXPECT_EQ(data.m_strSheet, "Report");
    EXPECT_EQ(data.m_strDataSheet, "Data");
    // Empty user DATA is skipped; a visible result row writes even an empty value or cell.
    std::vector<std::pair<std::string, std::string>> cells;
    for (const ReportCellItem& item : data.m_cells)
        cells.emplace_back(item.cell.str(), item.data.str());
    // User cells come before result cells, each group in document order. Of nine rows five remain.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B2", "Kim"}, {"C4", "1.5"}, {"C5", "2"}, {"C8", ""}, {"", "5"}};
    EXPECT_EQ(cells, expected);
    ASSERT_EQ(data.m_images.size(), 2u);
    EXPECT_EQ(data.m_images[0].type, "MEASURE");
    EXPECT_EQ(data.m_images[0].width, 200);
    EXPECT_EQ(data.m_images[0].height, 100);
    // Sizes go by their leading digits: "x" gives 0 and "12px" gives 12, and neither drops the
    // image.
    EXPECT_EQ(data.m_images[1].width, 0);
    EXPECT_EQ(data.m_images[1].height, 12);
    EXPECT_EQ(data.m_images[1].imageType, "BMP");
    // The text holds 13 rows, yet the range ends at 4, so progress does not count rows.
    EXPECT_EQ(out.range, std::make_pair(0, 4));
    EXPECT_EQ(out.steps, 4);
    EXPECT_EQ(out.lines.front(), "----------[Config]----------");
    EXPECT_EQ(out.lines[1], "[Path]\t/r/a.xls");
    EXPECT_EQ(out.lines.back(), "---------------------- Complete ----------------------");
}

TEST(CReportXmlData, ASecondReadStartsEmpty)
{
    using namespace reportxml;
    CReportXmlData data;
    // No Bind comes first, so reading must also work without an output.
    ASSERT_TRUE(Read(data, Report(Config("/a.xls", "", "S", "D"), UserItem("1", "A1"), "",
                                  Image("/i.jpg", "A1", "1", "1", "JPG"))));
    // A bare root is a valid report, and reading it must clear what the first read stored.
    ASSERT_TRUE(Read(data, "<REPORT/>"));
    EXPECT_TRUE(data.m_strPath.IsEmpty());
    EXPECT_TRUE(data.m_strDataSheet.IsEmpty());
    EXPECT_TRUE(data.m_cells.empty());
    EXPECT_TRUE(data.m_images.empty());
}

TEST(CReportXmlData, RefusesWhatIsNoReport)
{
    // In order: wrong case in the root name, REPORT below another root, an unclosed root, empty
    // text, and a UTF-8 byte order mark followed by a lone bracket.
    for (const char* text : {"<report/>", "<OTHER><REPORT/></OTHER>", "<REPORT>", "", "\xef\xbb\xbf<"}) {
        CReportXmlData data;
        EXPECT_FALSE(Read(data, text)) << text;
    }
}

TEST(CReportXmlData, LeadingNumber)
{
    // A leading space is skipped, a minus sign gives 0, and a number too large for int stops at
    // 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"200", 200}, {"12px", 12}, {"x", 0}, {"", 0}, {" 7", 7}, {"-5", 0}, {"99999999999", 2147483647}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CReportXmlData::LeadingNumber(text), value) << text;
}
