/*
 * Opens the in-place editor of grid cells and checks its style, the keys it takes and the cases
 * where it stays closed. The fixture builds a 5 by 5 grid under a host window and gives it the
 * focus. Tests start an edit with OnEditCell, reach the editor through Editor, and end it by the
 * grid, by the cell or by the Return key. Settle runs after an edit ends and before its result is
 * read.
 */
#include <lquiex/CLQGridCell.h>

#include "GridEditTestSupport.h"

#include <lquiex/CLQGridCellNumeric.h>
#include <lquiex/CLQInPlaceEdit.h>

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class GridCellEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
        gridedit::Fill(grid, 5, 5);
        grid.SetFocus();
        gridedit::Settle();
    }
    CLQInPlaceEdit* Editor(int row, int col)
    {
        // The cast gives null both for a cell without an edit window and for a window of another
        // type.
        return dynamic_cast<CLQInPlaceEdit*>(grid.GetCell(row, col)->GetEditWnd());
    }
    gridedit::Host host;
    CLQGridCtrl grid;
};

TEST_F(GridCellEdit, TheEditorTakesTheCellsAlignmentWithRightWinning)
{
    struct Case
    {
        UINT format;
        DWORD style;
        Qt::Alignment alignment;
    } cases[] = {
        {DT_LEFT, ES_LEFT, Qt::AlignLeft},
        {DT_RIGHT, ES_RIGHT, Qt::AlignRight},
        {DT_CENTER, ES_CENTER, Qt::AlignHCenter},
        {DT_RIGHT | DT_CENTER, ES_RIGHT, Qt::AlignRight},
    };
    for (const Case& c : cases) {
        grid.SetItemFormat(2, 2, c.format | DT_VCENTER | DT_SINGLELINE);
        grid.SetFocusCell(2, 2);
        grid.OnEditCell(2, 2, CPoint(-1, -1), VK_LBUTTON);
        CLQInPlaceEdit* edit = Editor(2, 2);
        ASSERT_NE(edit, nullptr) << c.format;
        // The two low bits hold the horizontal style. In the last case DT_RIGHT | DT_CENTER is 2 |
        // 1, and the editor must have ES_RIGHT, which is 2, not 3.
        EXPECT_EQ(edit->GetStyle() & 0x3, c.style) << c.format;
        EXPECT_EQ(edit->GetLineEdit()->alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.format;
        EXPECT_TRUE(grid.IsItemEditing(2, 2));
        grid.EndEditing();
        gridedit::Settle();
        EXPECT_FALSE(grid.IsItemEditing(2, 2));
        EXPECT_EQ(Editor(2, 2), nullptr);
    }
}

TEST_F(GridCellEdit, ANumericCellTakesDigitsOnlyWhateverItsAlignment)
{
    ASSERT_TRUE(grid.SetCellType(3, 3, RUNTIME_CLASS(CLQGridCellNumeric)));
    grid.SetItemFormat(3, 3, DT_RIGHT);
    grid.SetItemText(3, 3, "");
    grid.SetFocusCell(3, 3);
    grid.OnEditCell(3, 3, CPoint(-1, -1), '4');
    gridedit::Settle();
    CLQInPlaceEdit* edit = Editor(3, 3);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->GetStyle() & ES_NUMBER);
    // The '4' that opened the editor is already in it. The x and the comma are dropped, 2 and 5
    // are appended, and Return stores 425.
    QTest::keyClicks(edit->GetLineEdit(), "x2,5");
    QTest::keyClick(edit->GetLineEdit(), Qt::Key_Return);
    gridedit::Settle();
    EXPECT_STREQ(grid.GetItemText(3, 3), "425");
    EXPECT_TRUE(grid.GetModified(3, 3));
}

TEST_F(GridCellEdit, NothingOpensOnAReadOnlyCellOrWhenTheParentRefusesTheStart)
{
    grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVIS_READONLY);
    grid.OnEditCell(1, 1, CPoint(-1, -1), 'a');
    EXPECT_FALSE(grid.IsItemEditing(1, 1));
    // An answer of -1 from the host vetoes the edit; once the answers are cleared, the same call
    // opens the editor.
    host.answers[GVN_BEGINLABELEDIT] = -1;
    grid.OnEditCell(2, 1, CPoint(-1, -1), 'a');
    EXPECT_FALSE(grid.IsItemEditing(2, 1));
    host.answers.clear();
    grid.OnEditCell(2, 1, CPoint(-1, -1), 'a');
    gridedit::Settle();
    EXPECT_TRUE(grid.IsItemEditing(2, 1));
    grid.EndEditing(); // the focus cell is not the edited one: nothing ends
    EXPECT_TRUE(grid.IsItemEditing(2, 1));
    grid.GetCell(2, 1)->EndEdit();
    gridedit::Settle();
    EXPECT_STREQ(grid.GetItemText(2, 1), "a");
}

} // namespace
