/*
 * Draws one horizontal line between two x positions at half the height of a rectangle; the
 * caller's function, if given, can change the pen before it is used.
 */
#include "StyleLine.h"

#include <gdi/GdiplusGraphics.h>

void DrawStyleLine(HDC dc, const CRect& rect, int x1, int x2, float width,
                   const std::function<void(Gdiplus::Pen&)>& style)
{
    if (!dc)
        return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), width);
    if (style)
        style(pen);
    const int middle = (rect.top + rect.bottom) / 2;
    graphics.DrawLine(&pen, static_cast<Gdiplus::REAL>(x1), static_cast<Gdiplus::REAL>(middle),
                      static_cast<Gdiplus::REAL>(x2), static_cast<Gdiplus::REAL>(middle));
}
