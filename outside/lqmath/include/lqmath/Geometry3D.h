#pragma once
// Double-precision plane geometry, 3-D points and the digit count the engine's number formats use.
// Coordinates as in Geometry2D.h: angles run from +x towards +y, radians in the RAD functions and
// GetDisplacementPoint, degrees in RotatePoint.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

// Direction of a->b in (-pi, pi]; 0 when a equals b.
LQMATH_EXPORT double GetLineRAD(const LQPointD& a, const LQPointD& b);

// |b - a|.
LQMATH_EXPORT double GetDistance(const LQPointD& a, const LQPointD& b);
// Distance of the points' projections on the XY plane.
LQMATH_EXPORT double GetDistanceXY(const LQPoint3D& a, const LQPoint3D& b);

// The point at distance from `from` in the direction radians. Note the order (distance before the angle),
// unlike the float form of Geometry2D.h.
LQMATH_EXPORT LQPointD GetDisplacementPoint(const LQPointD& from, double distance, double radians);

// Turns the point in place about centre by degrees, positive from +x towards +y (the sense of RotatePoints),
// exact at multiples of 90. The 3-D form turns X and Y about the centre's X and Y and keeps Z.
LQMATH_EXPORT void RotatePoint(const LQPointD& centre, const double& degrees, LQPointD& point);
LQMATH_EXPORT void RotatePoint(const LQPoint3D& centre, const double& degrees, LQPoint3D& point);

// (cos, sin) of degrees, exact at multiples of 90.
LQMATH_EXPORT LQPointD GetUnitDirectionD(double degrees);

// Projections in place: onto the XY plane (Z = 0) and onto each axis (the other two coordinates 0).
LQMATH_EXPORT void ProjectOnXY(LQPoint3D& point);
LQMATH_EXPORT void ProjectOnX(LQPoint3D& point);
LQMATH_EXPORT void ProjectOnY(LQPoint3D& point);
LQMATH_EXPORT void ProjectOnZ(LQPoint3D& point);

// Digits of the integer part of |value|, counted exactly (no log10 round-off): 1 for |value| < 10
// (0.5 and 9.999 included), 2 for 10, 7 for 1e6. 0 for NaN and infinities.
LQMATH_EXPORT int GetIntegerLength(double value);

// Where the line through p1 and p2 (extended both ways) meets the edges of the box given by its four
// corners in order around it: the distinct points in edge order (corner 0-1, 1-2, 2-3, 3-0), a corner met
// by two edges once. The count found (0 when p1 equals p2, fewer than four corners are given or the line
// misses the box; at most 2 for a convex box); the array form replaces out with the points, the point form
// sets out to the first one and leaves it untouched when there is none.
LQMATH_EXPORT int GetIntersectingPointFromRectLine(const LQPointFArray& corners, const LQPointF& p1,
                                                   const LQPointF& p2, LQPointFArray& out);
LQMATH_EXPORT int GetIntersectingPointFromRectLine(const LQPointFArray& corners, const LQPointF& p1,
                                                   const LQPointF& p2, LQPointF& out);
