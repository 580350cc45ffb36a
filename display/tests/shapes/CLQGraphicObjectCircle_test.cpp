/*
 * Builds circles from the two ends of a diameter and checks the values derived from them: centre,
 * radius, bounds and hits. It then takes the same figure through the manager, which can create it
 * empty by kind or insert a finished one from a rectangle. The cursor checks show that the answer
 * depends on the state, with a creation cursor before any point exists and a sizing cursor over a
 * handle afterwards.
 */
#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CLQGraphicObjectCircle, TwoClicksGiveTheCircleOnTheirDiameter)
{
    CLQGraphicObjectCircle circle;
    EXPECT_EQ(circle.GetShape(), CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    EXPECT_EQ(circle.GetControlHandleCount(), 2);
    ASSERT_NE(dynamic_cast<CLQGraphicObjectFillProperty*>(circle.GetObjectProperty()), nullptr);
    circle.AddPoint(LQPointF(100, 100));
    circle.AddPoint(LQPointF(100, 100)); // on the first end: ignored
    EXPECT_EQ(circle.IsFinished(), 0);
    // The ends (100, 100) and (140, 100) give the centre (120, 100) and the radius 20.
    circle.AddPoint(LQPointF(140, 100));
    ASSERT_EQ(circle.IsFinished(), 1);
    CLQDIMBaseData data(LQDIM_RADIUS, 0.0f, 0.0f);
    ASSERT_EQ(circle.GetDIMData(data, CLQGUID()), 1);
    ASSERT_EQ(data.GetPivotPoints().GetSize(), 1);
    EXPECT_EQ(data.GetPivotPoints()[0], LQPointF(120, 100));
    EXPECT_FLOAT_EQ(data.GetPivotLength(), 20.0f);
    CLQDIMBaseData length(LQDIM_LENGTH_ALIGNED, 0.0f, 0.0f);
    EXPECT_EQ(circle.GetDIMData(length, CLQGUID()), 0);

    circle.GetObjectProperty()->SetLineWeight(3.0f);
    LQRectF bounds;
    // With the second argument 1 the line weight counts: the bare box starts at (100, 80) and is
    // 40 wide, and a weight of 3 widens it by 1 on each side, giving 99, 79 and 42.
    ASSERT_EQ(circle.GetBoundRect(bounds, 1), 1);
    EXPECT_FLOAT_EQ(bounds.X, 99.0f);
    EXPECT_FLOAT_EQ(bounds.Y, 79.0f);
    EXPECT_FLOAT_EQ(bounds.Width, 42.0f);
    EXPECT_FLOAT_EQ(bounds.Height, 42.0f);
}

TEST(CLQGraphicObjectCircle, HitOnTheOutlineAndInsideOnlyWithHitTestInner)
{
    CLQGraphicObjectCircle circle;
    circle.AddPoint_Manual(LQPointF(0, 50));
    circle.AddPoint_Manual(LQPointF(100, 50));
    CLQGraphicObjectFillProperty fill;
    for (const int inner : {0, 1}) {
        fill.SetHitTestInner(inner);
        // The property is handed over again in each pass so that the circle works with the changed
        // inner flag.
        circle.SetObjectProperty(&fill);
        EXPECT_EQ(circle.HitTest(LQRectF(95, 45, 10, 10)), 1) << inner;
        EXPECT_EQ(circle.HitTest(LQRectF(45, 45, 10, 10)), inner) << inner;
        // The circle has centre (50, 50) and radius 50. The nearest corner of this rectangle, (95,
        // 95), is about 64 from the centre, so it misses even when the inside counts.
        EXPECT_EQ(circle.HitTest(LQRectF(95, 95, 10, 10)), 0) << inner;
    }
    CLQGraphicObjectCircle one;
    one.AddPoint_Manual(LQPointF(0, 50));
    // A single point has no diameter, so there is neither an outline to hit nor a bounding box,
    // even though the rectangle covers the point.
    EXPECT_EQ(one.HitTest(LQRectF(-5, 45, 10, 10)), 0);
    LQRectF r;
    EXPECT_EQ(one.GetBoundRect(r, 0), 0);
}

TEST(CLQGraphicObjectCircle, MadeByKindInsertedByProgramAndCursors)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    std::unique_ptr<CLQGraphicObjectBase> made(manager.CreateObject(LQGUID_GRAPHIC_CIRCLE));
    ASSERT_NE(dynamic_cast<CLQGraphicObjectCircle*>(made.get()), nullptr);
    EXPECT_EQ(made->GetGraphicManager(), &manager);
    EXPECT_EQ(made->OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_CIRCLE));

    // The diameter runs from left to right at half height. The middle of 20 and 61 is 40.5, and
    // the expected points show it cut down to 40.
    ASSERT_EQ(manager.InsertCreatingCircle(CRect(10, 20, 50, 61), RGB(255, 0, 0), 2.0f, 128), 1);
    ASSERT_EQ(manager.GetObjectCount(1), 1);
    CLQGraphicObjectBase* inserted = manager.GetObject(0);
    EXPECT_EQ(inserted->GetPoint(0), LQPointF(10, 40));
    EXPECT_EQ(inserted->GetPoint(1), LQPointF(50, 40));
    EXPECT_EQ(inserted->IsFinished(), 1);
    // Over handle 0 the sizing cursor points along the diameter.
    EXPECT_EQ(inserted->OnSetCursor(LQPointF(11, 41)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_SIZE_WE));
    manager.RemoveAll();
}

} // namespace
