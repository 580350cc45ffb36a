/*
 * Checks the construction functions for points, lines, bisectors, circles, tangents and polygons,
 * in float and double forms. Simple layouts are compared with hand-worked coordinates, while
 * random triangles and polygons are compared with barycentric formulas or a grid search. An answer
 * of 0 stands for a construction that does not exist, and tangent, crossing and bisector functions
 * may answer a count or a kind instead of 1. Markers placed in outputs before failing calls show
 * that those values are not overwritten. 3D points are mostly handled in the XY plane.
 */
#include <lqmath/GeometryConstruct.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/Geometry3D.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using F = LQPointF;
using D3 = LQPoint3D;

// Signed distance of p from the line through a and b, found as a cross product over the line
// length. For the line (0, 0) to (10, 0) the point (0, 3) gives -3 and (0, -3) gives 3, so equal
// signs mean the same side. The points a and b must differ, since the length is the divisor.
double distanceFromLine(const F& a, const F& b, const F& p)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    return ((p.X - a.X) * dy - (p.Y - a.Y) * dx) / std::hypot(dx, dy);
}

TEST(GeometryConstruct, PointsRotationsAndPolarForms)
{
    struct Case
    {
        F point;
        float degrees;
        F expected;
    };
    const Case turns[] = {
        {{10, 0}, 90, {0, 10}}, {{20, 10}, 90, {-10, 20}}, {{3, 4}, 180, {-3, -4}}, {{1, 0}, -90, {0, -1}}};
    for (const Case& c : turns) {
        F p = c.point;
        RotatePoint(F(0.0f, 0.0f), c.degrees, p);
        // Quarter and half turns are compared exactly, as the rotation must leave no round-off at
        // these angles.
        EXPECT_EQ(p.X, c.expected.X) << c.degrees;
        EXPECT_EQ(p.Y, c.expected.Y) << c.degrees;
        LQPointD d(c.point.X, c.point.Y);
        RotatePoint(LQPointD(0.0, 0.0), static_cast<double>(c.degrees), d);
        EXPECT_EQ(d.X, c.expected.X);
    }

    // The polar result carries the radius in X and the angle in degrees in Y. Z is ignored, so the
    // 9 does not enter the radius of 2.
    const LQPointD polar = GetPolarCoordinate(D3(0.0, -2.0, 9.0));
    EXPECT_EQ(polar.X, 2.0);
    EXPECT_EQ(polar.Y, 270.0);
    const LQPointD back = GetCartesianCoordinate(2.0, 270.0);
    EXPECT_EQ(back.X, 0.0);
    EXPECT_EQ(back.Y, -2.0);
    // The point has the radius 5, and its angle needs the right quadrant or the way back would
    // land on (3, -4).
    const LQPointD p = GetPolarCoordinate(-3.0, 4.0), q = GetCartesianCoordinate(p.X, p.Y);
    EXPECT_NEAR(q.X, -3.0, 1e-14);
    EXPECT_NEAR(q.Y, 4.0, 1e-14);
    // The origin has no direction, yet this form still answers a radius of 0.
    EXPECT_EQ(GetPolarCoordinate(0.0, 0.0).X, 0.0);

    double angle = -1;
    // The points differ in Z alone, so there is no direction in the XY plane and the angle keeps
    // its marker.
    EXPECT_EQ(GetPolarAngle(D3(1.0, 1.0, 0.0), D3(1.0, 1.0, 5.0), angle), 0);
    EXPECT_EQ(angle, -1.0);
    ASSERT_EQ(GetPolarAngle(D3(1.0, 1.0, 0.0), D3(0.0, 0.0, 5.0), angle), 1);
    // The step from (1, 1) to (0, 0) points along (-1, -1), which is 225 in the range from 0 to
    // 360.
    EXPECT_DOUBLE_EQ(angle, 225.0);

    const D3 m = GetMiddlePoint(D3(0.0, 2.0, 4.0), D3(2.0, 4.0, 8.0));
    EXPECT_EQ(m.Z, 6.0);
    // The last argument is a fraction of the way from the first point: a quarter of (10, 20, 30)
    // is (2.5, 5, 7.5).
    const D3 s = GetSegmentPoint(D3(0.0, 0.0, 0.0), D3(10.0, 20.0, 30.0), 0.25);
    EXPECT_EQ(s.Y, 5.0);
    EXPECT_EQ(s.Z, 7.5);
    EXPECT_EQ(GetDistance(D3(0.0, 0.0, 0.0), D3(2.0, 3.0, 6.0)), 7.0);
    // The result takes its height from the centre, hence Z = 3.
    const D3 onCircle = GetPointFromCircle(D3(1.0, 1.0, 3.0), 2.0, 90.0);
    EXPECT_EQ(onCircle.X, 1.0);
    EXPECT_EQ(onCircle.Y, 3.0);
    EXPECT_EQ(onCircle.Z, 3.0);
}

