#pragma once
// Logical pixels per inch of the display, as GetDeviceCaps(LOGPIXELSX / LOGPIXELSY) reports them for
// every DC: the primary screen's logical dpi, 96 without a screen.

#include <gdi/gdilayer_export.h>

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

GDILAYER_EXPORT int GdiLogicalDpi();
// Test hook: a positive value replaces the screen's dpi, 0 restores it.
GDILAYER_EXPORT void GdiSetLogicalDpiForTest(int dpi);
