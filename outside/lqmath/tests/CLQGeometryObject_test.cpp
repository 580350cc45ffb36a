/*
 * Builds GDI+ paths and ellipse foci through static functions and checks them by geometry: bounds,
 * figure counts, corner points and the distance sum of an ellipse. Paths are filled by the
 * caller's object being passed in, and an answer of 1 is asserted before a path is read. Angles
 * are in degrees and y runs down, so a positive turn goes from +x to +y.
 */
#include <lqmath/CLQGeometryObject.h>

#include <lqmath/Geometry2D.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CLQGeometryObject, CrossHairIsTwoOpenStrokes)
{
    Gdiplus::GraphicsPath path;
    // The size 8 is the full stroke length, so a stroke reaches 4 to either side of (10, 20): left
    // 6, top 16, width 8. Two strokes of two points give the four points counted below.
    ASSERT_EQ(CLQGeometryObject::GetCrossHairPath(path, LQPointF(10.f, 20.f), 8.f, 1.f), 1);
    Gdiplus::GraphicsPathIterator it(&path);
    EXPECT_EQ(it.GetSubpathCount(), 2);
    EXPECT_EQ(it.GetCount(), 4);
    Gdiplus::RectF b;
    path.GetBounds(&b);
    EXPECT_FLOAT_EQ(b.X, 6.f);
    EXPECT_FLOAT_EQ(b.Y, 16.f);
    EXPECT_FLOAT_EQ(b.Width, 8.f);
    EXPECT_FALSE(path.IsFigureClosed(0) || path.IsFigureClosed(1));
}

TEST(CLQGeometryObject, HorizonRectUndoesARotation)
{
    const LQRectF r(10.f, 20.f, 40.f, 10.f);
    const float angles[] = {0.f, 30.f, 90.f, 135.f, -60.f};
    for (float a : angles) {
        Gdiplus::GraphicsPath path;
        ASSERT_EQ(CLQGeometryObject::GetRectPath(path, r, a, 1.f), 1);
        Gdiplus::PointF p[4];
        ASSERT_EQ(path.GetPathPoints(p, 4), Gdiplus::Ok);
        // Corners go in as the path holds them. The angle must come back modulo 360 and not just
        // 180, so their order matters.
        const LQPointF corners[4] = {{p[0].X, p[0].Y}, {p[1].X, p[1].Y}, {p[2].X, p[2].Y}, {p[3].X, p[3].Y}};
        LQRectF back;
        LQPointF c;
        float angle = 0;
        ASSERT_EQ(CLQGeometryObject::GetHorizonRect(corners, back, c, angle), 1);
        EXPECT_NEAR(back.X, r.X, 1e-3f) << a;
        EXPECT_NEAR(back.Y, r.Y, 1e-3f) << a;
        EXPECT_NEAR(back.Width, r.Width, 1e-3f);
        EXPECT_NEAR(back.Height, r.Height, 1e-3f);
        EXPECT_NEAR(c.X, 30.f, 1e-3f);
        EXPECT_NEAR(c.Y, 25.f, 1e-3f);
        // The remainder folds the difference into -180 to 180, so an answer of 300 would also
        // match -60.
        EXPECT_NEAR(std::remainder(angle - a, 360.f), 0.f, 1e-3f);
    }
}

TEST(CLQGeometryObject, FociMatchTheClosedForm)
{
    std::srand(3);
    for (int i = 0; i < 100; ++i) {
        // Semi-axes run from 1.0 to 100.9 and either may be the longer one, so the foci must
        // follow the major axis.
        const float a = 1.f + float(std::rand() % 1000) / 10.f, b = 1.f + float(std::rand() % 1000) / 10.f;
        const float angle = float(std::rand() % 360);
        const LQPointF c(float(std::rand() % 200), float(std::rand() % 200));
        LQPointF f1, f2;
        CLQGeometryObject::GetEllipseFocusPoints(c, a, b, angle, f1, f2);
        // Every point of the ellipse has distance sum 2 max(a, b) to the foci.
        const float t = float(std::rand() % 360);
        LQPointF p = LQPointF(c.X + a * std::cos(t), c.Y + b * std::sin(t));
        // The point is built on the unturned ellipse and then turned about c, which also checks
        // that the foci turn in the same sense.
        RotatePoints(&p, 1, c, angle);
        const float sum = GetDistance(p, f1) + GetDistance(p, f2);
        // The tolerance grows with the size: for a major semi-axis of 100 the sum is 200 and may
        // be off by 0.021.
        EXPECT_NEAR(sum, 2 * std::max(a, b), 1e-4f * 2 * std::max(a, b) + 1e-3f);
    }
}

} // namespace

