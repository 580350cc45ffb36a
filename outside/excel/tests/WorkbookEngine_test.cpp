/*
 * Checks the free helper functions for workbooks: reading ranges and numbers from text, sheet name
 * rules, the save format of a path, number output and the grouping of cells into blocks. Most
 * tests run a table of cases and put the input or the case name into the failure message. Expected
 * values are compared only where the case says the input is valid, so nothing is promised about
 * the output of a refused one.
 */
#include <lqexcel/WorkbookEngine.h>

#include <testsupport/CommaLocale.h>

#include <gtest/gtest.h>

using namespace lqexcel;

// Columns count from 0 and rows from 1. $AB$12 gives column 1*26 + 2 - 1 = 27, and IV gives 9*26 +
// 22 - 1 = 255, the last one allowed, so IW is refused, as is row 65537. Corners given in reverse,
// as in D8:B3, come back in ascending order. The whole text must be a range: a trailing space, a
// sheet prefix or half a range fails.
TEST(WorkbookEngine, ParseRange)
{
    struct Case
    {
        const char* text;
        bool ok;
        CellRange range;
    };
    const Case cases[] = {
        {"A1", true, {0, 1, 0, 1}},
        {"b3", true, {1, 3, 1, 3}},
        {"$AB$12", true, {27, 12, 27, 12}},
        {"B3:D8", true, {1, 3, 3, 8}},
        {"D8:B3", true, {1, 3, 3, 8}},
        {"IV65536", true, {255, 65536, 255, 65536}},
        {"IW1", false, {}},
        {"A65537", false, {}},
        {"A0", false, {}},
        {"ABC1", false, {}},
        {"", false, {}},
        {"1A", false, {}},
        {"A1:", false, {}},
        {"A1:B", false, {}},
        {"A1 ", false, {}},
        {"Data!A1", false, {}},
        {"A1:50%", false, {}},
    };
    for (const Case& c : cases) {
        CellRange range;
        ASSERT_EQ(ParseRange(c.text, range), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(range.col1, c.range.col1) << c.text;
            EXPECT_EQ(range.row1, c.range.row1) << c.text;
            EXPECT_EQ(range.col2, c.range.col2) << c.text;
            EXPECT_EQ(range.row2, c.range.row2) << c.text;
        }
    }
}

