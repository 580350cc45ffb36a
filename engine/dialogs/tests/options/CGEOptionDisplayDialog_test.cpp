/*
 * Opens option dialogs on small sets of measures and checks that the preview, the tick boxes, the
 * OK button, the registry and the option records agree. A test fills a CGEMeasurePtrArray,
 * constructs a dialog on it, opens it from its kTemplate and then clicks boxes by control id. The
 * stored flags are read on construction, so Store has to come before the dialog, and what a dialog
 * leaves behind is looked up once it has closed. Ticks become bits of the option flags, and
 * GetOptionDatas turns these into records that the test deletes after reading.
 */
#include <gaugeengine/CGEOptionDisplayDialog.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEOptionAngle2LinesDlg.h>
#include <gaugeengine/CGEOptionCircle3LinesDlg.h>
#include <gaugeengine/CGEOptionCircleMultiPointsDlg.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/CGEOptionLineMultiPointsDlg.h>
#include <gaugeengine/CGEOptionObjectCircleMultiPoints.h>
#include <gaugeengine/CGEOptionRectangle5PointsDlg.h>
#include <gaugeengine/CGEOptionTangentLine2CirclesDlg.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using OptionDialogs = OptionDialogBench;

// The preview's input points as they are drawn.
std::vector<LQPointF> InputPoints(CGEOptionBase& preview)
{
    // The order is group after group, and within a group by index. The preview test relies on it:
    // drawn[3] has to be the picture of the fourth measure of the selection.
    std::vector<LQPointF> points;
    for (int g = 0; g < preview.GetInputIndex(); ++g)
        for (int i = 0; i < preview.GetInputPointCount(g); ++i)
            points.push_back(preview.GetInputPoint(g, i));
    return points;
}

} // namespace

