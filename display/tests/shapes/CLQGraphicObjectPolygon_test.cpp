/*
 * Checks that a polygon finished by a right click has one control handle more than it has points,
 * that this extra handle outlasts archiving and cloning, and that a hit inside the outline depends
 * on the fill property. The helper draws a square in its constructor: the clicks, then the
 * finishing right click, then the draw path. HitInner swaps the fill property on that same square
 * between checks.
 */
#include <lqdisplay/CLQGraphicObjectPolygon.h>

#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Polygon : CLQGraphicObjectPolygon
{
    using CLQGraphicObjectBase::GetControlHandle;
    Polygon()
    {
        for (const LQPointF& p : {LQPointF(0, 0), LQPointF(40, 0), LQPointF(40, 40), LQPointF(0, 40)})
            AddPoint(p);
        // The right click falls on the last corner, and the square keeps its four points.
        OnRButtonDown(0, LQPointF(0, 40));
        PrepareDrawPath();
    }
    void HitInner(int inner)
    {
        CLQGraphicObjectFillProperty fill;
        fill.SetHitTestInner(inner);
        SetObjectProperty(&fill);
    }
};

TEST(CLQGraphicObjectPolygon, FinishingAddsARotationHandleWithoutAPosition)
{
    CLQGraphicObjectPolygon empty;
    EXPECT_EQ(empty.GetShape(), CLQGUID(LQGUID_GRAPHIC_POLYGON));
    EXPECT_EQ(empty.GetObjectProperty()->GetPropertyType(), LQPT_BASE | LQPT_LINE | LQPT_FILL);
    EXPECT_EQ(empty.GetObjectProperty()->GetOwner(), &empty);
    Polygon polygon;
    ASSERT_EQ(polygon.GetPointCount(), 4);
    EXPECT_EQ(polygon.GetControlHandleCount(), 5);
    // Handles 0 to 3 sit on the points in order, which leaves index 4 for the rotation handle.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(polygon.GetControlHandle(polygon.GetPoint(i)), i);
    CLQArchiveElement element;
    ASSERT_EQ(polygon.Write(&element), 1);
    CLQGraphicObjectPolygon read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetControlHandleCount(), 5);
    std::unique_ptr<CLQGraphicObjectBase> clone(polygon.GetClone());
    EXPECT_EQ(clone->GetControlHandleCount(), 5);
    EXPECT_EQ(clone->GetShape(), polygon.GetShape());
    EXPECT_EQ(polygon.OnRButtonDown(0, LQPointF(9, 9)), 1);
    EXPECT_EQ(polygon.GetControlHandleCount(), 5);
}

TEST(CLQGraphicObjectPolygon, InsideHitsOnlyWithHitTestInner)
{
    Polygon polygon;
    // The sides lie at 0 and 40. The first square spans 15 to 25 and touches none of them, the
    // second spans x from 35 to 45 and crosses the side at x = 40, the third starts at 60.
    const LQRectF inside(15, 15, 10, 10), outline(35, 15, 10, 10), outside(60, 60, 10, 10);
    struct Case
    {
        int inner;
        int insideHit;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        polygon.HitInner(c.inner);
        EXPECT_EQ(polygon.HitTest(inside), c.insideHit) << c.inner;
        EXPECT_EQ(polygon.HitTest(outline), 1) << c.inner;
        EXPECT_EQ(polygon.HitTest(outside), 0) << c.inner;
    }
}

TEST(CLQGraphicObjectPolygon, CreationCursorIsThePolygons)
{
    lqtest::TestApp();
    CLQGraphicObjectPolygon polygon;
    EXPECT_EQ(polygon.OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_POLYGON));
}

} // namespace
