#pragma once
// Best fits of elements to measured points. Angles are degrees from +x towards +y; directions and arc
// angles lie in [0, 360), sweeps are signed (> 0 towards +y). Plane fits work in XY and give z 0 unless
// said otherwise. Every fit answers 1 on success and 0 when the points do not define the element (too
// few, coincident or collinear where a curve is asked for, NaN or infinite coordinates); a failed fit
// leaves every output untouched, and no output is ever NaN or infinite. Points are collinear when their
// largest distance from their best line is at most 1e-12 of their extent.
// Where an output array of deviations is given, it is replaced by each point's signed distance from the
// fitted element (outwards for curves, left of start -> end for lines).

#include <lqmath/lqmath_export.h>

#include <lqdata/CLQDoubleArray.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

// Line fits. Every other code fits as LQOL_LEAST_SQUARES.
enum LQOptimumLine
{
    LQOL_LEAST_SQUARES = 0, // orthogonal least squares
};

// Circle and arc fits.
enum LQOptimumCircle
{
    LQOC_LEAST_SQUARES = 0,     // geometric least squares
    LQOC_MAX_INSCRIBED = 1,     // largest circle with no point inside, centre in the points' hull
    LQOC_MIN_CIRCUMSCRIBED = 2, // smallest circle with every point inside
    LQOC_MIN_ZONE = 3,          // centre of the thinnest ring holding the points; radius its mid radius
};

// Mean of x, y and z (one point is enough).
LQMATH_EXPORT int GetPointFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& point);

// Orthogonal least-squares line of at least two distinct points, in XY, directed from the first point
// towards the last; start and end are the outermost projections of the points along it (with the z of
// the points they project), so the line spans all its points in any order. Collinear points are no failure.
LQMATH_EXPORT int GetLineFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& start, LQPoint3D& end,
                                         CLQDoubleArray* deviations, int method);
LQMATH_EXPORT int GetLineFromMultiPoints(const LQPointFArray& points, LQPointF& start, LQPointF& end,
                                         CLQDoubleArray* deviations, int method);

// Circle of at least three non-collinear points in XY by an LQOptimumCircle method (other codes fit as 0).
LQMATH_EXPORT int GetCircleFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre, double& radius,
                                           int method, CLQDoubleArray* deviations = nullptr);
LQMATH_EXPORT int GetCircleFromMultiPoints(const LQPointFArray& points, LQPointF& centre, float& radius,
                                           int method, CLQDoubleArray* deviations = nullptr);

// The circle of GetCircleFromMultiPoints as an arc: it starts at the first point's angle and ends at the
// last point's (start and end are those angles' points on the circle), the sweep signed by the way the
// points travel round the centre (|sweep| <= 360).
LQMATH_EXPORT int GetArcFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre, double& radius,
                                        LQPoint3D& start, double& startAngle, LQPoint3D& end,
                                        double& endAngle, double& sweepAngle, int method,
                                        CLQDoubleArray* deviations);
LQMATH_EXPORT int GetArcFromMultiPoints(const LQPointFArray& points, LQPointF& centre, float& radius,
                                        LQPointF& start, float& startAngle, LQPointF& end, float& endAngle,
                                        float& sweepAngle, int method, CLQDoubleArray* deviations);

// Orthogonal-distance least-squares ellipse of at least six points in general position (XY). a >= b are
// the semi-axes, angle the major axis's direction in [0, 180); focus 2 - focus 1 points along it.
LQMATH_EXPORT int GetEllipseFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre,
                                            LQPoint3D& focus1, LQPoint3D& focus2, double& a, double& b,
                                            double& angle);

// Rectangle whose side k runs through the points of group k (least squares, opposite sides parallel,
// adjacent ones perpendicular); group 0 needs two points, the others one each. Appends corner k (where
// side k-1 meets side k; corner 0 joins sides 3 and 0), then the axis points: the middle of side 3 and the
// middle of side 1. centre = the corners' centre; value = the largest distance of a point from its side.
// 0 for an empty group or a side of no length.
LQMATH_EXPORT int GetRectangleFromMultiPoints(const LQPoint3DArray& side0, const LQPoint3DArray& side1,
                                              const LQPoint3DArray& side2, const LQPoint3DArray& side3,
                                              LQPoint3D& centre, LQPoint3DArray& points, double& value);
LQMATH_EXPORT int GetRectangleFromMultiPoints(const LQPointFArray& side0, const LQPointFArray& side1,
                                              const LQPointFArray& side2, const LQPointFArray& side3,
                                              LQPointF& centre, LQPointFArray& points, float& value);
// Points 0 and 1 on side 0, then one point on each of sides 1, 2 and 3.
LQMATH_EXPORT int GetRectangleFrom5Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                                          const LQPoint3D& p3, const LQPoint3D& p4, LQPoint3D& centre,
                                          LQPoint3DArray& points, double& value);
LQMATH_EXPORT int GetRectangleFrom5Points(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2,
                                          const LQPointF& p3, const LQPointF& p4, LQPointF& centre,
                                          LQPointFArray& points, float& value);

// Slot (two parallel straight sides joined by two half circles): group 0 on the first straight side
// (two points at least), group 1 on the first end arc, group 2 on the second side, group 3 on the second
// end arc (least squares over all points). Appends P0, P1 (first side), P2, P3 (second side, P2 facing
// P1), P4 and P5 (the arc centres at the P0 and P1 ends); radius = half the width across, value = the
// largest distance of a point from its part of the outline.
LQMATH_EXPORT int GetSlotFromMultiPoints(const LQPoint3DArray& side0, const LQPoint3DArray& arc1,
                                         const LQPoint3DArray& side2, const LQPoint3DArray& arc3,
                                         LQPoint3D& centre, LQPoint3DArray& points, double& radius,
                                         double& value);
LQMATH_EXPORT int GetSlotFromMultiPoints(const LQPointFArray& side0, const LQPointFArray& arc1,
                                         const LQPointFArray& side2, const LQPointFArray& arc3,
                                         LQPointF& centre, LQPointFArray& points, float& radius,
                                         float& value);
// Points 0 and 1 on the first side, 2 on the first arc, 3 on the second side, 4 on the second arc.
LQMATH_EXPORT int GetSlotFrom5Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                                     const LQPoint3D& p3, const LQPoint3D& p4, LQPoint3D& centre,
                                     LQPoint3DArray& points, double& radius, double& value);
LQMATH_EXPORT int GetSlotFrom5Points(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2,
                                     const LQPointF& p3, const LQPointF& p4, LQPointF& centre,
                                     LQPointFArray& points, float& radius, float& value);

// The circle through three points in XY (z 0).
LQMATH_EXPORT int GetCircleFrom3Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                                       LQPoint3D& centre, double& radius);

// Least-squares plane of at least three non-collinear 3-D points: centroid, unit normal (z >= 0; x > 0,
// then y > 0 for a vertical plane) and the peak-to-valley of the points' distances from it, an upper bound
// of the minimum-zone flatness.
LQMATH_EXPORT int GetPlaneFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centroid,
                                          LQPoint3D& normal, double& flatness);