TEST(GeometryConstruct, PolygonCentroidAreaAndLength)
{
    LQPoint3DArray square;
    for (const D3& p : {D3(0.0, 0.0, 0.0), D3(10.0, 0.0, 0.0), D3(10.0, 10.0, 0.0), D3(0.0, 10.0, 0.0)})
        square.Add(p);
    LQPoint3DArray reversed;
    // The index is signed and decremented after the test, so the loop visits 3, 2, 1, 0 and then
    // stops.
    for (INT_PTR i = square.GetSize(); i-- > 0;)
        reversed.Add(square[i]);
    // Reversing the order flips the sign of the cross-product sum. The area must still be reported
    // as positive and the centroid must not move.
    for (const LQPoint3DArray* points : {&square, &reversed}) {
        D3 c;
        double area = -1;
        ASSERT_EQ(GetPolyCentroid(*points, c, &area), 1);
        EXPECT_DOUBLE_EQ(c.X, 5.0);
        EXPECT_DOUBLE_EQ(c.Y, 5.0);
        EXPECT_DOUBLE_EQ(area, 100.0);
    }
    // The float form also answers a positive area either way round.
    LQPointFArray f;
    for (INT_PTR i = 0; i < reversed.GetSize(); ++i)
        f.Add(F(static_cast<float>(reversed[i].X), static_cast<float>(reversed[i].Y)));
    F cf;
    float areaF = -1;
    ASSERT_EQ(GetPolyCentroid(f, cf, &areaF), 1);
    EXPECT_FLOAT_EQ(areaF, 100.0f);

    // The flag 1 adds the closing edge from the last point to the first: four sides of 10 instead
    // of three.
    EXPECT_DOUBLE_EQ(GetPolyLength(square, 1), 40.0);
    EXPECT_DOUBLE_EQ(GetPolyLength(square, 0), 30.0);
    LQPoint3DArray line;
    line.Add(D3(0.0, 0.0, 0.0));
    line.Add(D3(1.0, 1.0, 0.0));
    line.Add(D3(2.0, 2.0, 0.0));
    D3 c(-7.0, -7.0, -7.0);
    // Collinear points have zero area and therefore no centroid. The area pointer may be null.
    EXPECT_EQ(GetPolyCentroid(line, c, nullptr), 0);
    EXPECT_EQ(c.X, -7.0);
}

TEST(GeometryConstruct, LineConstructions)
{
    F x(-1, -1);
    // Crossing, parallel and degenerate lines.
    ASSERT_EQ(GetIntersectingPoint(F(0, 0), F(4, 4), F(0, 4), F(4, 0), x), 1);
    // The diagonals y = x and y = 4 - x meet at (2, 2).
    EXPECT_FLOAT_EQ(x.X, 2.0f);
    EXPECT_FLOAT_EQ(x.Y, 2.0f);
    x = F(-1, -1);
    EXPECT_EQ(GetIntersectingPoint(F(0, 0), F(4, 0), F(0, 1), F(4, 1), x), 0);
    EXPECT_EQ(GetIntersectingPoint(F(0, 0), F(0, 0), F(0, 1), F(4, 1), x), 0);
    EXPECT_EQ(x.X, -1.0f);
    D3 x3;
    // The lines cross in the XY plane although they lie at heights 5 and 0. The result takes its Z
    // from the first line.
    ASSERT_EQ(
        GetIntersectingPoint(D3(0.0, 0.0, 5.0), D3(2.0, 0.0, 5.0), D3(1.0, -1.0, 0.0), D3(1.0, 1.0, 0.0), x3),
        1);
    EXPECT_EQ(x3.X, 1.0);
    EXPECT_EQ(x3.Z, 5.0);

    F p0, p1;
    // The whole segment is moved sideways until it passes through (3, 2), so the ends keep their x
    // values 0 and 10.
    ASSERT_EQ(GetParallelLines(F(0, 0), F(10, 0), F(3, 2), p0, p1), 1);
    EXPECT_EQ(p0.X, 0.0f);
    EXPECT_EQ(p0.Y, 2.0f);
    EXPECT_EQ(p1.X, 10.0f);
    EXPECT_EQ(p1.Y, 2.0f);
    // The length 5 is measured to both sides of the foot (3, 0) on the line, not from the given
    // point, so the ends are at y = 5 and -5.
    ASSERT_EQ(GetPerpendicularLines(F(0, 0), F(10, 0), F(3, 2), 5.0f, p0, p1), 1);
    EXPECT_EQ(p0.X, 3.0f);
    EXPECT_EQ(p0.Y, 5.0f);
    EXPECT_EQ(p1.Y, -5.0f);
    EXPECT_EQ(GetPerpendicularLines(F(1, 1), F(1, 1), F(3, 2), 5.0f, p0, p1), 0);

    D3 foot;
    // The height of 9 is left out and just the offset -3 in y counts, as a positive distance.
    EXPECT_DOUBLE_EQ(
        GetPerpendicularDistanceXY(D3(0.0, 0.0, 0.0), D3(10.0, 0.0, 0.0), D3(4.0, -3.0, 9.0), &foot), 3.0);
    EXPECT_EQ(foot.X, 4.0);
    EXPECT_DOUBLE_EQ(
        GetPerpendicularDistance(D3(0.0, 0.0, 0.0), D3(10.0, 0.0, 0.0), D3(4.0, 2.5, 9.0), nullptr), 2.5);
    double xAngle = -1;
    ASSERT_EQ(GetIntersectingAngleXAxis(D3(1.0, 1.0, 0.0), D3(1.0, -3.0, 0.0), xAngle), 1);
    EXPECT_EQ(xAngle, 270.0);
    ASSERT_EQ(GetPerpendicularPoint(D3(0.0, 0.0, 0.0), D3(0.0, 10.0, 0.0), D3(4.0, 3.0, 9.0), foot), 1);
    EXPECT_EQ(foot.Y, 3.0);

    float angle = -1;
    // The angle is taken between the two directions, so (1, 0) and (-1, 1) give 135 and not the
    // acute 45 between the undirected lines.
    ASSERT_EQ(GetIntersectingAngle(F(0, 0), F(1, 0), F(0, 0), F(-1, 1), angle), 1);
    EXPECT_FLOAT_EQ(angle, 135.0f);

    EXPECT_EQ(PtInLine(F(1, 1), F(0, 0), F(2, 2)), 1);
    // The point is on the extended line but beyond the end (2, 2): the test is for the segment.
    EXPECT_EQ(PtInLine(F(3, 3), F(0, 0), F(2, 2)), 0);
    EXPECT_EQ(PtInLine(F(1.0f, 1.1f), F(0, 0), F(2, 2)), 0);

    // The ends farther from the crossing become a1 and b1.
    F a0(5, 0), a1(1, 0), b0(0, 1), b1(0, 7);
    // The end a1 is 1 from the crossing and a0 is 5, so that pair is swapped; the b pair is
    // already in order and stays.
    ASSERT_EQ(AlignLinePoints(F(0, 0), a0, a1, b0, b1), 1);
    EXPECT_EQ(a1.X, 5.0f);
    EXPECT_EQ(b1.Y, 7.0f);
}

