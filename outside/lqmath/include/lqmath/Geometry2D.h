#pragma once
// Plane geometry on float image coordinates (x right, y down). Angles are radians measured from +x
// towards +y, so GetDisplacementPoint(a, GetLineRAD(a, b), GetDistance(a, b)) reaches b.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPointF.h>

// Results of GetLineEquation.
enum LQLineForm
{
    LQLF_NONE = 0,     // the two points coincide: no line
    LQLF_SLOPE = 1,    // y = m x + c
    LQLF_VERTICAL = 2, // x = const; m and c are not set
};

LQMATH_EXPORT float GetDistance(LQPointF a, LQPointF b);

// Direction of a->b; 0 when a equals b.
LQMATH_EXPORT float GetLineRAD(LQPointF a, LQPointF b);

// p moved by distance along angle.
LQMATH_EXPORT LQPointF GetDisplacementPoint(LQPointF p, float angle, float distance);

// One of LQLineForm for the line through a and b; m and c are set only for LQLF_SLOPE.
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
