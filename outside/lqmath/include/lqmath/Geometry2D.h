#pragma once
// Plane geometry on float image coordinates (x right, y down). Angles run from +x towards +y: radians
// in the RAD functions and GetDisplacementPoint (GetDisplacementPoint(a, GetLineRAD(a, b),
// GetDistance(a, b)) reaches b), degrees everywhere else.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3F.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

// Results of GetLineEquation.
enum LQLineForm
{
    LQLF_NONE = 0,  // no equation: the points coincide or lie on a vertical line
    LQLF_SLOPE = 1, // y = m x + c
};

// |b - a|.
LQMATH_EXPORT float GetDistance(LQPointF a, LQPointF b);

// Direction of a->b; 0 when a equals b.
LQMATH_EXPORT float GetLineRAD(LQPointF a, LQPointF b);

// p moved by distance along angle.
LQMATH_EXPORT LQPointF GetDisplacementPoint(LQPointF p, float angle, float distance);

// One of LQLineForm for the line through a and b; m and c are set only for LQLF_SLOPE, so a
// vertical pair fails.
LQMATH_EXPORT int GetLineEquation(LQPointF a, LQPointF b, float& m, float& c);

// x where the line through a and b crosses y = 0. 1 with x set, 0 (x untouched) when the line is
// horizontal or a equals b.
LQMATH_EXPORT int GetLineInterceptX(LQPointF a, LQPointF b, float& x);

// Distance of p from the line through a and b (from a when a equals b); the foot of the
// perpendicular goes to foot when it is not null.
LQMATH_EXPORT float GetPerpendicularDistance(LQPointF a, LQPointF b, LQPointF p, LQPointF* foot = nullptr);

// foot = projection of p on the line through a and b. 1, or 0 with foot = a when a equals b.
LQMATH_EXPORT int GetPerpendicularPoint(LQPointF a, LQPointF b, LQPointF p, LQPointF& foot);

// The circle through p0, p1, p2 and the arc from p0 over p1 to p2. The arc is delivered in increasing
// angle: it runs from first (angle startAngle) by sweepAngle (> 0) to second (angle endAngle), so first
// is p0 or p2, whichever makes the arc pass p1. Angles lie in [0, 2 pi). 1 on success, 0 when the
// points are collinear or two of them coincide (outputs untouched).
LQMATH_EXPORT int GetArcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius,
                                    LQPointF& first, float& startAngle, LQPointF& second, float& endAngle,
                                    float& sweepAngle);

// The same circle and arc in degrees, the points kept in their order: the arc starts at p0 (startAngle),
// passes p1 and ends at p2 (endAngle); sweepAngle is signed (> 0 towards +y) with |sweepAngle| < 360.
// Angles lie in [0, 360). 1, or 0 as above.
LQMATH_EXPORT int GetArcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius,
                                    float& startAngle, float& endAngle, float& sweepAngle);

// (a + b) / 2.
LQMATH_EXPORT LQPointF GetMiddlePoint(LQPointF a, LQPointF b);

// Direction of a->b in degrees in (-180, 180]; 0 when a equals b.
LQMATH_EXPORT float GetLineAngle(LQPointF a, LQPointF b);

// Angle of a->b against the X axis in [0, 360), a down-right step giving 45. 1, or 0 (angle untouched)
// when a equals b. The 3-D form uses x and y.
LQMATH_EXPORT int GetIntersectingAngleXAxis(LQPointF a, LQPointF b, float& angle);
LQMATH_EXPORT int GetIntersectingAngleXAxis(const LQPoint3F& a, const LQPoint3F& b, float& angle);

// Polar angle of p around centre, in [0, 360). 1, or 0 (angle untouched) when p equals centre.
LQMATH_EXPORT int GetPolarAngle(LQPointF centre, LQPointF p, float& angle);

// The unit direction (cos d, sin d) of d degrees, exact at multiples of 90.
LQMATH_EXPORT LQPointF GetUnitDirection(float degrees);

// centre + radius * GetUnitDirection(angle).
LQMATH_EXPORT LQPointF GetPointFromCircle(LQPointF centre, float radius, float angle);

// The circle with the diameter p0-p1. 1, or 0 (outputs untouched) when the points coincide.
LQMATH_EXPORT int GetCircleFrom2Points(LQPointF p0, LQPointF p1, LQPointF& centre, float& radius);

// The circle through three points. 1, or 0 (outputs untouched) when they are collinear or two coincide.
LQMATH_EXPORT int GetCircleFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre,
                                       float& radius);

// Centroid of the polygon through the points (closed implicitly); its unsigned area goes to area when not
// null. 1, or 0 (outputs untouched) for fewer than 3 points or no enclosed area.
LQMATH_EXPORT int GetPolyCentroid(const LQPointF* points, int count, LQPointF& centroid,
                                  float* area = nullptr);
LQMATH_EXPORT int GetPolyCentroid(const LQPointFArray& points, LQPointF& centroid, float* area = nullptr);

// Turns the points in place about centre by angle degrees (positive from +x towards +y).
LQMATH_EXPORT void RotatePoints(LQPointF* points, int count, LQPointF centre, float angle);
LQMATH_EXPORT void RotatePoints(LQPointFArray& points, LQPointF centre, float angle);
