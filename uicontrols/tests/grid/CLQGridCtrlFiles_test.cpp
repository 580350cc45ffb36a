#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <lquiex/CLQGridCell.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/PeakMemory.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::vector<std::string>> textsOf(CLQGridCtrl& grid)
{
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(grid.GetRowCount()));
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            rows[static_cast<std::size_t>(r)].push_back(grid.GetItemText(r, c).GetString());
    return rows;
}

// A 3 x 3 grid, one fixed row and column, with texts, a bound cell and own sizes.
void fill(CLQGridCtrl& grid)
{
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetItemText(r, c, (std::to_string(r) + "," + std::to_string(c)).c_str());
    grid.SetRowHeight(2, 31);
    grid.SetColumnWidth(1, 77);
    grid.GetCell(1, 1)->SetMeasureOrder(4);
    grid.SetGridLineColor(RGB(1, 2, 3));
}

class GridFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_boxes.push_back(r.text);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHook(m_previousHook); }

    lqtest::TempDir m_dir;
    std::vector<std::string> m_boxes;
    MessageBoxHook m_previousHook;
};

TEST_F(GridFiles, ConfigurationFileStartsWithItsHeaderAndCountsAndRoundTripsByteForByte)
{
    CLQGridCtrl grid;
    fill(grid);
    const std::string path = m_dir.File("grid.cfg");
    ASSERT_EQ(grid.SaveConfig(path.c_str()), 1);
    const std::string bytes = readBytes(path);
    const unsigned char head[] = {0x0C, 0,   0,   0, 'L',  'Q',  ' ',  'G',  'R', 'I', 'D', ' ', 'F',
                                  'I',  'L', 'E', 0, 0x33, 0x33, 0xB3, 0x3F, 3,   0,   0,   0,   1,
                                  0,    0,   0,   3, 0,    0,    0,    1,    0,   0,   0};
    ASSERT_GE(bytes.size(), sizeof head);
    EXPECT_EQ(0, std::memcmp(bytes.data(), head, sizeof head));
    // The first cell record opens with the measure-type word of a standard cell.
    EXPECT_EQ(bytes.substr(37, 4), std::string("\x01\0\0\0", 4));

    CLQGridCtrl loaded;
    ASSERT_EQ(loaded.LoadConfig(path.c_str()), 1);
    EXPECT_EQ(textsOf(loaded), textsOf(grid));
    EXPECT_EQ(loaded.GetFixedRowCount(), 1);
    EXPECT_EQ(loaded.GetFixedColumnCount(), 1);
    EXPECT_EQ(loaded.GetRowHeight(2), 31);
    EXPECT_EQ(loaded.GetColumnWidth(1), 77);
    EXPECT_EQ(loaded.GetGridLineColor(), RGB(1, 2, 3));
    EXPECT_EQ(loaded.GetCell(1, 1)->GetMeasureOrder(), 4);
    EXPECT_TRUE(loaded.GetCell(0, 2)->IsFixedRow());
    const std::string again = m_dir.File("again.cfg");
    ASSERT_EQ(loaded.SaveConfig(again.c_str()), 1);
    EXPECT_EQ(readBytes(again), bytes);

    // The header text is not compared: another text, of another length, before a good version reads.
    writeBytes(again, "\x05\0\0\0OTHER\0"s + bytes.substr(17));
    CLQGridCtrl foreign;
    ASSERT_EQ(foreign.LoadConfig(again.c_str()), 1);
    EXPECT_EQ(textsOf(foreign), textsOf(grid));
}

TEST_F(GridFiles, RefusedOrDamagedConfigurationLeavesTheGridAsItWas)
{
    CLQGridCtrl source;
    fill(source);
    const std::string good = m_dir.File("good.cfg");
    ASSERT_EQ(source.SaveConfig(good.c_str()), 1);
    const std::string bytes = readBytes(good);

    std::string oldVersion = bytes;
    oldVersion.replace(17, 4, std::string("\xCD\xCC\x8C\x3F", 4)); // 1.1
    std::string badHeights = bytes;
    // N starts 32 bytes before the end (N, three heights, M, three widths): one height too many.
    badHeights[bytes.size() - 32] = 4;
    std::string hugeCount = bytes;
    hugeCount.replace(21, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    std::vector<std::string> damaged = {oldVersion, badHeights, hugeCount};
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        damaged.push_back(bytes.substr(0, cut));

    CLQGridCtrl grid(2, 2);
    grid.SetItemText(1, 1, "kept");
    grid.SetColumnWidth(0, 55);
    const std::string path = m_dir.File("damaged.cfg");
    EXPECT_EQ(grid.LoadConfig(m_dir.File("missing.cfg").c_str()), 0);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        writeBytes(path, damaged[i]);
        ASSERT_EQ(grid.LoadConfig(path.c_str()), 0) << "input " << i;
        ASSERT_EQ(grid.GetRowCount(), 2);
        ASSERT_EQ(grid.GetColumnCount(), 2);
        ASSERT_STREQ(grid.GetItemText(1, 1), "kept");
        ASSERT_EQ(grid.GetColumnWidth(0), 55);
    }
}

