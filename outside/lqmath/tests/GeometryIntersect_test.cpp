#include <lqmath/GeometryIntersect.h>

#include <lqmath/GeometryConstruct.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using D3 = LQPoint3D;

D3 Q(double x, double y, double z = 0.0) { return D3(x, y, z); }

LQPoint3DArray points(std::initializer_list<D3> list)
{
    LQPoint3DArray a;
    for (const D3& p : list)
        a.Add(p);
    return a;
}

void expectNear(const D3& p, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
    EXPECT_EQ(p.Z, 0.0);
}

TEST(GeometryIntersect, CurvesWithLinesAndCirclesAgainstClosedForms)
{
    // Ellipse 5 x 3 turned by 30 degrees, crossed along its major axis: the axis ends, in line order.
    const double a = 30.0 * std::numbers::pi / 180.0;
    const D3 c = Q(2, -1, 7), u = Q(std::cos(a), std::sin(a));
    D3 x1, x2;
    ASSERT_EQ(GetIntersectingPointFromEllipseLine(c, 5, 3, 30, Q(c.X - 9 * u.X, c.Y - 9 * u.Y, 0),
                                                  Q(c.X + 9 * u.X, c.Y + 9 * u.Y, 0), x1, x2),
              2);
    expectNear(x1, 2 - 5 * u.X, -1 - 5 * u.Y);
    expectNear(x2, 2 + 5 * u.X, -1 + 5 * u.Y);
    // An axis-parallel ellipse and the line y = 1.5: x = +-5 sqrt(1 - 1/4).
    ASSERT_EQ(GetIntersectingPointFromEllipseLine(Q(0, 0, 0), 5, 3, 0, Q(10, 1.5, 0), Q(-10, 1.5, 0), x1, x2),
              2);
    expectNear(x1, 5 * std::sqrt(0.75), 1.5);
    expectNear(x2, -5 * std::sqrt(0.75), 1.5);
    // Touching at the minor axis end: one point, given twice.
    ASSERT_EQ(GetIntersectingPointFromEllipseLine(Q(0, 0, 0), 5, 3, 0, Q(-1, 3, 0), Q(1, 3, 0), x1, x2), 1);
    expectNear(x1, 0, 3);
    expectNear(x2, 0, 3);
    D3 untouched = Q(42, 42, 42);
    EXPECT_EQ(GetIntersectingPointFromEllipseLine(Q(0, 0, 0), 5, 3, 0, Q(-1, 4, 0), Q(1, 4, 0), untouched,
                                                  untouched),
              0);
    EXPECT_EQ(untouched.X, 42);

    // Circles of radius 5 and 5 at distance 8: (4, +-3), the left of c0 -> c1 first.
    ASSERT_EQ(GetIntersectingPointFromTwoCircle(Q(0, 0, 0), 5, Q(8, 0, 0), 5, x1, x2), 2);
    expectNear(x1, 4, 3);
    expectNear(x2, 4, -3);
    ASSERT_EQ(GetIntersectingPointFromTwoCircle(Q(0, 0, 0), 2, Q(5, 0, 0), 3, x1, x2), 1);
    expectNear(x1, 2, 0);
    struct Missing
    {
        D3 c1;
        double r0, r1;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Missing& m :
         {Missing{Q(10, 0, 0), 2, 3}, Missing{Q(0.5, 0, 0), 5, 1}, Missing{Q(0, 0, 0), 5, 5},
          Missing{Q(1, 0, 0), 0, 1}, Missing{Q(nan, 0, 0), 1, 1}})
        EXPECT_EQ(GetIntersectingPointFromTwoCircle(Q(0, 0, 0), m.r0, m.c1, m.r1, untouched, untouched), 0)
            << m.c1.X << " " << m.r0;
    EXPECT_EQ(untouched.X, 42);
}

