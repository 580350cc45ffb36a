/*
 * Follows an open polyline from the first click to its use as a finished figure. While it is
 * drawn, the last point is a follower that moves with the mouse; a right click either keeps that
 * follower as the third point or drops it, and refuses to finish a single fixed point. Later tests
 * build a finished line through Create and then check hits, the centroid, the archive, the clone
 * and the cursor. Where hits or cursors over the chain are checked, PrepareDrawPath is called
 * first.
 */
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Polyline : CLQGraphicObjectPolyline
{
    using CLQGraphicObjectBase::GetControlHandle;
    using CLQGraphicObjectBase::GetSelectedControlHandle;
    // Left clicks, then a right click at the last point.
    void Create(std::initializer_list<LQPointF> clicks, LQPointF rightClick)
    {
        for (const LQPointF& p : clicks)
            AddPoint(p);
        OnRButtonDown(0, rightClick);
    }
};

std::vector<LQPointF> pointsOf(CLQGraphicObjectBase& object)
{
    std::vector<LQPointF> points;
    for (int i = 0; i < object.GetPointCount(); ++i)
        points.push_back(object.GetPoint(i));
    return points;
}

TEST(CLQGraphicObjectPolyline, ClicksFixPointsAndTheLastOneFollowsTheMouse)
{
    Polyline line;
    EXPECT_EQ(line.GetShape(), CLQGUID(LQGUID_GRAPHIC_POLYLINE));
    EXPECT_EQ(line.GetControlHandleCount(), 0);
    EXPECT_EQ(line.DoDragAddPoint(), 1);
    // One click gives two points: the fixed one and the follower at the same place. The follower
    // has no handle of its own yet, but its index, 1, is already the selected handle.
    line.AddPoint(LQPointF(0, 0));
    EXPECT_EQ(line.GetPointCount(), 2);
    EXPECT_EQ(line.GetControlHandleCount(), 1);
    EXPECT_EQ(Polyline::GetSelectedControlHandle(), 1);
    // This click turns the follower into the fixed point (10, 0) and appends a new follower there.
    line.AddPoint(LQPointF(10, 0));
    line.AddPoint(LQPointF(10, 0)); // on the last fixed point: ignored
    EXPECT_EQ(pointsOf(line), (std::vector<LQPointF>{{0, 0}, {10, 0}, {10, 0}}));
    EXPECT_EQ(line.GetControlHandleCount(), 2);
    EXPECT_EQ(Polyline::GetSelectedControlHandle(), 2);
}