TEST_F(GridFiles, ArchiveElementCarriesCountsFlagsCellsAndSizesButNoColours)
{
    CLQGridCtrl grid;
    fill(grid);
    grid.SetCellType(2, 2, RUNTIME_CLASS(GridRecordingCell));
    grid.SetHeaderSort(TRUE);
    grid.EnableWysiwygPrinting(TRUE);
    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Grid");
    ASSERT_EQ(grid.Write(element), 1);
    for (const char* key : {"Row Count", "Col Count", "Fixed Row Count", "Fixed Col Count", "Vritual Mode",
                            "Single col Selection", "Soft on Click", "Doubel Buffer", "Wsisyg Print",
                            "Hidden Row unhide", "Auto Size Skip Col Hrd", "Auto Size Column Style"})
        EXPECT_NE(element->GetAttribute(key), nullptr) << key;
    EXPECT_EQ(element->GetAttributeCount(), 4 + 26);
    ASSERT_NE(element->GetChild("Excel Grid Cell Items"), nullptr);
    EXPECT_NE(element->GetChild("Excel Grid Cell Items")->GetChild("2_1"), nullptr);

    CLQGridCtrl loaded(1, 1);
    loaded.SetGridLineColor(RGB(9, 9, 9));
    ASSERT_EQ(loaded.Read(element), 1);
    EXPECT_EQ(textsOf(loaded), textsOf(grid));
    EXPECT_EQ(loaded.GetRowHeight(2), 31);
    EXPECT_EQ(loaded.GetColumnWidth(1), 77);
    EXPECT_TRUE(loaded.GetHeaderSort());
    EXPECT_TRUE(loaded.GetWysiwygPrinting());
    EXPECT_EQ(loaded.GetGridLineColor(), RGB(9, 9, 9));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(loaded.GetCell(r, c)->GetRuntimeClass(), RUNTIME_CLASS(CLQGridCell));

    // An element without its counts, or with a size list that does not match them, changes nothing.
    element->RemoveAttribute("Col Count");
    EXPECT_EQ(loaded.Read(element), 0);
    element->AddAttribute(CLQDataCell(3), "Col Count");
    element->GetChild("Row Height")->AddAttribute(CLQDataCell(5), "3");
    EXPECT_EQ(loaded.Read(element), 0);
    EXPECT_EQ(loaded.GetRowHeight(2), 31);

    // Of two records of one name the first counts, as a lookup by name finds it.
    CLQArchiveManager twice;
    CLQArchiveElement* again = twice.AddRootElement("Grid");
    ASSERT_EQ(grid.Write(again), 1);
    CLQArchiveElement* items = again->GetChild("Excel Grid Cell Items");
    CLQGridCell other;
    other.SetText("later");
    other.Write(items->AddChild("2_1"));
    ASSERT_EQ(loaded.Read(again), 1);
    EXPECT_STREQ(loaded.GetItemText(2, 1), "2,1");

    // Counts are all an element spends on its cells: 1025 x 1024 of them, some 200 MB, are refused.
    again->RemoveAttribute("Row Count");
    again->RemoveAttribute("Col Count");
    again->AddAttribute(CLQDataCell(1025), "Row Count");
    again->AddAttribute(CLQDataCell(1024), "Col Count");
    EXPECT_EQ(loaded.Read(again), 0);
    EXPECT_EQ(loaded.GetRowCount(), 3);
}

