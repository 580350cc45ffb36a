#pragma once
// Constructions from points, lines and circles, in the plane of Geometry2D.h and Geometry3D.h (angles in
// degrees from +x towards +y, directions in [0, 360)). On 3-D points the plane constructions work in XY;
// a constructed point on a line takes the z of that line's first point, other constructed points z 0.
// Lines are given by two points. Every operation that can fail answers > 0 on success (a count for
// crossings and tangents) and 0 otherwise, leaving its outputs untouched then; no output is ever NaN or
// infinite.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3F.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>

// --- Points -----------------------------------------------------------------------------------------

// (a + b) / 2, z included.
LQMATH_EXPORT LQPoint3D GetMiddlePoint(const LQPoint3D& a, const LQPoint3D& b);
LQMATH_EXPORT LQPointD GetMiddlePoint(const LQPointD& a, const LQPointD& b);
// a + ratio (b - a): ratio 0 is a, 1 is b.
LQMATH_EXPORT LQPoint3D GetSegmentPoint(const LQPoint3D& a, const LQPoint3D& b, double ratio);
LQMATH_EXPORT LQPointF GetSegmentPoint(const LQPointF& a, const LQPointF& b, float ratio);
// Distance in space.
LQMATH_EXPORT double GetDistance(const LQPoint3D& a, const LQPoint3D& b);
// Length of the chain through the points (in space), with the closing segment when closed is nonzero.
LQMATH_EXPORT double GetPolyLength(const LQPoint3DArray& points, int closed);
// Area centroid of the polygon through the points in XY (z: the points' mean z) and its area, >= 0 in
// either sense of travel. 1, or 0 for fewer than three points or no enclosed area.
LQMATH_EXPORT int GetPolyCentroid(const LQPoint3DArray& points, LQPoint3D& centroid, double* area);
// Polar form (X: radius, Y: azimuth in [0, 360)) of a point about the origin; (0, 0) for the origin.
LQMATH_EXPORT LQPointD GetPolarCoordinate(double x, double y);
LQMATH_EXPORT LQPointD GetPolarCoordinate(const LQPointD& point);
LQMATH_EXPORT LQPointD GetPolarCoordinate(const LQPoint3D& point);
// The point of the given radius and azimuth; exact on the axes.
LQMATH_EXPORT LQPointD GetCartesianCoordinate(double radius, double azimuth);
// Direction of a -> b in XY in [0, 360). 1, or 0 (angle untouched) when they coincide in XY.
LQMATH_EXPORT int GetPolarAngle(const LQPoint3D& a, const LQPoint3D& b, double& angle);
// centre + radius (cos angle, sin angle), z of the centre.
LQMATH_EXPORT LQPoint3D GetPointFromCircle(const LQPoint3D& centre, double radius, double angle);
// Turns point about centre by degrees (+90 takes (10, 0) to (0, 10)), exact at multiples of 90.
LQMATH_EXPORT void RotatePoint(const LQPointF& centre, float degrees, LQPointF& point);

// --- Lines ------------------------------------------------------------------------------------------

// Foot of p on the line a-b. 1, or 0 when a and b coincide.
LQMATH_EXPORT int GetPerpendicularPoint(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p,
                                        LQPoint3D& foot);
// XY distance of p from the line a-b (from a when they coincide); its foot into foot when given.
LQMATH_EXPORT double GetPerpendicularDistanceXY(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p,
                                                LQPoint3D* foot = nullptr);
// Distance of p from the line a-b in XY (from a when they coincide), its foot into foot when given: the
// double form of Geometry2D.h's.
LQMATH_EXPORT double GetPerpendicularDistance(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p,
                                              LQPoint3D* foot);
// Angle of a -> b against the X axis in XY, in [0, 360). 1, or 0 (angle untouched) when they coincide.
LQMATH_EXPORT int GetIntersectingAngleXAxis(const LQPoint3D& a, const LQPoint3D& b, double& angle);
// Crossing of the lines a0-a1 and b0-b1 (extended). 1, or 0 when they are parallel or one has no length.
LQMATH_EXPORT int GetIntersectingPoint(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                       const LQPointF& b1, LQPointF& crossing);
LQMATH_EXPORT int GetIntersectingPoint(const LQPoint3F& a0, const LQPoint3F& a1, const LQPoint3F& b0,
                                       const LQPoint3F& b1, LQPoint3F& crossing);
LQMATH_EXPORT int GetIntersectingPoint(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                       const LQPoint3D& b1, LQPoint3D& crossing);
// Angle between the directions a0 -> a1 and b0 -> b1, in [0, 180]. 1, or 0 when a line has no length.
LQMATH_EXPORT int GetIntersectingAngle(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                       const LQPointF& b1, float& angle);
LQMATH_EXPORT int GetIntersectingAngle(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                       const LQPoint3D& b1, double& angle);
// Direction of the origin -> point in XY in [0, 360). 1, or 0 (angle untouched) at the origin.
LQMATH_EXPORT int GetIntersectingAngleX(const LQPoint3D& point, double& angle);
// The line through `through` parallel to a-b: a and b moved by the offset of `through` from its foot, so
// it spans the same length. 1, or 0 when a and b coincide.
LQMATH_EXPORT int GetParallelLines(const LQPointF& a, const LQPointF& b, const LQPointF& through,
                                   LQPointF& out0, LQPointF& out1);