// The scale is 100 divided by the short side and holds for both axes, so 200 x 50 is drawn at
// factor 2. Canvas y runs downwards while measure y runs upwards, which is why the largest y has
// to arrive at 0.
TEST_F(OptionDialogs, ThePreviewFitsItsShortSideTo100WithYUpAndStartsAtZero)
{
    const struct
    {
        const char* name;
        std::vector<LQPoint3D> points;
        double rotation; // of an active part system; NaN: none
        LQSize canvas;
    } cases[] = {
        // A rectangle of 200 x 50 through its five points becomes 400 x 100.
        {"200x50", {P(50, 0), P(150, 0), P(200, 25), P(100, 50), P(0, 25)}, NAN, LQSize(400, 100)},
        // A long side of 250.4 at scale 1 rounds the canvas up to 251.
        {"250.4", {P(60, 0), P(190, 0), P(250.4, 50), P(125.2, 100), P(0, 50)}, NAN, LQSize(251, 100)},
        // In a system turned by 90 degrees the same rectangle stands upright.
        {"turned", {P(50, 0), P(150, 0), P(200, 25), P(100, 50), P(0, 25)}, 90.0, LQSize(100, 400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a system, so that a rotation from another case cannot turn the
        // preview.
        GetGEAlignManager().RemoveAll();
        // NaN compares unequal even to itself, so the marker for "no system" can only be found
        // with isnan.
        if (!std::isnan(c.rotation))
            usePartSystem(LQPointD(0, 0), c.rotation);
        CGEMeasurePtrArray measures;
        for (const LQPoint3D& p : c.points)
            measures.Add(point(p.X, p.Y));
        CGEOptionRectangle5PointsDlg dialog(&measures);
        ASSERT_TRUE(Open(dialog, CGEOptionRectangle5PointsDlg::kTemplate));
        CGEOptionBase* preview = Preview(dialog);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(dialog.GetDisplayWnd().GetCanvasSize(), c.canvas);
        const std::vector<LQPointF> drawn = InputPoints(*preview);
        // The fixed indices 0, 2 and 3 below are valid only if no input point was dropped.
        ASSERT_EQ(drawn.size(), c.points.size());
        float minX = 1e9f, minY = 1e9f;
        for (const LQPointF& p : drawn) {
            // Checked before the minimum is taken: std::min(minX, NaN) gives minX back, so a NaN
            // coordinate would pass unnoticed.
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
            minX = std::min(minX, p.X);
            minY = std::min(minY, p.Y);
        }
        EXPECT_NEAR(minX, 0.0f, 1e-3f);
        EXPECT_NEAR(minY, 0.0f, 1e-3f);
        if (std::isnan(c.rotation)) {
            // The point of the largest y is drawn on top, that of the smallest at the bottom.
            EXPECT_NEAR(drawn[3].Y, 0.0f, 1e-3f);
            // Point 0 has y = 0: (50 - 0) * 2 = 100 in the first case and (100 - 0) * 1 = 100 in
            // the second.
            EXPECT_NEAR(drawn[0].Y, 100.0f, 1e-3f);
        } else {
            // (200, 25) in a system turned by 90 degrees is (25, -200): at the bottom.
            EXPECT_NEAR(drawn[2].Y, 400.0f, 1e-3f);
            // In the turned system the points span x from 0 to 50 and y from -200 to 0. At factor
            // 2, x = 25 lands at 50 and y = -200 at (0 + 200) * 2 = 400.
            EXPECT_NEAR(drawn[2].X, 50.0f, 1e-3f);
        }
        dialog.DestroyWindow();
    }
}

// The four points have no extent in y, so a factor of 100 / 0 would make the coordinates infinite
// or NaN. The long side of 40 has to supply the scale instead.
TEST_F(OptionDialogs, PointsAlongAnAxisFitByTheLongSide)
{
    CGEMeasurePtrArray measures;
    selection(measures, {point(0, 0), point(10, 0), point(20, 0), point(40, 0)});
    CGEOptionLineMultiPointsDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptionLineMultiPointsDlg::kTemplate));
    CGEOptionBase* preview = Preview(dialog);
    ASSERT_NE(preview, nullptr);
    for (const LQPointF& p : InputPoints(*preview))
        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    LQRectF bound;
    // The bound covers what the preview draws, not just the input points, so a fitted line with
    // broken coordinates would show up here.
    ASSERT_TRUE(dialog.GetPreviewManager()->GetBoundOfAllObject(bound));
    EXPECT_TRUE(std::isfinite(bound.Width) && std::isfinite(bound.Height));
    // Even a flat preview needs a canvas of at least one pixel in each direction.
    EXPECT_GE(dialog.GetDisplayWnd().GetCanvasSize().Width, 1);
    EXPECT_GE(dialog.GetDisplayWnd().GetCanvasSize().Height, 1);
}

TEST_F(OptionDialogs, OkNeedsACalculatedPreviewAndAChoice)
{
    CGEMeasurePtrArray measures;
    selection(measures, {point(0, 0), point(10, 1), point(20, 0), point(30, 1)});
    CGEOptionLineMultiPointsDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptionLineMultiPointsDlg::kTemplate));
    EXPECT_TRUE(Checked(dialog, 19385));
    EXPECT_TRUE(OkEnabled(dialog));
    // A click toggles the box. 19385 is the default tick, so this leaves the flags at 0, and OK
    // has to go off although the preview is still calculated.
    Click(dialog, 19385); // nothing ticked
    EXPECT_EQ(dialog.GetOptionFlags(), 0u);
    EXPECT_FALSE(OkEnabled(dialog));
    Click(dialog, 19386);
    // The second box has its bit in the second hex digit, so 19386 alone gives 0x10.
    EXPECT_EQ(dialog.GetOptionFlags(), 0x10u);
    EXPECT_TRUE(OkEnabled(dialog));

    // No preview at all (a single point gives no line): OK stays off whatever is ticked.
    CGEMeasurePtrArray one;
    selection(one, {point(3, 3)});
    CGEOptionLineMultiPointsDlg failed(&one);
    // The window opens even though its preview failed; only OK is refused.
    ASSERT_TRUE(Open(failed, CGEOptionLineMultiPointsDlg::kTemplate));
    EXPECT_FALSE(OkEnabled(failed));
}

