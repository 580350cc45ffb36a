#pragma once
// The dotted focus rectangle: every other pixel of the rectangle's border inverted, so a second call
// with the same rectangle removes it.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

// FALSE for a DC without a bitmap or an empty rectangle.
GDILAYER_EXPORT BOOL DrawFocusRect(HDC dc, const RECT* rect);
