/*
 * Checks the float plane functions on hand-worked values and, with random input, against closed
 * forms. Coordinates are those of an image with y down, so angles rise from +x towards +y; some
 * functions work in radians and others in degrees. Several checks chain functions, for example
 * distance and direction into a displacement that must lead back to the end point. Where a failing
 * call has its outputs checked they keep their values, except the perpendicular foot, which
 * becomes the point of the degenerate line.
 */
#include <lqmath/Geometry2D.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(Geometry2D, DirectionAndDisplacementAgree)
{
    const LQPointF cases[][2] = {{{0.f, 0.f}, {3.f, 4.f}},
                                 {{10.f, 5.f}, {-2.f, 5.f}},
                                 {{7.f, 7.f}, {7.f, -9.f}},
                                 {{1.5f, 2.5f}, {-3.25f, 8.75f}},
                                 {{20.f, 30.f}, {80.f, 30.f}}};
    for (const auto& c : cases) {
        const float d = GetDistance(c[0], c[1]);
        // Going the measured distance in the measured direction must end at the second point. The
        // cases point left and up as well, so a slope without its quadrant would fail.
        const LQPointF q = GetDisplacementPoint(c[0], GetLineRAD(c[0], c[1]), d);
        EXPECT_NEAR(q.X, c[1].X, 1e-4f);
        EXPECT_NEAR(q.Y, c[1].Y, 1e-4f);
    }
    EXPECT_FLOAT_EQ(GetDistance(LQPointF(0.f, 0.f), LQPointF(3.f, 4.f)), 5.f);
    // Image y runs down: pointing down is +pi/2, and +pi/2 from "right" is "down".
    EXPECT_FLOAT_EQ(GetLineRAD(LQPointF(0.f, 0.f), LQPointF(0.f, 5.f)), kPi / 2);
    const LQPointF down =
        GetDisplacementPoint({2.f, 2.f}, GetLineRAD(LQPointF(0.f, 0.f), LQPointF(1.f, 0.f)) + kPi / 2, 3.f);
    EXPECT_NEAR(down.X, 2.f, 1e-6f);
    EXPECT_NEAR(down.Y, 5.f, 1e-6f);
}

TEST(Geometry2D, LineEquationForms)
{
    float m = -7, c = -7;
    // The slope is (5 - 1) / (2 - 0) = 2 and the line passes x = 0 at 1.
    EXPECT_EQ(GetLineEquation({0.f, 1.f}, {2.f, 5.f}, m, c), 1);
    EXPECT_FLOAT_EQ(m, 2.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    // A vertical or coincident pair has no slope form: it fails and leaves m and c alone.
    m = c = -7;
    // A failure may be 0 or negative here, so callers should compare with 1 or test for a positive
    // answer.
    EXPECT_LE(GetLineEquation({3.f, 1.f}, {3.f, 5.f}, m, c), 0);
    EXPECT_LE(GetLineEquation({3.f, 1.f}, {3.f, 1.f}, m, c), 0);
    EXPECT_EQ(m, -7.f);
    EXPECT_EQ(c, -7.f);
}

TEST(Geometry2D, InterceptX)
{
    float x = -1;
    // The answer is the x where the line crosses y = 0. From y = 100 to -100 the zero lies halfway
    // between 29 and 30; in the next case it lies 4/16 of the way from 1 to 3, at 1.5.
    EXPECT_EQ(GetLineInterceptX({29.f, 100.f}, {30.f, -100.f}, x), 1);
    EXPECT_FLOAT_EQ(x, 29.5f);
    EXPECT_EQ(GetLineInterceptX({1.f, 4.f}, {3.f, -12.f}, x), 1);
    EXPECT_FLOAT_EQ(x, 1.5f);
    x = -1;
    // A horizontal line at y = 4 does not cross y = 0, so x keeps its marker.
    EXPECT_EQ(GetLineInterceptX({1.f, 4.f}, {3.f, 4.f}, x), 0);
    EXPECT_EQ(x, -1.f);
}

TEST(Geometry2D, PerpendicularDistanceAndFoot)
{
    LQPointF foot;
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({0.f, 0.f}, {10.f, 0.f}, {4.f, -3.f}, &foot), 3.f);
    EXPECT_FLOAT_EQ(foot.X, 4.f);
    EXPECT_FLOAT_EQ(foot.Y, 0.f);
    // Beyond the segment: the line, not the segment, counts.
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({0.f, 0.f}, {1.f, 1.f}, {10.f, 0.f}), std::sqrt(50.f));
    // Projecting (0, 4) on (2, 2) gives the fraction 8 / 8 = 1, so the foot is the far end itself.
    EXPECT_EQ(GetPerpendicularPoint({0.f, 0.f}, {2.f, 2.f}, {0.f, 4.f}, foot), 1);
    EXPECT_FLOAT_EQ(foot.X, 2.f);
    EXPECT_FLOAT_EQ(foot.Y, 2.f);
    // A degenerate line is a point.
    EXPECT_EQ(GetPerpendicularPoint({1.f, 1.f}, {1.f, 1.f}, {4.f, 5.f}, foot), 0);
    EXPECT_EQ(foot, LQPointF(1.f, 1.f));
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({1.f, 1.f}, {1.f, 1.f}, {4.f, 5.f}), 5.f);
}

