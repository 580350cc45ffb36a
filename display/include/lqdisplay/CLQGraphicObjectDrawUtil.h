#pragma once
// Static drawing helpers shared by every overlay object and the engine's objects: dash and arrow styles
// on GDI+ pens, GDI arrow heads, text outlines and cross-hairs. Coordinates are those of the caller
// (canvas pixels when drawing), y down.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSizeF.h>

#include <gdi/GdiObjects.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <mfc/CString.h>

class CDC;
class CLQGraphicObjectTextBoxProperty;

class LQDISPLAY_EXPORT CLQGraphicObjectDrawUtil
{
public:
    // Solid, or the dash pattern of the style in pen widths; any other value leaves the pen as it is.
    static void SetDashStyle(Gdiplus::Pen& pen, LQDashStyle style);
    // Start cap from the low 16 bits, end cap from the high ones; an end without a bit keeps its cap.
    static void SetArrowStyle(Gdiplus::Pen& pen, LQArrowStyle style);
    // An arrow head at to, its base length back towards from and width across, with the DC's pen and
    // brush: cap 2 a filled triangle, 4 two lines, anything else nothing. The fifth argument is unused.
    static void DrawArrow(CDC* dc, LQArrowCap cap, LQPointF from, LQPointF to, int unused, int length,
                          int width);
    // Adds the outline of the text laid out in rect in the style's font and alignment, scaled about the
    // origin and turned by angle degrees about centre * scale. 1, 0 after an error.
    static int GetStringPath(Gdiplus::GraphicsPath& path, CString text, LQRectF rect,
                             CLQGraphicObjectTextBoxProperty* style, float scale, float angle,
                             LQPointF centre);
    // The same with the font and alignment given directly.
    static int GetStringPath(Gdiplus::GraphicsPath& path, CString text, LQRectF rect, const LOGFONTA& font,
                             int alignStyle, float scale, float angle, LQPointF centre);
    // The letter "X" (isX nonzero) or "Y" with its layout origin at the point. 1.
    static int GetAxisNamePath(Gdiplus::GraphicsPath& path, LQPointF point, int isX, LOGFONTA& font);
    // Size of the bounds of the text's outline laid out at (0, 0); (0, 0) after an error.
    static LQSizeF GetStringBound(CString text, LOGFONTA& font);
    static void DrawCrossHair(Gdiplus::Graphics& g, Gdiplus::Pen& pen, LQRectF& rect);
    static void DrawCrossHair(Gdiplus::Graphics& g, Gdiplus::Pen& pen, LQPointF& point, float size);
};
