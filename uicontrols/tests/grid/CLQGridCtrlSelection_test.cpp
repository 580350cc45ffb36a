/*
 * Checks focus, selection, item search and the acceptance of changed cell texts. The fixture
 * creates a window under Host and fills 8 x 6 cells with their own "row,column" as text, the first
 * row and column being fixed. SelectionGrid opens up the state that mouse handling would fill, so
 * tests can set a previous selection or a start cell without sending mouse messages. Host's
 * answers decide how the parent replies to edit notifications, which lets a test refuse a change
 * from outside the grid.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridEditTestSupport.h"

#include <gtest/gtest.h>

namespace {

using gridedit::Host;

// Shows what the mouse handling fills: the previous selection and the selection start.
class SelectionGrid : public CLQGridCtrl
{
public:
    using CLQGridCtrl::m_PrevSelectedCellMap;
    using CLQGridCtrl::m_SelectionStartCell;
    // Takes the current selection as the previous one, which the next SetSelectedRange may bring
    // back.
    void RememberSelection() { m_PrevSelectedCellMap = m_SelectedCellMap; }
};

class GridSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test works on a grid
        // without a window.
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
        gridedit::Fill(grid, 8, 6);
    }
    // Asks cell by cell, fixed cells included, and so gives a count that does not depend on
    // GetSelectedCount.
    int SelectedCount()
    {
        int n = 0;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                n += grid.IsCellSelected(r, c) ? 1 : 0;
        return n;
    }
    // Declared before grid so that the parent outlives the grid's window.
    Host host;
    SelectionGrid grid;
};

TEST_F(GridSelection, FocusSkipsTheFixedCellsAndMovesTheFocusedBit)
{
    // SetFocusCell answers with the cell that had the focus before, (-1, -1) for none. The fixed
    // cell (0, 0) cannot take it, so the focus lands on (1, 1).
    EXPECT_EQ(grid.SetFocusCell(0, 0), CLQCellID(-1, -1));
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(1, 1));
    EXPECT_TRUE(grid.GetItemState(1, 1) & GVIS_FOCUSED);
    EXPECT_EQ(grid.SetFocusCell(3, 2), CLQCellID(1, 1));
    EXPECT_FALSE(grid.GetItemState(1, 1) & GVIS_FOCUSED);
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVIS_FOCUSED);
    // The same cell again changes nothing and answers itself.
    EXPECT_EQ(grid.SetFocusCell(3, 2), CLQCellID(3, 2));
    // An invalid cell takes the focus away altogether, its state bit included.
    grid.SetFocusCell(-1, -1);
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(-1, -1));
    EXPECT_FALSE(grid.GetItemState(3, 2) & GVIS_FOCUSED);
}

TEST_F(GridSelection, RangesSelectDeselectAndSpanTheSelectedCells)
{
    const CLQGridCellRange none = grid.GetSelectedCellRange();
    // With nothing selected the minimum stays at the row and column count and the maximum at -1.
    // Such a range is not valid, so callers have to test it before using it.
    EXPECT_EQ(none, CLQGridCellRange(8, 6, -1, -1));
    EXPECT_FALSE(grid.IsValid(none));

    grid.SetSelectedRange(1, 1, 4, 4);
    EXPECT_EQ(SelectedCount(), 16);
    EXPECT_EQ(grid.GetSelectedCount(), 16);
    // Deselecting a range touches only its cells.
    grid.SetSelectedRange(CLQGridCellRange(2, 2, 3, 3), FALSE, FALSE);
    // The 16 cells less the inner 2 x 2. The spanned range below stays (1, 1) to (4, 4), as it is
    // a bounding box and says nothing about holes.
    EXPECT_EQ(SelectedCount(), 12);
    EXPECT_FALSE(grid.IsCellSelected(2, 2));
    EXPECT_TRUE(grid.IsCellSelected(CLQCellID(1, 1)));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 1, 4, 4));

    // A new selection replaces the old; bounds in the fixed lines move to the first non-fixed one.
    grid.SetSelectedRange(0, 0, 2, 1);
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 1, 2, 1));
    EXPECT_EQ(SelectedCount(), 2);
    grid.ResetSelectedRange();
    EXPECT_EQ(SelectedCount(), 0);

    grid.SelectAllCells();
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 1, 7, 5));
    // Once selection is disabled, a request for a range ends with no cell selected at all, not
    // even those of the full selection before it.
    grid.EnableSelection(FALSE);
    grid.SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(GridSelection, ANewRangeBringsBackThePreviousSelectionUnlessSingleRowListMode)
{
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.RememberSelection();
    grid.SetSelectedRange(3, 3, 3, 4);
    EXPECT_TRUE(grid.IsCellSelected(1, 1));
    // The remembered cell plus the two new ones.
    EXPECT_EQ(grid.GetSelectedCount(), 3);

    // In list mode with single row selection the previous selection is not brought back, leaving
    // just the five cells of row 4.
    grid.SetListMode(TRUE);
    grid.SetSingleRowSelection(TRUE);
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.RememberSelection();
    grid.SetSelectedRange(4, 1, 4, 5);
    EXPECT_FALSE(grid.IsCellSelected(1, 1));
    EXPECT_EQ(grid.GetSelectedCount(), 5);
}

TEST_F(GridSelection, RowsColumnsAndCellsExtendFromTheStartCell)
{
    grid.MergeCells(3, 3, 5, 4);
    // Stands in for the mouse press that would begin the selection; the calls below extend from
    // here to the cell they are given.
    grid.m_SelectionStartCell = CLQCellID(2, 2);
    grid.SelectCells(CLQCellID(4, 3));
    // The rectangle grows over the whole merge.
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(2, 2, 5, 4));

    // Rows 2 to 4 over all body columns. Unlike the rectangle above, this does not grow to row 5,
    // where the merge ends.
    grid.SelectRows(CLQCellID(4, 3));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(2, 1, 4, 5));
    grid.SelectColumns(CLQCellID(4, 3));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 2, 7, 3));
    // With single column selection the start cell no longer counts and the current column alone is
    // selected.
    grid.SetSingleColSelection(TRUE);
    grid.SelectColumns(CLQCellID(4, 4));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 4, 7, 4));
    // Fixed current cells select nothing new.
    grid.SelectCells(CLQCellID(0, 3));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 4, 7, 4));
}

TEST_F(GridSelection, NextItemSearchesByStateAndDirection)
{
    // Selects two separate cells: the first is remembered, so the second call adds to it instead
    // of replacing it.
    grid.SetSelectedRange(2, 3, 2, 3);
    grid.RememberSelection();
    grid.SetSelectedRange(5, 2, 5, 2); // (2, 3) comes back with it
    // The bit is added to the state the cell has, so its other bits are kept.
    grid.SetItemState(6, 4, grid.GetItemState(6, 4) | GVIS_READONLY);
    grid.SetModified(TRUE, 3, 1);
    struct Case
    {
        // The search begins behind this cell, which is why starting at the selected (2, 3) finds
        // (5, 2). Starting at (-1, -1) searches from the beginning.
        CLQCellID from;
        // Needs both a state and a direction; with either missing, nothing is found and the answer
        // is (-1, -1).
        int flags;
        CLQCellID expected;
    } cases[] = {
        {{-1, -1}, GVNI_SELECTED | GVNI_ALL, {2, 3}},
        {{2, 3}, GVNI_SELECTED | GVNI_ALL, {5, 2}},
        {{5, 2}, GVNI_SELECTED | GVNI_ALL, {-1, -1}},
        {{-1, -1}, GVNI_READONLY | GVNI_AREA, {6, 4}},
        {{-1, -1}, GVNI_MODIFIED | GVNI_ALL, {3, 1}},
        {{7, 2}, GVNI_SELECTED | GVNI_ABOVE, {5, 2}},
        {{1, 2}, GVNI_SELECTED | GVNI_BELOW, {5, 2}},
        {{2, 5}, GVNI_SELECTED | GVNI_TOLEFT, {2, 3}},
        {{2, 1}, GVNI_SELECTED | GVNI_TORIGHT, {2, 3}},
        {{2, 1}, GVNI_SELECTED, {-1, -1}}, // no direction
        {{-1, -1}, GVNI_ALL, {-1, -1}},    // no state
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetNextItem(c.from, c.flags), c.expected)
            << c.from.row << "," << c.from.col << " " << c.flags;
}

TEST_F(GridSelection, EditabilityFollowsTheGridAndTheReadOnlyBit)
{
    grid.SetItemState(2, 2, grid.GetItemState(2, 2) | GVIS_READONLY);
    EXPECT_TRUE(grid.IsCellEditable(1, 1));
    EXPECT_FALSE(grid.IsCellEditable(CLQCellID(2, 2)));
    EXPECT_TRUE(grid.IsCellEditable(50, 50)); // no cell
    grid.SetEditable(FALSE);
    // Turning editing off for the grid also holds for cells that are not read-only themselves.
    EXPECT_FALSE(grid.IsCellEditable(1, 1));
}

class RefusingGrid : public CLQGridCtrl
{
public:
    // Nonzero accepts the text. Wrapping it in CString compares the characters and not the
    // pointers.
    int ValidateEdit(int, int, const char* str) override { return CString(str) != "bad"; }
};

TEST_F(GridSelection, ARefusedChangeLeavesTheCellAsItWas)
{
    // A change needs the consent of both the parent and the grid's own validation; each refused
    // case has one of them say no.
    struct Case
    {
        const char* text;
        LRESULT endAnswer;
        bool accepted;
    } cases[] = {
        {"new", 0, true},
        {"new", -1, false}, // the parent refuses the end of the edit
        {"bad", 0, false},  // the grid's validation refuses it
    };
    for (const Case& c : cases) {
        // A new parent and grid for each case, so that modified marks from one do not show up in
        // the next.
        Host parent;
        RefusingGrid g;
        ASSERT_TRUE(g.Create(CRect(0, 0, 300, 200), &parent, 1));
        gridedit::Fill(g, 4, 4);
        parent.answers[GVN_ENDLABELEDIT] = c.endAnswer;
        g.ValidateAndModifyCellContents(2, 2, c.text);
        // After a refusal the cell still holds the text that Fill gave it, and neither the cell
        // nor the grid counts as modified.
        EXPECT_STREQ(g.GetItemText(2, 2), c.accepted ? c.text : "2,2") << c.text << " " << c.endAnswer;
        EXPECT_EQ(g.GetModified(2, 2) != 0, c.accepted) << c.text << " " << c.endAnswer;
        EXPECT_EQ(g.GetModified() != 0, c.accepted);
        // The in-place editor's end goes the same way.
        g.OnEndEditCell(1, 1, c.text);
        EXPECT_STREQ(g.GetItemText(1, 1), c.accepted ? c.text : "1,1");
        EXPECT_EQ(g.GetModified(1, 1) != 0, c.accepted);
    }
}

TEST_F(GridSelection, ProgramChangesAskTheParentFirstAndClearingSkipsHiddenCells)
{
    // The parent refuses at the start of the edit, before the text is touched.
    host.answers[GVN_BEGINLABELEDIT] = -1;
    grid.ValidateAndModifyCellContents(2, 2, "x");
    EXPECT_STREQ(grid.GetItemText(2, 2), "2,2");
    // Drops the refusal, which would otherwise stop the clearing below as well.
    host.answers.clear();
    grid.SetItemState(3, 3, grid.GetItemState(3, 3) | GVIS_READONLY);
    grid.SetColumnWidth(4, 0);
    grid.ClearCells(CLQGridCellRange(2, 2, 3, 4));
    EXPECT_STREQ(grid.GetItemText(2, 2), "");
    EXPECT_STREQ(grid.GetItemText(3, 2), "");
    EXPECT_STREQ(grid.GetItemText(3, 3), "3,3"); // read-only
    EXPECT_STREQ(grid.GetItemText(2, 4), "2,4"); // hidden column
}

} // namespace
