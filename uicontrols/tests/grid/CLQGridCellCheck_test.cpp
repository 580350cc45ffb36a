/*
 * Checks a grid cell with a check box: where the box is drawn, which clicks flip it, and how it
 * takes room from the text. Drawing comes first, because it gives the box the place that later
 * clicks are tested against.
 */
#include <lquiex/CLQGridCellCheck.h>

#include "GridCellTestPage.h"
#include "GridEditTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(GridCellCheck, AClickOnTheBoxFlipsItAndOnTheTextDoesNot)
{
    gridedit::Host host;
    CLQGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
    gridedit::Fill(grid, 3, 3, 30, 120);
    ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CLQGridCellCheck)));
    auto* cell = static_cast<CLQGridCellCheck*>(grid.GetCell(1, 1));
    // Before the first draw the box has no place: a click misses it.
    cell->OnClick(CPoint(5, 5));
    EXPECT_EQ(cell->GetCheck(), 0);

    GridCellTestPage page(200, 60);
    const CRect rect(10, 10, 130, 40);
    cell->Draw(&page, 1, 1, rect, TRUE);
    const CRect box = cell->GetCheckPlacement();
    const int margin = static_cast<int>(cell->GetMargin());
    EXPECT_EQ(box, CRect(10 + margin, 10 + margin, 10 + margin + CWnd::SCROLLBAR_EXTENT,
                         10 + margin + CWnd::SCROLLBAR_EXTENT));
    EXPECT_GT(page.CountNot(0xFFFFFF, box), 0);

    // The placement is in page coordinates, but OnClick takes a point relative to the cell, so the
    // cell's origin is subtracted.
    const CPoint inBox(box.CenterPoint().x - rect.left, box.CenterPoint().y - rect.top);
    cell->OnClick(inBox);
    EXPECT_EQ(cell->GetCheck(), 1);
    cell->OnClick(CPoint(100, 10)); // over the text
    EXPECT_EQ(cell->GetCheck(), 1);
    cell->OnClick(inBox);
    EXPECT_EQ(cell->GetCheck(), 0);
    // SetCheck returns the old value and stores the new one as given, so 5 comes back from the
    // next call.
    EXPECT_EQ(cell->SetCheck(5), 0);
    EXPECT_EQ(cell->SetCheck(0), 5);

    // The text starts right of the box.
    CRect text = rect;
    cell->GetTextRect(&text);
    EXPECT_GE(text.left, box.right);
    const CSize plain = cell->CLQGridCell::GetCellExtent(nullptr);
    const CSize extent = cell->GetCellExtent(nullptr);
    // The box adds its own width and a margin on both sides.
    EXPECT_EQ(extent.cx - plain.cx, CWnd::SCROLLBAR_EXTENT + 2 * margin);

    CLQGridCellCheck copy;
    cell->SetCheck(1);
    copy = *cell;
    EXPECT_EQ(copy.GetCheck(), 1);
}

} // namespace
