/*
 * Builds reports from their parts, saves them as XML and checks the file byte by byte or through a
 * parser. The line tests fix the exact layout, including CR LF ends and the order of sections,
 * while the parser tests fix that every text survives escaping. Further tests cover the cleaning
 * of text that XML cannot hold, saves that fail, and the list accessors of the parts. The tests
 * that save write into a temporary folder of their own.
 */
#include <gaugeengine/CGEReportStruct.h>

#include <gaugeengine/GEReportXML.h>

#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the carriage returns that readLines checks for. A file that cannot be opened
// reads as an empty string.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's lines without their CR LF ends; a line feed without its carriage return fails the test.
std::vector<std::string> readLines(const std::string& path)
{
    const std::string bytes = readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next line feed and drops the character before it: for
    // "T\r\n", start is 0 and end is 2, so one character is kept. The test end > start covers a
    // bare line feed, where end - 1 would fall outside the line and the length would go below
    // zero.
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << "line " << lines.size() + 1;
        lines.push_back(bytes.substr(start, end - start - (end > start ? 1 : 0)));
    }
    // After the last line feed start equals the size, so any unterminated text at the end fails
    // here.
    EXPECT_EQ(start, bytes.size()) << "text after the last line end";
    return lines;
}

// Returns true when xmllint is not installed, so the check adds to the tests where the tool exists
// and does not fail them elsewhere.
bool xmllintAccepts(const std::string& path)
{
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        return true;
    return std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()) == 0;
}

// Every text of the file in document order: attribute values, then the element's own text.
std::vector<std::string> parsedTexts(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    std::vector<std::string> texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Attributes come first, in the order written, so a list of expected texts must name
            // them before the element's content.
            for (const QXmlStreamAttribute& a : reader.attributes())
                texts.push_back(a.value().toString().toStdString());
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Runs of whitespace alone are the indentation between tags and are left out. An
            // expected text must therefore hold at least one other character.
            texts.push_back(reader.text().toString().toStdString());
        }
    }
    // The loop also ends at the first syntax error, so without this check a broken file would look
    // like a short one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The type shows only in user data, where it becomes the TYPE attribute; result rows are written
// without one and leave it at 0.
CGEReportStructItem row(const char* name, const char* data, int visible, const char* cell, int type = 0)
{
    CGEReportStructItem item(name, data);
    item.m_nVisible = visible;
    item.m_strCell = cell;
    item.m_nType = type;
    return item;
}

// GoogleTest builds a new fixture for each test, so file names can repeat between tests without
// clashing.
class CGEReportStructFile : public ::testing::Test
{
protected:
    lqtest::TempDir m_dir;
};

// A title alone, written into a folder that does not exist yet; an empty stylesheet name.
TEST_F(CGEReportStructFile, TitleOnlyGivesTheFixedFrame)
{
    CGEReportStruct report;
    report.GetHeader()->SetTitle("T");
    const std::string path = m_dir.File("new/folder/report.xml");
    ASSERT_EQ(report.SaveXML(path.c_str()), 1);
    // The user data and result sections are written even when empty, but the image section appears
    // only when there is an image. The empty sheet name leaves just the extension in the
    // stylesheet line.
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<?xml-stylesheet type=\"text/xsl\" href=\".xsl\"?>",
        "<REPORT>",
        "\t<HEADER>",
        "\t\t<TITLE>T</TITLE>",
        "\t</HEADER>",
        "\t<CONFIG>",
        "\t\t<EXCEL>",
        "\t\t</EXCEL>",
        "\t</CONFIG>",
        "\t<USER_DATA>",
        "\t</USER_DATA>",
        "<RESULT>",
        "</RESULT>",
        "</REPORT>",
    };
    EXPECT_EQ(readLines(path), expected);
    EXPECT_TRUE(xmllintAccepts(path));
}

