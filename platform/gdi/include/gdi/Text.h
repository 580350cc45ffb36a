#pragma once
// Text on memory DCs: the DC's text colour, background colour and mode, the selected font (a LOGFONT
// turned into the installed metric-compatible font), measuring and DrawText with its DT_ flags.
// Text is drawn with QPainter into the bitmap selected into the DC.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>

#include <win32/DrawTextFlags.h>
#include <win32/Types.h>

#include <QFont>

constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Stored text metrics: the Windows 32-bit layout.
struct TEXTMETRICA
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    CHAR tmFirstChar;
    CHAR tmLastChar;
    CHAR tmDefaultChar;
    CHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICA;
using LPTEXTMETRIC = TEXTMETRICA*;
static_assert(sizeof(TEXTMETRICA) == 56);

// The previous value; CLR_INVALID (or 0 for the mode) for a handle that is no DC.
GDILAYER_EXPORT COLORREF SetTextColor(HDC dc, COLORREF color);
GDILAYER_EXPORT COLORREF GetTextColor(HDC dc);
GDILAYER_EXPORT COLORREF SetBkColor(HDC dc, COLORREF color);
GDILAYER_EXPORT COLORREF GetBkColor(HDC dc);
// TRANSPARENT or OPAQUE (the default): whether text boxes are filled with the background colour.
GDILAYER_EXPORT int SetBkMode(HDC dc, int mode);
GDILAYER_EXPORT int GetBkMode(HDC dc);

// The system's message font (Tahoma, 11 pixels, drawn in its installed stand-in): the font of a DC that
// has none selected.
GDILAYER_EXPORT const LOGFONTA& GdiMessageLogFont();

// The Qt font a GDI font description stands for: em height |lfHeight| pixels (13 for 0), bold from
// weight 600, italic, underline, strike-out; not anti-aliased for NONANTIALIASED_QUALITY.
GDILAYER_EXPORT QFont GdiQFont(const LOGFONTA& lf);
// The font of the DC: the selected font's, or the default GUI font.
GDILAYER_EXPORT QFont GdiDCFont(HDC dc);

// Width and height (the font's line height) of count bytes of UTF-8 text; a count of -1 measures up to
// the terminating zero. FALSE for a handle that is no DC.
GDILAYER_EXPORT BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, LPSIZE size);
GDILAYER_EXPORT BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);

// Draws count bytes (-1: up to the zero) into the rectangle with the DT_ flags: left, centred or right;
// top, or for a single line vertically centred or at the bottom; lines broken at line feeds and, with
// DT_WORDBREAK, between words; & marks the next character unless DT_NOPREFIX; DT_END_ELLIPSIS ends a
// line that does not fit with "..."; clipped to the rectangle unless DT_NOCLIP. DT_CALCRECT draws
// nothing and sets the rectangle's right and bottom to what the text needs. A font with an escapement
// of 900 (or -900) lays the text out in the rectangle turned a quarter. The height of the text, 0 on
// failure.
GDILAYER_EXPORT int DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
inline int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    return DrawTextA(dc, text, count, rect, format);
}
