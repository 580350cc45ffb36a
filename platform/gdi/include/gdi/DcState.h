#pragma once
// Saved states of a DC: the selected pen, brush and font, the text colours and mode, the stretch and
// map modes, the current position and the viewport.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

// The saved state's level (1 for the first), 0 for a handle that is no DC.
GDILAYER_EXPORT int SaveDC(HDC dc);
// A negative level counts back from the latest state (-1 the latest), a positive one names it; the
// states saved after it are dropped. Objects freed since are left out. FALSE for no such state.
GDILAYER_EXPORT BOOL RestoreDC(HDC dc, int level);
