/*
 * Sends Qt mouse, key and wheel events to a grid window and checks what they do to focus,
 * selection, editing, line sizes, scrolling and the notifications that reach the host. The fixture
 * makes cells of one size, so a test can work out by hand which cell or divider a pixel hits.
 * Gestures are built from separate move, press and release events, since the grid's mouse mode
 * after one event decides what the next one means. Tests that end an edit call Settle before they
 * go on.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridEditTestSupport.h"

#include <lquiex/CLQInPlaceEdit.h>

#include <QLineEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using gridedit::Host;
using gridedit::Settle;

// Counts what the clipboard support would do.
class InputGrid : public CLQGridCtrl
{
public:
    // The base is not called, so Ctrl+C is counted without the grid's own copy being run.
    void OnEditCopy() override { ++copies; }
    int copies = 0;
    using CLQGridCtrl::OnGetDlgCode;
};

// Rows and columns 20 x 60 pixels, one fixed row and column, in a 400 x 300 window.
class GridInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
        // Cell (row, col) starts at x = 60 * col, y = 20 * row. The cells take up 360 x 240 pixels
        // and fit the window, so unscrolled coordinates hold until a test adds lines.
        gridedit::Fill(grid, 12, 6);
        grid.SetFocus();
        Settle();
    }
    // The centre of a cell, in client coordinates.
    QPoint At(int row, int col)
    {
        CRect rect;
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns a point.
        EXPECT_TRUE(grid.GetCellRect(row, col, &rect));
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&grid, key, mods); }
    // Declared before the grid, so it outlives the grid that has it as parent.
    Host host;
    InputGrid grid;
};

TEST_F(GridInput, HitTestsFindCellsFixedCellsAndMergeHeads)
{
    // The merge covers x 120 to 239 and y 60 to 119. The point (190, 110) is in its covered cell
    // (5, 3) and still yields the head (3, 2).
    grid.MergeCells(3, 2, 5, 3);
    struct Case
    {
        CPoint point;
        // With FALSE, a coordinate that falls in the fixed row or column becomes -1 by itself:
        // (70, 10) keeps column 1 but loses its row.
        BOOL fixed;
        CLQCellID expected;
    } cases[] = {
        {{70, 30}, TRUE, {1, 1}},   {{10, 10}, TRUE, {0, 0}},   {{10, 10}, FALSE, {-1, -1}},
        {{70, 10}, FALSE, {-1, 1}}, {{150, 90}, TRUE, {3, 2}},  {{190, 110}, TRUE, {3, 2}}, // covered
        {{-1, 30}, TRUE, {1, -1}},  {{390, 30}, TRUE, {1, -1}}, // right of the last column
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetCellFromPt(c.point, c.fixed), c.expected) << c.point.x << "," << c.point.y;
    // Columns are sized only from the heading row and rows from the fixed column: x = 119 counts
    // as a divider at y = 10 but not at y = 30.
    CPoint divider(119, 10), inside(90, 10), rowDivider(10, 40), corner(1, 10);
    EXPECT_TRUE(grid.MouseOverColumnResizeArea(divider));
    EXPECT_FALSE(grid.MouseOverColumnResizeArea(inside));
    EXPECT_FALSE(grid.MouseOverColumnResizeArea(corner)); // left edge of column 0
    EXPECT_TRUE(grid.MouseOverRowResizeArea(rowDivider));
    CPoint belowHeadings(119, 30);
    EXPECT_FALSE(grid.MouseOverColumnResizeArea(belowHeadings));
}

TEST_F(GridInput, ArrowsAndTabMoveAroundMergesAndHiddenLines)
{
    grid.MergeCells(3, 2, 5, 2);
    // Row 8 and column 4 are hidden by a size of zero, so moves from row 7 go on to row 9 and
    // moves from column 3 to column 5.
    grid.SetRowHeight(8, 0);
    grid.SetColumnWidth(4, 0);
    struct Case
    {
        CLQCellID from;
        // Qt reports Shift+Tab as Key_Backtab, so that case names this key together with the
        // modifier.
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        CLQCellID to;
    } cases[] = {
        {{3, 2}, Qt::Key_Down, Qt::NoModifier, {6, 2}},   // from the head past the merge
        {{6, 2}, Qt::Key_Up, Qt::NoModifier, {3, 2}},     // back to the head
        {{2, 2}, Qt::Key_Down, Qt::NoModifier, {3, 2}},   // onto the head
        {{7, 1}, Qt::Key_Down, Qt::NoModifier, {9, 1}},   // over the hidden row
        {{1, 1}, Qt::Key_Up, Qt::NoModifier, {1, 1}},     // the fixed row is not entered
        {{11, 1}, Qt::Key_Down, Qt::NoModifier, {11, 1}}, // the last row stays
        {{2, 3}, Qt::Key_Right, Qt::NoModifier, {2, 5}},  // over the hidden column
        {{4, 1}, Qt::Key_Right, Qt::NoModifier, {3, 2}},  // into a merge: its head
        {{2, 5}, Qt::Key_Tab, Qt::NoModifier, {3, 1}},    // the last column: the next row's first
        {{7, 5}, Qt::Key_Tab, Qt::NoModifier, {9, 1}},    // ... the next shown row
        {{3, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {2, 5}},
        {{4, 3}, Qt::Key_Home, Qt::NoModifier, {4, 1}},
        {{4, 3}, Qt::Key_End, Qt::NoModifier, {4, 5}},
        {{4, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        {{4, 3}, Qt::Key_End, Qt::ControlModifier, {11, 5}},
    };
    for (const Case& c : cases) {
        // Setting the focus cell must not select it. The two cases that stay put, Up from (1, 1)
        // and Down from (11, 1), rely on this to find their cell unselected.
        grid.SetFocusCell(c.from);
        Key(c.key, c.mods);
        EXPECT_EQ(grid.GetFocusCell(), c.to) << c.from.row << "," << c.from.col << " key " << c.key;
        // A move selects the new cell; a key that cannot move changes nothing.
        EXPECT_EQ(grid.IsCellSelected(c.to) != 0, c.to != c.from)
            << c.from.row << "," << c.from.col << " key " << c.key;
    }
}

TEST_F(GridInput, TabInTheLastColumnScrollsToTheHorizontalStart)
{
    grid.SetColumnCount(12);
    for (int c = 0; c < 12; ++c)
        grid.SetColumnWidth(c, 60);
    grid.SetFocusCell(2, 11);
    grid.EnsureVisible(2, 11);
    // Makes sure the view really is scrolled, as the zero expected at the end would otherwise
    // prove nothing.
    ASSERT_GT(grid.GetScrollPos32(SB_HORZ), 0);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(3, 1));
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 0);
}

TEST_F(GridInput, TabEndsAnEditAndStartsTheNextCellsEdit)
{
    grid.SetFocusCell(2, 2);
    Key(Qt::Key_X);
    Settle();
    auto* first = dynamic_cast<CLQInPlaceEdit*>(grid.GetCell(2, 2)->GetEditWnd());
    ASSERT_NE(first, nullptr);
    // The typed character replaces the old text instead of being added to it.
    EXPECT_STREQ(first->GetWindowText(), "x");
    // Sent to the line edit, which has the keyboard during an edit, so this covers the way from
    // the editor back to the grid.
    QTest::keyClick(first->GetLineEdit(), Qt::Key_Tab);
    Settle();
    EXPECT_STREQ(grid.GetItemText(2, 2), "x");
    EXPECT_FALSE(grid.IsItemEditing(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(2, 3));
    auto* next = dynamic_cast<CLQInPlaceEdit*>(grid.GetCell(2, 3)->GetEditWnd());
    ASSERT_NE(next, nullptr);
    // Started by Tab: the whole text is selected.
    EXPECT_EQ(next->GetLineEdit()->selectedText(), "2,3");
    QTest::keyClick(next->GetLineEdit(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(grid.IsItemEditing(2, 3));
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(2, 3));
    // Leaving with Escape does not mark the cell as modified.
    EXPECT_FALSE(grid.GetModified(2, 3));
}

TEST_F(GridInput, KeysWithoutAFocusCellDoNothingAndCtrlCCopies)
{
    // The fixture gives the window the keyboard focus but sets no focus cell, so neither the copy
    // nor the typed letter has a target.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(grid.copies, 0);
    Key(Qt::Key_A);
    EXPECT_FALSE(grid.IsItemEditing(1, 1));
    grid.SetFocusCell(2, 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(grid.copies, 1);
    EXPECT_FALSE(grid.IsItemEditing(2, 2)); // Ctrl characters start no edit
    Key(Qt::Key_Escape);
    EXPECT_FALSE(grid.IsItemEditing(2, 2));
    Key(Qt::Key_F2);
    EXPECT_TRUE(grid.IsItemEditing(2, 2));
    grid.EndEditing();
    Settle();

    EXPECT_EQ(grid.OnGetDlgCode(), 0x83u);
    grid.SetHandleTabKey(FALSE);
    // The two codes differ in the bit 0x02, which goes away once the grid no longer handles Tab.
    EXPECT_EQ(grid.OnGetDlgCode(), 0x81u);
}

TEST_F(GridInput, AClickOnTheFocusCellsTextEditsOnlyWhenReleasedWithoutMoving)
{
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(2, 2));
    // The first click only moves the focus here. An edit needs a further click on the cell that
    // already has it.
    EXPECT_FALSE(grid.IsItemEditing(2, 2));
    EXPECT_FALSE(host.Codes(GVN_CLICK).empty());

    // Pressed, moved and released on the focus cell: no edit; without drag and drop the selection goes.
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2));
    EXPECT_EQ(grid.GetMouseMode(), GVMOUSE_PREPARE_EDIT);
    // Two pixels stay well inside the cell, so it is the movement and not a change of cell that
    // cancels the edit.
    QTest::mouseMove(&grid, At(2, 2) + QPoint(2, 0));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2) + QPoint(2, 0));
    EXPECT_FALSE(grid.IsItemEditing(2, 2));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_EQ(grid.GetMouseMode(), GVMOUSE_NOTHING);

    grid.SetFocusCell(2, 2);
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2));
    Settle();
    ASSERT_TRUE(grid.IsItemEditing(2, 2));
    auto* edit = dynamic_cast<CLQInPlaceEdit*>(grid.GetCell(2, 2)->GetEditWnd());
    ASSERT_NE(edit, nullptr);
    // Position 3 is the end of the text "2,2".
    EXPECT_EQ(edit->GetLineEdit()->cursorPosition(), 3);
    grid.EndEditing();
    Settle();
}

TEST_F(GridInput, DraggingSelectsCellsAndShiftExtendsFromTheStart)
{
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, At(2, 2));
    QTest::mouseMove(&grid, At(4, 3));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, At(4, 3));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(2, 2, 4, 3));
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(4, 3));
    // The range grows from (2, 2), where the drag began, and not from the focus cell (4, 3), which
    // would give (4, 3) to (5, 4).
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, At(5, 4));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(2, 2, 5, 4));
    // Ctrl adds a cell to what was selected.
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::ControlModifier, At(8, 1));
    EXPECT_TRUE(grid.IsCellSelected(8, 1));
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    EXPECT_FALSE(host.Codes(GVN_SELCHANGING).empty());
    EXPECT_FALSE(host.Codes(GVN_SELCHANGED).empty());
}

TEST_F(GridInput, DraggingADividerSizesTheColumnNoNarrowerThanOnePixelUnlessColumnsMayHide)
{
    struct Case
    {
        BOOL allowHide;
        int releaseX;
        // The width is the release position less the column's left edge at 60: 150 gives 90, while
        // 20 would give -40 and is held at 1, or at 0 if columns may hide.
        int width;
    } cases[] = {{FALSE, 150, 90}, {FALSE, 20, 1}, {TRUE, 20, 0}};
    for (const Case& c : cases) {
        // The pass before changed the width, and the divider is back at x = 120 only with 60
        // restored.
        grid.SetColumnWidth(1, 60);
        grid.EnableColumnHide(c.allowHide);
        // The divider between columns 1 and 2 lies at x = 120 in the heading row.
        QTest::mouseMove(&grid, QPoint(119, 10));
        // Moving over the divider sets this mode, and the press that follows turns it into sizing.
        EXPECT_EQ(grid.GetMouseMode(), GVMOUSE_OVER_COL_DIVIDE);
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(119, 10));
        EXPECT_EQ(grid.GetMouseMode(), GVMOUSE_SIZING_COL);
        QTest::mouseMove(&grid, QPoint(c.releaseX, 10));
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(c.releaseX, 10));
        EXPECT_EQ(grid.GetColumnWidth(1), c.width) << c.allowHide << " " << c.releaseX;
        // Moves off the divider, so that the next pass has to enter the divider mode anew.
        QTest::mouseMove(&grid, QPoint(300, 200));
    }
}

TEST_F(GridInput, DraggingTheDividerOfAMergedHeadingSizesTheMergeAsAWhole)
{
    grid.MergeCells(0, 1, 0, 3);
    // The merge ends at 60 + 3 * 60 = 240.
    QTest::mouseMove(&grid, QPoint(239, 10));
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(239, 10));
    QTest::mouseMove(&grid, QPoint(300, 10));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    // The merge should become 300 - 60 = 240 wide. Columns 2 and 3 keep their 60 each, so column 1
    // takes the remaining 120.
    EXPECT_EQ(grid.GetColumnWidth(1), 120);
    EXPECT_EQ(grid.GetColumnWidth(2), 60);
    EXPECT_EQ(grid.GetColumnWidth(3), 60);
}

TEST_F(GridInput, DoubleClickingJustRightOfADividerFitsTheColumnLeftOfIt)
{
    grid.SetItemText(3, 1, "a text much wider than sixty pixels");
    // x = 121 already belongs to column 2, yet the divider it is close to is that of column 1.
    QTest::mouseMove(&grid, QPoint(121, 10));
    QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(121, 10));
    // Only a lower bound is checked, as the fitted width depends on the font.
    EXPECT_GT(grid.GetColumnWidth(1), 100);
    EXPECT_EQ(grid.GetColumnWidth(2), 60);
}

TEST_F(GridInput, OneWheelNotchScrollsTheWheelLines)
{
    ASSERT_EQ(grid.GetWheelScrollLines(), 3);
    // Forty rows of 20 make 800 pixels in a window 300 high, enough room to scroll a whole notch.
    grid.SetRowCount(40);
    for (int r = 0; r < 40; ++r)
        grid.SetRowHeight(r, 20);
    grid.ResetScrollBars();
    // Qt counts 120 units for one notch, and a negative value scrolls down.
    QWheelEvent wheel(QPointF(100, 100), grid.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &wheel);
    Settle();
    // The position is in pixels: three lines of 20 each.
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 3 * 20);
}

TEST_F(GridInput, ARightClickMovesTheFocusAndOutsideTheCellsNotifiesNoCell)
{
    QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, QPoint(390, 30));
    const auto outside = host.Codes(GVN_RCLICK);
    ASSERT_EQ(outside.size(), 1u);
    // A hit test at this point finds row 1 without a column, but the notification reports -1 for
    // both.
    EXPECT_EQ(outside[0].row, -1);
    EXPECT_EQ(outside[0].col, -1);
    QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, At(3, 2));
    const auto inside = host.Codes(GVN_RCLICK);
    // The host still holds the first notification, so the new one is at index 1.
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[1].row, 3);
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(3, 2));
    QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, At(0, 2));
    // A click on the heading puts the focus on the first row below it in the same column.
    EXPECT_EQ(grid.GetFocusCell(), CLQCellID(1, 2));
}

} // namespace
