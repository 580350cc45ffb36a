#pragma once
// Filled shapes in memory DCs, by GDI's rules (no anti-aliasing, logical coordinates).

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

// Fills the polygon with the selected brush (white when none; a null brush fills nothing) and outlines it
// with the selected pen, closing it. The current position is kept. FALSE for fewer than 2 points or a DC
// without a drawable bitmap.
GDILAYER_EXPORT BOOL Polygon(HDC dc, const POINT* points, int count);
// The ellipse inscribed in the rectangle (right and bottom edges excluded), filled with the selected brush
// (white when none; a null brush fills nothing) and outlined with the selected pen. FALSE for an inverted
// rectangle or a DC without a drawable bitmap.
GDILAYER_EXPORT BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