TEST_F(OptionDialogs, TheChoiceIsKeptOnCloseAlsoAfterCancelAndAFirstRunCreatesTheKey)
{
    const char* key = "ConstructOption\\Circle3Lines Dialog";
    // Without this precondition the test could not tell a key made by the first run from one that
    // was there before.
    ASSERT_FALSE(KeyExists(key));
    CGEMeasurePtrArray lines;
    // The slopes are 0, 1 and -1.5, so no two lines are parallel. They meet at (-40, 0), (40, 0)
    // and (8, 48), a proper triangle.
    selection(lines, {line(P(0, 0), P(40, 0)), line(P(0, 40), P(40, 80)), line(P(40, 0), P(0, 60))});
    {
        CGEOptionCircle3LinesDlg dialog(&lines);
        ASSERT_TRUE(Open(dialog, CGEOptionCircle3LinesDlg::kTemplate));
        // The default: every variant, five records.
        for (UINT id : {18960u, 18961u, 18962u, 18963u, 18964u})
            EXPECT_TRUE(Checked(dialog, id)) << id;
        CGEOptionDataPtrArray records;
        dialog.GetOptionDatas(records);
        ASSERT_EQ(records.GetSize(), 5);
        // One record comes out per ticked box, in ascending bit order, and each holds a single
        // bit. The digit 0x1000 is not used here.
        const unsigned long order[5] = {0x10, 0x100, 0x10000, 0x100000, 0x1000000};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(records[k]->GetOption(), order[k]);
        records.DeleteAll();
        // Untick two and cancel: the boxes are still the next default.
        Click(dialog, 18960);
        Click(dialog, 18963);
        dialog.OnCancel();
    }
    // The five default bits add up to 0x1110110. Unticking 18960 takes away 0x10 and 18963 takes
    // away 0x100000, which leaves 0x1010100.
    EXPECT_EQ(Stored(KeyPath(key), "Circle Option"), 0x1010100);
    CGEOptionCircle3LinesDlg next(&lines);
    ASSERT_TRUE(Open(next, CGEOptionCircle3LinesDlg::kTemplate));
    EXPECT_FALSE(Checked(next, 18960));
    EXPECT_TRUE(Checked(next, 18961));
    EXPECT_FALSE(Checked(next, 18963));
}

TEST_F(OptionDialogs, StoredFlagsAreMaskedToTheShownVariants)
{
    // A stored bit no box shows would enable OK and yield nothing.
    Store("ConstructOption\\LineMultiPoints Dialog", "Line Option", 0xFFFF0000);
    CGEMeasurePtrArray measures;
    selection(measures, {point(0, 0), point(10, 0), point(10, 5)});
    CGEOptionLineMultiPointsDlg dialog(&measures);
    // The boxes of this dialog use bits of the lower half only, so 0xFFFF0000 masks to 0. This is
    // already so before the window exists.
    EXPECT_EQ(dialog.GetOptionFlags(), 0u);
    ASSERT_TRUE(Open(dialog, CGEOptionLineMultiPointsDlg::kTemplate));
    EXPECT_FALSE(OkEnabled(dialog));
}