LQMATH_EXPORT int GetParallelLines(const LQPoint3F& a, const LQPoint3F& b, const LQPoint3F& through,
                                   LQPoint3F& out0, LQPoint3F& out1);
LQMATH_EXPORT int GetParallelLines(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& through,
                                   LQPoint3D& out0, LQPoint3D& out1);
// The perpendicular to a-b through `through`: its ends lie length away from the foot of `through` on
// either side of the line, out0 on the left of a -> b. 1, or 0 when a and b coincide or length <= 0.
LQMATH_EXPORT int GetPerpendicularLines(const LQPointF& a, const LQPointF& b, const LQPointF& through,
                                        float length, LQPointF& out0, LQPointF& out1);
LQMATH_EXPORT int GetPerpendicularLines(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& through,
                                        double length, LQPoint3D& out0, LQPoint3D& out1);
// 1 when p lies on the segment a-b (within 1e-6 of its length), else 0.
LQMATH_EXPORT int PtInLine(const LQPointF& p, const LQPointF& a, const LQPointF& b);

// Kinds of two lines for the bisector constructions. Lines count as parallel when the sine of their angle
// is 1e-12 or less.
enum LQBisectorLineType
{
    LQBLT_NONE = 0,     // a line has no length
    LQBLT_PARALLEL = 1, // parallel (or the same line): the bisector is the middle line
    LQBLT_CROSSING = 2, // the lines cross; crossing set
};
LQMATH_EXPORT int GetAngleBisectorLineType(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                           const LQPointF& b1, LQPointF& crossing);
LQMATH_EXPORT int GetAngleBisectorLineType(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                           const LQPoint3D& b1, LQPoint3D& crossing);
// A bisector of two lines as two points on it. Crossing lines: which 0 bisects the angle holding the rays
// from the crossing to each segment's farther end, which 1 is the other bisector (perpendicular to it);
// both run through the crossing. Parallel lines: which 0 is the middle line from the first to the last
// projection of the four ends onto it, which 1 its perpendicular through its middle. The form without
// `which` is which 0. 1, or 0 when a line has no length.
LQMATH_EXPORT int GetAngleBisectorLine(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                       const LQPoint3D& b1, LQPoint3D& p, LQPoint3D& q);
LQMATH_EXPORT int GetAngleBisectorLine(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                       const LQPoint3D& b1, LQPoint3D& p, LQPoint3D& q, int which);
LQMATH_EXPORT int GetAngleBisectorLine(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                       const LQPointF& b1, LQPointF& p, LQPointF& q, int which);
// For lines crossing in `crossing`: u0 and u1 are crossing + the unit directions of the two bisectors
// (u0: between the directions a0 -> a1 and b0 -> b1). 2, or 0 when the lines do not cross.
LQMATH_EXPORT int GetAngleBisectorLine(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                       const LQPointF& b1, const LQPointF& crossing, LQPointF& u0,
                                       LQPointF& u1);
// The segment of the bisector through u0 (Line1) or u1 (Line2) from the crossing, as long as the longer
// input segment, on the side of the farther ends. Line1 answers how the crossing lies: 2 on both
// segments, 1 on one of them, 3 on neither; Line2 answers 1. 0 when the lines do not cross.
LQMATH_EXPORT int SelectAngleBisectorLine1(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                           const LQPointF& b1, const LQPointF& crossing, const LQPointF& u0,
                                           const LQPointF& u1, LQPointF& p, LQPointF& q);
LQMATH_EXPORT int SelectAngleBisectorLine2(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                           const LQPointF& b1, const LQPointF& crossing, const LQPointF& u0,
                                           const LQPointF& u1, LQPointF& p, LQPointF& q);
// Orders each line's points so that a1 and b1 are the ends farther from the crossing. 1, or 0 when a
// line has no length.
LQMATH_EXPORT int AlignLinePoints(const LQPointF& crossing, LQPointF& a0, LQPointF& a1, LQPointF& b0,
                                  LQPointF& b1);
LQMATH_EXPORT int AlignLinePoints(const LQPoint3D& crossing, LQPoint3D& a0, LQPoint3D& a1, LQPoint3D& b0,
                                  LQPoint3D& b1);

// --- Circles ----------------------------------------------------------------------------------------