TEST(GeometryConstruct, Bisectors)
{
    F x;
    // The kind depends on the directions: different directions cross, equal directions are
    // parallel, and a segment of equal ends has no direction at all.
    EXPECT_EQ(GetAngleBisectorLineType(F(0, 0), F(4, 0), F(0, 0), F(4, 4), x), LQBLT_CROSSING);
    EXPECT_EQ(GetAngleBisectorLineType(F(0, 0), F(4, 0), F(0, 2), F(4, 2), x), LQBLT_PARALLEL);
    EXPECT_EQ(GetAngleBisectorLineType(F(0, 0), F(0, 0), F(0, 2), F(4, 2), x), LQBLT_NONE);

    // Crossing lines along 0 and 90 degrees: the bisectors run along 45 and 135 degrees through the crossing.
    D3 p, q;
    ASSERT_EQ(GetAngleBisectorLine(D3(1.0, 1.0, 0.0), D3(5.0, 1.0, 0.0), D3(1.0, 1.0, 0.0), D3(1.0, 9.0, 0.0),
                                   p, q, 0),
              1);
    EXPECT_DOUBLE_EQ(p.X, 1.0);
    // The angle runs from p to q, so it checks their order as well as the slope.
    EXPECT_NEAR(std::atan2(q.Y - p.Y, q.X - p.X) * 180 / 3.141592653589793, 45.0, 1e-12);
    ASSERT_EQ(GetAngleBisectorLine(D3(1.0, 1.0, 0.0), D3(5.0, 1.0, 0.0), D3(1.0, 1.0, 0.0), D3(1.0, 9.0, 0.0),
                                   p, q, 1),
              1);
    EXPECT_NEAR(std::atan2(q.Y - p.Y, q.X - p.X) * 180 / 3.141592653589793, 135.0, 1e-12);
    // Parallel lines: the middle line spans the projections of all four ends.
    ASSERT_EQ(GetAngleBisectorLine(D3(0.0, 0.0, 0.0), D3(6.0, 0.0, 0.0), D3(-2.0, 4.0, 0.0),
                                   D3(9.0, 4.0, 0.0), p, q),
              1);
    // The middle line lies halfway between y = 0 and y = 4. Its ends are the extremes of the x
    // values 0, 6, -2 and 9.
    EXPECT_DOUBLE_EQ(p.Y, 2.0);
    EXPECT_DOUBLE_EQ(q.Y, 2.0);
    EXPECT_DOUBLE_EQ(p.X, -2.0);
    EXPECT_DOUBLE_EQ(q.X, 9.0);
    // Crossing outside both segments: which 0 holds the rays to the farther ends, whatever the order of
    // the ends; which 1 is across it.
    struct FarCase
    {
        D3 a0, a1, b0, b1;
    };
    // The lines y = 0 and x = 12 cross at (12, 0). The farther ends (0, 0) and (12, 12) lie in the
    // directions 180 and 90, so the bisector runs along 135. The second case swaps the ends of
    // both segments and must give the same answer.
    for (const FarCase& c : {FarCase{D3(0, 0, 0), D3(10, 0, 0), D3(12, 2, 0), D3(12, 12, 0)},
                             FarCase{D3(10, 0, 0), D3(0, 0, 0), D3(12, 12, 0), D3(12, 2, 0)}}) {
        ASSERT_EQ(GetAngleBisectorLine(c.a0, c.a1, c.b0, c.b1, p, q, 0), 1);
        EXPECT_NEAR(p.X, 12.0, 1e-12);
        EXPECT_NEAR(p.Y, 0.0, 1e-12);
        EXPECT_NEAR(std::atan2(q.Y - p.Y, q.X - p.X) * 180 / 3.141592653589793, 135.0, 1e-12);
        ASSERT_EQ(GetAngleBisectorLine(c.a0, c.a1, c.b0, c.b1, p, q, 1), 1);
        // Folding by 180 and taking the absolute value accepts 45 and -45 in either sense, so this
        // check fixes the slope but not which end is q.
        EXPECT_NEAR(
            std::fabs(std::remainder(std::atan2(q.Y - p.Y, q.X - p.X) * 180 / 3.141592653589793, 180.0)),
            45.0, 1e-12);
    }

    F u0, u1, r0, r1;
    // The 2 counts both bisectors, given as points at distance 1 from the crossing: along 45
    // degrees x is sqrt(0.5), along 135 it is -sqrt(0.5).
    ASSERT_EQ(GetAngleBisectorLine(F(0, 0), F(4, 0), F(0, 0), F(0, 4), F(0, 0), u0, u1), 2);
    EXPECT_NEAR(u0.X, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(u1.X, -std::sqrt(0.5), 1e-6);
    // The crossing lies on both segments.
    EXPECT_EQ(SelectAngleBisectorLine1(F(0, 0), F(4, 0), F(0, 0), F(0, 4), F(0, 0), u0, u1, r0, r1), 2);
    // The chosen segment ends 4 from the crossing, the length of the segments, along 45 degrees.
    EXPECT_NEAR(r1.X, 4 * std::sqrt(0.5), 1e-5);
    // On neither: the segment points towards the far ends.
    EXPECT_EQ(SelectAngleBisectorLine1(F(1, 0), F(4, 0), F(0, 1), F(0, 4), F(0, 0), u0, u1, r0, r1), 3);
    EXPECT_GT(r1.X, 0.0f);
    // The same input answers 3 in the first selector and 1 in the second, so the answer must be
    // read according to the function called.
    EXPECT_EQ(SelectAngleBisectorLine2(F(1, 0), F(4, 0), F(0, 1), F(0, 4), F(0, 0), u0, u1, r0, r1), 1);
}

TEST(GeometryConstruct, CirclesAndTangents)
{
    F a(-9, -9), b(-9, -9);
    // Crossings in the order of a -> b, a touching line, a line that misses.
    ASSERT_EQ(GetIntersectingPointFromCircleLine(F(0, 0), 5.0f, F(10, 3), F(-10, 3), a, b), 2);
    // At y = 3 a circle of radius 5 has a half chord of 4. The line runs from right to left, so x
    // = 4 comes first.
    EXPECT_FLOAT_EQ(a.X, 4.0f);
    EXPECT_FLOAT_EQ(b.X, -4.0f);
    EXPECT_EQ(GetIntersectingPointFromCircleLine(F(0, 0), 5.0f, F(-10, 5), F(10, 5), a, b), 1);
    EXPECT_FLOAT_EQ(a.X, 0.0f);
    a = F(-9, -9);
    EXPECT_EQ(GetIntersectingPointFromCircleLine(F(0, 0), 5.0f, F(-10, 6), F(10, 6), a, b), 0);
    EXPECT_EQ(a.X, -9.0f);
    D3 c0, c1;
    // The line starts at the circle's centre, yet the crossing behind the start is found too: the
    // segment stands for an endless line. The order follows its direction, from y = -1 to y = 3.
    ASSERT_EQ(GetIntersectingPointFromCircleLine(D3(1.0, 1.0, 0.0), 2.0, D3(1.0, 1.0, 0.0), D3(1.0, 9.0, 0.0),
                                                 c0, c1),
              2);
    EXPECT_EQ(c0.Y, -1.0);
    EXPECT_EQ(c1.Y, 3.0);

    F e0, e1;
    // A point on the circle has a single tangent, here the horizontal y = 5, so both outputs have
    // that y.
    ASSERT_EQ(GetTangentLinesFromCircle(F(0, 0), 5.0f, F(0, 5), e0, e1), 1);
    EXPECT_FLOAT_EQ(e0.Y, 5.0f);
    EXPECT_FLOAT_EQ(e1.Y, 5.0f);
    ASSERT_EQ(GetTangentLinesFromCircle(F(0, 0), 3.0f, F(5, 0), e0, e1), 2);
    for (const F& e : {e0, e1}) {
        EXPECT_NEAR(std::hypot(e.X, e.Y), 3.0, 1e-5);
        // The radius to a touching point is perpendicular to the tangent through (5, 0), so their
        // dot product vanishes.
        EXPECT_NEAR(e.X * (5 - e.X) + e.Y * (0 - e.Y), 0.0, 1e-4);
    }
    // No tangent passes through a point inside the circle.
    EXPECT_EQ(GetTangentLinesFromCircle(F(0, 0), 3.0f, F(1, 0), e0, e1), 0);
    F untouched[4] = {F(-9, -9), F(-9, -9), F(-9, -9), F(-9, -9)};
    // Circles with the same centre are refused outright and the outputs stay untouched, unlike the
    // cases below, where a missing line is filled with the centres.
    EXPECT_EQ(GetInternalTangentLinesFromTwoCircles(F(1, 1), 2.0f, F(1, 1), 1.0f, untouched[0], untouched[1],
                                                    untouched[2], untouched[3]),
              0);
    EXPECT_EQ(untouched[3].X, -9.0f);

    struct Case
    {
        F c1;
        float r1;
        F c2;
        float r2;
        int internal, exterior;
    };
    // In order: separate circles; circles that touch from outside, as 2 + 3 = 5, and so have one
    // internal line; a circle wholly inside the other, with no tangent of either kind; and equal
    // radii, whose exterior lines are parallel.
    const Case cases[] = {{{0, 0}, 2, {10, 0}, 3, 2, 2},
                          {{0, 0}, 2, {5, 0}, 3, 1, 2},
                          {{0, 0}, 5, {1, 0}, 1, 0, 0},
                          {{0, 0}, 2, {10, 4}, 2, 2, 2}};
    for (const Case& c : cases) {
        for (int exterior = 0; exterior < 2; ++exterior) {
            F q[4] = {F(-9, -9), F(-9, -9), F(-9, -9), F(-9, -9)};
            const int count =
                exterior
                    ? GetExteriorTangentLinesFromTwoCircles(c.c1, c.r1, c.c2, c.r2, q[0], q[1], q[2], q[3])
                    : GetInternalTangentLinesFromTwoCircles(c.c1, c.r1, c.c2, c.r2, q[0], q[1], q[2], q[3]);
            EXPECT_EQ(count, exterior ? c.exterior : c.internal) << c.c2.X << exterior;
            // A missing line holds the centres.
            for (int line = count; line < 2; ++line) {
                EXPECT_EQ(q[2 * line].X, c.c1.X);
                EXPECT_EQ(q[2 * line + 1].X, c.c2.X);
            }
            for (int line = 0; line < count; ++line) {
                // The points come in pairs: q[0] and q[1] hold the first line, q[2] and q[3] the
                // second, each pair ordered by circle.
                const F &t0 = q[2 * line], &t1 = q[2 * line + 1];
                const double d1 = distanceFromLine(t0, t1, c.c1), d2 = distanceFromLine(t0, t1, c.c2);
                EXPECT_NEAR(std::fabs(d1), c.r1, 1e-4);
                EXPECT_NEAR(std::fabs(d2), c.r2, 1e-4);
                // An exterior tangent has both centres on one side, while an internal one passes
                // between them, so the product of the signed distances is negative.
                EXPECT_EQ(d1 * d2 > 0, exterior == 1) << "sides";
            }
        }
    }

    // Touching circles: the one tangent runs through the touching point, its pair the smaller radius either
    // way, so the segment stays beside the smaller circle; from outside it is internal, from inside exterior.
    struct Touching
    {
        F c2;
        float r2;
        int exterior;
        F touch;
    };
    // The fixed circle has radius 2 about the origin. The distances are 5 = 2 + 3, 1 = 2 - 1 and 7
    // = 2 + 5, so the second pair touches from inside and the others from outside.
    const Touching touching[] = {{{5, 0}, 3, 0, {2, 0}}, {{1, 0}, 1, 1, {2, 0}}, {{-7, 0}, 5, 0, {-2, 0}}};
    for (const Touching& t : touching) {
        F q[4];
        const int count =
            t.exterior
                ? GetExteriorTangentLinesFromTwoCircles(F(0, 0), 2.0f, t.c2, t.r2, q[0], q[1], q[2], q[3])
                : GetInternalTangentLinesFromTwoCircles(F(0, 0), 2.0f, t.c2, t.r2, q[0], q[1], q[2], q[3]);
        ASSERT_EQ(count, 1) << t.c2.X;
        // With radii 2 and 1 the ends lie at y = 1 and -1 about the touching point; in the other
        // two cases the half length is 2.
        const float half = std::min(2.0f, t.r2);
        EXPECT_NEAR(q[0].X, t.touch.X, 1e-5);
        EXPECT_NEAR(q[1].X, t.touch.X, 1e-5);
        EXPECT_NEAR(std::fabs(q[0].Y), half, 1e-5);
        EXPECT_NEAR(q[0].Y, -q[1].Y, 1e-5);
        EXPECT_EQ(q[2].X, 0.0f); // the missing second line holds the centres
        EXPECT_EQ(q[3].X, t.c2.X);
    }
}

TEST(GeometryConstruct, CirclesOfThreeLinesAndGage)
{
    // The triangle (0, 0), (4, 0), (0, 3) with lines 1 = its base, 2 = its leg, 3 = its hypotenuse.
    const F l1a(-1, 0), l1b(5, 0), l2a(0, -1), l2b(0, 5), l3a(4, 0), l3b(0, 3);
    F c;
    float r = 0;
    ASSERT_EQ(GetCircumCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, c, r), 1);
    // In a right triangle the circumcentre is the middle of the hypotenuse, here (2, 1.5), and the
    // radius is half of its length 5.
    EXPECT_FLOAT_EQ(c.X, 2.0f);
    EXPECT_FLOAT_EQ(c.Y, 1.5f);
    EXPECT_FLOAT_EQ(r, 2.5f);
    ASSERT_EQ(GetInCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, c, r), 1);
    // The in-circle radius is the area over half the perimeter: 6 / 6 = 1.
    EXPECT_NEAR(c.X, 1.0f, 1e-6);
    EXPECT_NEAR(r, 1.0f, 1e-6);
    // The excircle on the base: below it, touching the base and the extended leg and hypotenuse.
    ASSERT_EQ(GetExCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, c, r), 1);
    EXPECT_NEAR(c.Y, -r, 1e-5);
    EXPECT_NEAR(c.X, r, 1e-5);
    EXPECT_NEAR(r, 3.0f, 1e-5);
    EXPECT_EQ(GetInCircleFrom3Lines(l1a, l1b, F(0, 1), F(5, 1), l3a, l3b, c, r), 0);

    // The circle of radius 1 must touch both axes within the right angle, which puts its centre at
    // (1, 1).
    ASSERT_EQ(GetGageCircleFrom2Lines(F(0, 0), F(10, 0), F(0, 0), F(0, 10), 1.0f, c), 1);
    EXPECT_NEAR(c.X, 1.0f, 1e-6);
    EXPECT_NEAR(c.Y, 1.0f, 1e-6);
    // Parallel lines form no angle to fit the circle into, and in the next check a radius of 0 is
    // refused.
    EXPECT_EQ(GetGageCircleFrom2Lines(F(0, 0), F(10, 0), F(0, 1), F(10, 1), 1.0f, c), 0);
    EXPECT_EQ(GetGageCircleFrom2Lines(F(0, 0), F(10, 0), F(0, 0), F(0, 10), 0.0f, c), 0);
}