namespace {

Gdiplus::RectF boundsOf(const Gdiplus::GraphicsPath& p)
{
    Gdiplus::RectF b;
    p.GetBounds(&b);
    return b;
}

TEST(CLQGeometryObject, PointArrayFiguresAndDiagonals)
{
    // Arc from (10, 0) through (0, 10) to (-10, 0): the lower half of the circle (y down).
    const LQPointF arc[3] = {{10.f, 0.f}, {0.f, 10.f}, {-10.f, 0.f}};
    Gdiplus::GraphicsPath a;
    ASSERT_EQ(CLQGeometryObject::GetArcPath(a, arc, 3, 1), 1);
    Gdiplus::RectF b = boundsOf(a);
    EXPECT_NEAR(b.Y, 0.f, 1e-3f);
    EXPECT_NEAR(b.Height, 10.f, 1e-3f);
    EXPECT_FALSE(a.IsFigureClosed(0));
    const LQPointF line[3] = {{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}};
    // Three collinear points have no circle through them, so no arc is built.
    EXPECT_EQ(CLQGeometryObject::GetArcPath(a, line, 3, 1), 0);

    // Ellipse in the rectangle of corners 2..5, turned by 90 degrees.
    const LQPointF ellipse[6] = {{0, 0}, {0, 0}, {10.f, 0.f}, {10.f, 40.f}, {0.f, 40.f}, {0.f, 0.f}};
    Gdiplus::GraphicsPath e;
    // The edge from (10, 0) to (10, 40) is the long one and points down, which is the 90 degree
    // turn.
    ASSERT_EQ(CLQGeometryObject::GetEllipsePath(e, ellipse, 6, 0, 1), 1);
    b = boundsOf(e);
    EXPECT_NEAR(b.X, 0.f, 1e-2f);
    EXPECT_NEAR(b.Width, 10.f, 1e-2f);
    EXPECT_NEAR(b.Height, 40.f, 1e-2f);

    const LQPointF slot[4] = {{0.f, 0.f}, {100.f, 0.f}, {100.f, 20.f}, {0.f, 20.f}};
    Gdiplus::GraphicsPath s;
    // Round ends of radius 10, half the height of 20, extend the slot from -10 to 110.
    ASSERT_EQ(CLQGeometryObject::GetSlotPath(s, slot, 4, 0, 1), 1);
    b = boundsOf(s);
    EXPECT_NEAR(b.X, -10.f, 1e-2f);
    EXPECT_NEAR(b.Width, 120.f, 1e-2f);
    EXPECT_NEAR(b.Height, 20.f, 1e-2f);

    const float dirs[2] = {0.f, 45.f};
    Gdiplus::GraphicsPath d;
    ASSERT_EQ(CLQGeometryObject::GetDiagonalPath(d, LQPointF(10.f, 10.f), LQRectF(0.f, 0.f, 40.f, 20.f), dirs,
                                                 2, 1, 0),
              1);
    ASSERT_EQ(d.FigureCount(), 2);
    Gdiplus::PointF pts[4];
    // A diagonal is a two-point figure, so entries 0 and 1 belong to the first direction and 2 and
    // 3 to the second.
    d.GetPathPoints(pts, 4);
    EXPECT_NEAR(pts[0].X, 0.f, 1e-4f);
    EXPECT_NEAR(pts[1].X, 40.f, 1e-4f);
    EXPECT_NEAR(pts[2].X, 0.f, 1e-4f); // the 45 degree line leaves through (0, 0) and (20, 20)
    EXPECT_NEAR(pts[2].Y, 0.f, 1e-4f);
    EXPECT_NEAR(pts[3].X, 20.f, 1e-4f);
    EXPECT_NEAR(pts[3].Y, 20.f, 1e-4f);
}

} // namespace
