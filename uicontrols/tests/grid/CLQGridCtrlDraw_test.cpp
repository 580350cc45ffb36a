/*
 * Paints a grid into memory bitmaps and checks the result in two ways: by single pixels, and by
 * the log of draw calls that the recording cells keep. The fixture builds a small grid of such
 * cells, and its Paint helper whitens the bitmap, clears the log and runs OnDraw, so the log
 * describes the latest paint. Expected pixels follow from cells 50 wide and 20 high. The last test
 * uses the grid's own cells instead and checks their state colours by pixel alone.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gridtest::Parent;
using gridtest::Shape;

constexpr COLORREF kLine = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// 0x00RRGGBB of a COLORREF, as MemoryDc::At reads pixels.
DWORD Pixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class GridDraw : public ::testing::Test, public gridtest::WithApp
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        GridRecordingCell::Calls().clear();
        // Set before Shape gives the grid its rows and columns, so that the cells made there are
        // recording cells.
        grid.SetDefaultCellType(RUNTIME_CLASS(GridRecordingCell));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 5));
        Shape(grid, 6, 3, 20, 50); // 150 wide, 120 high: a vertical bar only
        grid.SetGridLineColor(kLine);
    }
    // Paints the grid into a white memory DC of w x h.
    void Paint(MemoryDc& mem)
    {
        RECT all{0, 0, 1000, 1000};
        ::FillSolidRect(mem.dc, &all, kWhite);
        CDC dc;
        dc.Attach(mem.dc);
        // The log is static and outlives a paint, so it is emptied here to make front(), back()
        // and size() speak of this OnDraw alone.
        GridRecordingCell::Calls().clear();
        grid.OnDraw(&dc);
        // A CDC deletes the DC it still holds when it is destroyed. Detaching leaves the handle
        // with mem, whose pixels the tests read afterwards.
        dc.Detach();
    }
    bool Drawn(int row, int col) const
    {
        const auto& calls = GridRecordingCell::Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const auto& c) { return c.row == row && c.col == col; });
    }

    // Declared before the grid, so the grid is destroyed first, while its parent still exists.
    Parent parent;
    CLQGridCtrl grid;
};

TEST_F(GridDraw, GridLineModesDrawOnlyTheirLines)
{
    for (int mode : {GVL_NONE, GVL_HORZ, GVL_VERT, GVL_BOTH}) {
        grid.SetGridLines(mode);
        MemoryDc mem(200, 100);
        Paint(mem);
        // Column 1 ends at x = 99, row 1 at y = 39 (cells leave their last pixel column and row free).
        EXPECT_EQ(mem.At(99, 30) == Pixel(kLine), (mode & GVL_VERT) != 0) << mode;
        EXPECT_EQ(mem.At(70, 39) == Pixel(kLine), (mode & GVL_HORZ) != 0) << mode;

        // Whitened again so that line pixels found below come from RedrawCell and not from the
        // full paint. Cell (2, 1) covers x 50 to 99 and y 40 to 59, which puts its lines at x = 99
        // and y = 59.
        RECT all{0, 0, 200, 100};
        ::FillSolidRect(mem.dc, &all, kWhite);
        CDC dc;
        dc.Attach(mem.dc);
        EXPECT_TRUE(grid.RedrawCell(2, 1, &dc));
        dc.Detach();
        EXPECT_EQ(mem.At(99, 50) == Pixel(kLine), (mode & GVL_VERT) != 0) << mode;
        EXPECT_EQ(mem.At(70, 59) == Pixel(kLine), (mode & GVL_HORZ) != 0) << mode;
    }
}

TEST_F(GridDraw, CellsAreWalkedByPassAndOnlyWhereTheClipBoxReaches)
{
    // Column 2 starts at x = 100 and row 2 at y = 40, so both are cut by the bitmap's edge. Row 3
    // would start at y = 60, outside it.
    MemoryDc mem(120, 50); // reaches into column 2 and row 2 only
    Paint(mem);
    const auto& calls = GridRecordingCell::Calls();
    ASSERT_FALSE(calls.empty());
    // Non-fixed cells first, then the fixed column, the fixed row and the corner.
    EXPECT_EQ(calls.front().row, 1);
    EXPECT_EQ(calls.front().col, 1);
    EXPECT_EQ(calls.back().row, 0);
    EXPECT_EQ(calls.back().col, 0);
    EXPECT_FALSE(calls.front().erase);
    // Right and bottom are exclusive: the cell fills pixels 50 to 98 and 20 to 38, and the lines
    // at 99 and 39 stay out of its rectangle.
    EXPECT_EQ(calls.front().rect, CRect(50, 20, 99, 39));
    EXPECT_TRUE(Drawn(2, 2));
    EXPECT_FALSE(Drawn(3, 1));
    EXPECT_EQ(calls.size(), 9u); // rows 0-2 by columns 0-2
    EXPECT_EQ(mem.At(10, 10), Pixel(GridRecordingCell::ColourOf(0, 0)));
    EXPECT_EQ(mem.At(110, 45), Pixel(GridRecordingCell::ColourOf(2, 2)));
}

TEST_F(GridDraw, AMergeScrolledOutOnTheLeftIsDrawnWholeFromItsCoveredCells)
{
    // Six columns make 300 pixels in a window 200 wide, which gives the grid something to scroll
    // horizontally.
    grid.SetColumnCount(6);
    for (int c = 0; c < 6; ++c)
        grid.SetColumnWidth(c, 50);
    grid.MergeCells(1, 1, 1, 3);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    ASSERT_EQ(grid.GetTopleftNonFixedCell().col, 3);
    MemoryDc mem(200, 100);
    Paint(mem);
    const auto& calls = GridRecordingCell::Calls();
    const auto origin =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.row == 1 && c.col == 1; });
    ASSERT_NE(origin, calls.end());
    // With columns 1 and 2 scrolled out, the merge starts at 50 - 2 * 50 = -50.
    EXPECT_EQ(origin->rect, CRect(-50, 20, 98, 38)); // the merged rectangle less one pixel right and bottom
    EXPECT_TRUE(origin->erase);
    EXPECT_FALSE(Drawn(1, 3));
    // This point lies where covered column 3 is shown, yet it has the colour of the merge's first
    // cell.
    EXPECT_EQ(mem.At(60, 30), Pixel(GridRecordingCell::ColourOf(1, 1)));
}

TEST_F(GridDraw, AHiddenColumnGetsNeitherLineNorCell)
{
    grid.SetColumnWidth(1, 0);
    MemoryDc mem(200, 100);
    Paint(mem);
    EXPECT_FALSE(Drawn(1, 1));
    const auto& calls = GridRecordingCell::Calls();
    const auto next =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.row == 1 && c.col == 2; });
    ASSERT_NE(next, calls.end());
    EXPECT_EQ(next->rect.left, 50);
    // x = 48 stays clear of column 0's last pixel column at 49. Column 2 has moved up to x = 50
    // and ends at 99.
    EXPECT_EQ(mem.At(48, 30), Pixel(GridRecordingCell::ColourOf(1, 0))); // the fixed column, then column 2
    EXPECT_EQ(mem.At(50, 30), Pixel(GridRecordingCell::ColourOf(1, 2)));
    EXPECT_EQ(mem.At(99, 30), Pixel(kLine));
}

TEST_F(GridDraw, BackgroundOutsideTheCellsTakesTheGridColour)
{
    grid.SetGridBkColor(RGB(0, 0, 255));
    MemoryDc mem(200, 100);
    Paint(mem);
    // The columns end at x = 150, so this point is beside the cells but within the height of the
    // rows.
    EXPECT_EQ(mem.At(170, 50), Pixel(RGB(0, 0, 255)));
}

TEST_F(GridDraw, WithDrawingOffNothingIsPaintedOrInvalidated)
{
    grid.SetRedraw(FALSE);
    MemoryDc mem(200, 100);
    Paint(mem);
    EXPECT_TRUE(GridRecordingCell::Calls().empty());
    // The point lies inside cell (1, 1) and still shows the white that Paint filled in.
    EXPECT_EQ(mem.At(70, 30), Pixel(kWhite));
    EXPECT_FALSE(grid.InvalidateCellRect(1, 1));
    EXPECT_FALSE(grid.InvalidateCellRect(CLQGridCellRange(1, 1, 2, 2)));
    EXPECT_FALSE(grid.RedrawCell(1, 1));
    grid.SetRedraw(TRUE);
    EXPECT_TRUE(grid.InvalidateCellRect(1, 1));
    EXPECT_TRUE(grid.InvalidateCellRect(CLQGridCellRange(1, 1, 2, 2)));
    // Row 5 starts at 5 * 20 = 100, just past the last visible pixel row. The row 9 asked for next
    // does not exist in a grid of six rows.
    EXPECT_FALSE(grid.InvalidateCellRect(CLQGridCellRange(5, 1, 5, 1))); // below the view
    EXPECT_FALSE(grid.InvalidateCellRect(9, 1));
}

TEST_F(GridDraw, ThePaintMessageDrawsWithAndWithoutTheOffScreenBuffer)
{
    for (BOOL buffered : {TRUE, FALSE}) {
        grid.SetDoubleBuffering(buffered);
        grid.Invalidate();
        grid.UpdateWindow();
        const QImage image = grid.ClientBufferImage();
        // The mask drops the alpha byte of QImage::pixel, because Pixel leaves its top byte zero.
        EXPECT_EQ(image.pixel(70, 30) & 0xFFFFFF, Pixel(GridRecordingCell::ColourOf(1, 1))) << buffered;
        EXPECT_EQ(image.pixel(99, 30) & 0xFFFFFF, Pixel(kLine)) << buffered;
    }
}

TEST_F(GridDraw, VirtualModeHintsTheVisibleCellsAroundPainting)
{
    grid.SetVirtualMode(TRUE);
    Shape(grid, 50, 4, 20, 50);
    // Drops what the set-up calls sent, so that front() is the first notification of this paint.
    parent.notes.clear();
    MemoryDc mem(200, 100);
    Paint(mem);
    ASSERT_GE(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes.front().code, GVN_ODCACHEHINT);
    // The opening hint names the cells about to be drawn, and the closing one carries a default
    // range.
    EXPECT_EQ(parent.notes.front().range, grid.GetVisibleNonFixedCellRange());
    EXPECT_EQ(parent.notes.back().range, CLQGridCellRange());
    EXPECT_GT(parent.displayRequests, 0);
}

} // namespace

namespace {

// The grid's own cells, painted through the grid: the colours that mark selection, binding and focus.
TEST(GridDrawCells, SelectionBindingAndFocusTrackingColours)
{
    lqtest::TestApp();
    Parent parent;
    CLQGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &parent, 6));
    Shape(grid, 6, 4, 20, 50);
    // The flag is added to the present state, so other state bits of the cell are kept.
    grid.SetItemState(2, 2, grid.GetItemState(2, 2) | GVIS_SELECTED);
    grid.GetCell(3, 2)->SetState(grid.GetItemState(3, 2) | GVIS_MEASURE);
    grid.SetFocusCell(4, 3);
    const auto paint = [&](MemoryDc& mem) {
        CDC dc;
        dc.Attach(mem.dc);
        grid.OnDraw(&dc);
        dc.Detach();
    };
    // Interior points of cell (row, col): rows 20 high, columns 50 wide, away from text and borders.
    const auto at = [](MemoryDc& mem, int row, int col) { return mem.At(col * 50 + 40, row * 20 + 4); };

    MemoryDc mem(300, 200);
    paint(mem);
    // These constants are COLORREFs with blue in the high byte: Pixel turns 0xEACAB6 into
    // 0xB6CAEA.
    EXPECT_EQ(at(mem, 2, 2), Pixel(0xEACAB6));
    EXPECT_EQ(at(mem, 3, 2), Pixel(0x78F57D));
    EXPECT_EQ(at(mem, 4, 0), Pixel(0x6FC0FF)); // the heading of the focus row
    EXPECT_EQ(at(mem, 0, 3), Pixel(0x6FC0FF)); // and of the focus column
    EXPECT_NE(at(mem, 1, 0), Pixel(0x6FC0FF));

    grid.SetTrackFocusCell(FALSE);
    MemoryDc untracked(300, 200);
    paint(untracked);
    // Without tracking, the heading of the focus row loses its colour, while the selected cell
    // keeps its own.
    EXPECT_NE(at(untracked, 4, 0), Pixel(0x6FC0FF));
    EXPECT_EQ(at(untracked, 2, 2), Pixel(0xEACAB6));
}

} // namespace
