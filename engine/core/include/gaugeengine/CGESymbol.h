#pragma once
// Outlines of the tolerance symbols: a square box with the symbol's strokes, and a dimension line that
// stops at the box. Image coordinates, y down. The caller strokes the path with its own pen. Every piece
// is appended as a figure of its own.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEGeometrySymbol.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <gdi/GdiplusGraphicsPath.h>

class GAUGEENGINE_EXPORT CGESymbol
{
public:
    // Appends the box outline, then the symbol's strokes; 1. A symbol not known, or a piece that cannot
    // be built: 0 and the path unchanged. A box that is not square is squared to its larger side.
    static int GetSymbolPath(Gdiplus::GraphicsPath& path, LQRectF& box, GEGeometrySymbol symbol, float width);
    // The same in the box of side `size` centred on `centre`.
    static int GetSymbolPath(Gdiplus::GraphicsPath& path, LQPointF centre, float size,
                             GEGeometrySymbol symbol, float width);
    // Appends p1 to where the line p1-p2 enters the box, then p2 to where it leaves it; 1. 0 with the path
    // unchanged when p1 equals p2 or the line crosses the box's edges fewer than twice.
    static int GetSymbolDIMPath(Gdiplus::GraphicsPath& path, LQRectF& box, LQPointF p1, LQPointF p2,
                                float width);
    static int GetSymbolDIMPath(Gdiplus::GraphicsPath& path, LQPointF centre, float size, LQPointF p1,
                                LQPointF p2, float width);
};
