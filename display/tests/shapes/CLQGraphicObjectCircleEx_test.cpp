/*
 * Drives a circle defined by three points on its outline through the calls that mouse clicks would
 * cause, then reads back its state. The helper keeps one extra point, the follower, at the end of
 * the list while the figure is being built: a click first moves the follower to the mouse position
 * and then adds the point there. The tests check when three points count as a circle, what the
 * preview path holds at each step, and that hits, bounds, dimension data and clones agree with the
 * circle computed from the points.
 */
#include <lqdisplay/CLQGraphicObjectCircleEx.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

struct Circle : CLQGraphicObjectCircleEx
{
    explicit Circle(std::initializer_list<LQPointF> clicks)
    {
        for (const LQPointF& p : clicks)
            Click(p);
    }
    // A click where the mouse moved the follower to.
    void Click(LQPointF p)
    {
        // The first click finds no points and just adds one. From then on the last index is the
        // follower: after one click the count is 2, so the second click moves index 1 before
        // adding.
        const int n = GetPointCount();
        if (n > 0)
            SetPoint(p, n - 1);
        AddPoint(p);
    }
    int Subpaths() { return Gdiplus::GraphicsPathIterator(m_figurePath).GetSubpathCount(); }
    using CLQGraphicObjectBase::GetSelectedControlHandle;
};

TEST(CLQGraphicObjectCircleEx, FinishesOnThreeDistinctPointsOffOneLine)
{
    struct Case
    {
        const char* name;
        LQPointF p0, p1, p2;
        int finished;
    };
    const Case cases[] = {
        {"general", {0, 0}, {20, 10}, {40, 0}, 1},
        {"first pair vertical", {10, 0}, {10, 20}, {30, 10}, 1},
        {"last pair vertical", {0, 10}, {20, 0}, {20, 20}, 1},
        {"third repeats the first", {0, 0}, {20, 10}, {0, 0}, 0},
        {"third repeats the second", {0, 0}, {20, 10}, {20, 10}, 0},
        {"collinear", {0, 0}, {10, 10}, {30, 30}, 0},
        {"collinear far out", {1000, 1000}, {1001, 1002}, {1003, 1006}, 0},
    };
    for (const Case& c : cases) {
        Circle circle({c.p0, c.p1, c.p2});
        EXPECT_EQ(circle.IsFinished(), c.finished) << c.name;
        // A refused third click leaves the follower in place at index 2, so the count is 3 whether
        // or not the figure finished.
        EXPECT_EQ(circle.GetPointCount(), 3) << c.name;
        EXPECT_EQ(CLQGraphicObjectCircleEx::IsCircleDefined(c.p0, c.p1, c.p2), c.finished) << c.name;
    }
    // A thin but real triangle is a circle, whatever its size.
    EXPECT_EQ(CLQGraphicObjectCircleEx::IsCircleDefined({0, 0}, {5000, 1}, {10000, 0}), 1);
}

TEST(CLQGraphicObjectCircleEx, CreationStepsAndPreview)
{
    Circle circle({{0, 0}});
    EXPECT_EQ(circle.GetPointCount(), 2);
    EXPECT_EQ(circle.GetSelectedControlHandle(), 1);
    circle.AddPoint(LQPointF(0, 0)); // the follower is still on the first point
    EXPECT_EQ(circle.GetPointCount(), 2);
    circle.Click(LQPointF(20, 20));
    EXPECT_EQ(circle.GetSelectedControlHandle(), 2);
    EXPECT_EQ(circle.Subpaths(), 6); // cross-hairs only: the follower sits on the second point
    circle.SetPoint(LQPointF(40, 0), 2);
    circle.PrepareDrawPath();
    // The seventh subpath is the circle itself, which appears once the follower has left the
    // second point and the path has been rebuilt.
    EXPECT_EQ(circle.Subpaths(), 7);
    circle.AddPoint(LQPointF(40, 0));
    ASSERT_EQ(circle.IsFinished(), 1);
    EXPECT_EQ(circle.Subpaths(), 1);
    // A finished circle ignores further points.
    circle.AddPoint(LQPointF(99, 99));
    EXPECT_EQ(circle.GetPointCount(), 3);
}

TEST(CLQGraphicObjectCircleEx, CircleThroughThePointsForHitsBoundsAndDimensions)
{
    // These points lie on the circle with centre (10, 10) and radius 10, which gives the bounds
    // from 0 to 20 and the pivots below.
    Circle circle({{0, 10}, {10, 0}, {20, 10}});
    ASSERT_EQ(circle.IsFinished(), 1);
    EXPECT_EQ(circle.GetShape(), CLQGUID(LQGUID_GRAPHIC_CIRCLEEX));
    EXPECT_EQ(circle.GetControlHandleCount(), 3);
    EXPECT_EQ(circle.HitTest(LQRectF(5, 15, 10, 10)), 1); // on (10, 20)
    EXPECT_EQ(circle.HitTest(LQRectF(40, 40, 10, 10)), 0);
    LQRectF bounds;
    ASSERT_EQ(circle.GetBoundRect(bounds, 0), 1);
    EXPECT_NEAR(bounds.X, 0.0f, 1e-4);
    EXPECT_NEAR(bounds.Width, 20.0f, 1e-4);
    for (const LQDIMStyle style : {LQDIM_RADIUS, LQDIM_DIAMETER_LEADER, LQDIM_RADIUS_TO_CENTER}) {
        CLQDIMBaseData data(style, 0.0f, 0.0f);
        ASSERT_EQ(circle.GetDIMData(data, CLQGUID()), 1) << style;
        EXPECT_NEAR(data.GetPivotPoints()[0].X, 10.0f, 1e-4);
        EXPECT_NEAR(data.GetPivotPoints()[0].Y, 10.0f, 1e-4);
        // The pivot length is the radius even for the diameter style.
        EXPECT_NEAR(data.GetPivotLength(), 10.0f, 1e-4);
    }
    CLQDIMBaseData circularity(LQDIM_CIRCULARITY, 0.0f, 0.0f);
    EXPECT_EQ(circle.GetDIMData(circularity, CLQGUID()), 0);
    std::unique_ptr<CLQGraphicObjectBase> clone(circle.GetClone());
    EXPECT_EQ(clone->GetShape(), CLQGUID(LQGUID_GRAPHIC_CIRCLEEX));
    EXPECT_EQ(clone->GetPointCount(), 3);
}

} // namespace
