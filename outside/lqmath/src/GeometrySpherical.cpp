#include <lqmath/GeometrySpherical.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>

LQPoint3D GetSphericalCoordinate(const LQPoint3D& point)
{
    if (!std::isfinite(point.X) || !std::isfinite(point.Y) || !std::isfinite(point.Z))
        return LQPoint3D(0.0, 0.0, 0.0);
    const LQPointD around = GetPolarCoordinate(point.X, point.Y);
    // The colatitude is the polar angle of (z, distance from the axis), which is never negative.
    const LQPointD up = GetPolarCoordinate(point.Z, around.X);
    return LQPoint3D(up.X, around.Y, up.Y);
}

LQPoint3D GetCartesianCoordinate(double radial, double azimuth, double colatitude)
{
    if (!std::isfinite(radial) || !std::isfinite(azimuth) || !std::isfinite(colatitude))
        return LQPoint3D(0.0, 0.0, 0.0);
    const LQPointD up = GetCartesianCoordinate(radial, colatitude); // (z, distance from the axis)
    const LQPointD around = GetCartesianCoordinate(up.Y, azimuth);
    return LQPoint3D(around.X, around.Y, up.X);
}