// The dialog has two groups of boxes, of which one counts at a time. Switching groups changes the
// flags but not the ticks, and the ticks of both groups are stored.
TEST_F(OptionDialogs, AngleRecordsFollowTheSelectedGroupWhileAllTicksAreKept)
{
    const char* key = "ConstructOption\\Angle2Lines Dialog";
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(40, 0)), line(P(0, 0), P(30, 30))});
    {
        CGEOptionAngle2LinesDlg dialog(&lines);
        ASSERT_TRUE(Open(dialog, CGEOptionAngle2LinesDlg::kTemplate));
        EXPECT_TRUE(Checked(dialog, 19120)); // default: "Angle 1" by type
        EXPECT_EQ(dialog.GetOptionFlags(), 0x100u);
        // "Angle Size" takes over: only acute and obtuse count although "Angle 1" stays ticked.
        auto* size = dynamic_cast<CLQGroupRadioBox*>(dialog.GetDlgItem(19122));
        ASSERT_NE(size, nullptr);
        // The group's title is itself a radio button, so the click goes to the Qt button inside
        // the title.
        size->GetTitleButton().GetButtonWidget()->click();
        // 19120 is still ticked, but its 0x100 no longer counts, and nothing is ticked yet in the
        // group that has taken over.
        EXPECT_EQ(dialog.GetOptionFlags(), 0u);
        EXPECT_FALSE(Enabled(dialog, 19120));
        Click(dialog, 19123);
        Click(dialog, 19124);
        EXPECT_EQ(dialog.GetOptionFlags(), 0x11u);
        // The section switch keeps the kinds of the group now selected.
        Click(dialog, 21196);
        // The section switch adds 0x100000 to the 0x11 of the two size boxes. The next click on it
        // takes the bit away again.
        EXPECT_EQ(dialog.GetOptionFlags(), 0x100011u);
        Click(dialog, 21196);
        EXPECT_TRUE(OkEnabled(dialog));
        // The records are fetched after the window is gone, so the dialog has to answer from its
        // own members rather than from the controls.
        dialog.DestroyWindow();
        CGEOptionDataPtrArray records;
        dialog.GetOptionDatas(records);
        ASSERT_EQ(records.GetSize(), 2);
        EXPECT_EQ(records[0]->GetOption(), 0x1u);
        EXPECT_EQ(records[1]->GetOption(), 0x10u);
        records.DeleteAll();
        EXPECT_EQ(dialog.GetZAxisSection(), 0);
    }
    // The stored value joins both groups: 0x100 from the type box that does not count and 0x11
    // from the size boxes. "Angle Type" 0 tells the next dialog that the size group was selected.
    EXPECT_EQ(Stored(KeyPath(key), "Angle Option"), 0x111);
    EXPECT_EQ(Stored(KeyPath(key), "Angle Type"), 0);
    CGEOptionAngle2LinesDlg next(&lines);
    ASSERT_TRUE(Open(next, CGEOptionAngle2LinesDlg::kTemplate));
    EXPECT_EQ(next.GetOptionFlags(), 0x11u);
    EXPECT_TRUE(Checked(next, 19120));
}

TEST_F(OptionDialogs, CandidatesThePreviewCannotMakeAreDisabledAndLeaveTheChoice)
{
    const char* key = "ConstructOption\\CircleMultiPoints Dialog";
    // Four kinds of circle, one bit in each hex digit: kind k has the bit 1 << (4 * k).
    Store(key, "Circle Option", 0x1111);
    // Four collinear points: no circle of any kind.
    CGEMeasurePtrArray collinear;
    selection(collinear, {point(0, 0), point(10, 0), point(20, 0), point(30, 0)});
    {
        CGEOptionCircleMultiPointsDlg dialog(&collinear);
        // The result is not asserted, because a selection that yields no circle may also make the
        // opening fail. The checks below allow for both outcomes.
        const bool made = Open(dialog, CGEOptionCircleMultiPointsDlg::kTemplate);
        auto* preview = dynamic_cast<CGEOptionObjectCircleMultiPoints*>(Preview(dialog));
        ASSERT_NE(preview, nullptr);
        const UINT boxes[4] = {19375, 19376, 19377, 19378};
        for (int k = 0; k < 4; ++k) {
            // With no calculated preview there are no candidates to compare, so the boxes just
            // have to be unticked.
            if (!preview->IsCalculated()) {
                EXPECT_FALSE(Checked(dialog, boxes[k])) << k;
                continue;
            }
            EXPECT_EQ(Enabled(dialog, boxes[k]), preview->HasCircle(k) != 0) << k;
            // The shift brings the bit of kind k down to bit 0. For k = 2, 0x1111 >> 8 is 0x11,
            // and & 1 gives 1.
            EXPECT_EQ((dialog.GetOptionFlags() >> (4 * k)) & 1u, preview->HasCircle(k) ? 1u : 0u) << k;
        }
        (void)made;
        // The one combination ruled out is OK enabled with nothing ticked, which would close the
        // dialog without a result.
        EXPECT_FALSE(OkEnabled(dialog) && dialog.GetOptionFlags() == 0);
    }
    const long long kept = Stored(KeyPath(key), "Circle Option");
    EXPECT_NE(kept, 0x1111);

    // A proper circle keeps what the preview can make.
    Store(key, "Circle Option", 0x1111);
    CGEMeasurePtrArray round;
    for (const LQPoint3D& p : circlePoints(0, 0, 10, 8))
        round.Add(point(p.X, p.Y));
    CGEOptionCircleMultiPointsDlg dialog(&round);
    ASSERT_TRUE(Open(dialog, CGEOptionCircleMultiPointsDlg::kTemplate));
    EXPECT_TRUE(Checked(dialog, 19375));
    CGEOptionDataPtrArray records;
    dialog.GetOptionDatas(records);
    ASSERT_EQ(records.GetSize(), 4);
    for (int k = 0; k < 4; ++k) {
        // The kind is not in the option bits, which are 0x1 in each record, but in the calculation
        // method, 0 to 3. Index and kind agree because all four boxes are still ticked.
        EXPECT_EQ(records[k]->GetOption(), 0x1u);
        EXPECT_EQ(records[k]->GetCalcMethod(), k);
        EXPECT_TRUE(records[k]->IsMultiModes());
    }
    records.DeleteAll();
}

