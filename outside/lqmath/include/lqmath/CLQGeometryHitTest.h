#pragma once
// Hit tests of the graphic objects: nonzero when the hit rectangle (usually the 10 x 10 canvas square
// around the cursor) comes within the tolerance of the figure's outline. With inner set, a hit rectangle
// whose centre lies inside a closed figure hits too. Angles are degrees from +x towards +y.

#include <lqmath/lqmath_export.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

class LQMATH_EXPORT CLQGeometryHitTest
{
public:
    static int HitTestPoint(const LQRectF& hit, LQPointF p, float tolerance);
    static int HitTestLine(const LQRectF& hit, LQPointF a, LQPointF b, float tolerance);
    static int HitTestPolyline(const LQRectF& hit, const LQPointF* points, int count, float tolerance);
    static int HitTestPolygon(const LQRectF& hit, const LQPointF* points, int count, float tolerance,
                              int inner);
    // The inside of the closed figures of a path (its fill rule), or their outlines within the tolerance.
    static int HitTest(const LQRectF& hit, const Gdiplus::GraphicsPath& path, float tolerance);
    // An axis-parallel rectangle.
    static int HitTestRect(const LQRectF& hit, const LQRectF& rect, float tolerance, int inner);
    // A rectangle of four corners in order.
    static int HitTestRectangle(const LQRectF& hit, const LQPointF corners[4], float tolerance, int inner);
    static int HitTestCircle(const LQRectF& hit, LQPointF centre, float radius, float tolerance, int inner);
    // The circle on the diameter p0-p1; 0 when the points coincide.
    static int HitTestCircle(const LQRectF& hit, LQPointF p0, LQPointF p1, float tolerance, int inner);
    // The circle through three points; 0 when they are collinear.
    static int HitTestCircle(const LQRectF& hit, LQPointF p0, LQPointF p1, LQPointF p2, float tolerance,
                             int inner);
    // The arc from startAngle over sweepAngle.
    static int HitTestArc(const LQRectF& hit, LQPointF centre, float radius, float startAngle,
                          float sweepAngle, float tolerance);
    // The arc from p0 through p1 to p2; 0 when they are collinear.
    static int HitTestArc(const LQRectF& hit, LQPointF p0, LQPointF p1, LQPointF p2, float tolerance);
    // The ellipse with semi-axes a (along angle) and b about the centre.
    static int HitTestEllipse(const LQRectF& hit, LQPointF centre, float a, float b, float angle,
                              float tolerance, int inner);
    // The slot of four corners as CLQGeometryObject::GetSlotPath draws it.
    static int HitTestSlot(const LQRectF& hit, const LQPointF corners[4], float tolerance, int inner);
};
