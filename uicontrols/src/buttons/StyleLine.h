#pragma once
// The sample line of the drawing bar's style buttons: opaque black through the vertical middle of the
// control, on a GDI+ graphics object of the DC.

#include <gdi/GdiObject.h>
#include <gdi/GdiplusPen.h>

#include <mfc/CRect.h>

#include <functional>

void DrawStyleLine(HDC dc, const CRect& rect, int x1, int x2, float width,
                   const std::function<void(Gdiplus::Pen&)>& style);
