/*
 * Checks the two conversions between Cartesian and spherical coordinates against closed-form
 * values. Each table point is converted and compared, then its computed result goes through the
 * inverse, so a round trip covers both directions. Angles are in degrees, and NaN input must give
 * the origin both ways.
 */
#include <lqmath/GeometrySpherical.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(GeometrySpherical, FormsOfPointsAndTheirWayBack)
{
    const double s2 = std::sqrt(2.0);
    const struct
    {
        LQPoint3D point;
        // For (0, -1, 1) the radius is sqrt(1 + 1), the azimuth 270 rather than -90, and the
        // colatitude 45. On the z axis and at the origin the azimuth is expected as 0.
        LQPoint3D spherical; // radial, azimuth, colatitude
    } cases[] = {
        {LQPoint3D(1, 1, 0), LQPoint3D(s2, 45.0, 90.0)},   {LQPoint3D(0, 0, 2), LQPoint3D(2, 0, 0)},
        {LQPoint3D(0, 0, -2), LQPoint3D(2, 0, 180)},       {LQPoint3D(-3, 0, 0), LQPoint3D(3, 180, 90)},
        {LQPoint3D(0, -1, 1), LQPoint3D(s2, 270.0, 45.0)}, {LQPoint3D(0, 0, 0), LQPoint3D(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const LQPoint3D s = GetSphericalCoordinate(c.point);
        EXPECT_NEAR(s.X, c.spherical.X, 1e-12) << c.point.X << " " << c.point.Y << " " << c.point.Z;
        EXPECT_NEAR(s.Y, c.spherical.Y, 1e-12) << c.point.X << " " << c.point.Y << " " << c.point.Z;
        EXPECT_NEAR(s.Z, c.spherical.Z, 1e-12) << c.point.X << " " << c.point.Y << " " << c.point.Z;
        const LQPoint3D back = GetCartesianCoordinate(s.X, s.Y, s.Z);
        EXPECT_NEAR(back.X, c.point.X, 1e-12);
        EXPECT_NEAR(back.Y, c.point.Y, 1e-12);
        EXPECT_NEAR(back.Z, c.point.Z, 1e-12);
    }
    // On the axes the way back is exact.
    EXPECT_EQ(GetCartesianCoordinate(5, 90, 90), LQPoint3D(0, 5, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(GetCartesianCoordinate(nan, 0, 0), LQPoint3D(0, 0, 0));
    EXPECT_EQ(GetSphericalCoordinate(LQPoint3D(nan, 1.0, 1.0)), LQPoint3D(0, 0, 0));
}
