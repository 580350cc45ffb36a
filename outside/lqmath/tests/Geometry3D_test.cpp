/*
 * Checks the double and 3D functions by hand-worked values, by feeding one function's result to
 * another, and by comparison with the float rotation. Planar operations on 3D points use X and Y
 * and leave Z alone. The digit count and the box intersection are tested mainly at their edge
 * cases, where rounding or a shared corner could change the count.
 */
#include <lqmath/Geometry3D.h>

#include <lqmath/Geometry2D.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

TEST(Geometry3D, DirectionDistanceAndDisplacementAgreeInDouble)
{
    // The third pair lies millions of units out but only about 0.0012 apart. Float steps there are
    // 0.0625 or more, so the pair needs double precision throughout.
    const LQPointD cases[][2] = {{{0.0, 0.0}, {3.0, 4.0}},
                                 {{10.0, 5.0}, {-2.0, 5.0}},
                                 {{1e6, -2e6}, {1e6 + 1e-3, -2e6 - 7e-4}},
                                 {{1.5, 2.5}, {-3.25, 8.75}}};
    for (const auto& c : cases) {
        // The double overload takes the distance before the angle, while the float one in
        // Geometry2D takes the angle first. Swapping them would still compile.
        const LQPointD q = GetDisplacementPoint(c[0], GetDistance(c[0], c[1]), GetLineRAD(c[0], c[1]));
        EXPECT_NEAR(q.X, c[1].X, 1e-9);
        EXPECT_NEAR(q.Y, c[1].Y, 1e-9);
    }
    EXPECT_DOUBLE_EQ(GetLineRAD(LQPointD(0.0, 0.0), LQPointD(0.0, 5.0)), std::numbers::pi / 2);
    // The heights -50 and 70 do not count; the offsets 3 and 4 give 5.
    EXPECT_DOUBLE_EQ(GetDistanceXY(LQPoint3D(1.0, 1.0, -50.0), LQPoint3D(4.0, 5.0, 70.0)), 5.0);
}

// The same turning sense as the float RotatePoints of the graphic objects: +90 takes +x to +y.
TEST(Geometry3D, RotatePointTurnsLikeRotatePoints)
{
    struct Case
    {
        double degrees;
        LQPointD expected;
    };
    // The point (4, 2) used below has the offset (3, 0) from this centre, so 90 degrees leads to
    // (1, 5) and 30 degrees adds half of 3 to y, giving 3.5.
    const LQPointD centre(1.0, 2.0);
    const Case cases[] = {{90.0, {1.0, 5.0}},
                          {180.0, {-2.0, 2.0}},
                          {-90.0, {1.0, -1.0}},
                          {450.0, {1.0, 5.0}},
                          {30.0, {1.0 + 3.0 * std::sqrt(3.0) / 2.0, 3.5}}};
    for (const Case& c : cases) {
        LQPointD p(4.0, 2.0);
        RotatePoint(centre, c.degrees, p);
        EXPECT_NEAR(p.X, c.expected.X, 1e-12) << c.degrees;
        EXPECT_NEAR(p.Y, c.expected.Y, 1e-12) << c.degrees;

        LQPointF f(4.0f, 2.0f);
        RotatePoints(&f, 1, LQPointF(1.0f, 2.0f), static_cast<float>(c.degrees));
        EXPECT_NEAR(f.X, p.X, 1e-5) << c.degrees;
        EXPECT_NEAR(f.Y, p.Y, 1e-5) << c.degrees;

        LQPoint3D p3(4.0, 2.0, 7.5);
        // The turn is about a vertical axis: the centre's Z of -100 plays no part and the point
        // keeps 7.5. X and Y must equal the 2D result exactly.
        RotatePoint(LQPoint3D(1.0, 2.0, -100.0), c.degrees, p3);
        EXPECT_EQ(p3.X, p.X);
        EXPECT_EQ(p3.Y, p.Y);
        EXPECT_EQ(p3.Z, 7.5);
    }
    LQPointD exact(4.0, 2.0);
    RotatePoint(centre, 90.0, exact);
    EXPECT_EQ(exact.X, 1.0); // multiples of 90 leave no round-off
    EXPECT_EQ(exact.Y, 5.0);
}