TEST(Geometry2D, ArcThroughThreePoints)
{
    LQPointF centre, first, second;
    // This radian form hands back the two bounding points with their angles, ordered so that the
    // sweep is positive.
    float r = 0, a0 = 0, a1 = 0, sweep = 0;
    // Right, bottom, left of a circle at (50, 40) radius 10: increasing angle passes the bottom (pi/2).
    ASSERT_EQ(
        GetArcFrom3Points({60.f, 40.f}, {50.f, 50.f}, {40.f, 40.f}, centre, r, first, a0, second, a1, sweep),
        1);
    EXPECT_NEAR(centre.X, 50.f, 1e-4f);
    EXPECT_NEAR(centre.Y, 40.f, 1e-4f);
    EXPECT_NEAR(r, 10.f, 1e-4f);
    // The equality is exact because the bounding points must be the input points, not points
    // recomputed from centre and radius.
    EXPECT_EQ(first, LQPointF(60.f, 40.f));
    EXPECT_EQ(second, LQPointF(40.f, 40.f));
    EXPECT_NEAR(a0, 0.f, 1e-5f);
    EXPECT_NEAR(a1, kPi, 1e-5f);
    EXPECT_NEAR(sweep, kPi, 1e-5f);

    // Over the top instead: the bounding points swap so the arc still runs up in angle.
    ASSERT_EQ(
        GetArcFrom3Points({60.f, 40.f}, {50.f, 30.f}, {40.f, 40.f}, centre, r, first, a0, second, a1, sweep),
        1);
    // Now the middle point lies at 3 pi / 2, so the rising arc starts at (40, 40) with angle pi
    // and ends at (60, 40).
    EXPECT_EQ(first, LQPointF(40.f, 40.f));
    EXPECT_EQ(second, LQPointF(60.f, 40.f));
    EXPECT_NEAR(sweep, kPi, 1e-5f);

    // A short arc across angle 0 keeps a small sweep.
    const LQPointF pA = GetDisplacementPoint({0.f, 0.f}, -0.3f, 5.f);
    const LQPointF pB = GetDisplacementPoint({0.f, 0.f}, 0.3f, 5.f);
    // The middle point at angle 0 selects the short way: 0.3 - (-0.3) = 0.6, not the remaining 2
    // pi - 0.6.
    ASSERT_EQ(GetArcFrom3Points(pA, {5.f, 0.f}, pB, centre, r, first, a0, second, a1, sweep), 1);
    EXPECT_EQ(first, pA);
    EXPECT_NEAR(sweep, 0.6f, 1e-4f);

    // The marker must survive both failures below, three collinear points and a repeated point.
    centre = LQPointF(-1.f, -1.f);
    EXPECT_EQ(GetArcFrom3Points({0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}, centre, r, first, a0, second, a1, sweep),
              0);
    EXPECT_EQ(GetArcFrom3Points({0.f, 0.f}, {0.f, 0.f}, {2.f, 2.f}, centre, r, first, a0, second, a1, sweep),
              0);
    EXPECT_EQ(centre, LQPointF(-1.f, -1.f));
}

} // namespace