TEST(GeometryConstruct, EllipseApexPointsInTheShapesOrder)
{
    LQPointD points[6];
    ASSERT_EQ(CLQGeometryObject::GetEllipseApexPoints(points, 6, LQPointD(10.0, 20.0), 5.0, 2.0, 90.0), 1);
    // u = (0, 1), n = (-1, 0): p0 = (10, 15), p1 = (10, 25), then p0 + b n, p1 + b n, p1 - b n, p0 - b n.
    const LQPointD expected[6] = {{10.0, 15.0}, {10.0, 25.0}, {8.0, 15.0},
                                  {8.0, 25.0},  {12.0, 25.0}, {12.0, 15.0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(points[i].X, expected[i].X) << i;
        EXPECT_EQ(points[i].Y, expected[i].Y) << i;
    }
    LQPoint3D p3[6];
    // The fourth point is the end at +3 moved by the minor semi-axis 1, giving (3, 1). The height
    // comes from the centre.
    ASSERT_EQ(CLQGeometryObject::GetEllipseApexPoints(p3, 6, LQPoint3D(0.0, 0.0, 4.0), 3.0, 1.0, 0.0), 1);
    EXPECT_EQ(p3[3].X, 3.0);
    EXPECT_EQ(p3[3].Y, 1.0);
    EXPECT_EQ(p3[3].Z, 4.0);
    // Five places are too few for the six points, and a zero semi-axis is refused too. Both calls
    // leave the earlier results in the array.
    EXPECT_EQ(CLQGeometryObject::GetEllipseApexPoints(points, 5, LQPointD(0.0, 0.0), 3.0, 1.0, 0.0), 0);
    EXPECT_EQ(CLQGeometryObject::GetEllipseApexPoints(points, 6, LQPointD(0.0, 0.0), 3.0, 0.0, 0.0), 0);
    EXPECT_EQ(points[0].X, 10.0);
}

} // namespace

