#pragma once
// Robust straight-line fit through measured points: the points are drawn into a raster of at most
// maxRasterSize + 1 cells on its long side (cells of unitsPerPixel units, shrunk when the points span
// more), the Hough line detection picks the dominant line and the result is the stretch of that line
// covered by the projections of all points (first: smallest x, or smallest y for a vertical line).
// Results: 2 a line was fitted; 1 exactly two points, returned as given; 0 the points cannot be
// rasterised (fewer than two, a cell size of 0 or below, all points at one place, a coordinate that is
// not finite); -1 no line was found. 3-D points use x and y and get z = 0.

#include <lqip/lqip_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3F.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

LQIP_EXPORT int LQF_GetLineBestFitHT(LQPointF& first, LQPointF& second, const LQPointF* points, int count,
                                     int angleBins, int maxRasterSize, float unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPointD& first, LQPointD& second, const LQPointD* points, int count,
                                     int angleBins, int maxRasterSize, double unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPoint3F& first, LQPoint3F& second, const LQPoint3F* points, int count,
                                     int angleBins, int maxRasterSize, float unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPoint3D& first, LQPoint3D& second, const LQPoint3D* points, int count,
                                     int angleBins, int maxRasterSize, double unitsPerPixel);

// The dominant line's end points on `rect`; the rectangle and the results are in the points' units.
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPointF& first, LQPointF& second, const LQPointF* points, int count,
                                     LQRectF rect, int angleBins, int maxRasterSize, float unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPointD& first, LQPointD& second, const LQPointD* points, int count,
                                     LQRectF rect, int angleBins, int maxRasterSize, double unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPoint3F& first, LQPoint3F& second, const LQPoint3F* points, int count,
                                     LQRectF rect, int angleBins, int maxRasterSize, float unitsPerPixel);
LQIP_EXPORT int LQF_GetLineBestFitHT(LQPoint3D& first, LQPoint3D& second, const LQPoint3D* points, int count,
                                     LQRectF rect, int angleBins, int maxRasterSize, double unitsPerPixel);