// Only a sheet name; user-data types, visible flags, an empty result item, an image.
TEST_F(CGEReportStructFile, FilledReportLines)
{
    CGEReportStruct report;
    report.SetXSLName("Report");
    report.GetHeader()->SetTitle("Plate 7");
    report.GetConfig()->SetExcelSheetName("Sheet1");
    report.GetUserData()->AddItem(row("Date", "2026-12-19", 1, "B2", LQINFOITEM_DATE));
    report.GetUserData()->AddItem(row("Operator", "Kim", 0, "B3", LQINFOITEM_USER_DEFINE));
    // Type 5 is neither the date nor the user-defined type, and such an item is written as TEXT.
    report.GetUserData()->AddItem(row("Lot", "A-12", 1, "B4", 5));
    CGEReportStructResultItem circle;
    circle.Add(row("X", "1.250", 1, "C5"));
    circle.Add(row("D", "0.500", 0, "D5"));
    report.GetResult()->AddItemArray(circle);
    // An item without rows still gets its own pair of ITEM tags.
    report.GetResult()->AddItemArray(CGEReportStructResultItem());
    CGEReportStructImageItem image;
    image.m_strType = "RESULT";
    image.m_strPathName = "/tmp/a.bmp";
    image.m_strCell = "A20";
    image.m_strImageType = "BMP";
    image.m_nWidth = 640;
    image.m_nHeight = 480;
    report.GetImage()->AddItemArray(image);
    const std::string path = m_dir.File("report.xml");
    ASSERT_EQ(report.SaveXML(path.c_str()), 1);
    // A user data name is written twice, as an attribute and as a NAME element, while a result
    // element has it only as an attribute. The visible flag becomes TRUE or FALSE.
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<?xml-stylesheet type=\"text/xsl\" href=\"Report.xsl\"?>",
        "<REPORT>",
        "\t<HEADER>",
        "\t\t<TITLE>Plate 7</TITLE>",
        "\t</HEADER>",
        "\t<CONFIG>",
        "\t\t<EXCEL>",
        "\t\t\t<SHEET>Sheet1</SHEET>",
        "\t\t</EXCEL>",
        "\t</CONFIG>",
        "\t<USER_DATA>",
        "\t\t<ITEM TYPE='DATE' NAME='Date'>",
        "\t\t\t<NAME>Date</NAME>",
        "\t\t\t<DATA>2026-12-19</DATA>",
        "\t\t\t<VISIBLE>TRUE</VISIBLE>",
        "\t\t\t<CELL>B2</CELL>",
        "\t\t</ITEM>",
        "\t\t<ITEM TYPE='USER_DEFINE' NAME='Operator'>",
        "\t\t\t<NAME>Operator</NAME>",
        "\t\t\t<DATA>Kim</DATA>",
        "\t\t\t<VISIBLE>FALSE</VISIBLE>",
        "\t\t\t<CELL>B3</CELL>",
        "\t\t</ITEM>",
        "\t\t<ITEM TYPE='TEXT' NAME='Lot'>",
        "\t\t\t<NAME>Lot</NAME>",
        "\t\t\t<DATA>A-12</DATA>",
        "\t\t\t<VISIBLE>TRUE</VISIBLE>",
        "\t\t\t<CELL>B4</CELL>",
        "\t\t</ITEM>",
        "\t</USER_DATA>",
        "<RESULT>",
        "\t<ITEM>",
        "\t\t<ELEMENT NAME='X'>",
        "\t\t\t<DATA>1.250</DATA>",
        "\t\t\t<VISIBLE>TRUE</VISIBLE>",
        "\t\t\t<CELL>C5</CELL>",
        "\t\t</ELEMENT>",
        "\t\t<ELEMENT NAME='D'>",
        "\t\t\t<DATA>0.500</DATA>",
        "\t\t\t<VISIBLE>FALSE</VISIBLE>",
        "\t\t\t<CELL>D5</CELL>",
        "\t\t</ELEMENT>",
        "\t</ITEM>",
        "\t<ITEM>",
        "\t</ITEM>",
        "</RESULT>",
        "<IMAGE>",
        "\t<ITEM TYPE='RESULT'>",
        "\t\t<PATH>/tmp/a.bmp</PATH>",
        "\t\t<CELL>A20</CELL>",
        "\t\t<WIDTH>640</WIDTH>",
        "\t\t<HEIGHT>480</HEIGHT>",
        "\t\t<IMAGE_TYPE>BMP</IMAGE_TYPE>",
        "\t</ITEM>",
        "</IMAGE>",
        "</REPORT>",
    };
    EXPECT_EQ(readLines(path), expected);
    EXPECT_TRUE(xmllintAccepts(path));
}

