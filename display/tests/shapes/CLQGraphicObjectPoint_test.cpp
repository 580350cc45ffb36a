/*
 * Checks a graphic object that is complete after one point: creation, copying, hit testing, label
 * data and cursor choice. Each test builds its own point on the stack and feeds it through
 * AddPoint, so no state passes between tests. Several tests query the object before and after that
 * call, because the empty and finished states answer differently.
 */
#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The 10 x 10 canvas square the manager hit-tests with around a cursor.
LQRectF around(LQPointF canvas) { return LQRectF(canvas.X - 5, canvas.Y - 5, 10.0f, 10.0f); }

TEST(CLQGraphicObjectPoint, OneClickCreatesItAndLaterClicksAreIgnored)
{
    CLQGraphicObjectPoint point;
    EXPECT_EQ(point.GetShape(), CLQGUID(LQGUID_GRAPHIC_POINT));
    EXPECT_EQ(point.GetControlHandleCount(), 4);
    EXPECT_EQ(point.DoDragAddPoint(), 0);
    point.AddPoint(LQPointF(5, 6));
    EXPECT_EQ(point.IsFinished(), 1);
    point.AddPoint(LQPointF(7, 8));
    // The second AddPoint must neither append nor overwrite. A wrong count ends the test here,
    // before index 0 is read.
    ASSERT_EQ(point.GetPointCount(), 1);
    EXPECT_EQ(point.GetPoint(0), LQPointF(5, 6));
    // The caller owns the returned clone, so the smart pointer deletes it. The clone keeps the
    // source's ID.
    std::unique_ptr<CLQGraphicObjectBase> clone(point.GetClone());
    EXPECT_EQ(clone->GetShape(), point.GetShape());
    EXPECT_EQ(clone->GetID(), point.GetID());
    CLQGraphicObjectPoint copy(point);
    EXPECT_EQ(copy.GetShape(), point.GetShape());
    EXPECT_EQ(copy.GetPoint(0), LQPointF(5, 6));
}

TEST(CLQGraphicObjectPoint, IsHitInThe16PixelCanvasSquareAtEveryZoom)
{
    lqtest::TestApp();
    CLQDisplayWnd wnd;
    CLQGraphicObjectManager manager;
    manager.SetDisplayWnd(&wnd);
    CLQGraphicObjectPoint point(&manager);
    EXPECT_EQ(point.HitTest(around(LQPointF(0, 0))), 0);
    point.AddPoint(LQPointF(30, 40));
    struct Offset
    {
        float dx, dy;
        int hit;
    };
    // Offsets are in canvas pixels from the point. At (-14, -14) the 10 x 10 cursor square reaches
    // only to -9, just outside a square spanning -8 to 8, so it misses.
    const Offset offsets[] = {{0, 0, 1}, {7, 7, 1}, {-7.5f, 7.5f, 1}, {0, -20, 0}, {25, 0, 0}, {-14, -14, 0}};
    for (const float zoom : {0.5f, 1.0f, 2.0f, 4.0f}) {
        wnd.SetScale(zoom);
        // Runs after SetScale so the path is prepared at the zoom under test.
        point.PrepareDrawPath();
        for (const Offset& o : offsets) {
            // Only the point's position scales: at zoom 2 it lies at (60, 80), so offset (7, 7)
            // gives cursor (67, 87).
            const LQPointF cursor(30 * zoom + o.dx, 40 * zoom + o.dy);
            EXPECT_EQ(point.HitTest(around(cursor)), o.hit) << zoom << ": " << o.dx << "," << o.dy;
        }
    }
}

TEST(CLQGraphicObjectPoint, LabelsAtItsPointOnly)
{
    CLQGraphicObjectPoint point;
    CLQDIMBaseData label(LQDIM_LABEL_POINT, 40.0f, -135.0f);
    // With no point placed yet there is nothing to label, so the request returns 0.
    EXPECT_EQ(point.GetDIMData(label, CLQGUID()), 0);
    point.AddPoint(LQPointF(3, 4));
    ASSERT_EQ(point.GetDIMData(label, CLQGUID()), 1);
    ASSERT_EQ(label.GetPivotPoints().GetSize(), 1);
    EXPECT_EQ(label.GetPivotPoints()[0], LQPointF(3, 4));
    CLQDIMBaseData length(LQDIM_LENGTH_ALIGNED, 0.0f, 0.0f);
    EXPECT_EQ(point.GetDIMData(length, CLQGUID()), 0);
}

TEST(CLQGraphicObjectPoint, CursorIsTheCreationOneUntilFinishedThenSelectMoveOverIt)
{
    lqtest::TestApp();
    CLQGraphicObjectPoint point;
    EXPECT_EQ(point.OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_POINT));
    point.AddPoint(LQPointF(50, 50));
    EXPECT_EQ(point.OnSetCursor(LQPointF(52, 49)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_SELECT_MOVE));
    // Once finished, a cursor 40 units away on both axes returns 0, whereas the unfinished object
    // returned 1 at (0, 0).
    EXPECT_EQ(point.OnSetCursor(LQPointF(90, 90)), 0);
}

} // namespace