namespace {

D3 pt(double x, double y, double z) { return D3(x, y, z); }

// Relative agreement 1e-9 (absolute about zero).
::testing::AssertionResult Near9(double actual, double expected)
{
    // Below a magnitude of 1 the limit is a fixed 1e-9; above it grows, so 1000 may be off by
    // 1e-6. A NaN compares false and thus counts as a difference.
    if (std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

// Barycentric centre (wa A + wb B + wc C) / (wa + wb + wc).
D3 barycentric(const D3& A, const D3& B, const D3& C, double wa, double wb, double wc)
{
    // Weights may be negative, as for an excircle, but their sum must not be zero because it is
    // the divisor.
    const double s = wa + wb + wc;
    return D3((wa * A.X + wb * B.X + wc * C.X) / s, (wa * A.Y + wb * B.Y + wc * C.Y) / s, 0.0);
}

} // namespace

// Random triangles are turned into three lines, and the circles found from them are compared with
// formulas that use the corners and side lengths directly. The two ways share no intermediate
// result, so an error in choosing a bisector or a side shows up.
TEST(GeometryConstruct, DoubleCirclesOfThreeLinesMatchBarycentricForms)
{
    unsigned seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits are dropped by the shift, and the rest gives coordinates from -100.00 to
        // 99.99 in steps of 0.01.
        return static_cast<double>((seed >> 8) % 20000u) / 100.0 - 100.0;
    };
    for (int round = 0; round < 50; ++round) {
        const D3 A(next(), next(), 0.0), B(next(), next(), 0.0), C(next(), next(), 0.0);
        const double a = std::hypot(B.X - C.X, B.Y - C.Y), b = std::hypot(C.X - A.X, C.Y - A.Y),
                     c = std::hypot(A.X - B.X, A.Y - B.Y);
        const double area = 0.5 * std::fabs((B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X));
        // Nearly flat triangles make the area and s - a tiny, and dividing by them would use up
        // the 1e-9 tolerance.
        if (area < 1.0)
            continue;
        const double s = 0.5 * (a + b + c);
        // Line 1 is the side BC (opposite A), line 2 CA, line 3 AB; their ends far apart on purpose.
        const D3 l1a = B, l1b = C, l2a = C, l2b = A, l3a = A, l3b = B;
        D3 centre;
        double r = 0.0;
        ASSERT_EQ(GetInCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, centre, r), 1);
        // The incentre weights a corner by the length of the opposite side.
        const D3 in = barycentric(A, B, C, a, b, c);
        EXPECT_TRUE(Near9(centre.X, in.X) && Near9(centre.Y, in.Y));
        EXPECT_TRUE(Near9(r, area / s));
        ASSERT_EQ(GetExCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, centre, r), 1);
        const D3 exA = barycentric(A, B, C, -a, b, c);
        EXPECT_TRUE(Near9(centre.X, exA.X) && Near9(centre.Y, exA.Y));
        EXPECT_TRUE(Near9(r, area / (s - a)));
        ASSERT_EQ(GetCircumCircleFrom3Lines(l1a, l1b, l2a, l2b, l3a, l3b, centre, r), 1);
        const double a2 = a * a, b2 = b * b, c2 = c * c;
        // These weights give the circumcentre. For a right angle at C the weight of C is zero,
        // which leaves the middle of AB.
        const D3 o = barycentric(A, B, C, a2 * (b2 + c2 - a2), b2 * (c2 + a2 - b2), c2 * (a2 + b2 - c2));
        EXPECT_TRUE(Near9(centre.X, o.X) && Near9(centre.Y, o.Y));
        EXPECT_TRUE(Near9(r, a * b * c / (4.0 * area)));
    }
    // Concurrent and parallel lines have no triangle.
    D3 centre;
    double r = 0.0;
    EXPECT_EQ(GetInCircleFrom3Lines(pt(0, 0, 0), pt(1, 0, 0), pt(0, 0, 0), pt(0, 1, 0), pt(0, 0, 0),
                                    pt(1, 1, 0), centre, r),
              0);
    EXPECT_EQ(GetCircumCircleFrom3Lines(pt(0, 0, 0), pt(1, 0, 0), pt(0, 1, 0), pt(1, 1, 0), pt(0, 0, 0),
                                        pt(0, 1, 0), centre, r),
              0);
}

