#pragma once
// The outlines of the rectangle and slot previews, from their four result points.

#include <lqmath/CLQGeometryObject.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <gdi/GdiplusGraphicsPath.h>

namespace geoption {

inline int RectangleOutline(Gdiplus::GraphicsPath& path, const LQPointF* corners)
{
    return CLQGeometryObject::GetRectPath(path, corners, 4, 0, 1);
}

// Straight sides 0-1 and 2-3 joined by half circles.
inline int SlotOutline(Gdiplus::GraphicsPath& path, const LQPointF* ends)
{
    return CLQGeometryObject::GetSlotPath(path, ends, 4, 0, 1);
}

// The bounds of the slot's figure, its end arcs included; 0 when there is no figure.
inline int SlotBound(const LQPointF* ends, LQRectF& rect)
{
    Gdiplus::GraphicsPath path;
    if (!SlotOutline(path, ends))
        return 0;
    Gdiplus::RectF bounds;
    if (path.GetBounds(&bounds) != Gdiplus::Ok)
        return 0;
    rect = LQRectF(bounds);
    return 1;
}

} // namespace geoption
