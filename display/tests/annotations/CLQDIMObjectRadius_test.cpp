/*
 * Checks the annotations placed on a circle: radius, semi-axis, diameter and circularity. They
 * share a record with the centre as sole pivot and the circle's radius as pivot length, and a
 * stand-off counted from the circle, positive outside and negative inside. Dragging a handle
 * writes the new stand-off, and for the radius the angle too, back into the record, from which the
 * points follow. Each drag starts where the previous one ended.
 */
#include <lqdisplay/CLQDIMObjectRadius.h>

#include <lqdisplay/CLQDIMObjectCircularity.h>
#include <lqdisplay/CLQDIMObjectDiameter.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

// A record on a circle of radius 20 about (0, 0), standing off 10 to the right.
CLQDIMBaseData onCircle(LQDIMStyle style)
{
    CLQDIMBaseData data(style, 10.0f, 0.0f);
    LQPointFArray centre;
    centre.Add(LQPointF(0, 0));
    data.SetPivotData(centre, 20.0f, 0.0f);
    return data;
}

TEST(CLQDIMObjectRadius, DraggedInsideTheCircleTheStandOffTurnsNegativeAndTheArrowComesFromTheCentre)
{
    lqtest::TestApp();
    CLQDIMObjectRadius radius;
    CLQDIMBaseData data = onCircle(LQDIM_RADIUS_OUTSIDE);
    radius.SetDIMData(data);
    ASSERT_EQ(radius.GetPointCount(), 4);
    // Along the x axis: the circle at 20, the handle at 20 + 10 = 30, the landing at 30 + 16 = 46.
    EXPECT_EQ(radius.GetPoint(1), LQPointF(20, 0));
    EXPECT_EQ(radius.GetPoint(2), LQPointF(30, 0));
    EXPECT_EQ(radius.GetPoint(3), LQPointF(46, 0));
    const LQRectF betweenCentreAndCircle(5, -5, 8, 10);
    EXPECT_FALSE(radius.HitTest(betweenCentreAndCircle));

    radius.MoveControlHandleOffset(0, LQPointF(-20, 0)); // to (10, 0), inside
    // The handle is now 10 from the centre, and 10 - 20 = -10.
    EXPECT_FLOAT_EQ(radius.GetDIMData().GetLength().Width, -10.0f);
    EXPECT_EQ(radius.GetPoint(2), LQPointF(10, 0));
    EXPECT_TRUE(radius.HitTest(betweenCentreAndCircle));

    radius.MoveControlHandleOffset(0, LQPointF(-10, 30)); // to (0, 30): straight down, outside
    // Y runs downwards, so straight down is +90. The distance is 30, and 30 - 20 gives the
    // stand-off of 10.
    EXPECT_FLOAT_EQ(radius.GetDIMData().GetAngle(), 90.0f);
    EXPECT_FLOAT_EQ(radius.GetDIMData().GetLength().Width, 10.0f);
    EXPECT_NEAR(radius.GetPoint(1).X, 0.0f, 1e-5);
    EXPECT_NEAR(radius.GetPoint(1).Y, 20.0f, 1e-5);
}

TEST(CLQDIMObjectRadius, SemiAxesSlideAlongTheAxisAndStopAtTheCentre)
{
    lqtest::TestApp();
    CLQDIMObjectRadius axis;
    CLQDIMBaseData data = onCircle(LQDIM_SEMIAXIS_A);
    axis.SetDIMData(data);
    axis.MoveControlHandleOffset(0, LQPointF(-5, 12)); // projected onto the axis at x = 25
    // The handle goes from 30 to 25 and the 12 across the axis is dropped, so the angle stays and
    // the stand-off is 25 - 20 = 5.
    EXPECT_FLOAT_EQ(axis.GetDIMData().GetLength().Width, 5.0f);
    EXPECT_EQ(axis.GetPoint(2), LQPointF(25, 0));
    // 25 - 40 = -15 would lie on the other side of the centre.
    axis.MoveControlHandleOffset(0, LQPointF(-40, 0)); // beyond the centre: ignored
    EXPECT_EQ(axis.GetPoint(2), LQPointF(25, 0));
}

TEST(CLQDIMObjectRadius, DiameterSpansTheCircle)
{
    lqtest::TestApp();
    CLQDIMObjectDiameter diameter;
    EXPECT_EQ(diameter.GetControlHandleCount(), 1);
    CLQDIMBaseData data = onCircle(LQDIM_DIAMETER);
    diameter.SetDIMData(data);
    ASSERT_EQ(diameter.GetPointCount(), 5);
    // The far end lies opposite the handle, at -20, so the line crosses the whole circle.
    EXPECT_EQ(diameter.GetPoint(2), LQPointF(-20, 0));
    EXPECT_EQ(diameter.GetPoint(3), LQPointF(30, 0));
    EXPECT_TRUE(diameter.HitTest(LQRectF(-15, -5, 10, 10))); // on the diameter line
    LQRectF bounds;
    ASSERT_TRUE(diameter.GetBoundRect(bounds, 0));
    // An upper limit and not an exact value: the bounds may reach beyond the line's end.
    EXPECT_LE(bounds.X, -20.0f);
}

TEST(CLQDIMObjectRadius, CircularityHandlesKeepToTheirSideOfTheCircle)
{
    lqtest::TestApp();
    CLQDIMObjectCircularity zone;
    // Width is the outer stand-off and height the inner one, so the ends lie at 20 + 10 = 30 and
    // 20 - 5 = 15.
    CLQDIMBaseData data(LQDIM_CIRCULARITY, LQSizeF(10.0f, -5.0f), 0.0f);
    LQPointFArray centre;
    centre.Add(LQPointF(0, 0));
    data.SetPivotData(centre, 20.0f, 0.0f);
    zone.SetDIMData(data);
    EXPECT_EQ(zone.GetControlHandleCount(), 2);
    EXPECT_EQ(zone.GetPoint(1), LQPointF(15, 0));      // inner end
    EXPECT_EQ(zone.GetPoint(2), LQPointF(30, 0));      // outer end
    // 30 - 20 = 10 would be inside the circle of 20.
    zone.MoveControlHandleOffset(1, LQPointF(-20, 0)); // the outer handle inside: ignored
    EXPECT_FLOAT_EQ(zone.GetDIMData().GetLength().Width, 10.0f);
    zone.MoveControlHandleOffset(0, LQPointF(2, 0)); // the inner handle stays inside
    // 15 + 2 = 17, and 17 - 20 = -3.
    EXPECT_FLOAT_EQ(zone.GetDIMData().GetLength().Height, -3.0f);
    // Only the zone's circle lines are hit, not the area between them.
    EXPECT_TRUE(zone.HitTest(LQRectF(-35, -5, 10, 10)));
    // The first rectangle lies over the outer circle at x = -30, opposite the handles; this one
    // lies over the centre.
    EXPECT_FALSE(zone.HitTest(LQRectF(-5, -5, 10, 10)));
}

} // namespace
