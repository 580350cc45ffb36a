#pragma once
// Drawing into memory DCs: the bitmap selected into a DC is drawn with QPainter through a QImage view
// of its pixels (32-bit top-down bitmaps, as compatible bitmaps and top-down DIB sections are). GDI's
// rules hold: coordinates are logical (device plus the viewport origin), a line excludes its end
// point, and nothing is anti-aliased.

#include <gdi/gdilayer_export.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiObjects.h>

#include <win32/Types.h>

#include <QImage>

constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// BLACKONWHITE, WHITEONBLACK and COLORONCOLOR sample the nearest pixel, HALFTONE filters. The
// previous mode, 0 on failure.
GDILAYER_EXPORT int SetStretchBltMode(HDC dc, int mode);
GDILAYER_EXPORT int GetStretchBltMode(HDC dc);
// Stored only: drawing here is in pixels. The previous mode, 0 on failure.
GDILAYER_EXPORT int SetMapMode(HDC dc, int mode);
GDILAYER_EXPORT int GetMapMode(HDC dc);

// Fills with a solid brush (a null brush draws nothing), right and bottom edges excluded.
GDILAYER_EXPORT int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// As FillRect with a solid brush of the colour.
GDILAYER_EXPORT BOOL FillSolidRect(HDC dc, const RECT* rect, COLORREF color);

// Copies the source rectangle of a packed DIB (24 or 32 bits, BI_RGB; 32 bits ignore the alpha byte)
// to the destination rectangle, stretched by the DC's stretch mode. As on the original platform the
// source rectangle is measured from the lower-left corner of the image, for bottom-up and top-down
// DIBs alike. SRCCOPY only. The number of source rows, 0 on failure.
GDILAYER_EXPORT int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc,
                                  int ySrc, int srcWidth, int srcHeight, const void* bits,
                                  const BITMAPINFO* info, UINT usage, DWORD rop);

// Lines with the selected pen (1 pixel wide solid lines by default); LineTo leaves the end point
// unpainted and makes it the current position.
GDILAYER_EXPORT BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
GDILAYER_EXPORT BOOL LineTo(HDC dc, int x, int y);
GDILAYER_EXPORT COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
// 0x00BBGGRR of a pixel, CLR_INVALID outside the bitmap.
GDILAYER_EXPORT COLORREF GetPixel(HDC dc, int x, int y);
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Raster operations of lines and arcs: R2_NOT inverts the pixels under the pen, R2_COPYPEN paints in
// the pen colour. The previous mode, 0 on failure (another mode or a DC that is not a memory DC).
constexpr int R2_NOT = 6;
constexpr int R2_COPYPEN = 13;
GDILAYER_EXPORT int SetROP2(HDC dc, int mode);
GDILAYER_EXPORT int GetROP2(HDC dc);
// The elliptic arc inscribed in the rectangle, counter-clockwise on the screen from the radial through
// (xStart, yStart) to the radial through (xEnd, yEnd); the whole ellipse when both radials coincide.
// Drawn with the selected pen and raster operation, every pixel once.
GDILAYER_EXPORT BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                         int yEnd);

// A view (no copy) of the 32-bit top-down bitmap selected into a memory DC, Format_RGB32; a null
// image for any other DC or bitmap. Valid while the bitmap stays selected and alive.
GDILAYER_EXPORT QImage GdiDCImage(HDC dc);
