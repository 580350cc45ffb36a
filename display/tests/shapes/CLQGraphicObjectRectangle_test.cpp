/*
 * Draws a rectangle by one side and then its width, and checks that the corners stay at right
 * angles. Move shifts whichever handle the last click selected, so it has to follow a click. The
 * second test works by clicks alone and shows that a click which would give no length or no width
 * is passed over.
 */
#include <lqdisplay/CLQGraphicObjectRectangle.h>

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <gtest/gtest.h>

namespace {

struct Rectangle : CLQGraphicObjectRectangle
{
    using CLQGraphicObjectBase::GetSelectedControlHandle;
    using CLQGraphicObjectBox::GetControlHandlePoint;
    void Move(LQPointF to)
    {
        LQPointF from;
        const int handle = GetSelectedControlHandle();
        ASSERT_TRUE(GetControlHandlePoint(handle, from, nullptr));
        MoveControlHandleOffset(handle, LQPointF(to.X - from.X, to.Y - from.Y));
    }
};

TEST(CLQGraphicObjectRectangle, SideThenWidthAtRightAngles)
{
    Rectangle r;
    EXPECT_EQ(r.GetShape(), CLQGUID(LQGUID_GRAPHIC_RECTANGLE));
    r.AddPoint(LQPointF(0, 0));
    EXPECT_EQ(r.GetSelectedControlHandle(), 2);
    r.Move(LQPointF(30, 30));
    EXPECT_EQ(r.GetPoint(1), LQPointF(30, 30));
    r.AddPoint(LQPointF(30, 30));
    ASSERT_EQ(r.GetPointCount(), 3);
    EXPECT_EQ(r.GetSelectedControlHandle(), 5);
    // The width handle dragged along the side changes nothing but the width across it.
    r.Move(LQPointF(10, 30));
    // The drag is (-20, 0) from the corner (30, 30). Its part across the 45 degree side is (-10,
    // 10), which gives (20, 40); the same shift takes (0, 0) to (-10, 10) for the fourth corner.
    EXPECT_NEAR(r.GetPoint(2).X, 20.0f, 1e-4);
    EXPECT_NEAR(r.GetPoint(2).Y, 40.0f, 1e-4);
    r.AddPoint(LQPointF(10, 30));
    ASSERT_EQ(r.IsFinished(), 1);
    ASSERT_EQ(r.GetPointCount(), 4);
    EXPECT_NEAR(r.GetPoint(3).X, -10.0f, 1e-4);
    EXPECT_NEAR(r.GetPoint(3).Y, 10.0f, 1e-4);
    EXPECT_EQ(r.HitTest(LQRectF(0, 20, 10, 10)), 1); // on the far side, at (5, 25)
}

TEST(CLQGraphicObjectRectangle, ClicksWithoutLengthOrWidthAreIgnored)
{
    CLQGraphicObjectRectangle r;
    r.AddPoint(LQPointF(5, 5));
    r.AddPoint(LQPointF(5, 5));
    EXPECT_EQ(r.GetPointCount(), 2);
    r.AddPoint(LQPointF(25, 5));
    r.AddPoint(LQPointF(40, 5)); // on the first side's line: no width
    EXPECT_EQ(r.IsFinished(), 0);
    r.AddPoint(LQPointF(40, 15));
    EXPECT_EQ(r.IsFinished(), 1);
    // The click at (40, 15) lies beyond the end of the side. Its distance of 10 from the side's
    // line sets the width, and the corners stay at x = 25 and x = 5.
    EXPECT_EQ(r.GetPoint(2), LQPointF(25, 15));
    EXPECT_EQ(r.GetPoint(3), LQPointF(5, 15));
}

} // namespace