TEST(WorkbookEngine, CellNumberTakesOnlyCLocaleNumbers)
{
    struct Case
    {
        const char* text;
        bool number;
        double value;
    };
    // The whole text must be a plain decimal number. Forms that C's strtod would take, such as
    // hexadecimal, "inf", "nan" or a leading space, are refused, and so is 1e999, which overflows
    // a double.
    const Case cases[] = {
        {"12", true, 12},    {"-1.5", true, -1.5}, {"1e3", true, 1000}, {".5", true, 0.5},
        {"1,5", false, 0},   {"0x10", false, 0},   {"inf", false, 0},   {"nan", false, 0},
        {" 1", false, 0},    {"1 ", false, 0},     {"=1+1", false, 0},  {"", false, 0},
        {"1e999", false, 0}, {"12abc", false, 0},  {"+", false, 0},     {"2024-03-05", false, 0},
    };
    // The guard lives to the end of the test, so every conversion below runs under it: "-1.5" must
    // still be read and "1,5" still refused.
    lqtest::CommaLocale comma;
    for (const Case& c : cases) {
        double value = 0;
        ASSERT_EQ(CellNumber(c.text, value), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(WorkbookEngine, SheetNameRules)
{
    // The limit is 31 characters, so the two strings sit on either side of it.
    const std::string longest(31, 'x');
    const std::string tooLong(32, 'x');
    // UTF-8 text beyond ASCII is allowed, and so is an apostrophe inside the name; at either end
    // it is refused below.
    for (const std::string& name : {std::string("Sheet1"), std::string("Data 1"),
                                    std::string("\xed\x95\x9c\xea\xb8\x80"), std::string("a'b"), longest})
        EXPECT_TRUE(IsValidSheetName(name)) << name;
    // The last entry is not valid UTF-8, which is refused whatever its length.
    for (const std::string& name :
         {std::string(), std::string("a[b"), std::string("a]b"), std::string("a:b"), std::string("a*b"),
          std::string("a?b"), std::string("a/b"), std::string("a\\b"), std::string("'ab"), std::string("ab'"),
          tooLong, std::string("\xff\xfe")})
        EXPECT_FALSE(IsValidSheetName(name)) << name;
    EXPECT_TRUE(SameSheetName("Sheet1", "SHEET1"));
    // The two spellings differ in the case of a letter outside ASCII, so comparing with ASCII
    // folding alone would fail here.
    EXPECT_TRUE(SameSheetName("\xc3\xa4rger", "\xc3\x84RGER"));
    EXPECT_FALSE(SameSheetName("Sheet1", "Sheet2"));
}

TEST(WorkbookEngine, SaveFormatByExtension)
{
    // Just the last extension counts, in any case, so b.xls.txt has no format. An empty result
    // means the path cannot be saved.
    EXPECT_EQ(SaveFormat("/a/b.xls"), "xls");
    EXPECT_EQ(SaveFormat("/a/b.XLSX"), "xlsx");
    EXPECT_EQ(SaveFormat("/a/b.ods"), "");
    EXPECT_EQ(SaveFormat("/a/b.xls.txt"), "");
    EXPECT_EQ(SaveFormat("/a/b"), "");
}

TEST(WorkbookEngine, FormatCellNumberIsShortestAndReadsBack)
{
    lqtest::CommaLocale comma;
    // Shortest means the fewest digits that read back to the same double: 0.1 stays "0.1", though
    // the stored value is not exactly a tenth. The twelve-digit integer must keep all its digits
    // and take no exponent.
    const std::pair<double, const char*> cases[] = {
        {-2000, "-2000"}, {1.5, "1.5"}, {0.1, "0.1"}, {1e300, "1e+300"}, {123456789012, "123456789012"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatCellNumber(value), text);
}

// The blocks must cover exactly the given cells: one cell too many would blank what a sheet holds between
// two report cells.
TEST(WorkbookEngine, CellBlocksCoverExactlyTheGivenCells)
{
    struct Case
    {
        const char* name;
        std::vector<CellText> cells;
        std::vector<PlacedBlock> blocks;
    };
    // Cells are column, row, text; blocks are the top left column and row, then the values row by
    // row. In "rows of other widths" rows 1 and 3 have two cells and row 2 has one. A single block
    // would need a value for column 1, row 2, which was not given, so three blocks are expected.
    const Case cases[] = {
        {"none", {}, {}},
        {"a column in any order", {{0, 3, "c"}, {0, 1, "a"}, {0, 2, "b"}}, {{0, 1, {{"a"}, {"b"}, {"c"}}}}},
        {"a full rectangle",
         {{1, 2, "b2"}, {2, 2, "c2"}, {1, 3, "b3"}, {2, 3, "c3"}},
         {{1, 2, {{"b2", "c2"}, {"b3", "c3"}}}}},
        {"a gap in a row", {{0, 1, "a"}, {2, 1, "c"}}, {{0, 1, {{"a"}}}, {2, 1, {{"c"}}}}},
        {"a gap between rows", {{0, 1, "a"}, {0, 3, "c"}}, {{0, 1, {{"a"}}}, {0, 3, {{"c"}}}}},
        {"rows of other widths",
         {{0, 1, "a1"}, {1, 1, "b1"}, {0, 2, "a2"}, {0, 3, "a3"}, {1, 3, "b3"}},
         {{0, 1, {{"a1", "b1"}}}, {0, 2, {{"a2"}}}, {0, 3, {{"a3", "b3"}}}}},
        {"two columns side by side, apart",
         {{0, 1, "a1"}, {3, 1, "d1"}, {0, 2, "a2"}, {3, 2, "d2"}},
         {{0, 1, {{"a1"}, {"a2"}}}, {3, 1, {{"d1"}, {"d2"}}}}},
    };
    for (const Case& c : cases) {
        const std::vector<PlacedBlock> blocks = CellBlocks(c.cells);
        // Stops the test on a different count, since the loop below indexes both lists. Blocks are
        // compared position by position, so their order is part of what is checked.
        ASSERT_EQ(blocks.size(), c.blocks.size()) << c.name;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].col, c.blocks[i].col) << c.name;
            EXPECT_EQ(blocks[i].row, c.blocks[i].row) << c.name;
            EXPECT_EQ(blocks[i].values, c.blocks[i].values) << c.name;
        }
    }
}
