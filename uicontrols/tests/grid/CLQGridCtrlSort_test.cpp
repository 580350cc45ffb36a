/*
 * Checks the sorting of the grid's body rows. The built-in comparisons are tried on two loose
 * cells first, then whole grids are sorted by them. The helper fill gives each row a heading and a
 * height of its own, so a test can tell whether a row moved as a whole, and column reads the body
 * of a column back from top to bottom.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <lquiex/CLQGridCell.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GridSort : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
};

// One heading row; column 0 a heading per row, column 1 the keys.
void fill(CLQGridCtrl& grid, const std::vector<std::string>& keys)
{
    // One row more than there are keys, for the heading row, so key i sits in row i + 1.
    grid.SetRowCount(static_cast<int>(keys.size()) + 1);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 1, "key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        grid.SetItemText(static_cast<int>(i) + 1, 0, ("r" + std::to_string(i)).c_str());
        grid.SetItemText(static_cast<int>(i) + 1, 1, keys[i].c_str());
        // Heights of 20, 21, 22 and so on mark the rows, as the headings r0, r1, r2 do.
        grid.SetRowHeight(static_cast<int>(i) + 1, 20 + static_cast<int>(i));
    }
}

std::vector<std::string> column(CLQGridCtrl& grid, int col)
{
    std::vector<std::string> texts;
    for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r)
        texts.push_back(grid.GetItemText(r, col).GetString());
    return texts;
}

int compareTexts(CLQGridCtrl::PFNLVCOMPARE f, const char* a, const char* b)
{
    CLQGridCell x, y;
    x.SetText(a);
    y.SetText(b);
    // The comparisons get their cells as addresses packed into LPARAM. Both cells live until the
    // call returns.
    return f(reinterpret_cast<LPARAM>(&x), reinterpret_cast<LPARAM>(&y), 0);
}

TEST_F(GridSort, BuiltInComparisonsReadTheLeadingNumber)
{
    // Text behind the number is ignored and text without one counts as 0. The key of twenty nines
    // is beyond 64 bits and must still come out greater than 1, not wrap around. The text
    // comparison heeds case: "B" comes before "a".
    struct Case
    {
        CLQGridCtrl::PFNLVCOMPARE f;
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {CLQGridCtrl::pfnCellNumericCompare, "12abc", "12", 0},
        {CLQGridCtrl::pfnCellNumericCompare, "abc", "0", 0},
        {CLQGridCtrl::pfnCellNumericCompare, " -3", "2", -1},
        {CLQGridCtrl::pfnCellNumericCompare, "99999999999999999999", "1", 1},
        {CLQGridCtrl::pfnCellDoubleCompare, "1e3", "1000", 0},
        {CLQGridCtrl::pfnCellDoubleCompare, "2.5x", "2.25", 1},
        {CLQGridCtrl::pfnCellDoubleCompare, "abc", "0", 0},
        {CLQGridCtrl::pfnCellTextCompare, "B", "a", -1},
    };
    for (const Case& c : cases) {
        const int r = compareTexts(c.f, c.a, c.b);
        // Reduces the result to -1, 0 or 1, as the sign is all a comparison promises.
        EXPECT_EQ((r > 0) - (r < 0), c.expected) << c.a << " vs " << c.b;
    }
    // Two missing cells count as equal.
    EXPECT_EQ(CLQGridCtrl::pfnCellTextCompare(0, 0, 0), 0);
}

TEST_F(GridSort, SortsNonFixedRowsWithTheirHeightsAndHeadings)
{
    CLQGridCtrl grid;
    fill(grid, {"10", "9", "100", "9"});
    ASSERT_EQ(grid.SortItems(CLQGridCtrl::pfnCellNumericCompare, 1, TRUE), 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"9", "9", "10", "100"}));
    EXPECT_EQ(grid.GetItemText(0, 1), CString("key"));
    // Heading and height travel with the row: "100" was r2 with height 22.
    EXPECT_EQ(grid.GetItemText(4, 0), CString("r2"));
    EXPECT_EQ(grid.GetRowHeight(4), 22);
    EXPECT_EQ(grid.GetSortColumn(), 1);

    // As text "100" and "10" both sort below "9", and "100" is greater than "10" because it is
    // longer; descending order puts it first.
    ASSERT_EQ(grid.SortTextItems(1, FALSE), 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"9", "9", "100", "10"}));
}

TEST_F(GridSort, EqualKeysStayInPlaceAndNothingSortsWithoutTwoRows)
{
    CLQGridCtrl grid;
    fill(grid, {"x", "x", "x"});
    ASSERT_EQ(grid.SortTextItems(1, TRUE), 1);
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"r0", "r1", "r2"}));

    // All three rows are fixed, so there is nothing to sort and the answer is 0. The same goes for
    // columns outside 0 to 1.
    CLQGridCtrl fixedOnly(3, 2, 3, 0);
    EXPECT_EQ(fixedOnly.SortTextItems(1, TRUE), 0);
    EXPECT_EQ(grid.SortTextItems(2, TRUE), 0);
    EXPECT_EQ(grid.SortTextItems(-1, TRUE), 0);
}

TEST_F(GridSort, ManySortedKeysSortWithoutDeepRecursion)
{
    // Already sorted and all-equal inputs are the classic worst cases of a naive quick sort.
    CLQGridCtrl grid;
    std::vector<std::string> keys;
    // The keys go in ascending and are sorted descending, so each of the 20000 rows has to move.
    for (int i = 0; i < 20000; ++i)
        keys.push_back(std::to_string(i));
    fill(grid, keys);
    ASSERT_EQ(grid.SortItems(CLQGridCtrl::pfnCellNumericCompare, 1, FALSE), 1);
    EXPECT_EQ(grid.GetItemText(1, 1), CString("19999"));
    EXPECT_EQ(grid.GetItemText(20000, 1), CString("0"));
}

TEST_F(GridSort, SetCompareFunctionChoosesTheDefaultSort)
{
    CLQGridCtrl grid;
    fill(grid, {"10", "9"});
    // Without a function set, the rows sort as text, where "10" comes before "9" since "1" is less
    // than "9".
    ASSERT_EQ(grid.SortItems(1, TRUE), 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"10", "9"}));
    grid.SetCompareFunction(CLQGridCtrl::pfnCellNumericCompare);
    ASSERT_EQ(grid.SortItems(1, TRUE), 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"9", "10"}));
}

} // namespace