TEST(Geometry3D, Projections)
{
    struct Case
    {
        void (*project)(LQPoint3D&);
        LQPoint3D expected;
    };
    const Case cases[] = {{ProjectOnXY, {1.0, 2.0, 0.0}},
                          {ProjectOnX, {1.0, 0.0, 0.0}},
                          {ProjectOnY, {0.0, 2.0, 0.0}},
                          {ProjectOnZ, {0.0, 0.0, 3.0}}};
    for (const Case& c : cases) {
        // The projections change their argument in place, so a fresh point is needed for each of
        // them.
        LQPoint3D p(1.0, 2.0, 3.0);
        c.project(p);
        EXPECT_EQ(p.X, c.expected.X);
        EXPECT_EQ(p.Y, c.expected.Y);
        EXPECT_EQ(p.Z, c.expected.Z);
    }
}

TEST(Geometry3D, IntegerLengthCountsDigitsExactly)
{
    struct Case
    {
        double value;
        int digits;
    };
    // The sign is not counted, zero has one digit, and NaN and infinity answer 0. Values just
    // below a power of ten are the hard ones: log10 of 999.9999999999999 rounds to 3, so a count
    // taken from the logarithm alone would answer four digits instead of three.
    const Case cases[] = {{0.0, 1},
                          {0.5, 1},
                          {9.999, 1},
                          {std::nextafter(10.0, 0.0), 1},
                          {10.0, 2},
                          {99.99999999999999, 2},
                          {100.0, 3},
                          {999.9999999999999, 3},
                          {1000.0, 4},
                          {999999.9999999999, 6},
                          {1e6, 7},
                          {-1234.5, 4},
                          {1e22, 23},
                          {std::numeric_limits<double>::max(), 309},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetIntegerLength(c.value), c.digits) << c.value;
}

TEST(Geometry3D, LineMeetsTheBoxEdges)
{
    LQPointFArray box;
    for (const LQPointF& p :
         {LQPointF(0.f, 0.f), LQPointF(10.f, 0.f), LQPointF(10.f, 10.f), LQPointF(0.f, 10.f)})
        box.Add(p);
    // The two points define an endless line: (1, 1) to (2, 2) lies within the box and still yields
    // both corners.
    LQPointFArray points;
    // Through the box from left to right, both ends outside.
    ASSERT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(-5.f, 5.f), LQPointF(20.f, 5.f), points), 2);
    EXPECT_FLOAT_EQ(points[0].X, 10.f); // edge order: the right edge (1-2) before the left one (3-0)
    EXPECT_FLOAT_EQ(points[1].X, 0.f);
    // The diagonal meets two corners, each once.
    EXPECT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(1.f, 1.f), LQPointF(2.f, 2.f), points), 2);
    // Along an edge: its two corners.
    EXPECT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(-1.f, 0.f), LQPointF(3.f, 0.f), points), 2);

    // The marker must survive the three refusals below: a line past the box, two equal points, and
    // a box array that holds one point instead of four.
    LQPointF first(-1.f, -1.f);
    EXPECT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(-5.f, 20.f), LQPointF(20.f, 20.f), first), 0);
    EXPECT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(3.f, 3.f), LQPointF(3.f, 3.f), first), 0);
    LQPointFArray three;
    three.Add(LQPointF(0.f, 0.f));
    EXPECT_EQ(GetIntersectingPointFromRectLine(three, LQPointF(-5.f, 5.f), LQPointF(20.f, 5.f), first), 0);
    EXPECT_EQ(first.X, -1.f);
    // The single-point form still answers the full count of 2 but stores just the first crossing,
    // here on edge 0-1 at y = 0.
    EXPECT_EQ(GetIntersectingPointFromRectLine(box, LQPointF(5.f, -5.f), LQPointF(5.f, 20.f), first), 2);
    EXPECT_FLOAT_EQ(first.Y, 0.f);
}

} // namespace
