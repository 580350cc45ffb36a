/*
 * Checks the GeometryForm functions against answers worked out by hand, by trigonometry or by
 * exhaustive search. Profile tests compare signed deviations from a line or circle, and
 * orientation tests compare lengths scaled by the sine or cosine of an angle. Flatness is first
 * checked on shapes with a known zone, then on random points against bruteForceFlatness, which
 * shares no code with the test's expected constants. The helpers arrayOf and turned build the
 * point sets, and no state passes between tests.
 */
#include <lqmath/GeometryForm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

LQPoint3DArray arrayOf(std::initializer_list<LQPoint3D> points)
{
    LQPoint3DArray a;
    for (const LQPoint3D& p : points)
        a.Add(p);
    return a;
}

TEST(GeometryForm, ProfilesSplitThePlusAndMinusSides)
{
    // Line along +x: left of start -> end is +y.
    const LQPoint3DArray points =
        arrayOf({{0.0, 0.5, 0.0}, {1.0, -0.25, 0.0}, {2.0, 0.1, 0.0}, {3.0, -0.75, 0.0}});
    CLQDoubleArray deviations;
    LQPoint3DArray extremes;
    // Width takes the largest deviation on the plus side and Height the most negative one. The
    // extremes array holds the plus point first, then the minus point, so index 1 is the point at
    // x = 3 with y = -0.75.
    LQSizeD line = GetLineProfile({0.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, points, &deviations, &extremes);
    EXPECT_DOUBLE_EQ(line.Width, 0.5);
    EXPECT_DOUBLE_EQ(line.Height, -0.75);
    ASSERT_EQ(deviations.GetSize(), 4);
    EXPECT_DOUBLE_EQ(deviations[1], -0.25);
    ASSERT_EQ(extremes.GetSize(), 2);
    EXPECT_EQ(extremes[1].X, 3.0);
    // Reversed, the sides swap.
    line = GetLineProfile({5.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, points, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(line.Width, 0.75);
    EXPECT_DOUBLE_EQ(line.Height, -0.5);
    // All points on one side: the other value is 0.
    line = GetLineProfile({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, arrayOf({{0.0, 1.0, 0.0}, {1.0, 2.0, 0.0}}),
                          nullptr, nullptr);
    // With points at y = 1 and y = 2 the minus side stays at 0; it does not rise to the smallest
    // deviation, 1.
    EXPECT_DOUBLE_EQ(line.Height, 0.0);
    EXPECT_DOUBLE_EQ(line.Width, 2.0);

    // Outside the circle is plus. The points lie 2.5, 1.5 and 2 from the centre, so against radius
    // 2 they deviate by +0.5, -0.5 and 0.
    const LQSizeD circle =
        GetCircleProfile({1.0, 1.0, 0.0}, 2.0, arrayOf({{3.5, 1.0, 0.0}, {1.0, -0.5, 0.0}, {1.0, 3.0, 0.0}}),
                         nullptr, nullptr);
    EXPECT_DOUBLE_EQ(circle.Width, 0.5);
    EXPECT_DOUBLE_EQ(circle.Height, -0.5);

    // Invalid elements answer (0, 0) and leave the arrays alone.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Start and end coincide, so there is no direction. The deviations array still holds the four
    // values from the first call, which the size check below relies on.
    const LQSizeD none = GetLineProfile({1.0, 1.0, 0.0}, {1.0, 1.0, 0.0}, points, &deviations, nullptr);
    EXPECT_EQ(none.Width, 0.0);
    EXPECT_EQ(deviations.GetSize(), 4);
    EXPECT_EQ(GetCircleProfile({0.0, 0.0, 0.0}, 0.0, points, nullptr, nullptr).Height, 0.0);
    EXPECT_EQ(GetCircleProfile({nan, 0.0, 0.0}, 1.0, points, nullptr, nullptr).Width, 0.0);
}

TEST(GeometryForm, OrientationValuesScaleTheAngleByTheDatumLength)
{
    struct Case
    {
        double degrees, datumLength, length; // B's angle against A, the datum length, B's length
    };
    const Case cases[] = {{0, 10, 4}, {3, 10, 4}, {90, 0, 4}, {-30, 25, 2}, {150, 0, 6}, {181, 1, 1}};
    const double datumAngle = 30.0;
    for (const Case& c : cases) {
        const double t = c.degrees * std::numbers::pi / 180;
        const LQPoint3D a0(1.0, 1.0, 0.0), a1(9.0, 1.0, 0.0);
        // B's ends differ in Z by 8, yet the expected values use only the XY angle and length, so
        // Z must not count.
        const LQPoint3D b0(2.0, 5.0, 7.0),
            b1(2.0 + c.length * std::cos(t), 5.0 + c.length * std::sin(t), -1.0);
        // A datum length of 0 falls back to B's own length, not A's, which is 8. For {150, 0, 6}
        // the parallelism is 6 * sin 150 = 3.
        const double length = c.datumLength > 0 ? c.datumLength : c.length;
        EXPECT_NEAR(GetParallelism(a0, a1, b0, b1, c.datumLength), length * std::fabs(std::sin(t)), 1e-12);
        EXPECT_NEAR(GetParallelism(LQPointF(a0), LQPointF(a1), LQPointF(b0), LQPointF(b1), c.datumLength),
                    length * std::fabs(std::sin(t)), 1e-5);
        EXPECT_NEAR(GetPerpendicularity(a0, a1, b0, b1, c.datumLength), length * std::fabs(std::cos(t)),
                    1e-12);
        // Set afresh for each case, because the variable itself is passed to GetAngularity and
        // must come back unchanged. At 0 degrees with datum length 10 the expected value is 10 *
        // |sin(-30)| = 5.
        double angle = datumAngle;
        EXPECT_NEAR(GetAngularity(a0, a1, b0, b1, angle, c.datumLength),
                    length * std::fabs(std::sin(t - datumAngle * std::numbers::pi / 180)), 1e-12);
        EXPECT_EQ(angle, datumAngle);
    }
    double angle = 0;
    // A zero-length datum, and below it a zero-length B, must give exactly 0 even with a datum
    // length of 5.
    EXPECT_EQ(GetParallelism(LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0),
                             LQPoint3D(2.0, 1.0, 0.0), 5),
              0.0);
    EXPECT_EQ(GetAngularity(LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0),
                            LQPoint3D(1.0, 0.0, 0.0), angle, 5),
              0.0);
    // The centres are 3 and 4 apart in XY, a distance of 5, and the result is twice that. The Z
    // gap of 10 is ignored.
    EXPECT_DOUBLE_EQ(GetConcentricity(LQPoint3D(1.0, 1.0, 5.0), LQPoint3D(4.0, 5.0, -5.0)), 10.0);
}

// The least width over every direction a face (three points) or two skew edges (two pairs) can fix: the
// full width along each candidate, the least of them.
double bruteForceFlatness(const LQPoint3DArray& p)
{
    const INT_PTR n = p.GetSize();
    auto sub = [](const LQPoint3D& a, const LQPoint3D& b) {
        return LQPoint3D(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
    };
    auto cross = [](const LQPoint3D& a, const LQPoint3D& b) {
        return LQPoint3D(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
    };
    // Projects every point on the normalised direction and returns the spread. A near-zero
    // direction, from collinear points or parallel edges, returns infinity so that it can never
    // win the minimum.
    auto widthAlong = [&](LQPoint3D d) {
        const double len = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
        if (len < 1e-9)
            return std::numeric_limits<double>::infinity();
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (INT_PTR i = 0; i < n; ++i) {
            const double x = (p[i].X * d.X + p[i].Y * d.Y + p[i].Z * d.Z) / len;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return hi - lo;
    };
    double best = std::numeric_limits<double>::infinity();
    for (INT_PTR i = 0; i < n; ++i)
        for (INT_PTR j = i + 1; j < n; ++j) {
            for (INT_PTR k = j + 1; k < n; ++k)
                best = std::min(best, widthAlong(cross(sub(p[j], p[i]), sub(p[k], p[i]))));
            // The second pair runs over all pairs, including ones that share a point with the
            // first or repeat it; a repeated pair has a zero cross product and drops out. The cost
            // grows as the fifth power of n, so keep the sets small.
            for (INT_PTR k = 0; k < n; ++k)
                for (INT_PTR l = k + 1; l < n; ++l)
                    best = std::min(best, widthAlong(cross(sub(p[j], p[i]), sub(p[l], p[k]))));
        }
    return best;
}

// Turns a point about x by ax and then about z by az (degrees).
LQPoint3D turned(const LQPoint3D& p, double ax, double az)
{
    const double a = ax * std::numbers::pi / 180, b = az * std::numbers::pi / 180;
    const double y = p.Y * std::cos(a) - p.Z * std::sin(a), z = p.Y * std::sin(a) + p.Z * std::cos(a);
    // Uses the y already turned about x, which fixes the order of the two turns. Distances are
    // kept, so giving every point the same angles leaves flatness unchanged.
    return LQPoint3D(p.X * std::cos(b) - y * std::sin(b), p.X * std::sin(b) + y * std::cos(b), z);
}

TEST(GeometryForm, FlatnessIsTheMinimumZone)
{
    // Too few, collinear and coplanar points have no zone.
    EXPECT_EQ(GetFlatness(arrayOf({{0, 0, 0}, {4, 1, 3}, {1, 7, -2}})), 0.0);
    EXPECT_EQ(GetFlatness(arrayOf({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}})), 0.0);
    EXPECT_EQ(GetFlatness(arrayOf({{0, 0, 2}, {9, 0, 2}, {0, 4, 2}, {3, 3, 2}, {50, 60, 2}})), 0.0);
    EXPECT_EQ(GetFlatness(arrayOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.0, 0.0, std::nan("")}})), 0.0);

    // A profile bent up at one end: the zone lies along the hull's slanted side, where the least-squares
    // plane's peak-to-valley is 0.670.
    LQPoint3DArray bent;
    for (double y : {0.0, 5.0})
        for (const auto& [x, z] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {3.0, 1.0}})
            bent.Add(LQPoint3D(x, y, z));
    // The slanted side runs from (0, 0) to (3, 1) in x and z, and the farthest point from it is
    // (2, 0), at 2 / sqrt(10), about 0.632. Lying flat on z = 0 would give 1.
    EXPECT_NEAR(GetFlatness(bent), 2 / std::sqrt(10.0), 1e-12);

    // A 10 x 10 x 0.05 box with points on its faces, at several orientations.
    for (const auto& [ax, az] : {std::pair{0.0, 0.0}, {35.0, 20.0}, {80.0, -45.0}, {90.0, 10.0}}) {
        // The 50 points sit far from the origin, so the thin 0.05 gap must survive subtraction of
        // coordinates near 1000.
        LQPoint3DArray box;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                for (double z : {0.0, 0.05})
                    box.Add(turned(LQPoint3D(1000 + 2.5 * i, -300 + 2.5 * j, 20 + z), ax, az));
        EXPECT_NEAR(GetFlatness(box), 0.05, 1e-9) << ax << " " << az;
    }
}

TEST(GeometryForm, FlatnessAgreesWithABruteForceSearch)
{
    std::mt19937 random(7u);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int trial = 0; trial < 40; ++trial) {
        // Sizes cycle from 4 to 12 points, while odd trials use the small z range and even trials
        // the large one.
        const int n = 4 + trial % 9;
        const double thickness = trial % 2 ? 0.2 : 2.0;
        LQPoint3DArray slab;
        // Each point draws its own two angles, so the set is a general cloud with no known
        // flatness, and the search supplies the expected value.
        for (int i = 0; i < n; ++i)
            slab.Add(turned(LQPoint3D(5 * unit(random), 3 * unit(random), thickness * unit(random)),
                            60 * unit(random), 180 * unit(random)));
        EXPECT_NEAR(GetFlatness(slab), bruteForceFlatness(slab), 1e-9) << "trial " << trial;
    }
}

} // namespace