TEST(GeometryConstruct, DoubleGageCircleAngleAndAlignment)
{
    D3 centre;
    // Radius 1 in a right angle: the centre lies at sqrt(2) on the bisector.
    ASSERT_EQ(GetGageCircleFrom2Lines(pt(0, 0, 0), pt(5, 0, 0), pt(0, 0, 0), pt(0, 5, 0), 1.0, centre), 1);
    EXPECT_TRUE(Near9(centre.X, 1.0) && Near9(centre.Y, 1.0));
    EXPECT_EQ(GetGageCircleFrom2Lines(pt(0, 0, 0), pt(5, 0, 0), pt(0, 1, 0), pt(5, 1, 0), 1.0, centre), 0);
    double angle = 0.0;
    ASSERT_EQ(GetIntersectingAngle(pt(0, 0, 0), pt(1, 0, 0), pt(0, 0, 0), pt(1, std::sqrt(3.0), 0), angle),
              1);
    EXPECT_TRUE(Near9(angle, 60.0));
    EXPECT_EQ(GetIntersectingAngle(pt(0, 0, 0), pt(0, 0, 0), pt(0, 0, 0), pt(1, 1, 0), angle), 0);
    D3 a0(5, 0, 0), a1(1, 0, 0), b0(0, 1, 0), b1(0, 4, 0);
    // As in the float form, the farther end (5, 0) moves to a1 while the b pair already fits.
    ASSERT_EQ(AlignLinePoints(pt(0, 0, 0), a0, a1, b0, b1), 1);
    EXPECT_EQ(a1.X, 5.0);
    EXPECT_EQ(b1.Y, 4.0);
    struct Case
    {
        D3 point;
        int answer;
        double angle;
    };
    // The angle is that of the point as seen from the origin, in the XY plane. The last point lies
    // on the Z axis and has no such angle, so the marker -1 must remain.
    for (const Case& c : {Case{pt(1, 0, 0), 1, 0.0}, Case{pt(0, 2, 0), 1, 90.0},
                          Case{pt(-1, -1, 0), 1, 225.0}, Case{pt(0, 0, 3), 0, -1.0}}) {
        double x = -1.0;
        EXPECT_EQ(GetIntersectingAngleX(c.point, x), c.answer);
        EXPECT_TRUE(Near9(x, c.angle));
    }
}

