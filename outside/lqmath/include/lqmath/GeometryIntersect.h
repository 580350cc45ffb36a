#pragma once
// Crossings of curves and of whole shapes in XY, in double precision (angles in degrees from +x towards
// +y; z of every input ignored, every output point z 0). The shapes:
// - a line: two points, extended both ways;
// - a circle: centre and radius; an ellipse: centre, major and minor radius and the major axis's angle;
// - an arc: centre and three points on it, from a1 over a2 to a3 (the radius is |a1 - centre|);
// - a rectangle: its four corners in order around it, edges 0-1, 1-2, 2-3, 3-0;
// - a slot: its four side ends P0 P1 P2 P3 in order around it: sides P0-P1 and P2-P3 and the half
//   circles between P1 and P2 and between P3 and P0, bulging away from each other;
// - a polyline: its points in order (at least two); a polygon: the same, closed from the last to the first.
// The shape-pair routines append the distinct crossings to `out` in the order they are found (the first
// shape's pieces in their order, each against the second's), answer the number appended, > 0 on success,
// and append nothing for an invalid shape (too few points, a radius <= 0, NaN). Touching counts once.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQSize3D.h>

// --- Points and pieces ------------------------------------------------------------------------------

// (a.x - b.x, a.y - b.y, 0).
LQMATH_EXPORT LQSize3D GetDifferenceXY(const LQPoint3D& a, const LQPoint3D& b);
// 1 when p lies on the segment a-b in XY (within 1e-9 of its length), else 0 (also when a equals b).
LQMATH_EXPORT int PtInLine(const LQPoint3D& p, const LQPoint3D& a, const LQPoint3D& b);
// 1 when p lies on the arc from a1 over a2 to a3 about c: within 1e-9 of the radius from c and within the
// arc's angular range (ends included). 0 otherwise or when the arc is degenerate.
LQMATH_EXPORT int PtInArc(const LQPoint3D& c, const LQPoint3D& a1, const LQPoint3D& a2, const LQPoint3D& a3,
                          const LQPoint3D& p);
// The four edges of a rectangle as eight points (edge k from lines[2k] to lines[2k + 1]), replacing
// `lines`. > 0, or 0 (lines untouched) for fewer than four corners, NaN or an edge of no length.
LQMATH_EXPORT int GetLinesFromRectangle(const LQPoint3DArray& corners, LQPoint3DArray& lines);
// The straight sides of a slot: a0-a1 = P0-P1, b0-b1 = P2-P3. > 0, or 0 (untouched) for a side of no
// length or NaN.
LQMATH_EXPORT int GetLinesFromSlot(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                                   const LQPoint3D& p3, LQPoint3D& a0, LQPoint3D& a1, LQPoint3D& b0,
                                   LQPoint3D& b1);
// The end arcs of a slot, each as centre, start, middle and end: arc 1 about the middle of P1 and P2 from
// P1 to P2, arc 2 about the middle of P3 and P0 from P3 to P0, both bulging outwards; r half of |P1 P2|.
// > 0, or 0 (untouched) when the ends have no width, the sides no length, or NaN.
LQMATH_EXPORT int GetArcsFromSlot(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                                  const LQPoint3D& p3, LQPoint3D& c1, LQPoint3D& a1, LQPoint3D& b1,
                                  LQPoint3D& d1, LQPoint3D& c2, LQPoint3D& a2, LQPoint3D& b2, LQPoint3D& d2,
                                  double& r);

// --- Curves with lines and circles (0 to 2 points, outputs untouched when 0) -----------------------

// The ellipse with the line l0-l1 (extended), in the order of l0 -> l1; touching gives the point twice
// and answers 1.
LQMATH_EXPORT int GetIntersectingPointFromEllipseLine(const LQPoint3D& c, double major, double minor,
                                                      double angle, const LQPoint3D& l0, const LQPoint3D& l1,
                                                      LQPoint3D& x1, LQPoint3D& x2);