TEST_F(GridFiles, TextImportSplitsFieldsAsStoredAndTakesTheFirstLineAsHeadings)
{
    struct Case
    {
        std::string text;
        std::vector<std::vector<std::string>> cells;
    } cases[] = {
        {"a;b;c\n1;2;3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"x;;y", {{"x", "", "y"}}},
        {"x;y;\n", {{"x", "y", ""}}},
        {"h;i;j\nx;y;", {{"h", "i", "j"}, {"x", "y", ""}}},
        {"h;i\r\n1;2;3;4\r\n", {{"h", "i"}, {"1", "2"}}},
        // Quotes are text: a leading one stays, an unclosed one ends with its field, quoted separators
        // and line feeds split (these once came back as "a;b" and a two-line text).
        {"\"5 in;\"A\" side\n1;2\n", {{"\"5 in", "\"A\" side"}, {"1", "2"}}},
        {"h;i\n\"open;x\nnext;y\n", {{"h", "i"}, {"\"open", "x"}, {"next", "y"}}},
        {"h;i\n\"a;b\";\"say \"\"hi\"\"\nnext\"\n", {{"h", "i"}, {"\"a", "b\""}, {"next\"", ""}}},
        // A marked text holds separators, line feeds and quotes; an unclosed one reads on as plain text.
        {"h;i\n\0\"a;b\";\0\"say \"\"hi\"\"\nnext\"\n"s, {{"h", "i"}, {"a;b", "say \"hi\"\nnext"}}},
        {"h\n\0\"never closed\nnext\n"s, {{"h"}, {"\"never closed"}, {"next"}}},
        {"a,5;b\n1,5;2\n", {{"a,5", "b"}, {"1,5", "2"}}},
    };
    const std::string path = m_dir.File("grid.txt");
    for (const Case& c : cases) {
        writeBytes(path, c.text);
        CLQGridCtrl grid;
        ASSERT_EQ(grid.Load(path.c_str(), ';'), 1) << c.text;
        EXPECT_EQ(textsOf(grid), c.cells) << c.text;
    }
}

TEST_F(GridFiles, TextExportWritesTextsAsTheyStandMarksOnlyWhatWouldSplitAndEveryTextRoundTrips)
{
    const char* texts[3][3] = {
        {"a", "\"5 in", "\"A\" side"}, {"x;y", "say \"hi\"", "two\nlines"}, {"tab\there", "a,b", "ends\r"}};
    CLQGridCtrl grid(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetItemText(r, c, texts[r][c]);
    const std::string path = m_dir.File("grid.txt");
    ASSERT_EQ(grid.Save(path.c_str(), ';'), 1);
    EXPECT_EQ(readBytes(path), "a;\"5 in;\"A\" side\r\n"
                               "\0\"x;y\";say \"hi\";\0\"two\nlines\"\r\n"
                               "tab\there;a,b;ends\r\r\n"s);
    // A quote or a lone carriage return is plain text under any separator; only the separator itself
    // and line feeds are marked. A quote as separator leaves the plain form only.
    for (const char separator : {';', ',', '\t', ' '}) {
        ASSERT_EQ(grid.Save(path.c_str(), separator), 1) << int(separator);
        CLQGridCtrl loaded;
        ASSERT_EQ(loaded.Load(path.c_str(), separator), 1) << int(separator);
        EXPECT_EQ(textsOf(loaded), textsOf(grid)) << int(separator);
        EXPECT_TRUE(loaded.GetModified(1, 2));
    }
    CLQGridCtrl plain(1, 2);
    plain.SetItemText(0, 0, "a\"b");
    plain.SetItemText(0, 1, "c");
    ASSERT_EQ(plain.Save(path.c_str(), '"'), 1);
    EXPECT_EQ(readBytes(path), "a\"b\"c\r\n");
}

// Commas and line feeds only: every line once rescanned the whole grid, so 2 KB took minutes and 20 KB
// more memory than the machine had. The cells are bounded as the configuration reader bounds them.
TEST_F(GridFiles, TextImportBuildsLargeGridsInOnePassAndRefusesMoreCellsThanTheBound)
{
    const std::string path = m_dir.File("grid.csv");
    writeBytes(path, std::string(1000, ',') + std::string(1000, '\n'));
    CLQGridCtrl grid(2, 2);
    ASSERT_EQ(grid.Load(path.c_str(), ','), 1);
    // The headings' line feed ends the first line: 1000 lines of 1001 fields.
    EXPECT_EQ(grid.GetRowCount(), 1000);
    EXPECT_EQ(grid.GetColumnCount(), 1001);
    EXPECT_STREQ(grid.GetItemText(999, 1000), "");
    EXPECT_TRUE(grid.GetModified(999, 0));
    EXPECT_TRUE(m_boxes.empty());

    grid.SetItemText(5, 5, "kept");
    writeBytes(path, std::string(10000, ',') + std::string(10000, '\n'));
    const lqtest::PeakMemory memory;
    EXPECT_EQ(grid.Load(path.c_str(), ','), 0);
    if (memory.Works()) {
        EXPECT_LT(memory.GrowthBytes(), lqtest::PeakMemory::Bound(std::size_t(200) << 20));
    }
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(grid.GetRowCount(), 1000);
    EXPECT_STREQ(grid.GetItemText(5, 5), "kept");

    // Short lines are filled up to the headings' width: 2 KB asking for 1100 x 1000 cells is refused too.
    writeBytes(path, std::string(1099, ',') + std::string(1000, '\n'));
    EXPECT_EQ(grid.Load(path.c_str(), ','), 0);
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_STREQ(grid.GetItemText(5, 5), "kept");
}

TEST_F(GridFiles, TextImportRefusesInVirtualModeAndTellsAMissingFile)
{
    CLQGridCtrl grid(2, 2);
    grid.SetItemText(1, 1, "kept");
    EXPECT_EQ(grid.Load(m_dir.File("missing.txt").c_str(), ';'), 0);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(grid.GetItemText(1, 1), "kept");

    const std::string path = m_dir.File("grid.txt");
    writeBytes(path, "a;b\n");
    grid.SetVirtualMode(TRUE);
    EXPECT_EQ(grid.Load(path.c_str(), ';'), 0);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(grid.GetVirtualMode());
}

} // namespace
