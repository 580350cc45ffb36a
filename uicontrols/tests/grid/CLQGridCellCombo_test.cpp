/*
 * Checks the two drop-down cells, combo and check combo, side by side through the grid. The first
 * test draws them and looks for the arrow button; the second opens the editor, ticks a further
 * option, ends the edit and reads the joined text back from the grid. Both cells edit through the
 * same kind of list, which is reached as the current check combo box because the cell reports no
 * edit window.
 */
#include <lquiex/CLQGridCellCombo.h>

#include "GridCellTestPage.h"
#include "GridEditTestSupport.h"

#include <lquiex/CLQGridCellCheckCombo.h>
#include <lquiex/CLQInPlaceList.h>

#include <gtest/gtest.h>

namespace {

// The pixel value a page reports for a COLORREF.
DWORD px(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class GridCellCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
        gridedit::Fill(grid, 4, 4);
        for (int col : {1, 2})
            ASSERT_TRUE(grid.SetCellType(
                1, col, col == 1 ? RUNTIME_CLASS(CLQGridCellCombo) : RUNTIME_CLASS(CLQGridCellCheckCombo)));
        // The arrow is found by counting pixels that differ from the background, so text in the
        // cell could be taken for it.
        grid.SetItemText(1, 1, "");
        grid.SetItemText(1, 2, "");
    }
    gridedit::Host host;
    CLQGridCtrl grid;
};

TEST_F(GridCellCombo, AnEditableCellTallerThanAScrollBarShowsTheArrowAtItsTopRight)
{
    // Height 30 has room for a button of SCROLLBAR_EXTENT and height 10 has not; the last case
    // shows that height alone is not enough when the grid is read-only.
    struct Case
    {
        int height;
        bool editable;
        bool arrow;
    } cases[] = {{30, true, true}, {10, true, false}, {30, false, false}};
    for (const Case& c : cases) {
        grid.SetEditable(c.editable);
        for (int col : {1, 2}) {
            GridCellTestPage page(80, 40);
            grid.GetCell(1, col)->Draw(&page, 1, col, CRect(0, 0, 80, c.height), TRUE);
            const RECT corner{80 - CWnd::SCROLLBAR_EXTENT, 0, 80, std::min(c.height, CWnd::SCROLLBAR_EXTENT)};
            EXPECT_EQ(page.CountNot(px(grid.GetTextBkColor()), corner) > 0, c.arrow)
                << c.height << " " << c.editable << " col " << col;
        }
    }
    CLQGridCellBase* combo = grid.GetCell(1, 1);
    const CSize plain = combo->CLQGridCellBase::GetCellExtent(nullptr);
    EXPECT_EQ(combo->GetCellExtent(nullptr),
              CSize(plain.cx + CWnd::SCROLLBAR_EXTENT, plain.cy + CWnd::SCROLLBAR_EXTENT));
}

TEST_F(GridCellCombo, EditingDropsTheOptionsAndTheCheckComboBecomesTheCurrentBox)
{
    CStringArray options;
    options.Add("one");
    options.Add("two");
    for (int col : {1, 2}) {
        auto* cell = grid.GetCell(1, col);
        if (col == 1)
            static_cast<CLQGridCellCombo*>(cell)->SetOptions(options);
        else
            static_cast<CLQGridCellCheckCombo*>(cell)->SetOptions(options);
        grid.SetItemText(1, col, "two");
        grid.SetFocusCell(1, col);
        grid.OnEditCell(1, col, CPoint(-1, -1), VK_LBUTTON);
        gridedit::Settle();
        ASSERT_TRUE(cell->IsEditing());
        EXPECT_EQ(cell->GetEditWnd(), nullptr); // a drop-down list has no edit field
        auto* list = CLQCheckComboBox::GetCurrent();
        ASSERT_NE(dynamic_cast<CLQInPlaceList*>(list), nullptr);
        EXPECT_EQ(list->GetCount(), 2);
        // The cell's text "two" was matched to option 1, so it opens ticked.
        EXPECT_TRUE(list->GetCheck(1));
        EXPECT_TRUE(list->GetDroppedState());
        // Ticking option 0 as well makes the text "one, two", in the order of the options and not
        // of the ticking.
        list->SetCheck(0, TRUE);
        cell->EndEdit();
        gridedit::Settle();
        EXPECT_FALSE(cell->IsEditing());
        CString text = grid.GetItemText(1, col);
        // The separator may be a semicolon or a comma, so both are brought to one form before
        // comparing.
        text.Replace(";", ",");
        EXPECT_STREQ(text, "one, two");
        EXPECT_TRUE(grid.GetModified(1, col));
    }
}

} // namespace
