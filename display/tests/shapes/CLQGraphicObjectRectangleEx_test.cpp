/*
 * Builds a rectangle from its middle axis and half its width, using three clicks with a handle
 * drag between them, and then stretches it. Drag turns a target position into the offset that the
 * handle call expects. A second test shows that three stored points make no figure, even when
 * marked as finished.
 */
#include <lqdisplay/CLQGraphicObjectRectangleEx.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <gtest/gtest.h>

namespace {

struct RectangleEx : CLQGraphicObjectRectangleEx
{
    using CLQGraphicObjectBase::GetSelectedControlHandle;
    using CLQGraphicObjectRectangleEx::GetControlHandlePoint;
    LQPointF Handle(int i)
    {
        // The result of the call is not looked at; if it sets nothing, the caller gets (-1, -1),
        // which no expectation here uses.
        LQPointF p(-1, -1);
        GetControlHandlePoint(i, p, nullptr);
        return p;
    }
    void Drag(int handle, LQPointF to)
    {
        const LQPointF from = Handle(handle);
        MoveControlHandleOffset(handle, LQPointF(to.X - from.X, to.Y - from.Y));
    }
};

TEST(CLQGraphicObjectRectangleEx, AxisAndHalfWidth)
{
    RectangleEx r;
    EXPECT_EQ(r.GetShape(), CLQGUID(LQGUID_GRAPHIC_RECTANGLEEX));
    EXPECT_EQ(r.GetControlHandleCount(), 9);
    r.AddPoint(LQPointF(0, 0));
    EXPECT_EQ(r.GetSelectedControlHandle(), 3);
    r.Drag(3, LQPointF(40, 0));
    r.AddPoint(LQPointF(40, 0));
    EXPECT_EQ(r.GetSelectedControlHandle(), 2);
    r.Drag(2, LQPointF(40, 10));
    r.AddPoint(LQPointF(40, 10));
    ASSERT_EQ(r.IsFinished(), 1);
    ASSERT_EQ(r.GetPointCount(), 6);
    // Points 0 and 1 are the ends of the axis. The other four are the corners, 10 to either side
    // of it.
    const LQPointF expected[6] = {{0, 0}, {40, 0}, {0, 10}, {40, 10}, {40, -10}, {0, -10}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.GetPoint(i), expected[i]) << i;
    EXPECT_EQ(r.Handle(3), LQPointF(40, 0));
    EXPECT_EQ(r.Handle(7), LQPointF(0, 0));
    EXPECT_EQ(r.HitTest(LQRectF(15, 5, 10, 10)), 1);   // on the side at y = 10
    EXPECT_EQ(r.HitTest(LQRectF(15, -25, 10, 10)), 0); // beyond y = -10

    // Widening the far side moves the axis end with it.
    r.Drag(3, LQPointF(60, 4));
    // The drag from (40, 0) is (20, 4). The 20 along the axis moves the far side to x = 60, and
    // the 4 across it is dropped.
    EXPECT_EQ(r.GetPoint(1), LQPointF(60, 0));
    EXPECT_EQ(r.GetPoint(3), LQPointF(60, 10));
    EXPECT_EQ(r.GetPoint(4), LQPointF(60, -10));

    CLQDIMBaseData data(LQDIM_LABEL_CENTER, 0.0f, 0.0f);
    ASSERT_EQ(r.GetDIMData(data, CLQGUID()), 1);
    EXPECT_EQ(data.GetPivotPoints()[0], LQPointF(0, 10));
    // The length is the half-width 10 times the root of two, about 14.1, and not the half diagonal
    // of the 60 by 20 figure, about 31.6.
    EXPECT_NEAR(data.GetPivotLength(), 10.0f * std::sqrt(2.0f), 1e-4);
}

TEST(CLQGraphicObjectRectangleEx, NoFigureForOtherPointCounts)
{
    RectangleEx r;
    for (int i = 0; i < 3; ++i)
        r.AddPoint_Manual(LQPointF(float(i), 0.0f));
    r.PrepareDrawPath();
    LQPointF p;
    EXPECT_EQ(r.GetControlHandlePoint(0, p, nullptr), 0);
    r.SetFinished(1);
    EXPECT_EQ(r.HitTest(LQRectF(-5, -5, 10, 10)), 0);
}

} // namespace