// Markup characters, quotes, line breaks and non-ASCII text in every field come back exactly.
TEST_F(CGEReportStructFile, EveryTextComesBackExactly)
{
    // Each entry aims at a different way to lose text: closing a tag or an attribute early,
    // escaping twice, trimming blanks, or changing line ends.
    const std::vector<std::string> hostile = {
        "a<b>&c",           "\"quoted\" 'single'", "45° ±0.1 µm", "측정 결과",
        "</TITLE><REPORT>", "]]> &amp;",           "tab\there",   "two\r\nlines\n",
        " padded ",         "x'/><ITEM TYPE='y",   "A&B",         "a\rb",
    };
    std::size_t next = 0;
    // Hands out the entries in turn and starts over after the last. The report takes 21 texts from
    // the 12 entries, so each is used at least once and the first nine twice, in different fields.
    const auto text = [&] { return CString(hostile[next++ % hostile.size()]); };
    std::vector<std::string> expected;
    // Records a value as expected and passes it on. The calls must follow the order of the fields
    // in the file, because the comparison at the end goes by position.
    const auto put = [&](const CString& value) {
        expected.push_back(value.str());
        return value;
    };

    CGEReportStruct report;
    report.GetHeader()->SetTitle(put(text()));
    report.GetConfig()->SetExcelPathName(put(text()));
    report.GetConfig()->SetExcelModelPathName(put(text()));
    report.GetConfig()->SetExcelSheetName(put(text()));
    report.GetConfig()->SetExcelDataSheetName(put(text()));
    for (int type : {LQINFOITEM_DATE, 0}) {
        // The name is drawn in a statement of its own because the order in which constructor
        // arguments are evaluated is not fixed; drawn inside the call, name and data could change
        // places.
        const CString name = text();
        CGEReportStructItem item(name, text());
        item.m_strCell = text();
        item.m_nType = type;
        report.GetUserData()->AddItem(item);
        expected.push_back(type == LQINFOITEM_DATE ? "DATE" : "TEXT");
        // The name is expected twice, once for the attribute and once for the NAME element,
        // followed by the data.
        for (const CString& value : {item.m_strName, item.m_strName, item.m_strData})
            expected.push_back(value.str());
        // The visible flag is not set on these items, and the default is written as FALSE.
        expected.push_back("FALSE");
        expected.push_back(item.m_strCell.str());
    }
    CGEReportStructResultItem result;
    for (int i = 0; i < 2; ++i) {
        const CString name = put(text());
        CGEReportStructItem element(name, put(text()));
        element.m_nVisible = 1;
        // The flag stands between the data and the cell in the file, so it has to be added before
        // the cell is drawn.
        expected.push_back("TRUE");
        element.m_strCell = put(text());
        result.Add(element);
    }
    report.GetResult()->AddItemArray(result);
    CGEReportStructImageItem image;
    image.m_strType = put(text());
    image.m_strPathName = put(text());
    image.m_strCell = put(text());
    // Width and height are left unset and are written as 0, between the cell and the image type.
    expected.push_back("0");
    expected.push_back("0");
    image.m_strImageType = put(text());
    report.GetImage()->AddItemArray(image);

    const std::string path = m_dir.File("hostile.xml");
    ASSERT_EQ(report.SaveXML(path.c_str()), 1);
    EXPECT_EQ(parsedTexts(path), expected);
    EXPECT_TRUE(xmllintAccepts(path));
}