// Crossings of the circle with the line a-b (extended), in the order of a -> b; a touching line gives
// the same point twice. The count: 0, 1 or 2.
LQMATH_EXPORT int GetIntersectingPointFromCircleLine(const LQPointF& centre, float radius, const LQPointF& a,
                                                     const LQPointF& b, LQPointF& out0, LQPointF& out1);
LQMATH_EXPORT int GetIntersectingPointFromCircleLine(const LQPoint3D& centre, double radius,
                                                     const LQPoint3D& a, const LQPoint3D& b, LQPoint3D& out0,
                                                     LQPoint3D& out1);
// Tangents of a circle through t. On the circle (within 1e-6 of the radius): the tangent at t, e0 and e1
// a radius away on either side (count 1). Outside: the two points of contact (count 2). Inside: 0.
LQMATH_EXPORT int GetTangentLinesFromCircle(const LQPointF& centre, float radius, const LQPointF& t,
                                            LQPointF& e0, LQPointF& e1);
LQMATH_EXPORT int GetTangentLinesFromCircle(const LQPoint3D& centre, double radius, const LQPoint3D& t,
                                            LQPoint3D& e0, LQPoint3D& e1);
// Common tangents of two circles, each as two points of the line (first circle's side, then the
// second's): q0-q1 and q2-q3. Internal ones cross between the circles, exterior ones keep both on one
// side. The count: 2, the points of contact; 1 for touching circles, q0-q1 on the one line (the smaller
// radius either way from the touching point) and q2, q3 the centres; 0 when there is none, every pair
// holding the centres. Invalid circles (a radius <= 0, coincident centres, NaN) answer 0 with the points
// untouched.
LQMATH_EXPORT int GetInternalTangentLinesFromTwoCircles(const LQPointF& c1, float r1, const LQPointF& c2,
                                                        float r2, LQPointF& q0, LQPointF& q1, LQPointF& q2,
                                                        LQPointF& q3);
LQMATH_EXPORT int GetExteriorTangentLinesFromTwoCircles(const LQPointF& c1, float r1, const LQPointF& c2,
                                                        float r2, LQPointF& q0, LQPointF& q1, LQPointF& q2,
                                                        LQPointF& q3);
// The same in double precision (z 0).
LQMATH_EXPORT int GetInternalTangentLinesFromTwoCircles(const LQPoint3D& c1, double r1, const LQPoint3D& c2,
                                                        double r2, LQPoint3D& q0, LQPoint3D& q1,
                                                        LQPoint3D& q2, LQPoint3D& q3);
LQMATH_EXPORT int GetExteriorTangentLinesFromTwoCircles(const LQPoint3D& c1, double r1, const LQPoint3D& c2,
                                                        double r2, LQPoint3D& q0, LQPoint3D& q1,
                                                        LQPoint3D& q2, LQPoint3D& q3);
// Circles of the triangle that three lines form: through its corners, touching its sides inside, and
// touching line 1's side from outside (the extensions of lines 2 and 3 beyond it). 0 when two lines are
// parallel or the lines meet in one point.
LQMATH_EXPORT int GetCircumCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                            const LQPointF& b1, const LQPointF& c0, const LQPointF& c1,
                                            LQPointF& centre, float& radius);
LQMATH_EXPORT int GetCircumCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                            const LQPoint3D& b1, const LQPoint3D& c0, const LQPoint3D& c1,
                                            LQPoint3D& centre, double& radius);
LQMATH_EXPORT int GetInCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                        const LQPointF& b1, const LQPointF& c0, const LQPointF& c1,
                                        LQPointF& centre, float& radius);
LQMATH_EXPORT int GetInCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                        const LQPoint3D& b1, const LQPoint3D& c0, const LQPoint3D& c1,
                                        LQPoint3D& centre, double& radius);
LQMATH_EXPORT int GetExCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                        const LQPointF& b1, const LQPointF& c0, const LQPointF& c1,
                                        LQPointF& centre, float& radius);
LQMATH_EXPORT int GetExCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                        const LQPoint3D& b1, const LQPoint3D& c0, const LQPoint3D& c1,
                                        LQPoint3D& centre, double& radius);
// The circle of the radius that touches both crossing lines inside the angle between the crossing and
// the ends a1 and b1 (the ends farther from it, as AlignLinePoints orders them). 0 for parallel lines or
// radius <= 0.
LQMATH_EXPORT int GetGageCircleFrom2Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0,
                                          const LQPointF& b1, float radius, LQPointF& centre);
LQMATH_EXPORT int GetGageCircleFrom2Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                          const LQPoint3D& b1, double radius, LQPoint3D& centre);
// The largest circle inside the convex polygon of the vertices (XY, either sense of travel; z 0), solved
// exactly as a linear program. 0 for fewer than three vertices, a polygon that is not convex and simple
// (a reflex or straight corner, a repeated vertex, a boundary that winds more than once) or NaN.
LQMATH_EXPORT int GetMaximumInCircleFromPoly(const LQPoint3DArray& vertices, LQPoint3D& centre,
                                             double& radius);
