/*
 * Checks cell lookup, measure order, virtual cells and settings of CLQGridSettings through
 * TestGrid, whose helpers put rows, selection, focus and virtual mode into the state a test needs.
 * With stored cells GetCell returns what SetCell put there; in virtual mode it fills one reused
 * cell, from the grid's own request or from a callback. The remaining tests follow a setting from
 * its setter to the default cells and getters that must show it.
 */
#include <lquiex/CLQGridSettings.h>

#include "GridTestGrid.h"

#include <mfc/Exceptions.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQGridSettings, GetCellAnswersOnlyInsideTheGrid)
{
    TestGrid grid(3, 2);
    const struct
    {
        int row, col;
        bool found;
    } cases[] = {{0, 0, true}, {2, 1, true}, {-1, 0, false}, {3, 0, false}, {0, -1, false}, {0, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(grid.GetCell(c.row, c.col) != nullptr, c.found) << c.row << "," << c.col;
    // Takes away the cells of row 1 but not the row count, so a position inside the counts can
    // still have no cell. Lookup and store must both cope with that.
    grid.DropRow(1);
    EXPECT_EQ(grid.GetCell(1, 0), nullptr);
    EXPECT_FALSE(grid.SetCell(1, 0, nullptr));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 2);
}

TEST(CLQGridSettings, SetCellGivesCoordinatesAndStores)
{
    TestGrid grid(2, 2);
    // Kept because the grid no longer refers to this cell once it is replaced, and the test has to
    // free it.
    CLQGridCellBase* old = grid.GetCell(1, 1);
    auto* fresh = new CLQGridCell;
    EXPECT_TRUE(grid.SetCell(1, 1, fresh));
    EXPECT_EQ(grid.GetCell(1, 1), fresh);
    // The row is out of range, so nothing is stored; the cell stays where it was put, in (1, 1).
    EXPECT_FALSE(grid.SetCell(2, 0, fresh));
    delete old; // SetCell does not free the previous cell
    // In virtual mode there is no cell store, so even a position inside the grid is refused.
    grid.SetVirtual(TRUE);
    EXPECT_FALSE(grid.SetCell(0, 0, nullptr));
}

TEST(CLQGridSettings, MeasureOrderLookupInReadingOrder)
{
    TestGrid grid(5, 3);
    // The lower cell is given its order first, so the expected result cannot come from the
    // sequence of these calls.
    grid.Cell(4, 0)->SetMeasureOrder(3);
    grid.Cell(1, 2)->SetMeasureOrder(3);
    grid.Cell(2, 2)->SetMeasureOrder(4);
    CArray<CLQCellID, CLQCellID> cells;
    // A leftover entry, to show that the lookup empties the array before filling it.
    cells.Add(CLQCellID(9, 9));
    // The 1 means that the search ran and is not the number of hits: two cells match here, and
    // order 8 below also returns 1 with none. Only the grid without cells returns 0, and it clears
    // the array too.
    EXPECT_EQ(grid.GetCellFromMeasureOrder(3, cells), 1);
    ASSERT_EQ(cells.GetSize(), 2);
    EXPECT_TRUE(cells[0] == CLQCellID(1, 2));
    EXPECT_TRUE(cells[1] == CLQCellID(4, 0));
    EXPECT_EQ(grid.GetCellFromMeasureOrder(8, cells), 1);
    EXPECT_EQ(cells.GetSize(), 0);

    TestGrid empty(0, 0);
    cells.Add(CLQCellID(1, 1));
    EXPECT_EQ(empty.GetCellFromMeasureOrder(3, cells), 0);
    EXPECT_EQ(cells.GetSize(), 0);
}

// Answers a request for cell data in place of the parent. It adds the param given to
// SetCallbackFunc to the state with an or, so bits already in the record stay.
BOOL fromCallback(GV_DISPINFO* info, LPARAM param)
{
    info->item.strText = "callback";
    info->item.nState |= static_cast<UINT>(param);
    return TRUE;
}

TEST(CLQGridSettings, VirtualModeBuildsOneTransientCellFromTheParentOrTheCallback)
{
    lqtest::TestApp();
    TestGrid grid(4, 4, 1, 1);
    grid.SetVirtual(TRUE);
    grid.Select(2, 3);
    grid.SetFocus(CLQCellID(2, 3));
    CLQGridCellBase* first = grid.GetCell(2, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetText(), "r2c3");
    // Nothing is stored in the cell itself: the state is put together from the grid's selection
    // and focus when the cell is built.
    EXPECT_EQ(first->GetState(), GVIS_SELECTED | GVIS_FOCUSED);
    EXPECT_EQ(first->GetGrid(), &grid);
    EXPECT_EQ(first->GetFormat(), 0x8824u);

    CLQGridCellBase* heading = grid.GetCell(0, 0);
    // The same object is filled again. The exact comparison of its state shows that the selected
    // and focused bits of (2, 3) are gone.
    EXPECT_EQ(heading, first);
    EXPECT_STREQ(heading->GetText(), "r0c0");
    EXPECT_EQ(heading->GetState(), GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
    EXPECT_EQ(grid.m_requests, 2);

    // The second argument comes back as the callback's param, which is how the modified bit gets
    // into the state below.
    grid.SetCallbackFunc(fromCallback, GVIS_MODIFIED);
    CLQGridCellBase* called = grid.GetCell(1, 1);
    EXPECT_STREQ(called->GetText(), "callback");
    EXPECT_EQ(called->GetState(), GVIS_MODIFIED);
    EXPECT_EQ(grid.m_requests, 2); // the parent is not asked when a callback is set
    // The range check also holds in virtual mode: row 4 is past the last of four rows.
    EXPECT_EQ(grid.GetCell(4, 0), nullptr);
}

TEST(CLQGridSettings, ColoursAndDefaultGeometryReachTheirDefaultCells)
{
    lqtest::TestApp();
    TestGrid grid(2, 2, 1, 1);
    CLQGridCellBase* normal = grid.GetDefaultCell(FALSE, FALSE);
    CLQGridCellBase* fixed[] = {grid.GetDefaultCell(TRUE, FALSE), grid.GetDefaultCell(FALSE, TRUE),
                                grid.GetDefaultCell(TRUE, TRUE)};
    grid.SetTextColor(RGB(1, 1, 1));
    grid.SetFixedTextColor(RGB(2, 2, 2));
    grid.SetFixedBkColor(RGB(3, 3, 3));
    EXPECT_EQ(grid.GetTextColor(), RGB(1, 1, 1));
    // The ordinary cell keeps its white background, so the fixed colours reach only the three
    // fixed defaults.
    EXPECT_EQ(normal->GetBackClr(), RGB(255, 255, 255));
    for (CLQGridCellBase* f : fixed) {
        EXPECT_EQ(f->GetTextClr(), RGB(2, 2, 2));
        EXPECT_EQ(f->GetBackClr(), RGB(3, 3, 3));
    }
    EXPECT_EQ(grid.GetFixedTextColor(), RGB(2, 2, 2));

    grid.SetDefCellHeight(25);
    grid.SetDefCellWidth(70);
    grid.SetDefCellMargin(6);
    for (CLQGridCellBase* c : {normal, fixed[0], fixed[1], fixed[2]}) {
        // GetDefaultCell returns the base type; the cast gives access to the default cell class.
        auto* d = static_cast<CLQGridDefaultCell*>(c);
        EXPECT_EQ(d->GetHeight(), 25);
        EXPECT_EQ(d->GetWidth(), 70);
        EXPECT_EQ(d->GetMargin(), 6u);
    }
    EXPECT_EQ(grid.GetDefCellHeight(), 25);
    // A normal cell without a margin of its own reports the one from the defaults.
    EXPECT_EQ(grid.Cell(1, 1)->GetMargin(), 6u);

    grid.SetGridColor(RGB(4, 4, 4));
    EXPECT_EQ(grid.GetGridLineColor(), RGB(4, 4, 4));
    grid.SetBkColor(RGB(5, 5, 5));
    EXPECT_EQ(grid.GetGridBkColor(), RGB(5, 5, 5));
    EXPECT_EQ(grid.GetTitleTipBackClr(), CLR_DEFAULT);
}

TEST(CLQGridSettings, FlagsThatDependOnOthers)
{
    TestGrid grid(1, 1);
    // The setting is remembered but not reported until list mode is on, so the two setters may be
    // called in either order.
    grid.SetSingleRowSelection(TRUE);
    EXPECT_FALSE(grid.GetSingleRowSelection()); // only in list mode
    grid.SetList(TRUE);
    EXPECT_TRUE(grid.GetSingleRowSelection());

    grid.Select(0, 0);
    grid.EnableSelection(FALSE);
    EXPECT_FALSE(grid.IsSelectable());
    // The selection is reset on both sides of the switch, and the selected cell is gone
    // afterwards.
    EXPECT_EQ(grid.m_resets, 2); // before and after
    EXPECT_EQ(grid.GetSelectedCount(), 0);

    EXPECT_EQ(grid.GetGridLines(), GVL_BOTH);
    EXPECT_EQ(grid.GetSortColumn(), -1);
    EXPECT_TRUE(grid.GetShadedPrintOut());
    EXPECT_TRUE(grid.GetTrackFocusCell());
    EXPECT_EQ(grid.GetAutoSizeStyle(), GVS_BOTH);
    EXPECT_TRUE(grid.GetFocusCell() == CLQCellID());
}

} // namespace
