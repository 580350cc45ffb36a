#pragma once
// Spherical and Cartesian forms of a point about the origin, angles in degrees: radial distance, azimuth
// in XY from +x towards +y in [0, 360), colatitude from +z in [0, 180].

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3D.h>

// (X radial, Y azimuth, Z colatitude); the azimuth is 0 on the z axis, both angles 0 at the origin; exact
// on the axes and in the planes between them.
LQMATH_EXPORT LQPoint3D GetSphericalCoordinate(const LQPoint3D& point);
// The point of the radial distance, azimuth and colatitude; (0, 0, 0) when a value is not finite.
LQMATH_EXPORT LQPoint3D GetCartesianCoordinate(double radial, double azimuth, double colatitude);