TEST(GeometryConstruct, MaximumInCircleOfConvexPolygons)
{
    auto poly = [](std::initializer_list<D3> points) {
        LQPoint3DArray a;
        for (const D3& p : points)
            a.Add(p);
        return a;
    };
    D3 centre;
    double r = 0.0;
    // A square in either sense: its centre and half the side.
    for (const LQPoint3DArray& square : {poly({pt(0, 0, 0), pt(4, 0, 0), pt(4, 4, 0), pt(0, 4, 0)}),
                                         poly({pt(0, 4, 0), pt(4, 4, 0), pt(4, 0, 0), pt(0, 0, 0)})}) {
        // Reversing the corners turns inside and outside around for a signed edge distance, so the
        // function must settle the sense itself.
        ASSERT_EQ(GetMaximumInCircleFromPoly(square, centre, r), 1);
        EXPECT_TRUE(Near9(centre.X, 2.0) && Near9(centre.Y, 2.0));
        EXPECT_TRUE(Near9(r, 2.0));
    }
    // A triangle: its in-circle (3-4-5: r = 1 at (1, 1)).
    ASSERT_EQ(GetMaximumInCircleFromPoly(poly({pt(0, 0, 0), pt(4, 0, 0), pt(0, 3, 0)}), centre, r), 1);
    EXPECT_TRUE(Near9(centre.X, 1.0) && Near9(centre.Y, 1.0));
    EXPECT_TRUE(Near9(r, 1.0));
    // Random convex polygons (points on an ellipse in order): the circle lies inside every edge, touches
    // the nearest, and no grid centre does better.
    unsigned seed = 99u;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 10000u) / 10000.0;
    };
    for (int round = 0; round < 10; ++round) {
        LQPoint3DArray v;
        const int n = 4 + round % 5;
        for (int k = 0; k < n; ++k) {
            // The random part stays below 0.8 of a step, so neighbouring angles are at least 0.2
            // steps apart. The corners thus remain distinct and in order on the ellipse, which
            // makes the polygon convex.
            const double t = (k + 0.8 * next()) * 2.0 * M_PI / n;
            v.Add(D3(10.0 * std::cos(t), 6.0 * std::sin(t), 0.0));
        }
        ASSERT_EQ(GetMaximumInCircleFromPoly(v, centre, r), 1);
        // Smallest signed distance from (x, y) to the edge lines. With the corners in rising angle
        // it is positive inside, and there it equals the radius of the largest circle about that
        // point.
        auto inner = [&](double x, double y) {
            double m = 1e300;
            for (int k = 0; k < n; ++k) {
                // The remainder joins the last corner to the first, so the closing edge is
                // measured as well.
                const D3 &p = v[k], &q = v[(k + 1) % n];
                const double d =
                    ((q.X - p.X) * (y - p.Y) - (q.Y - p.Y) * (x - p.X)) / std::hypot(q.X - p.X, q.Y - p.Y);
                m = std::min(m, d);
            }
            return m;
        };
        // Equality covers two demands at once: no edge is nearer than r, and at least one edge is
        // touched.
        EXPECT_TRUE(Near9(inner(centre.X, centre.Y), r));
        // The grid spans the bounding box of the ellipse. Points outside the polygon give negative
        // distances and pass; the small allowance is for rounding.
        for (double x = -10; x <= 10; x += 0.25)
            for (double y = -6; y <= 6; y += 0.25)
                EXPECT_LE(inner(x, y), r + 1e-9);
    }
    // Not convex, not simple, degenerate or NaN: no circle.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The third polygon is refused for its corner (2, 0), which lies straight between its
    // neighbours. In the pentagram the corners all turn the same way, so a check of turning signs
    // alone would accept it; the total turn of 720 degrees instead of 360 gives it away.
    for (const LQPoint3DArray& bad :
         {poly({pt(0, 0, 0), pt(4, 0, 0), pt(1, 1, 0), pt(0, 4, 0)}),
          poly({pt(0, 0, 0), pt(4, 4, 0), pt(4, 0, 0), pt(0, 4, 0)}),
          poly({pt(0, 0, 0), pt(2, 0, 0), pt(4, 0, 0), pt(4, 4, 0)}), poly({pt(0, 0, 0), pt(1, 0, 0)}),
          poly({pt(0, 0, 0), pt(4, 0, 0), pt(nan, 4, 0)}),
          // A pentagram's points in star order turn one way but wind twice.
          poly({pt(0, 10, 0), pt(5.878, -8.09, 0), pt(-9.511, 3.09, 0), pt(9.511, 3.09, 0),
                pt(-5.878, -8.09, 0)})}) {
        // The marker is set anew for each polygon, so a write during any one refusal is noticed.
        r = -1.0;
        EXPECT_EQ(GetMaximumInCircleFromPoly(bad, centre, r), 0);
        EXPECT_EQ(r, -1.0);
    }
}