TEST(GeometryIntersect, ArcsKeepOnlyTheirRange)
{
    // The upper half of the unit circle, from (1, 0) over (0, 1) to (-1, 0), and its lower twin.
    const D3 c = Q(0, 0), e = Q(1, 0), top = Q(0, 1), w = Q(-1, 0), bottom = Q(0, -1);
    struct Case
    {
        D3 p;
        int upper, lower;
    };
    const double s = std::sqrt(0.5);
    for (const Case& k : {Case{top, 1, 0}, Case{bottom, 0, 1}, Case{e, 1, 1}, Case{w, 1, 1},
                          Case{Q(s, s, 0), 1, 0}, Case{Q(0, 1.01, 0), 0, 0}, Case{Q(0, 0.5, 0), 0, 0}}) {
        EXPECT_EQ(PtInArc(c, e, top, w, k.p), k.upper) << k.p.X << " " << k.p.Y;
        EXPECT_EQ(PtInArc(c, e, bottom, w, k.p), k.lower) << k.p.X << " " << k.p.Y;
    }
    // The vertical line x = 0.5 meets the circle twice, the upper arc once.
    D3 x1, x2;
    ASSERT_EQ(GetIntersectingPointFromArcLine(c, 1, e, top, w, Q(0.5, -5, 0), Q(0.5, 5, 0), x1, x2), 1);
    expectNear(x1, 0.5, std::sqrt(0.75));
    EXPECT_EQ(GetIntersectingPointFromArcLine(c, 1, e, top, w, Q(-5, -0.5, 0), Q(5, -0.5, 0), x1, x2), 0);
}

TEST(GeometryIntersect, SlotAndRectanglePieces)
{
    // Slot along x: sides y = -2 and y = 2 from x = 0 to 10, radius 2.
    const D3 p0 = Q(0, -2), p1 = Q(10, -2), p2 = Q(10, 2), p3 = Q(0, 2);
    D3 a0, a1, b0, b1;
    ASSERT_GT(GetLinesFromSlot(p0, p1, p2, p3, a0, a1, b0, b1), 0);
    expectNear(a1, 10, -2);
    expectNear(b0, 10, 2);
    D3 c1, m1, n1, d1, c2, m2, n2, d2;
    double r = 0;
    ASSERT_GT(GetArcsFromSlot(p0, p1, p2, p3, c1, m1, n1, d1, c2, m2, n2, d2, r), 0);
    EXPECT_EQ(r, 2);
    expectNear(c1, 10, 0);
    expectNear(n1, 12, 0);
    expectNear(c2, 0, 0);
    expectNear(n2, -2, 0);
    EXPECT_EQ(GetArcsFromSlot(p0, p1, p1, p0, c1, m1, n1, d1, c2, m2, n2, d2, r), 0);

    LQPoint3DArray lines;
    ASSERT_GT(GetLinesFromRectangle(points({p0, p1, p2, p3}), lines), 0);
    ASSERT_EQ(lines.GetSize(), 8);
    expectNear(lines[7], 0, -2);
    EXPECT_EQ(GetLinesFromRectangle(points({p0, p1, p2}), lines), 0);
    EXPECT_EQ(lines.GetSize(), 8);

    // The slot's axis line meets both arc tops; a line through the sides meets them.
    LQPoint3DArray out;
    ASSERT_EQ(GetIntersectingPointFromSlotLine(points({p0, p1, p2, p3}), Q(-5, 0, 0), Q(20, 0, 0), out), 2);
    expectNear(out[0], 12, 0);
    expectNear(out[1], -2, 0);
    ASSERT_EQ(GetIntersectingPointFromSlotLine(points({p0, p1, p2, p3}), Q(5, 0, 0), Q(5, 1, 0), out), 2);
    expectNear(out[2], 5, -2);
    expectNear(out[3], 5, 2);
}

