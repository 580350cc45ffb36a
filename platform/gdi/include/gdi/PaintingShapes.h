#pragma once
// Filled shapes in memory DCs, by GDI's rules (no anti-aliasing, logical coordinates).

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

// Fills the polygon with the selected brush (white when none; a null brush fills nothing) and outlines it
// with the selected pen, closing it. The current position is kept. FALSE for fewer than 2 points or a DC
// without a drawable bitmap.
GDILAYER_EXPORT BOOL Polygon(HDC dc, const POINT* points, int count);
