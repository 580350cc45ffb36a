#pragma once
// Framed rectangles on memory DCs, GDI's way: right and bottom edges excluded.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObjects.h>

#include <win32/Types.h>

// A one-pixel border inside the rectangle in the brush's colour; FALSE without a solid brush.
GDILAYER_EXPORT int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// The inside filled with the selected brush (white by default, nothing for a null brush) and the border
// drawn with the selected pen (black by default, nothing for a null pen).
GDILAYER_EXPORT BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
