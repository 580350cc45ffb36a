#pragma once
// GDI+ rectangles spanned by two corners: (min x, min y, |dx|, |dy|).

#include <lqdata/lqdata_export.h>

#include <gdi/GdiplusTypes.h>

LQDATA_EXPORT Gdiplus::Rect GetRect(int x1, int y1, int x2, int y2);
LQDATA_EXPORT Gdiplus::Rect GetRect(const Gdiplus::Point& p1, const Gdiplus::Point& p2);
LQDATA_EXPORT Gdiplus::RectF GetRect(float x1, float y1, float x2, float y2);
LQDATA_EXPORT Gdiplus::RectF GetRect(const Gdiplus::PointF& p1, const Gdiplus::PointF& p2);
