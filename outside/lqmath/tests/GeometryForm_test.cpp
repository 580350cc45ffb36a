#include <lqmath/GeometryForm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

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
    EXPECT_DOUBLE_EQ(line.Height, 0.0);
    EXPECT_DOUBLE_EQ(line.Width, 2.0);

    const LQSizeD circle =
        GetCircleProfile({1.0, 1.0, 0.0}, 2.0, arrayOf({{3.5, 1.0, 0.0}, {1.0, -0.5, 0.0}, {1.0, 3.0, 0.0}}),
                         nullptr, nullptr);
    EXPECT_DOUBLE_EQ(circle.Width, 0.5);
    EXPECT_DOUBLE_EQ(circle.Height, -0.5);

    // Invalid elements answer (0, 0) and leave the arrays alone.
    const double nan = std::numeric_limits<double>::quiet_NaN();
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
        const LQPoint3D b0(2.0, 5.0, 7.0),
            b1(2.0 + c.length * std::cos(t), 5.0 + c.length * std::sin(t), -1.0);
        const double length = c.datumLength > 0 ? c.datumLength : c.length;
        EXPECT_NEAR(GetParallelism(a0, a1, b0, b1, c.datumLength), length * std::fabs(std::sin(t)), 1e-12);
        EXPECT_NEAR(GetParallelism(LQPointF(a0), LQPointF(a1), LQPointF(b0), LQPointF(b1), c.datumLength),
                    length * std::fabs(std::sin(t)), 1e-5);
        EXPECT_NEAR(GetPerpendicularity(a0, a1, b0, b1, c.datumLength), length * std::fabs(std::cos(t)),
                    1e-12);
        double angle = datumAngle;
        EXPECT_NEAR(GetAngularity(a0, a1, b0, b1, angle, c.datumLength),
                    length * std::fabs(std::sin(t - datumAngle * std::numbers::pi / 180)), 1e-12);
        EXPECT_EQ(angle, datumAngle);
    }
    double angle = 0;
    EXPECT_EQ(GetParallelism(LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0),
                             LQPoint3D(2.0, 1.0, 0.0), 5),
              0.0);
    EXPECT_EQ(GetAngularity(LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0),
                            LQPoint3D(1.0, 0.0, 0.0), angle, 5),
              0.0);
    EXPECT_DOUBLE_EQ(GetConcentricity(LQPoint3D(1.0, 1.0, 5.0), LQPoint3D(4.0, 5.0, -5.0)), 10.0);
}

} // namespace
