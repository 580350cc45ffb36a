/*
 * Checks an ellipse given by the two ends of one axis and a third point that sets its half width.
 * The same shape is built through three added points and through the manager's insertion from six
 * points, and hits and bounds are compared with the inscribed curve, not its rectangle. The
 * dimension test asks for pivots in many styles and marks the fields beforehand, to see which ones
 * a style leaves alone.
 */
#include <lqdisplay/CLQGraphicObjectEllipse.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The ellipse on the axis (0, 0)-(40, 0) with half width 10: semi-axes 20 along x and 10 across.
struct Ellipse : CLQGraphicObjectEllipse
{
    Ellipse()
    {
        AddPoint(LQPointF(0, 0));
        AddPoint(LQPointF(40, 0));
        // The third point counts by its distance from the axis, here 10, and completes the figure.
        AddPoint(LQPointF(40, 10));
    }
};

TEST(CLQGraphicObjectEllipse, InscribedInTheRectangleForHitsAndBounds)
{
    Ellipse e;
    ASSERT_EQ(e.IsFinished(), 1);
    EXPECT_EQ(e.GetShape(), CLQGUID(LQGUID_GRAPHIC_ELLIPSE));
    EXPECT_EQ(e.HitTest(LQRectF(15, 5, 10, 10)), 1); // (20, 10), the end of the short axis
    // The small rectangle surrounds the corner. At x = 38 the curve is only about 4.4 from the
    // axis, well away from y = -8, so a hit would mean that the box was tested instead of the
    // ellipse.
    EXPECT_EQ(e.HitTest(LQRectF(38, -12, 4, 4)), 0); // the rectangle's corner (40, -10)
    LQRectF bounds;
    ASSERT_EQ(e.GetBoundRect(bounds, 0), 1);
    EXPECT_NEAR(bounds.X, 0.0f, 0.01f);
    EXPECT_NEAR(bounds.Y, -10.0f, 0.01f);
    EXPECT_NEAR(bounds.Width, 40.0f, 0.01f);
    EXPECT_NEAR(bounds.Height, 20.0f, 0.01f);
}

TEST(CLQGraphicObjectEllipse, DimensionPivots)
{
    Ellipse e;
    struct Case
    {
        LQDIMStyle style;
        int pivots;
        LQPointF first;
        float length, angle;
    };
    const float none = -999.0f;
    const Case cases[] = {
        {LQDIM_LABEL_CENTER, 4, {0, 10}, 10.0f * std::sqrt(2.0f), none},
        {LQDIM_LABEL_FIRST_SIDE, 4, {0, 10}, none, none},
        {LQDIM_LABEL_FOCUS1, 6, {0, 10}, 5.0f * std::sqrt(2.0f), none},
        {LQDIM_SEMIAXIS_A, 1, {20, 0}, 20.0f, 0.0f},
        {LQDIM_AXIS_A, 1, {20, 0}, 20.0f, 180.0f},
        {LQDIM_SEMIAXIS_B, 1, {20, 0}, 10.0f, 90.0f},
        {LQDIM_AXIS_B_LEADER, 1, {20, 0}, 10.0f, -90.0f},
        {LQDIM_TEXT_SIDE, 4, {0, -10}, 4.0f, none},
    };
    for (const Case& c : cases) {
        CLQDIMBaseData data(c.style, 0.0f, 0.0f);
        // Length and angle start at a value no style produces, so a case expecting that value
        // proves the call left the field untouched.
        data.SetPivotLength(none);
        data.SetPivotAngle(none);
        ASSERT_EQ(e.GetDIMData(data, CLQGUID()), 1) << c.style;
        ASSERT_EQ(data.GetPivotPoints().GetSize(), c.pivots) << c.style;
        EXPECT_EQ(data.GetPivotPoints()[0], c.first) << c.style;
        EXPECT_NEAR(data.GetPivotLength(), c.length, 1e-4) << c.style;
        EXPECT_NEAR(data.GetPivotAngle(), c.angle, 1e-4) << c.style;
    }
    CLQDIMBaseData focus(LQDIM_LENGTH_ALIGNED, 0.0f, 0.0f);
    ASSERT_EQ(e.GetDIMData(focus, CLQGUID()), 1);
    // Foci at 20 -+ sqrt(20^2 - 10^2) on the long axis.
    const float f = std::sqrt(300.0f);
    // The foci lie at about 2.68 and 37.32. The absolute value accepts either order, and the sum
    // of 40 on the next check makes sure that they are two different points.
    EXPECT_NEAR(std::fabs(focus.GetPivotPoints()[0].X - 20.0f), f, 1e-3);
    EXPECT_NEAR(focus.GetPivotPoints()[0].X + focus.GetPivotPoints()[1].X, 40.0f, 1e-3);
    EXPECT_NEAR(focus.GetPivotPoints()[0].Y, 0.0f, 1e-3);
    CLQDIMBaseData radius(LQDIM_RADIUS, 0.0f, 0.0f);
    EXPECT_EQ(e.GetDIMData(radius, CLQGUID()), 0);
}

TEST(CLQGraphicObjectEllipse, InsertedByProgram)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    // Points 0 and 1 are the ends of the long axis and the other four are the corners of the
    // enclosing rectangle, which describes the same ellipse as the helper struct.
    LQPointF points[6] = {{0, 0}, {40, 0}, {0, 10}, {40, 10}, {40, -10}, {0, -10}};
    ASSERT_EQ(manager.InsertCreatingEllipse(points, RGB(0, 0, 255), 1.0f, 255), 1);
    CLQGraphicObjectBase* inserted = manager.GetObject(0);
    ASSERT_NE(dynamic_cast<CLQGraphicObjectEllipse*>(inserted), nullptr);
    EXPECT_EQ(inserted->HitTest(LQRectF(15, 5, 10, 10)), 1);
    manager.RemoveAll();
}

} // namespace