TEST(GeometryIntersect, ShapePairsAppendInTheFirstShapesOrder)
{
    // Squares overlapping at a corner: the first's edge 1-2 (x = 2) before its edge 2-3 (y = 2).
    const LQPoint3DArray first = points({Q(0, 0, 0), Q(2, 0, 0), Q(2, 2, 0), Q(0, 2, 0)});
    const LQPoint3DArray second = points({Q(1, 1, 0), Q(3, 1, 0), Q(3, 3, 0), Q(1, 3, 0)});
    LQPoint3DArray out = points({Q(9, 9, 9)});
    ASSERT_EQ(GetIntersectingPointFromTwoPolygons(first, second, out), 2);
    ASSERT_EQ(out.GetSize(), 3); // appended
    expectNear(out[1], 2, 1);
    expectNear(out[2], 1, 2);

    // The rectangle-line routine keeps replacing its output.
    ASSERT_EQ(GetIntersectingPointFromRectLine(first, Q(-1, 1, 0), Q(5, 1, 0), out), 2);
    ASSERT_EQ(out.GetSize(), 2);
    expectNear(out[0], 2, 1);
    expectNear(out[1], 0, 1);

    // A polyline and a polygon give the same points either way round.
    const LQPoint3DArray zig = points({Q(-1, 0.5, 0), Q(3, 1.5, 0), Q(-1, 1.8, 0)});
    LQPoint3DArray a, b;
    ASSERT_EQ(GetIntersectingPointFromPolylinePolygon(zig, first, a), 4);
    ASSERT_EQ(GetIntersectingPointFromTwoPolylines(
                  zig, points({Q(0, 0, 0), Q(2, 0, 0), Q(2, 2, 0), Q(0, 2, 0), Q(0, 0, 0)}), b),
              4);
    for (int i = 0; i < 4; ++i)
        expectNear(a[i], b[i].X, b[i].Y);

    // A circle through an ellipse's axis ends: (+-5, 0) of the circle of radius 5 about the origin and
    // the ellipse 5 x 3, touching there.
    out.RemoveAll();
    EXPECT_EQ(GetIntersectingPointFromCircleEllipse(Q(0, 0, 0), 4, Q(0, 0, 0), 5, 3, 0, out), 4);
    for (INT_PTR i = 0; i < out.GetSize(); ++i) {
        EXPECT_NEAR(std::hypot(out[i].X, out[i].Y), 4, 1e-12);
        EXPECT_NEAR(out[i].X * out[i].X / 25 + out[i].Y * out[i].Y / 9, 1, 1e-12);
    }
    // Walked from angle 0 counter-clockwise: the first lies in the first quadrant.
    EXPECT_GT(out[0].X, 0);
    EXPECT_GT(out[0].Y, 0);

    // Invalid shapes append nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    out.RemoveAll();
    EXPECT_EQ(GetIntersectingPointFromCirclePolygon(Q(0, 0, 0), 1, points({Q(0, 0, 0), Q(1, 1, 0)}), out), 0);
    EXPECT_EQ(GetIntersectingPointFromCircleRect(Q(0, 0, 0), -1, first, out), 0);
    EXPECT_EQ(GetIntersectingPointFromEllipseRect(Q(nan, 0, 0), 2, 1, 0, first, out), 0);
    EXPECT_EQ(GetIntersectingPointFromPolylineLine(first, Q(1, 1, 0), Q(1, 1, 0), out), 0);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(GeometryIntersect, TangentsFromAPointAndDifferences)
{
    // From (0, -10) to the circle of radius 5 about the origin: contacts at 30 degrees off the axis.
    D3 t1, t2;
    ASSERT_EQ(GetTangentLinesFromCirclePoint(Q(0, 0, 0), 5, Q(0, -10, 0), t1, t2), 2);
    // Looking from p to c (up, +y), the left is -x.
    expectNear(t1, -5 * std::cos(std::numbers::pi / 6), -2.5);
    expectNear(t2, 5 * std::cos(std::numbers::pi / 6), -2.5);
    for (const D3& t : {t1, t2})
        EXPECT_NEAR(t.X * t.X + t.Y * (t.Y + 10), 0, 1e-12); // radius perpendicular to the tangent
    ASSERT_EQ(GetTangentLinesFromCirclePoint(Q(0, 0, 0), 5, Q(3, 4, 0), t1, t2), 1);
    expectNear(t1, 3, 4);
    EXPECT_EQ(GetTangentLinesFromCirclePoint(Q(0, 0, 0), 5, Q(1, 1, 0), t1, t2), 0);
    EXPECT_EQ(GetTangentLinesFromCirclePoint(Q(0, 0, 0), 0, Q(9, 9, 0), t1, t2), 0);

    const LQSize3D d = GetDifferenceXY(Q(5, 7, 3), Q(1, 10, -4));
    EXPECT_EQ(d.Width, 4);
    EXPECT_EQ(d.Height, -3);
    EXPECT_EQ(d.Depth, 0);

    // The double common tangents match the float ones.
    D3 q[4];
    LQPointF f[4];
    ASSERT_EQ(GetExteriorTangentLinesFromTwoCircles(Q(0, 0, 0), 1, Q(10, 0, 0), 3, q[0], q[1], q[2], q[3]),
              2);
    ASSERT_EQ(GetExteriorTangentLinesFromTwoCircles(LQPointF(0, 0), 1.f, LQPointF(10, 0), 3.f, f[0], f[1],
                                                    f[2], f[3]),
              2);
    for (int i = 0; i < 4; ++i)
        expectNear(q[i], f[i].X, f[i].Y, 1e-5);
}

} // namespace