// What XML cannot carry is mended: bad UTF-8 becomes U+FFFD, control characters and U+FFFE/U+FFFF go.
TEST(GEReportXML, CleaningAndEscaping)
{
    // The input with a zero byte is built with an explicit length, since a plain literal would end
    // at that byte. Tab, line feed and carriage return are the control characters that XML 1.0
    // allows, so they stay.
    const struct
    {
        std::string in;
        std::string clean;
    } cases[] = {
        {"plain", "plain"},
        {std::string("a\0b", 3), "ab"},
        {"\x01\x08\x0B\x0C\x1F|\t\n\r", "|\t\n\r"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"ok\xC3", "ok\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD"}, // an encoded surrogate is no character
        {"\xEF\xBF\xBE\xEF\xBF\xBF", ""},
        {"\xF0\x9F\x98\x80 \xC2\xB5", "\xF0\x9F\x98\x80 \xC2\xB5"},
    };
    const std::string replacement = "\xEF\xBF\xBD";
    for (const auto& c : cases) {
        std::string cleaned = GEReportCleanText(CString(c.in)).str();
        std::string expected = c.clean;
        // However many U+FFFD a bad sequence becomes, at least one marks it.
        const auto strip = [&](std::string& text) {
            int count = 0;
            // Removes marks from the end only. The bad bytes in the cases above come last for that
            // reason, and a new case has to follow suit.
            while (text.size() >= 3 && text.compare(text.size() - 3, 3, replacement) == 0) {
                text.resize(text.size() - 3);
                ++count;
            }
            return count;
        };
        const int expectedMarks = strip(expected);
        const int marks = strip(cleaned);
        EXPECT_EQ(cleaned, expected) << c.in;
        // Only the presence of a mark is compared; the three bytes of the surrogate, for instance,
        // may give one mark or three.
        EXPECT_EQ(marks > 0, expectedMarks > 0) << c.in;
    }
    // Tab, line feed and carriage return are written as character references because a parser
    // would otherwise turn them into spaces inside attributes and change CR LF to a plain line
    // feed in text.
    EXPECT_EQ(GEReportXMLText("<a href=\"x\">&'\t\n\r"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&#9;&#10;&#13;");
    EXPECT_EQ(sTAG("REPORT"), "<REPORT>\n");
    EXPECT_EQ(eTAG("REPORT"), "</REPORT>\n");

    CGEReportStruct report;
    // The length of 12 takes in the zero byte at the end, so the title holds a bad byte, a control
    // character and a zero at once.
    report.GetHeader()->SetTitle(CString(std::string("bad\xFF\x01 title\0", 12)));
    lqtest::TempDir dir;
    ASSERT_EQ(report.SaveXML(dir.File("r.xml").c_str()), 1);
    const std::vector<std::string> texts = parsedTexts(dir.File("r.xml"));
    ASSERT_FALSE(texts.empty());
    // The title is the first text in the file, since parsedTexts does not collect the stylesheet
    // line. It must match what the cleaning function gives for the same title.
    EXPECT_EQ(texts[0], GEReportCleanText(report.GetHeader()->GetTitle()).str());
}

// A folder that cannot be made, a target that cannot be replaced, a write that fails half way: 0, and
// the file there before is untouched.
TEST_F(CGEReportStructFile, FailuresReturnZeroAndKeepTheOldFile)
{
    CGEReportStruct report;
    // The title is far longer than the 4096 bytes allowed further down, so that save has to fail
    // after it has begun.
    report.GetHeader()->SetTitle(CString(std::string(100000, 'x')));
    // A regular file where the path needs a folder, so the folder cannot be made. The temporary
    // stream closes at the end of the statement, which puts the text on disk before the save.
    std::ofstream(m_dir.File("plain")) << "file";
    EXPECT_EQ(report.SaveXML(m_dir.File("plain/report.xml").c_str()), 0);
    EXPECT_EQ(readBytes(m_dir.File("plain")), "file");
    // A folder with a file in it takes the place of the target, and a file cannot replace it.
    std::filesystem::create_directory(m_dir.File("taken"));
    std::ofstream(m_dir.File("taken/inside")) << "kept";
    EXPECT_EQ(report.SaveXML(m_dir.File("taken").c_str()), 0);
    EXPECT_EQ(readBytes(m_dir.File("taken/inside")), "kept");
    EXPECT_EQ(report.SaveXML(""), 0);

    const std::string path = m_dir.File("old.xml");
    std::ofstream(path) << "old report";
    {
        // The limit is confined to this block, so it covers the save and not the reading of the
        // old file.
        lqtest::FileSizeLimit limit(4096);
        // Without a working limit the save would succeed and the test would say nothing about a
        // write that breaks off.
        ASSERT_TRUE(limit.IsActive());
        EXPECT_EQ(report.SaveXML(path.c_str()), 0);
    }
    EXPECT_EQ(readBytes(path), "old report");
}

TEST(CGEReportStructParts, ListsAndAccessors)
{
    CGEReportStructImage image;
    EXPECT_EQ(image.GetResultItemArray(0), nullptr);
    // Adding returns the new number of paths, not the index of the one added.
    EXPECT_EQ(image.AddResultImagePath("a.png"), 1);
    EXPECT_EQ(image.AddResultImagePath("b.png"), 2);
    EXPECT_EQ(image.GetResultImagePath(1), "b.png");
    // An index past the end or below zero gives an empty path. The item lists answer the same case
    // with a null pointer.
    EXPECT_TRUE(image.GetResultImagePath(2).IsEmpty());
    EXPECT_TRUE(image.GetResultImagePath(-1).IsEmpty());
    image.SetHistogramPathName("h.png");
    EXPECT_TRUE(image.GetXMLString().IsEmpty()) << "paths beside the images are not in the file";

    CGEReportStructResult result;
    CGEReportStructResultItem item;
    item.Add("X", "1");
    result.AddItemArray(item);
    // Changed after it was added, to show that the row in the report stays at size 1.
    item.Add("Y", "2");
    ASSERT_NE(result.GetResultItemArray(0), nullptr);
    EXPECT_EQ(result.GetResultItemArray(0)->GetSize(), 1) << "the report holds a copy";
    EXPECT_EQ(result.GetResultItemArray(1), nullptr);
    EXPECT_EQ(result.GetResultItemArray(-1), nullptr);
    CGEReportStructResultItem assigned = item;
    // The target already holds two rows, so an assignment that appended would give 4.
    assigned = item;
    EXPECT_EQ(assigned.GetSize(), 2) << "assignment replaces the rows";
}

} // namespace
