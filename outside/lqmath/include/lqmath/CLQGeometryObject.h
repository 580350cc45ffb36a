#pragma once
// Path builders of the graphic objects: each appends its figure to a GDI+ path, in the coordinates of the
// points given (image or canvas pixels, y down). Angles are degrees from +x towards +y and turn a figure
// about its own centre. The trailing width factor is passed as 1 by every caller and not applied.

#include <lqmath/lqmath_export.h>

#include <gdi/GdiplusGraphicsPath.h>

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

    // Bounding square of a circle.
    static void GetCircleRect(LQRectF& rect, LQPointF centre, float radius);
    // The unrotated rectangle (centred on the corners' centre, width along corners 0-1, height along 1-2),
    // that centre and the angle of the edge 0-1 (GetLineAngle). 0 when the first edge has no length.
    static int GetHorizonRect(const LQPointF corners[4], LQRectF& rect, LQPointF& centre, float& angle);
    // The foci of the ellipse with the given centre and semi-axes a along angle and b across it.
    static void GetEllipseFocusPoints(LQPointF centre, float a, float b, float angle, LQPointF& f1,
                                      LQPointF& f2);
};