// Two circles: x1 on the left of c0 -> c1, x2 on its right; touching gives the point twice and answers 1;
// coincident centres answer 0.
LQMATH_EXPORT int GetIntersectingPointFromTwoCircle(const LQPoint3D& c0, double r0, const LQPoint3D& c1,
                                                    double r1, LQPoint3D& x1, LQPoint3D& x2);
// The circle's crossings with the line (order of l0 -> l1) that lie on the arc from a1 over a2 to a3; r
// is the arc's radius.
LQMATH_EXPORT int GetIntersectingPointFromArcLine(const LQPoint3D& c, double r, const LQPoint3D& a1,
                                                  const LQPoint3D& a2, const LQPoint3D& a3,
                                                  const LQPoint3D& l0, const LQPoint3D& l1, LQPoint3D& x1,
                                                  LQPoint3D& x2);
// Tangents from p to the circle, as their points of contact: outside two (t1 on the left of p -> c, t2 on
// its right), on the circle (within 1e-9 of the radius) one, t1 = t2 = p, inside none. The count.
LQMATH_EXPORT int GetTangentLinesFromCirclePoint(const LQPoint3D& c, double r, const LQPoint3D& p,
                                                 LQPoint3D& t1, LQPoint3D& t2);
// --- Shape pairs (append; the header's rules) ------------------------------------------------------

// The double form of Geometry3D.h's routine with its contract: `out` is replaced, not appended to.
LQMATH_EXPORT int GetIntersectingPointFromRectLine(const LQPoint3DArray& corners, const LQPoint3D& p1,
                                                   const LQPoint3D& p2, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromSlotLine(const LQPoint3DArray& slot, const LQPoint3D& l0,
                                                   const LQPoint3D& l1, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromPolylineLine(const LQPoint3DArray& polyline, const LQPoint3D& l0,
                                                       const LQPoint3D& l1, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromPolygonLine(const LQPoint3DArray& polygon, const LQPoint3D& l0,
                                                      const LQPoint3D& l1, LQPoint3DArray& out);
// The circle is walked from angle 0, the ellipse from its major axis end, counter-clockwise (+x to +y).
LQMATH_EXPORT int GetIntersectingPointFromCircleEllipse(const LQPoint3D& c, double r, const LQPoint3D& e,
                                                        double major, double minor, double angle,
                                                        LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromCircleRect(const LQPoint3D& c, double r, const LQPoint3DArray& rect,
                                                     LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromCircleSlot(const LQPoint3D& c, double r, const LQPoint3DArray& slot,
                                                     LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromCirclePolyline(const LQPoint3D& c, double r,
                                                         const LQPoint3DArray& polyline, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromCirclePolygon(const LQPoint3D& c, double r,
                                                        const LQPoint3DArray& polygon, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromTwoEllipse(const LQPoint3D& c1, double major1, double minor1,
                                                     double angle1, const LQPoint3D& c2, double major2,
                                                     double minor2, double angle2, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromEllipseRect(const LQPoint3D& c, double major, double minor,
                                                      double angle, const LQPoint3DArray& rect,
                                                      LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromEllipseSlot(const LQPoint3D& c, double major, double minor,
                                                      double angle, const LQPoint3DArray& slot,
                                                      LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromEllipsePolyline(const LQPoint3D& c, double major, double minor,
                                                          double angle, const LQPoint3DArray& polyline,
                                                          LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromEllipsePolygon(const LQPoint3D& c, double major, double minor,
                                                         double angle, const LQPoint3DArray& polygon,
                                                         LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromTwoPolylines(const LQPoint3DArray& a, const LQPoint3DArray& b,
                                                       LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromPolylinePolygon(const LQPoint3DArray& polyline,
                                                          const LQPoint3DArray& polygon, LQPoint3DArray& out);
LQMATH_EXPORT int GetIntersectingPointFromTwoPolygons(const LQPoint3DArray& a, const LQPoint3DArray& b,
                                                      LQPoint3DArray& out);
