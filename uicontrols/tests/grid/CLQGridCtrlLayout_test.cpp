/*
 * Checks the layout of the grid control: merged blocks, cell origins, scrolling, and the
 * stretching and auto-sizing of columns. Tests that need the shared window call Make, which
 * creates the grid under parent and then shapes it; the table-driven tests build their own grid
 * for each case. MergeState flattens the merge records of a grid into one string, so a single
 * comparison covers all its cells. The expected numbers are pixel sums of the 20 high rows and 50
 * wide columns, so changing the sizes in Make means working them out again.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using gridtest::Parent;
using gridtest::Shape;

// WithApp is a base and not a member, so it is constructed before parent and grid and destroyed
// after them.
class GridLayout : public ::testing::Test, public gridtest::WithApp
{
protected:
    void SetUp() override { lqtest::TestApp(); }
    // A windowed grid of rows x cols, rows 20 high and columns 50 wide, in a 200 x 100 window.
    void Make(int rows, int cols)
    {
        // The assertion returns from Make alone, not from the calling test, which then goes on
        // with a grid that was never shaped.
        ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 3));
        Shape(grid, rows, cols, 20, 50);
    }

    // Declared before grid so that it is destroyed after it: the grid's window goes while its
    // parent still exists.
    Parent parent;
    CLQGridCtrl grid;
};

// Every cell of the grid that is hidden, merged with others or a merge origin, with what it records.
std::string MergeState(CLQGridCtrl& grid)
{
    // Indices are written as bare digits, so the text is readable for rows and columns below 10.
    // "O21=2141 " is an origin at row 2, column 1 whose block runs from (2, 1) to (4, 1); "M31>21
    // " is a cell (3, 1) covered by that origin.
    std::string out;
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            const CLQGridCellBase* cell = grid.GetCell(r, c);
            // The order of the three checks matters. Cells of a merge, the origin included, are
            // hidden too, so testing IsShow first would report them all as plain "H".
            if (cell->IsMerged()) {
                const CLQGridCellRange m = cell->GetMergeRange();
                out += "O" + std::to_string(r) + std::to_string(c) + "=" + std::to_string(m.GetMinRow()) +
                       std::to_string(m.GetMinCol()) + std::to_string(m.GetMaxRow()) +
                       std::to_string(m.GetMaxCol()) + " ";
            } else if (cell->IsMergeWithOthers()) {
                out += "M" + std::to_string(r) + std::to_string(c) + ">" +
                       std::to_string(cell->GetMergeCellID().row) +
                       std::to_string(cell->GetMergeCellID().col) + " ";
            } else if (!cell->IsShow()) {
                // Reached by a cell that is hidden but belongs to no merge, as a merge removed by
                // halves would leave it. An expected text without "H" therefore also proves that
                // freed cells are shown again.
                out += "H" + std::to_string(r) + std::to_string(c) + " ";
            }
        }
    return out;
}

TEST_F(GridLayout, MergingHidesTheBlockAndEmptiesTheCoveredCells)
{
    Make(5, 5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetItemText(r, c, "t");
    // One column differs in width, so that a block width computed as count times 50 would be
    // noticed.
    grid.SetColumnWidth(2, 30);
    grid.MergeCells(1, 1, 2, 3);
    int hidden = 0, empty = 0;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            hidden += !grid.GetCell(r, c)->IsShow();
            empty += grid.GetItemText(r, c).IsEmpty();
            // Each cell of the block answers for the whole block, whichever of the six is asked.
            EXPECT_EQ(grid.GetMergeCellWidth(CLQCellID(r, c)), 50 + 30 + 50);
            EXPECT_EQ(grid.GetMergeCellHeight(CLQCellID(r, c)), 40);
            EXPECT_EQ(grid.GetMergeCellID(CLQCellID(r, c)), CLQCellID(1, 1));
        }
    // All 2 x 3 cells are hidden, the origin too, but the origin keeps its text, so one fewer is
    // empty.
    EXPECT_EQ(hidden, 6);
    EXPECT_EQ(empty, 5);
    // A cell outside the merge answers with the width of its own column.
    EXPECT_EQ(grid.GetMergeCellWidth(CLQCellID(1, 4)), 50);
    // The range asked for ends in column 2 but cuts through the merge, which reaches column 3, so
    // the answer grows to take in the whole block.
    EXPECT_EQ(grid.GetMergedCellRange(CLQCellID(1, 1), CLQCellID(3, 2)), CLQGridCellRange(1, 1, 3, 3));

    CRect rect;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &rect));
    // The block starts behind the fixed column (50) and the fixed row (20). Right and bottom are
    // the last pixels inside it, hence the -1: 179 and 59.
    EXPECT_EQ(rect, CRect(50, 20, 50 + 130 - 1, 20 + 40 - 1));

    grid.UnMergeCells(2, 2, 2, 2); // a covered cell alone
    EXPECT_TRUE(grid.GetCell(2, 2)->IsShow());
    grid.UnMergeCells(1, 1, 1, 1); // the origin frees the whole block
    // Nothing is left of the merge: no origin, no covered cell and no cell still hidden.
    EXPECT_EQ(MergeState(grid), "");
}

TEST_F(GridLayout, OriginsOfCellsScrolledOutLieLeftOfTheView)
{
    Make(4, 8);
    grid.MergeCells(1, 1, 1, 3);
    // Each request moves the view by one column, here across columns 1 and 2, both inside the
    // merge.
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    // The numbers below count on exactly two columns, or 100 pixels, being scrolled out, so the
    // test stops here if that is not so.
    ASSERT_EQ(grid.GetTopleftNonFixedCell(), CLQCellID(1, 3));
    POINT p;
    ASSERT_TRUE(grid.GetCellOrigin(1, 1, &p));
    // Column 1 would lie at 50, behind the fixed column; less the 100 scrolled pixels that gives
    // -50.
    EXPECT_EQ(p.x, 50 - 100);
    EXPECT_EQ(p.y, 20);
    // Without regard to merges, a cell that is scrolled out has no origin and the call fails,
    // while column 3 is now the first one behind the fixed column.
    EXPECT_FALSE(grid.GetCellOriginNoMerge(1, 1, &p));
    EXPECT_TRUE(grid.GetCellOriginNoMerge(1, 3, &p));
    EXPECT_EQ(p.x, 50);
    // Visibility goes by the cell itself, not by its merge, part of which is still in view. Fixed
    // cells such as (0, 0) do not scroll.
    EXPECT_FALSE(grid.IsCellVisible(1, 1));
    EXPECT_TRUE(grid.IsCellVisible(0, 0));
    // The merge that starts left of the view still has its whole rectangle.
    CRect rect;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &rect));
    EXPECT_EQ(rect, CRect(-50, 20, 99, 39));
    // The point is taken relative to the clicked cell's own origin (50, 20), giving (10, 5).
    // Measured from the merge origin at -50, x would be 110.
    EXPECT_EQ(grid.GetPointClicked(1, 3, CPoint(60, 25)), CPoint(10, 5));
}

TEST_F(GridLayout, ScrollBarsFollowTheVirtualSize)
{
    Make(3, 3); // 150 x 60 fits into 200 x 100
    EXPECT_EQ(grid.GetVScrollMax(), 0);
    EXPECT_EQ(grid.GetHScrollMax(), 0);
    // No scroll bar widget exists as long as everything fits; the bigger shape below brings it
    // into being.
    EXPECT_EQ(grid.ScrollBarWidget(SB_VERT), nullptr);
    Shape(grid, 10, 5, 20, 50); // 250 x 200
    // The scroll range covers the nine non-fixed rows alone and ends at the last pixel: 180 - 1 =
    // 179. The columns go the same way with 4 * 50 - 1 = 199.
    EXPECT_EQ(grid.GetVScrollMax(), 9 * 20 - 1);
    EXPECT_NE(grid.ScrollBarWidget(SB_VERT), nullptr);
    EXPECT_EQ(grid.GetHScrollMax(), 4 * 50 - 1);
    // The visible range counts cells that are partly in view; the unobstructed one leaves out row
    // 4 and column 3, which would just fit the 200 x 100 window but lose part of their space to
    // the scroll bars.
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange(), CLQGridCellRange(1, 1, 4, 3));
    EXPECT_EQ(grid.GetUnobstructedNonFixedCellRange(), CLQGridCellRange(1, 1, 3, 2));
}

TEST_F(GridLayout, ScrollRequestsMoveByRowsPagesAndEnds)
{
    Make(30, 3);
    // A row of height 0 is a hidden row. It sits right behind the first one, so that line steps
    // have to deal with it in both directions.
    grid.SetRowHeight(2, 0);
    // Sends one scroll request and returns the position it leads to, in pixels. The calls build on
    // each other, so their order must be kept.
    const auto vscroll = [&](UINT code) {
        grid.SendMessage(WM_VSCROLL, code);
        return grid.GetScrollPos32(SB_VERT);
    };
    EXPECT_EQ(vscroll(SB_LINEUP), 0);
    EXPECT_EQ(vscroll(SB_LINEDOWN), 20);
    // The hidden row may become the top one: position 20 is where both row 2 and row 3 begin.
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CLQCellID(2, 1));
    EXPECT_EQ(vscroll(SB_LINEDOWN), 40); // row 2 has no height: the step is row 3's
    EXPECT_EQ(vscroll(SB_LINEUP), 20);
    EXPECT_EQ(vscroll(SB_LINEUP), 0); // skips row 2 on the way back
    // The client height is read from the grid because it depends on which scroll bars are shown.
    CRect client;
    grid.GetClientRect(&client);
    // A page is the client height less the fixed row, which stays in place. The step starts from
    // position 0, so the position equals the page.
    EXPECT_EQ(vscroll(SB_PAGEDOWN), client.Height() - 20);
    // The bottom is the scroll limit, the furthest position the view can take.
    EXPECT_EQ(vscroll(SB_BOTTOM), grid.GetScrollLimit(SB_VERT));
    EXPECT_EQ(vscroll(SB_TOP), 0);
}

TEST_F(GridLayout, EnsureVisibleScrollsTheCellIntoTheClient)
{
    Make(30, 12);
    grid.EnsureVisible(20, 9);
    CRect client, rect;
    grid.GetClientRect(&client);
    ASSERT_TRUE(grid.GetCellRect(20, 9, &rect));
    EXPECT_LE(rect.right, client.right);
    EXPECT_LE(rect.bottom, client.bottom);
    // Being inside the client is not enough: the cell must not lie beneath the fixed row or column
    // either.
    EXPECT_GE(rect.left, grid.GetFixedColumnWidth());
    EXPECT_GE(rect.top, grid.GetFixedRowHeight());
    grid.EnsureVisible(1, 1);
    // Going back to the first body cell undoes the scrolling in both directions.
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CLQCellID(1, 1));
}

TEST_F(GridLayout, ExpandingToFitSpreadsTheDifferenceAndNeverWraps)
{
    // The difference between client width and column sum is shared among the visible columns, and
    // the first takes what does not divide. For 160 and three columns of 50 there are 10 to spare:
    // 3 each and 1 more for the first. For 5 the sum of 101 is 96 too wide, 32 each: 50 becomes
    // 18, and 1 stops at 0 instead of going negative.
    struct Case
    {
        int clientWidth;
        std::vector<int> widths;
        std::vector<int> expected;
    } cases[] = {
        {143, {50, 50, 50}, {47, 48, 48}}, // 7 too narrow: 2 from each and one more from the first
        {160, {50, 50, 50}, {54, 53, 53}},
        {160, {50, 0, 50, 50}, {54, 0, 53, 53}}, // a hidden column stays hidden
        {5, {50, 1, 50}, {18, 0, 18}},           // far too narrow: widths stop at 0
    };
    for (const Case& c : cases) {
        CLQGridCtrl g(1, static_cast<int>(c.widths.size()), 0, 0);
        ASSERT_TRUE(g.Create(CRect(0, 0, c.clientWidth, 100), &parent, 4));
        for (int i = 0; i < static_cast<int>(c.widths.size()); ++i)
            g.SetColumnWidth(i, c.widths[static_cast<std::size_t>(i)]);
        // One row of 20 in a window 100 high needs no vertical scroll bar, which would narrow the
        // client. The assertion below checks that the full width is there to be filled.
        g.SetRowHeight(0, 20);
        CRect client;
        g.GetClientRect(&client);
        ASSERT_EQ(client.Width(), c.clientWidth);
        g.ExpandColumnsToFit(TRUE);
        std::vector<int> got;
        for (int i = 0; i < g.GetColumnCount(); ++i)
            got.push_back(g.GetColumnWidth(i));
        EXPECT_EQ(got, c.expected) << c.clientWidth;
    }
}

// Merges follow inserted and deleted rows and columns and stay recorded where their cells are.
TEST_F(GridLayout, MergesFollowInsertsAndDeletes)
{
    // Rows and columns behave alike: an insertion at the merge's first line pushes the merge on,
    // one further inside widens it. With a merge of rows 2 to 3, inserting at 3 gives rows 2 to 4,
    // inserting at 2 gives rows 3 to 4. If the line of the origin is deleted, the next one takes
    // over as origin.
    struct Case
    {
        const char* what;
        CLQGridCellRange merge;
        char op; // r/c insert row/column, R/C delete row/column
        int at;
        // The MergeState after the change. It is empty where a single cell remains, since a merge
        // of one cell is dissolved.
        const char* expected;
    } cases[] = {
        {"insert inside grows", {2, 1, 3, 1}, 'r', 3, "O21=2141 M31>21 M41>21 "},
        {"insert at the first row moves", {2, 1, 3, 1}, 'r', 2, "O31=3141 M41>31 "},
        {"insert above moves", {3, 1, 4, 2}, 'r', 2, "O41=4152 M42>41 M51>41 M52>41 "},
        {"insert below leaves", {1, 1, 2, 1}, 'r', 4, "O11=1121 M21>11 "},
        {"insert column left moves", {1, 2, 1, 3}, 'c', 1, "O13=1314 M14>13 "},
        {"delete first of two rows", {2, 1, 3, 1}, 'R', 2, ""},
        {"delete first of two wide rows", {2, 1, 3, 2}, 'R', 2, "O21=2122 M22>21 "},
        {"delete first of three rows", {1, 1, 3, 1}, 'R', 1, "O11=1121 M21>11 "},
        {"delete above moves", {3, 1, 4, 1}, 'R', 1, "O21=2131 M31>21 "},
        {"delete inner row", {1, 1, 3, 1}, 'R', 2, "O11=1121 M21>11 "},
        {"delete last row", {1, 1, 3, 1}, 'R', 3, "O11=1121 M21>11 "},
        {"delete last of two leaves one cell", {1, 1, 2, 1}, 'R', 2, ""},
        {"delete column left moves", {1, 2, 2, 3}, 'C', 1, "O11=1122 M12>11 M21>11 M22>11 "},
        {"delete first column", {1, 1, 1, 3}, 'C', 1, "O11=1112 M12>11 "},
    };
    for (const Case& c : cases) {
        // The grid gets no window: the merge records are kept in the cell data and need none.
        CLQGridCtrl g(6, 5, 1, 1);
        g.MergeCells(c.merge.GetMinRow(), c.merge.GetMinCol(), c.merge.GetMaxRow(), c.merge.GetMaxCol());
        switch (c.op) {
        case 'r':
            // The insertion answers with the index of the new row; any other answer ends the whole
            // test, the remaining cases included.
            ASSERT_EQ(g.InsertRow("h", c.at), c.at) << c.what;
            break;
        case 'c':
            ASSERT_EQ(g.InsertColumn("h", 0, c.at), c.at) << c.what;
            break;
        case 'R':
            ASSERT_TRUE(g.DeleteRow(c.at)) << c.what;
            break;
        default:
            ASSERT_TRUE(g.DeleteColumn(c.at)) << c.what;
            break;
        }
        EXPECT_EQ(MergeState(g), c.expected) << c.what;
    }
}

TEST_F(GridLayout, AutoSizingTakesTheWidestCellOfTheChosenRows)
{
    CLQGridCtrl windowless(3, 3, 1, 1);
    EXPECT_FALSE(windowless.AutoSizeColumn(1)); // no window, no device context
    Make(4, 3);
    grid.SetItemText(0, 1, "Heading");
    grid.SetItemText(2, 1, "A much longer text than the heading");
    grid.SetColumnWidth(2, 0);
    // Width 0 marks a hidden column, and sizing it must not bring it back; AutoSize over the whole
    // grid keeps to this as well.
    EXPECT_FALSE(grid.AutoSizeColumn(2)); // hidden columns stay hidden
    // Measures the fixed row alone, so the width comes from "Heading". With GVS_BOTH the body
    // counts too, and the longer text in row 2 decides.
    ASSERT_TRUE(grid.AutoSizeColumn(1, GVS_HEADER));
    const int headingWidth = grid.GetColumnWidth(1);
    ASSERT_TRUE(grid.AutoSizeColumn(1, GVS_BOTH));
    EXPECT_GT(grid.GetColumnWidth(1), headingWidth);
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetCell(2, 1)->GetCellExtent(nullptr).cx);
    grid.AutoSize();
    EXPECT_EQ(grid.GetColumnWidth(2), 0);
    EXPECT_GT(grid.GetColumnWidth(0), 0);
    EXPECT_GT(grid.GetRowHeight(3), 0);
}

TEST_F(GridLayout, SizesAreCheckedAndSumUp)
{
    Make(4, 3);
    // The rows run from 0 to 3, so 4 is one past the end.
    EXPECT_FALSE(grid.SetRowHeight(4, 10));
    EXPECT_FALSE(grid.SetColumnWidth(0, -1));
    // A size of -1 stands for an invalid index; 0 would mean a hidden row.
    EXPECT_EQ(grid.GetRowHeight(-1), -1);
    grid.SetColumnWidth(0, 30);
    EXPECT_EQ(grid.GetFixedColumnWidth(), 30);
    // The virtual size includes the fixed lines: 30 + 50 + 50 across and 4 * 20 down.
    EXPECT_EQ(grid.GetVirtualWidth(), 130);
    EXPECT_EQ(grid.GetVirtualHeight(), 80);
    EXPECT_EQ(grid.GetFixedRowHeight(), 20);
}

} // namespace