// The two angle functions differ in range: GetLineAngle answers in (-180, 180] and
// GetIntersectingAngleXAxis in [0, 360). They part for lines that point up, where -90 in one is
// 270 in the other.
TEST(Geometry2D, DegreeAnglesInImageCoordinates)
{
    struct Case
    {
        LQPointF b;
        float lineAngle, xAxisAngle;
    } cases[] = {
        {{10.f, 0.f}, 0.f, 0.f},      {{10.f, 10.f}, 45.f, 45.f},   {{0.f, 10.f}, 90.f, 90.f},
        {{-10.f, 0.f}, 180.f, 180.f}, {{0.f, -10.f}, -90.f, 270.f}, {{10.f, -10.f}, -45.f, 315.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GetLineAngle({0.f, 0.f}, c.b), c.lineAngle, 1e-5f) << c.b.X << "," << c.b.Y;
        float a = -1;
        ASSERT_EQ(GetIntersectingAngleXAxis({0.f, 0.f}, c.b, a), 1);
        EXPECT_NEAR(a, c.xAxisAngle, 1e-5f);
    }
    // A step left along y = -0 must stay in (-180, 180].
    EXPECT_FLOAT_EQ(GetLineAngle({0.f, 0.f}, {-1.f, -0.f}), 180.f);
    float a = -1;
    EXPECT_EQ(GetIntersectingAngleXAxis({3.f, 3.f}, {3.f, 3.f}, a), 0);
    EXPECT_EQ(a, -1.f);
    // The 3D form works in the XY plane, so the Z values 1 and 9 leave the angle at 90.
    EXPECT_EQ(GetIntersectingAngleXAxis(LQPoint3F(0.f, 0.f, 1.f), LQPoint3F(0.f, 5.f, 9.f), a), 1);
    EXPECT_FLOAT_EQ(a, 90.f);
}

TEST(Geometry2D, UnitDirectionExactOnAxesAndRotationFollowsIt)
{
    // Values outside one turn are included on purpose: 450 must act as 90 and -90 as 270.
    const float quarters[] = {0.f, 90.f, 180.f, 270.f, 360.f, -90.f, 450.f};
    const LQPointF expect[] = {{1.f, 0.f}, {0.f, 1.f},  {-1.f, 0.f}, {0.f, -1.f},
                               {1.f, 0.f}, {0.f, -1.f}, {0.f, 1.f}};
    for (int i = 0; i < 7; ++i) {
        const LQPointF u = GetUnitDirection(quarters[i]);
        // The comparison is exact. A plain cosine of a float pi / 2 leaves a residue of about
        // -4e-8 and would fail.
        EXPECT_EQ(u.X, expect[i].X) << quarters[i];
        EXPECT_EQ(u.Y, expect[i].Y) << quarters[i];
    }
    const LQPointF p = GetPointFromCircle({5.f, 5.f}, 2.f, 30.f);
    EXPECT_NEAR(p.X, 5.f + 2.f * std::cos(kPi / 6), 1e-5f);
    EXPECT_NEAR(p.Y, 6.f, 1e-5f);
    // A positive turn goes the way the angles count: +x towards +y.
    LQPointF pts[] = {{11.f, 1.f}, {1.f, 1.f}};
    // The offset (10, 0) from the centre becomes (0, 10), giving (1, 11); the second point is the
    // centre itself and stays put.
    RotatePoints(pts, 2, {1.f, 1.f}, 90.f);
    EXPECT_EQ(pts[0].X, 1.f);
    EXPECT_EQ(pts[0].Y, 11.f);
    EXPECT_EQ(pts[1].X, 1.f);
    float a = 0;
    LQPointF q[] = {{4.f, 0.f}};
    RotatePoints(q, 1, {0.f, 0.f}, 33.f);
    // Reading the angle back ties the rotation to the polar angle: a point on the x axis turned by
    // 33 must lie at 33.
    ASSERT_EQ(GetPolarAngle({0.f, 0.f}, q[0], a), 1);
    EXPECT_NEAR(a, 33.f, 1e-4f);
}

