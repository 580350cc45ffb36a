#pragma once
// Form and orientation values, in XY and in the length unit of the points. Profiles answer the pair
// (Width: the largest deviation on the plus side, >= 0; Height: the largest on the minus side, <= 0).
// A line's plus side is left of start -> end (towards +90 degrees); a circle's is outside it. Where an
// output array of deviations is given it is replaced by each point's signed deviation; where extremes is
// given it is replaced by the two points of the plus and the minus value (none for an empty input).
// Invalid input (a line of no length, a circle without a positive radius, NaN or infinite values)
// answers (0, 0) and leaves the arrays alone.

#include <lqmath/lqmath_export.h>

#include <lqdata/CLQDoubleArray.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQSizeD.h>

LQMATH_EXPORT LQSizeD GetLineProfile(const LQPoint3D& start, const LQPoint3D& end,
                                     const LQPoint3DArray& points, CLQDoubleArray* deviations,
                                     LQPoint3DArray* extremes);
LQMATH_EXPORT LQSizeD GetCircleProfile(const LQPoint3D& centre, double radius, const LQPoint3DArray& points,
                                       CLQDoubleArray* deviations, LQPoint3DArray* extremes);

// Orientation of line B (b0-b1) against the datum line A (a0-a1), d the angle between them:
// parallelism L |sin d|, perpendicularity L |cos d|, angularity L |sin(d - datumAngle)| (degrees), L the
// datum length, or B's own length when it is 0 or less. 0 when a line has no length or a value is not
// finite.
LQMATH_EXPORT double GetParallelism(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                    const LQPointF& b1, double datumLength);
LQMATH_EXPORT double GetParallelism(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                    const LQPoint3D& b1, double datumLength);
LQMATH_EXPORT double GetPerpendicularity(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                         const LQPoint3D& b1, double datumLength);
LQMATH_EXPORT double GetAngularity(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                   const LQPoint3D& b1, double& datumAngle, double datumLength);
// Twice the XY distance of the centres.
LQMATH_EXPORT double GetConcentricity(const LQPoint3D& a, const LQPoint3D& b);
// Minimum-zone flatness of 3-D points: the least distance of two parallel planes that hold them all, from
// the points' convex hull (so its cost grows with the hull, not with all triples of points). 0 for fewer
// than four points, for collinear or coplanar points and when a value is not finite.
LQMATH_EXPORT double GetFlatness(const LQPoint3DArray& points);
