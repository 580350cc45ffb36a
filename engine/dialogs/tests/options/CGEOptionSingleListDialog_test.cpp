/*
 * Opens the dialogs that assign picked points to the sides of a rectangle or slot, or to an arc,
 * moves entries with simulated clicks, and compares the order that GetOptionData writes into an
 * option record. The bench supplies the measures, makes the window and clicks its buttons by id.
 * Each test opens its dialog before it touches the lists, because the window is made from its
 * template only then. Button states and, where it matters, the preview are checked beside the
 * record.
 */
#include <gaugeengine/CGEOptionSingleListDialog.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEOptionArc3PointsDlg.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEOptionRectangle5PointsDlg.h>
#include <gaugeengine/CGEOptionRectangleLine3PointsDlg.h>
#include <gaugeengine/CGEOptionRectangleLineMultiPointsDlg.h>
#include <gaugeengine/CGEOptionRectangleMultiPointsDlg.h>
#include <gaugeengine/CGEOptionSlotLineMultiPointsDlg.h>

#include <lquiex/LQUIExMessages.h>

#include <mfc/CArray.h>

#include <vector>

namespace {

using PointAssignment = OptionDialogBench;
using Sides = std::vector<std::vector<int>>;

// Copies the matrix into nested vectors so that one EXPECT_EQ can compare and print all sides. A
// side without points stays as an empty inner vector, so the row index still tells the side.
Sides ToSides(CGEInt2DArray& matrix)
{
    Sides out;
    for (INT_PTR r = 0; r < matrix.GetSize(); ++r) {
        std::vector<int> row;
        for (INT_PTR i = 0; i < matrix[r].GetSize(); ++i)
            row.push_back(matrix[r][i]);
        out.push_back(row);
    }
    return out;
}

// A click on the entry at the position of the single list.
void SelectEntry(CGEOptionSingleListDialog& dialog, int position)
{
    CLQSingleList& list = dialog.GetList();
    const CRect r = list.GetItem(position)->m_rect;
    // Only the button press is sent, aimed at the middle of the entry: a left edge of 10 and a
    // width of 40 give x = 30.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + r.Width() / 2, r.top + r.Height() / 2));
}

} // namespace

TEST_F(PointAssignment, FivePointsGoTwoOnTheFirstSideAndMovingReordersThem)
{
    CGEMeasurePtrArray points;
    selection(points, {point(50, 0), point(150, 0), point(200, 25), point(100, 50), point(0, 25)});
    CGEOptionRectangle5PointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionRectangle5PointsDlg::kTemplate));
    ASSERT_EQ(dialog.GetList().GetItemCount(), 5);
    EXPECT_EQ(dialog.GetList().GetItem(2)->m_title, "P3");
    EXPECT_FALSE(Enabled(dialog, 18986)); // the first entry cannot move left
    EXPECT_TRUE(OkEnabled(dialog));
    CGEOptionDataRectangle record;
    dialog.GetOptionData(record);
    EXPECT_EQ(record.GetOption(), 0x1u);
    // The flat order 0 1 2 3 4 is cut into groups of 2, 1, 1 and 1, so both points on y = 0 share
    // the first side.
    EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{0, 1}, {2}, {3}, {4}}));

    SelectEntry(dialog, 2);
    EXPECT_EQ(dialog.GetList().GetSelectedItemIndex(), 2);
    // Each click moves the selected entry one place to the left and the selection goes with it: 0
    // 1 2 3 4 becomes 0 2 1 3 4, then 2 0 1 3 4.
    Click(dialog, 18986);
    Click(dialog, 18986);
    EXPECT_EQ(dialog.GetList().GetSelectedItemIndex(), 0);
    EXPECT_FALSE(Enabled(dialog, 18986));
    // The record is used a second time, so GetOptionData has to replace the four old sides and not
    // add to them.
    dialog.GetOptionData(record);
    EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{2, 0}, {1}, {3}, {4}}));
    // The preview took the order and still has a rectangle.
    EXPECT_TRUE(OkEnabled(dialog));
}

TEST_F(PointAssignment, ALineAndThreePointsGiveTheLineThenTheMeasureIndices)
{
    CGEMeasurePtrArray measures;
    selection(measures, {line(P(0, 0), P(200, 0)), point(200, 25), point(100, 50), point(0, 25)});
    CGEOptionRectangleLine3PointsDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptionRectangleLine3PointsDlg::kTemplate));
    ASSERT_EQ(dialog.GetList().GetItemCount(), 3);
    EXPECT_EQ(dialog.GetList().GetItem(0)->m_title, "P1");
    EXPECT_EQ(dialog.GetList().GetItem(0)->m_data, 2u); // preview index: after the line's two points
    CGEOptionDataSlot record;                           // a slot record takes the same sides
    dialog.GetOptionData(record);
    EXPECT_EQ(record.GetOption(), 0x100u);
    // The record counts measures, not preview points: P1 has preview index 2 but is measure 1,
    // because the line is one measure with two points.
    EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{0}, {1}, {2}, {3}}));
}