TEST(CLQGraphicObjectPolyline, RightClickFinishesKeepingOrDroppingTheFollower)
{
    struct Case
    {
        std::vector<LQPointF> clicks;
        std::vector<LQPointF> points;
    };
    // With two fixed points the right click supplies the third, here (10, 10). From three fixed
    // points on, the follower is dropped and the place of the right click is not used.
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {{0, 0}, {10, 0}, {10, 10}}},
        {{{0, 0}, {10, 0}, {10, 5}}, {{0, 0}, {10, 0}, {10, 5}}},
        {{{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        Polyline line;
        for (const LQPointF& p : c.clicks)
            line.AddPoint(p);
        EXPECT_EQ(line.OnRButtonDown(0, LQPointF(10, 10)), 1);
        EXPECT_EQ(line.IsFinished(), 1);
        EXPECT_EQ(pointsOf(line), c.points) << c.clicks.size() << " clicks";
        EXPECT_EQ(line.GetControlHandleCount(), static_cast<int>(c.points.size()));
        // A finished polyline ignores further clicks.
        line.AddPoint(LQPointF(90, 90));
        EXPECT_EQ(line.OnRButtonDown(0, LQPointF(80, 80)), 1);
        EXPECT_EQ(pointsOf(line), c.points);
    }
    // A single fixed point makes no figure: it stays unfinished for the manager to take back.
    Polyline single;
    single.AddPoint(LQPointF(3, 3));
    EXPECT_EQ(single.OnRButtonDown(0, LQPointF(9, 9)), 0);
    EXPECT_EQ(single.IsFinished(), 0);
    // Point 1 is the follower. Without it the fixed point (3, 3) stands alone, so a repeated click
    // there adds nothing and the count stays 1.
    single.DeletePoint(1); // as the manager does
    single.AddPoint(LQPointF(3, 3));
    EXPECT_EQ(single.GetPointCount(), 1);
    // A click elsewhere carries the drawing on, and a follower appears again.
    single.AddPoint(LQPointF(6, 3));
    EXPECT_EQ(pointsOf(single), (std::vector<LQPointF>{{3, 3}, {6, 3}, {6, 3}}));
}

TEST(CLQGraphicObjectPolyline, CompleteOnlyWithThreePointsWhenFinished)
{
    Polyline line;
    line.Create({{0, 0}, {20, 0}, {20, 20}}, LQPointF(0, 20));
    line.PrepareDrawPath();
    EXPECT_EQ(line.HitTest(LQRectF(15, -5, 10, 10)), 1);
    // A closing side would run along y = x and pass through the middle of this square at (10, 10).
    EXPECT_EQ(line.HitTest(LQRectF(5, 5, 10, 10)), 0); // open: no side from the last point to the first
    EXPECT_EQ(line.HitTest(LQRectF(40, 40, 10, 10)), 0);
    CLQDIMBaseData label(LQDIM_LABEL_POINT, 0.0f, 0.0f);
    ASSERT_EQ(line.GetDIMData(label, CLQGUID()), 1);
    // The centroid is the mean of the three corners: (0 + 20 + 20) / 3 in x and (0 + 0 + 20) / 3
    // in y.
    EXPECT_NEAR(label.GetPivotPoints()[0].X, 40.0f / 3, 1e-4f);
    EXPECT_NEAR(label.GetPivotPoints()[0].Y, 20.0f / 3, 1e-4f);
    CLQDIMBaseData length(LQDIM_LENGTH_ALIGNED, 0.0f, 0.0f);
    EXPECT_EQ(line.GetDIMData(length, CLQGUID()), 0);

    // Finished with two points (as a file may hold it): neither hit nor measured.
    CLQGraphicObjectPolyline two;
    // The points are put in directly and the flag is set by hand, so the right click's demand for
    // a third point does not come into play.
    two.AddPoint_Manual(LQPointF(0, 0));
    two.AddPoint_Manual(LQPointF(20, 0));
    two.SetFinished(1);
    two.PrepareDrawPath();
    EXPECT_EQ(two.HitTest(LQRectF(5, -5, 10, 10)), 0);
    EXPECT_EQ(two.GetDIMData(label, CLQGUID()), 0);
    // Collinear points have no centroid.
    Polyline flat;
    flat.Create({{0, 0}, {10, 0}, {20, 0}}, LQPointF(30, 0));
    EXPECT_EQ(flat.GetDIMData(label, CLQGUID()), 0);
}

TEST(CLQGraphicObjectPolyline, ReadAndClonedPolylinesHaveAHandlePerPoint)
{
    Polyline line;
    line.Create({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, LQPointF(5, 5));
    CLQArchiveElement element;
    ASSERT_EQ(line.Write(&element), 1);
    CLQGraphicObjectPolyline read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetControlHandleCount(), 4);
    EXPECT_EQ(pointsOf(read), pointsOf(line));
    std::unique_ptr<CLQGraphicObjectBase> clone(line.GetClone());
    EXPECT_EQ(clone->GetControlHandleCount(), 4);
    EXPECT_EQ(clone->GetID(), line.GetID());
    EXPECT_EQ(clone->GetShape(), line.GetShape());
    // The position is one unit off point 2 in x and in y, yet it still finds that handle.
    EXPECT_EQ(line.GetControlHandle(LQPointF(21, 21)), 2);
}

TEST(CLQGraphicObjectPolyline, CursorMovesOverAPointAndSelectsOverTheChain)
{
    lqtest::TestApp();
    Polyline line;
    EXPECT_EQ(line.OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_POLYLINE));
    line.Create({{0, 0}, {40, 0}, {40, 40}}, LQPointF(0, 40));
    line.PrepareDrawPath();
    EXPECT_EQ(line.OnSetCursor(LQPointF(41, 39)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_MOVING));
    // This position is one unit off the first side and far from its end points, so the side
    // decides the cursor; the position before it was within a unit of the point (40, 40).
    EXPECT_EQ(line.OnSetCursor(LQPointF(20, 1)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_SELECT_MOVE));
    EXPECT_EQ(line.OnSetCursor(LQPointF(100, 100)), 0);
}

} // namespace