TEST(Geometry2D, CirclesMatchClosedFormsOnRandomInputs)
{
    std::srand(7);
    auto rnd = [](float lo, float hi) { return lo + (hi - lo) * float(std::rand()) / float(RAND_MAX); };
    for (int i = 0; i < 200; ++i) {
        const LQPointF c(rnd(-500, 500), rnd(-500, 500));
        const float r = rnd(1, 300);
        // Neighbouring points are at least 20 degrees apart and the whole arc is at most 220, so
        // the circle is well defined and the sweep stays below a full turn.
        const float t0 = rnd(0, 100), t1 = t0 + rnd(20, 120), t2 = t1 + rnd(20, 100);
        const LQPointF p0 = GetPointFromCircle(c, r, t0), p1 = GetPointFromCircle(c, r, t1),
                       p2 = GetPointFromCircle(c, r, t2);
        LQPointF o;
        float rr = 0;
        ASSERT_EQ(GetCircleFrom3Points(p0, p1, p2, o, rr), 1);
        EXPECT_NEAR(rr, r, 1e-4f * r + 1e-3f);
        // The tolerance follows the size of the coordinates, up to 500 plus the radius, because
        // float rounding grows with them.
        EXPECT_NEAR(GetDistance(o, c), 0.f, 1e-4f * (r + 500));
        // Degree arc: start at p0, end at p2, sweep positive as the angles rise.
        float s = 0, e = 0, sweep = 0;
        ASSERT_EQ(GetArcFrom3Points(p0, p1, p2, o, rr, s, e, sweep), 1);
        EXPECT_NEAR(sweep, t2 - t0, 1e-2f);
        // Reversing the points makes the sweep negative and starts the arc at t2. The degree form
        // keeps the caller's order, unlike the radian form, which swaps the ends.
        ASSERT_EQ(GetArcFrom3Points(p2, p1, p0, o, rr, s, e, sweep), 1);
        EXPECT_NEAR(sweep, t0 - t2, 1e-2f);
        EXPECT_NEAR(std::remainder(s - t2, 360.f), 0.f, 1e-2f);

        // Foot of the perpendicular: on the line, and the offset is normal to it.
        const LQPointF a(rnd(-100, 100), rnd(-100, 100)), b(rnd(-100, 100), rnd(-100, 100)),
            p(rnd(-100, 100), rnd(-100, 100));
        LQPointF foot;
        // A line whose random ends coincide answers 0 and has no normal to check.
        if (GetPerpendicularPoint(a, b, p, foot)) {
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            // The dot product of offset and direction is zero for a right angle; the tolerance
            // scales with the squared line length.
            EXPECT_NEAR((p.X - foot.X) * dx + (p.Y - foot.Y) * dy, 0.0, 1e-4 * (dx * dx + dy * dy) + 1e-3);
        }
        // Triangle centroid is the mean of its corners.
        const LQPointF tri[] = {a, b, p};
        LQPointF g;
        float area = 0;
        // A triangle too flat for a centroid may be refused, and is then left out of the
        // comparison.
        if (GetPolyCentroid(tri, 3, g, &area)) {
            EXPECT_NEAR(g.X, (a.X + b.X + p.X) / 3, 1e-3f);
            EXPECT_NEAR(g.Y, (a.Y + b.Y + p.Y) / 3, 1e-3f);
        }
    }
}

TEST(Geometry2D, DegenerateCirclesAndPolygonsFail)
{
    LQPointF o(-1.f, -1.f);
    float r = -1;
    EXPECT_EQ(GetCircleFrom3Points({0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}, o, r), 0);
    EXPECT_EQ(GetCircleFrom3Points({0.f, 0.f}, {0.f, 0.f}, {2.f, 5.f}, o, r), 0);
    EXPECT_EQ(GetCircleFrom2Points({3.f, 3.f}, {3.f, 3.f}, o, r), 0);
    EXPECT_EQ(r, -1.f);
    // The two points are the ends of a diameter, so 10 apart means a radius of 5 about (5, 0).
    ASSERT_EQ(GetCircleFrom2Points({0.f, 0.f}, {10.f, 0.f}, o, r), 1);
    EXPECT_EQ(o.X, 5.f);
    EXPECT_EQ(r, 5.f);

    const LQPointF line[] = {{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}};
    LQPointF g;
    // A flat polygon encloses no area to divide by, and two points are no polygon at all.
    EXPECT_EQ(GetPolyCentroid(line, 3, g), 0);
    EXPECT_EQ(GetPolyCentroid(line, 2, g), 0);
    const LQPointF square[] = {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}};
    float area = 0;
    ASSERT_EQ(GetPolyCentroid(square, 4, g, &area), 1);
    EXPECT_FLOAT_EQ(g.X, 5.f);
    EXPECT_FLOAT_EQ(g.Y, 5.f);
    EXPECT_FLOAT_EQ(area, 100.f);
}
