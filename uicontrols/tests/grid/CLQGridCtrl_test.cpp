/*
 * Drives CLQGridCtrl through its public calls and checks counts, texts, states and notifications
 * afterwards. Most tests use a grid without a window, since the data they look at does not need
 * one; those on notifications, virtual mode requests and fonts first create it inside a recording
 * Parent. The constructor's numbers are rows, columns, fixed rows and fixed columns, and the two
 * totals include the fixed ones. Many tests go on changing one grid step by step, so later
 * expectations depend on the order of the earlier calls.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <lquiex/CLQGridCell.h>

#include <gtest/gtest.h>

// Defines the runtime class members that RUNTIME_CLASS(GridRecordingCell) refers to further down.
// The macro may be expanded in one source file of the program only, or those members would be
// defined twice.
IMPLEMENT_DYNCREATE(GridRecordingCell, CLQGridCell)

namespace {

using gridtest::Parent;

class GridCtrl : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
};

TEST_F(GridCtrl, FirstColumnOfAnEmptyGridBringsOneRowWithTheHeading)
{
    CLQGridCtrl grid;
    // A grid without rows has no cell that could hold the heading, so this insert also creates row
    // 0: the grid goes from 0 by 0 to 1 by 1 and the heading lands in (0, 0).
    EXPECT_EQ(grid.InsertColumn("A"), 0);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_STREQ(grid.GetItemText(0, 0), "A");
    // The mark can be asked for one cell or, without arguments, for the grid as a whole; the
    // insert sets both.
    EXPECT_TRUE(grid.GetModified(0, 0));
    EXPECT_TRUE(grid.GetModified());
}

TEST_F(GridCtrl, InsertsTakeExistingNonFixedPlacesAndColumnsAlsoAppendAtTheCount)
{
    CLQGridCtrl grid(4, 3, 1, 1);
    // The cases run in this order on one grid, so each accepted insert moves the counts for the
    // next. Rows go from 4 to 5 at the third case, which is why the append then returns 5; columns
    // go from 3 to 4 and then 5.
    struct Case
    {
        bool row;
        int at;
        int expected;
    } cases[] = {
        {true, 4, -1},  // the row count: refused
        {true, 0, -1},  // a fixed row
        {true, 2, 2},   // before an existing row
        {true, -1, 5},  // appended
        {false, 0, -1}, // a fixed column
        {false, 4, -1}, // beyond the count
        {false, 3, 3},  // at the count: appended
        {false, 1, 1},
    };
    for (const Case& c : cases) {
        const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
        const int got = c.row ? grid.InsertRow("x", c.at) : grid.InsertColumn("x", DT_LEFT, c.at);
        EXPECT_EQ(got, c.expected) << (c.row ? "row " : "column ") << c.at;
        // The added term is 1 only for an accepted row insert, so a refused case must leave both
        // counts as they were.
        EXPECT_EQ(grid.GetRowCount(), rows + (c.row && got >= 0));
        EXPECT_EQ(grid.GetColumnCount(), cols + (!c.row && got >= 0));
    }
    // Every row still has a cell per column, and the inserted ones carry their heading and format.
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            ASSERT_NE(grid.GetCell(r, c), nullptr) << r << "," << c;
    // The row inserted at 2 has its heading in the fixed column 0, and the column inserted at 1
    // has its own in the fixed row 0. The later column insert does not move (2, 0), because it
    // happens to the right of it.
    EXPECT_STREQ(grid.GetItemText(2, 0), "x");
    EXPECT_STREQ(grid.GetItemText(0, 1), "x");
    EXPECT_EQ(grid.GetItemFormat(3, 1), DT_LEFT);
}

TEST_F(GridCtrl, FixedCountsGrowTheGridAndFollowShrinkingCounts)
{
    CLQGridCtrl grid(2, 2, 0, 0);
    // Four fixed rows do not fit in two rows, so the call adds the two that are missing instead of
    // failing.
    ASSERT_TRUE(grid.SetFixedRowCount(4));
    EXPECT_EQ(grid.GetRowCount(), 4);
    // Column 1 is not a fixed column here, so the bits read come from the row alone.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(grid.GetItemState(r, 1) & (GVIS_FIXED | GVIS_FIXEDROW), GVIS_FIXED | GVIS_FIXEDROW) << r;

    grid.SetFixedColumnCount(1);
    grid.SetFixedRowCount(1);
    // Cells of the fixed column stay fixed; the others lose both bits.
    EXPECT_EQ(grid.GetItemState(2, 0) & (GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL),
              GVIS_FIXED | GVIS_FIXEDCOL);
    EXPECT_EQ(grid.GetItemState(2, 1) & (GVIS_FIXED | GVIS_FIXEDROW), 0u);

    // With one fixed row and column left, (3, 1) is an ordinary cell and can take the focus.
    grid.SetFocusCell(3, 1);
    // Row 3 still lies below the three fixed rows, so the focus is lost to the change of the count
    // itself and not because its cell became fixed.
    grid.SetFixedRowCount(3);
    EXPECT_FALSE(grid.GetFocusCell().IsValid()); // changing fixed rows clears the focus
    grid.SetFocusCell(3, 1);
    // Going from four rows to two removes the focused row 3 and pulls the fixed count down from 3
    // to 2, since there cannot be more fixed rows than rows.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST_F(GridCtrl, ModifiedMarksFollowTheSettersAndClearTogether)
{
    CLQGridCtrl grid(3, 3, 1, 1);
    // Clears the marks first, so that those found later can only come from the setters below.
    grid.SetModified(FALSE);
    // Format and background colour are appearance: both setters succeed without marking the cell.
    // Text and data are content and do mark it.
    ASSERT_TRUE(grid.SetItemFormat(1, 1, DT_RIGHT));
    EXPECT_FALSE(grid.GetModified(1, 1));
    ASSERT_TRUE(grid.SetItemBkColour(1, 1, RGB(1, 2, 3)));
    EXPECT_FALSE(grid.GetModified(1, 1));
    ASSERT_TRUE(grid.SetItemText(1, 1, "t"));
    ASSERT_TRUE(grid.SetItemData(2, 2, 5));
    EXPECT_TRUE(grid.GetModified(1, 1));
    EXPECT_TRUE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified());

    // Clearing the modified state for the whole grid also forgets the sort column, so the 2 set
    // here reads back as -1.
    grid.SetSortColumn(2);
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.GetModified(1, 1));
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_EQ(grid.GetSortColumn(), -1);
}

TEST_F(GridCtrl, ItemRecordsCopyOnlyTheMaskedFields)
{
    CLQGridCtrl grid(2, 2, 0, 0);
    GV_ITEM item;
    // Row and column choose the cell, and the mask decides which of the other fields SetItem takes
    // over.
    item.row = 1;
    item.col = 1;
    item.mask = GVIF_TEXT | GVIF_PARAM | GVIF_STATE;
    item.strText = "seven";
    item.lParam = 7;
    item.nState = GVIS_SELECTED | GVIS_READONLY;
    item.iImage = 4; // not in the mask
    ASSERT_TRUE(grid.SetItem(&item));
    EXPECT_TRUE(grid.IsCellSelected(1, 1));
    // -1 stands for no image, so the 4 in the record was left out.
    EXPECT_EQ(grid.GetItemImage(1, 1), -1);

    GV_ITEM back;
    back.row = 1;
    back.col = 1;
    // When reading, the mask says which fields GetItem has to fill in.
    back.mask = GVIF_TEXT | GVIF_PARAM | GVIF_STATE;
    ASSERT_TRUE(grid.GetItem(&back));
    EXPECT_STREQ(back.strText, "seven");
    EXPECT_EQ(back.lParam, 7);
    EXPECT_EQ(back.nState & (GVIS_SELECTED | GVIS_READONLY), GVIS_SELECTED | GVIS_READONLY);

    // Row 5 is outside the two rows, so the record call returns FALSE. The single getters have no
    // such result and answer a bad cell with empty text or -1.
    back.row = 5;
    EXPECT_FALSE(grid.GetItem(&back));
    EXPECT_FALSE(grid.SetItem(nullptr));
    EXPECT_STREQ(grid.GetItemText(-1, 0), "");
    EXPECT_EQ(grid.GetItemImage(9, 9), -1);
}

TEST_F(GridCtrl, FindCellAndCellPosition)
{
    CLQGridCtrl grid(4, 3, 1, 1);
    grid.SetItemText(0, 2, "B");
    grid.SetItemText(3, 0, "3");
    grid.SetItemText(2, 1, "x");
    grid.SetItemText(3, 2, "x");
    EXPECT_EQ(grid.FindCell(""), CLQCellID(-1, -1)); // even though empty cells exist
    // Two cells hold this text; the one in the upper row is returned.
    EXPECT_EQ(grid.FindCell("x"), CLQCellID(2, 1));
    // The comparison respects case, and the next search shows that heading cells in the fixed row
    // are looked at too.
    EXPECT_EQ(grid.FindCell("X"), CLQCellID(-1, -1));
    EXPECT_EQ(grid.FindCell("B"), CLQCellID(0, 2));
    // The answer matches the column heading in (0, 2) followed by the row heading in (3, 0). Row 4
    // is past the last row and gives empty text.
    EXPECT_STREQ(grid.GetCellPosition(3, 2), "B3");
    EXPECT_STREQ(grid.GetCellPosition(4, 2), "");
}

TEST_F(GridCtrl, DeletingRowsAndColumnsKeepsCountsAndFixedCounts)
{
    CLQGridCtrl grid(5, 4, 2, 1);
    // Follow this text to see the shifts: deleting row 0 moves it from (3, 2) to (2, 2), and
    // deleting column 1 moves it on to (2, 1).
    grid.SetItemText(3, 2, "kept");
    EXPECT_FALSE(grid.DeleteRow(5));
    // Row 0 is one of the two fixed rows, so the fixed count drops along with the row count.
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_TRUE(grid.DeleteColumn(1));
    EXPECT_STREQ(grid.GetItemText(2, 1), "kept");
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_TRUE(grid.DeleteAllItems());
    // No count can be negative, so a sum of zero means that each of the four is zero.
    EXPECT_EQ(
        grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount() + grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(grid.GetCell(0, 0), nullptr);
}

TEST_F(GridCtrl, NewCellsTakeTheirPlacesFixedBitsAndDefaultFormat)
{
    CLQGridCtrl grid(3, 3, 1, 2);
    // The mask keeps just the three fixed bits, so other state bits cannot disturb the comparison.
    // With one fixed row and two fixed columns, (0, 0) lies in both areas, (0, 2) only in the row,
    // (2, 1) only in a column and (2, 2) in neither.
    EXPECT_EQ(grid.GetItemState(0, 0) & 0x70u, GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
    EXPECT_EQ(grid.GetItemState(0, 2) & 0x70u, GVIS_FIXED | GVIS_FIXEDROW);
    EXPECT_EQ(grid.GetItemState(2, 1) & 0x70u, GVIS_FIXED | GVIS_FIXEDCOL);
    EXPECT_EQ(grid.GetItemState(2, 2) & 0x70u, 0u);
    EXPECT_EQ(grid.GetItemFormat(2, 2), grid.GetDefaultCell(FALSE, FALSE)->GetFormat());
    EXPECT_EQ(grid.GetCell(1, 1)->GetGrid(), static_cast<CLQGridSettings*>(&grid));
}

TEST_F(GridCtrl, CellTypesMustBeGridCells)
{
    CLQGridCtrl grid(2, 2, 0, 0);
    // CWnd has runtime class data but is not a grid cell, so it is refused both as default and for
    // a single cell.
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CWnd)));
    // The type is acceptable here, but row 2 does not exist in a grid of two rows.
    EXPECT_FALSE(grid.SetCellType(2, 1, RUNTIME_CLASS(GridRecordingCell)));

    grid.SetItemText(1, 1, "copied");
    // Changing the type puts a new object in the cell's place, so a pointer from an earlier
    // GetCell must not be used afterwards; the text is carried over.
    ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(GridRecordingCell)));
    EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(GridRecordingCell)));
    EXPECT_STREQ(grid.GetItemText(1, 1), "copied");

    // The default type counts for cells made from now on: the appended row 2 gets it, while (0, 0)
    // keeps its old class.
    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(GridRecordingCell)));
    grid.InsertRow("new");
    EXPECT_TRUE(grid.GetCell(2, 0)->IsKindOf(RUNTIME_CLASS(GridRecordingCell)));
    EXPECT_FALSE(grid.GetCell(0, 0)->IsKindOf(RUNTIME_CLASS(GridRecordingCell)));
}

TEST_F(GridCtrl, NotificationsGoToTheOwnerOrElseTheParent)
{
    // Declared before the grid, so both are destroyed after it and outlive the window that sends
    // to them.
    Parent parent, owner;
    CLQGridCtrl grid(3, 3, 1, 1);
    EXPECT_EQ(grid.SendMessageToParent(1, 2, GVN_CLICK), 0); // no window yet
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 42));

    // With a window the call hands back the answer to the notification, here 7, instead of 0.
    EXPECT_EQ(grid.SendMessageToParent(1, 2, GVN_CLICK), 7);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, GVN_CLICK);
    EXPECT_EQ(parent.notes[0].row, 1);
    EXPECT_EQ(parent.notes[0].col, 2);
    EXPECT_EQ(parent.lastFrom, grid.GetSafeHwnd());
    EXPECT_EQ(parent.lastId, 42u);

    grid.SetOwner(&owner);
    grid.SendCacheHintToParent(CLQGridCellRange(1, 1, 2, 2));
    ASSERT_EQ(owner.notes.size(), 1u);
    EXPECT_EQ(owner.notes[0].code, GVN_ODCACHEHINT);
    EXPECT_EQ(owner.notes[0].range, CLQGridCellRange(1, 1, 2, 2));
    // Still one note: the owner takes the parent's place and is not an additional receiver.
    EXPECT_EQ(parent.notes.size(), 1u);
}

TEST_F(GridCtrl, VirtualModeAsksForCellsAndStoresOnlyTheSelection)
{
    Parent parent;
    CLQGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 1));
    // Turned on first, so that the check below shows virtual mode switching it off.
    grid.SetHeaderSort(TRUE);
    grid.SetVirtualMode(TRUE);
    // Entering virtual mode drops the 3 by 3 layout, so the counts have to be set after the switch
    // and not before.
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_FALSE(grid.GetHeaderSort());
    EXPECT_FALSE(grid.GetFixedRowSelection());
    EXPECT_FALSE(grid.GetFixedColumnSelection());
    EXPECT_EQ(grid.GetAutoSizeStyle(), GVS_HEADER);
    grid.SetRowCount(5);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);

    EXPECT_FALSE(grid.SetItemText(2, 2, "x"));
    EXPECT_FALSE(grid.SetItemFormat(2, 2, 0));
    EXPECT_FALSE(grid.SetItemData(2, 2, 1));
    // Returns FALSE because there is no cell to store the state in, yet the selection is recorded
    // in the grid's own map and counts from then on.
    EXPECT_FALSE(grid.SetItemState(2, 3, GVIS_SELECTED));
    EXPECT_TRUE(grid.IsCellSelected(2, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 1);

    CLQGridCellBase* a = grid.GetCell(2, 3);
    CLQGridCellBase* b = grid.GetCell(4, 1);
    // Both calls return the same object, refilled each time: after the second call, the first
    // pointer also shows row 4, column 1. Use the result before asking for another cell.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(b->GetText(), "4,1");
    EXPECT_STREQ(grid.GetItemText(2, 3), "2,3");
    EXPECT_TRUE(grid.GetCell(2, 3)->IsSelected());
    EXPECT_TRUE(grid.GetCell(0, 1)->IsFixedRow());
    // A lower bound, because the number of times the grid asks for a cell again is not part of the
    // contract.
    EXPECT_GE(parent.displayRequests, 3);
}

TEST_F(GridCtrl, SelectionKeysNeverAliasDistantRows)
{
    // Virtual mode keeps only the selection map, so a grid this tall costs nothing.
    CLQGridCtrl grid;
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(70001);
    grid.SetColumnCount(3);
    grid.SetItemState(70000, 1, GVIS_SELECTED);
    EXPECT_TRUE(grid.IsCellSelected(70000, 1));
    // 70000 - 65536 is 4464: a key that kept only the low 16 bits of the row would report that row
    // as selected as well.
    EXPECT_FALSE(grid.IsCellSelected(70000 - 65536, 1));
    EXPECT_FALSE(grid.IsCellSelected(1, 70000 & 0xFFFF));
    grid.OnEditSelectAll();
    // All 210003 cells get an entry of their own, so the count also shows that no two keys
    // collide.
    EXPECT_EQ(grid.GetSelectedCount(), 70001 * 3);
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(0, 0, 70000, 2));
}

TEST_F(GridCtrl, FontMessagesReachTheDefaultCells)
{
    Parent parent;
    CLQGridCtrl grid(2, 2, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 1));
    LOGFONT lf{};
    lf.lfHeight = -20;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    grid.SendMessage(0x0030 /* WM_SETFONT */, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    // Goes through the four default cells: ordinary, fixed row, fixed column and the corner where
    // both meet. The negative height has to arrive with its sign, since LOGFONT uses it to tell
    // character height from cell height.
    for (const auto& [fixedRow, fixedCol] :
         {std::pair{FALSE, FALSE}, {TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}}) {
        const LOGFONT* got = grid.GetDefaultCell(fixedRow, fixedCol)->GetFont();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->lfHeight, -20);
    }
    EXPECT_NE(grid.SendMessage(0x0031 /* WM_GETFONT */), 0);
}

} // namespace
