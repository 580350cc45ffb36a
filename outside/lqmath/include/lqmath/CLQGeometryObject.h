#pragma once
// Path builders of the graphic objects: each appends its figure to a GDI+ path, in the coordinates of the
// points given (image or canvas pixels, y down). Angles are degrees from +x towards +y and turn a figure
// about its own centre. The trailing width factor is passed as 1 by every caller and not applied.

#include <lqmath/lqmath_export.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

class LQMATH_EXPORT CLQGeometryObject
{
public:
    // One segment a to b as a figure of its own.
    static int GetLinePath(Gdiplus::GraphicsPath& path, LQPointF a, LQPointF b, float factor);
    // An open figure through the points; 0 for fewer than 2.
    static int GetPolylinePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float factor);
    // A closed figure through the points, turned by angle about their centroid; 0 for fewer than 2.
    static int GetPolygonPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float angle,
                              float factor);
    // The rectangle, turned by angle about its centre.
    static int GetRectPath(Gdiplus::GraphicsPath& path, const LQRectF& rect, float angle, float factor);
    // The ellipse inscribed in the rectangle, turned by angle about its centre.
    static int GetCirclePath(Gdiplus::GraphicsPath& path, const LQRectF& rect, float angle, float factor);
    static int GetCirclePath(Gdiplus::GraphicsPath& path, LQPointF centre, float radius, float factor);
    // Two strokes of length size crossing at the point; or the two centre lines spanning the rectangle.
    static int GetCrossHairPath(Gdiplus::GraphicsPath& path, LQPointF point, float size, float factor);
    static int GetCrossHairPath(Gdiplus::GraphicsPath& path, const LQRectF& rect, float factor);

    // Point-array forms, as the shapes hold their points. Each returns 0 when the points do not define
    // the figure (too few, coincident or collinear).
    // An open figure through the points.
    static int GetLinePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float factor);
    // The closed figure of four corners, turned by angle about their centre.
    static int GetRectPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float angle,
                           float factor);
    // Two points: the circle on that diameter; three: the circle through them.
    static int GetCirclePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float angle,
                             float factor);
    // The arc from points[0] through points[1] to points[2] (count 3), as an open figure.
    static int GetArcPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float factor);
    // The arc of the circle (ellipse) in rect from startAngle over sweepAngle, as an open figure.
    static int GetArcPath(Gdiplus::GraphicsPath& path, const LQRectF& rect, float startAngle,
                          float sweepAngle, float factor);
    // Six points: two axis ends, then the four corners of the ellipse's rectangle, which it is inscribed in.
    static int GetEllipsePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float angle,
                              float factor);
    // Four corners: straight sides along 0-1 and 2-3, half-circle ends centred on the middles of the
    // sides 3-0 and 1-2 with half their length as radius.
    static int GetSlotPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float angle,
                           float factor);
    // For each direction (degrees), the line through the point clipped to the rectangle, as its own figure.
    // The last argument is not used.
    static int GetDiagonalPath(Gdiplus::GraphicsPath& path, LQPointF point, const LQRectF& rect,
                               const float* directions, int count, float factor, int unused);

    // Bounding square of a circle.
    static void GetCircleRect(LQRectF& rect, LQPointF centre, float radius);
    // The unrotated rectangle (centred on the corners' centre, width along corners 0-1, height along 1-2),
    // that centre and the angle of the edge 0-1 (GetLineAngle). 0 when the first edge has no length.
    static int GetHorizonRect(const LQPointF corners[4], LQRectF& rect, LQPointF& centre, float& angle);
    // The six points of an ellipse with semi-axes a (along angle, degrees) and b about the centre, as the
    // ellipse shape holds them: the axis ends p0 = centre - a u and p1 = centre + a u, then p0 + b n,
    // p1 + b n, p1 - b n, p0 - b n (n: u turned by +90 degrees). 1, or 0 (points untouched) for count
    // below 6, a or b not positive, or a value that is not finite. The 3-D form keeps the centre's z.
    static int GetEllipseApexPoints(LQPointD* points, int count, const LQPointD& centre, double a, double b,
                                    double angle);
    static int GetEllipseApexPoints(LQPoint3D* points, int count, const LQPoint3D& centre, double a, double b,
                                    double angle);
    // The foci of the ellipse with the given centre and semi-axes a along angle and b across it.
    static void GetEllipseFocusPoints(LQPointF centre, float a, float b, float angle, LQPointF& f1,
                                      LQPointF& f2);
};