TEST_F(PointAssignment, TheArcGivesOptionOneAndThePointsInTheShownOrder)
{
    CGEMeasurePtrArray points;
    selection(points, {point(10, 0), point(0, 10), point(-10, 0)});
    CGEOptionArc3PointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionArc3PointsDlg::kTemplate));
    SelectEntry(dialog, 1);
    Click(dialog, 19092); // P2 to the end
    CGEOptionDataArc record;
    // A stale value goes in first; the size of 3 below shows that GetOptionData clears the list
    // before filling it.
    record.GetPointOrders().Add(9);
    dialog.GetOptionData(record);
    EXPECT_EQ(record.GetOption(), 0x1u);
    ASSERT_EQ(record.GetPointOrders().GetSize(), 3);
    EXPECT_EQ(record.GetPointOrders()[0], 0);
    EXPECT_EQ(record.GetPointOrders()[1], 2);
    EXPECT_EQ(record.GetPointOrders()[2], 1);
}

TEST_F(PointAssignment, ManyPointsStartRoundTheSides)
{
    // Eight points, two on each side of a 200 x 100 rectangle, and the same with a line for side 1.
    const std::vector<LQPoint3D> eight = {P(50, 0),  P(200, 30), P(120, 100), P(0, 70),
                                          P(150, 0), P(200, 70), P(60, 100),  P(0, 30)};
    {
        CGEMeasurePtrArray points;
        for (const LQPoint3D& p : eight)
            points.Add(point(p.X, p.Y));
        CGEOptionRectangleMultiPointsDlg dialog(&points);
        ASSERT_TRUE(Open(dialog, CGEOptionRectangleMultiPointsDlg::kTemplate));
        ASSERT_EQ(dialog.GetRows().GetCount(), 4);
        // Points are dealt to the sides in turn, point i to row i % 4, so index 4 comes back to
        // row 0 behind index 0.
        EXPECT_EQ(dialog.GetRows().GetItem(0, 1)->GetItemData(), 4u); // P5 on side 1
        CGEOptionDataRectangle record;
        dialog.GetOptionData(record);
        EXPECT_EQ(record.GetOption(), 0x10u);
        EXPECT_TRUE(record.IsMultiModes());
        EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{0, 4}, {1, 5}, {2, 6}, {3, 7}}));

        // Two items of the second row selected: the preview highlights them on side 2 (option 0x10).
        CLQMeasureListCtrl* row = dialog.GetRows().GetHListWnd(1)->GetListCtrl();
        row->SetCurSel(0, TRUE);
        row->ToggleSelect(1);
        dialog.SendMessage(LQUXM_MEASURELIST_CHANGED, 0, 19009);
        EXPECT_EQ(dialog.GetRows().GetCurrent(), 1);
        ASSERT_NE(Preview(dialog), nullptr);
        EXPECT_EQ(Preview(dialog)->GetSelectedPointCount(), 2);
        // Moving them up puts them on side 1.
        Click(dialog, 19012);
        dialog.GetOptionData(record);
        // Points 1 and 5 join the end of side 1 in reversed order, and the emptied side 2 keeps
        // its row.
        EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{0, 4, 5, 1}, {}, {2, 6}, {3, 7}}));
    }
    CGEMeasurePtrArray measures;
    measures.Add(line(P(0, 0), P(200, 0)));
    // The index (i % 3) + 1 walks sides 2, 3 and 4, and adding i to X keeps points on the same
    // side apart. The line is measure 0, so point i is measure i + 1: i = 3 lands on side 2 as
    // measure 4.
    for (int i = 0; i < 7; ++i)
        measures.Add(point(eight[(i % 3) + 1].X + i, eight[(i % 3) + 1].Y));
    CGEOptionSlotLineMultiPointsDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptionSlotLineMultiPointsDlg::kTemplate));
    // The line already fills side 1, which leaves rows for three sides only.
    ASSERT_EQ(dialog.GetRows().GetCount(), 3);
    CGEOptionDataSlot record;
    record.SetMeasureStep(4);
    dialog.GetOptionData(record);
    EXPECT_EQ(record.GetOption(), 0x1000u);
    EXPECT_FALSE(record.IsMultiMode(0));
    EXPECT_TRUE(record.IsMultiMode(3));
    // P1, P4, P7 on side 2, P2, P5 on side 3, P3, P6 on side 4.
    EXPECT_EQ(ToSides(record.GetPointOrder2Ds()), (Sides{{0}, {1, 4, 7}, {2, 5}, {3, 6}}));
}