TEST_F(OptionDialogs, TangentLinesOfIntersectingCirclesAreExteriorOnly)
{
    // One record describes the two inputs, at positions 0 and 1, for both dialogs of this test.
    CGEOptionDataTangentLine record;
    record.SetObjectType(GEOBJECT_CIRCLE, 0);
    record.SetObjectType(GEOBJECT_CIRCLE, 1);
    // The default ticks the exterior lines (a bit no box shows would tick nothing).
    {
        CGEMeasurePtrArray apart;
        selection(apart, {circle(0, 0, 10), circle(50, 0, 10)});
        CGEOptionTangentLine2CirclesDlg dialog(&apart, &record);
        EXPECT_EQ(dialog.GetOptionFlags(), CGEOptionTangentLine2CirclesDlg::kExterior);
        ASSERT_TRUE(Open(dialog, CGEOptionTangentLine2CirclesDlg::kTemplate));
        EXPECT_FALSE(Checked(dialog, 19305));
        EXPECT_TRUE(Checked(dialog, 19306));
        Click(dialog, 19305);
        CGEOptionDataPtrArray records;
        dialog.GetOptionDatas(records);
        // Each of the two boxes stands for a pair of lines, so ticking the second one as well
        // gives four records.
        ASSERT_EQ(records.GetSize(), 4);
        records.DeleteAll();
    }
    Store("ConstructOption\\TangentLine2Circles Dialog", "TangentLine Option", 0x1111110);
    CGEMeasurePtrArray crossing;
    // The centres are 12 apart and the radii add up to 20, so the circles cross and no line can
    // pass between them.
    selection(crossing, {circle(0, 0, 10), circle(12, 0, 10)});
    CGEOptionTangentLine2CirclesDlg dialog(&crossing, &record);
    // 0x1111110 loses its lowest and its highest bit, 0x10 and 0x1000000, and 0x111100 is left.
    EXPECT_EQ(dialog.GetOptionFlags(), 0x111100u); // masked to the shown bits
    ASSERT_TRUE(Open(dialog, CGEOptionTangentLine2CirclesDlg::kTemplate));
    EXPECT_FALSE(Enabled(dialog, 19305));
    EXPECT_FALSE(Checked(dialog, 19305));
    EXPECT_TRUE(Checked(dialog, 19306));
    CGEOptionDataPtrArray records;
    dialog.GetOptionDatas(records);
    // Opening drops the bits of the disabled box as well. Of 0x111100 only 0x10000 and 0x100000
    // remain, which become the lines of index 0 and 1.
    ASSERT_EQ(records.GetSize(), 2);
    EXPECT_EQ(records[0]->GetOption(), 0x10000u);
    EXPECT_EQ(static_cast<CGEOptionDataTangentLine*>(records[0])->GetIndex(), 0);
    EXPECT_EQ(records[1]->GetOption(), 0x100000u);
    EXPECT_EQ(static_cast<CGEOptionDataTangentLine*>(records[1])->GetIndex(), 1);
    records.DeleteAll();
}
