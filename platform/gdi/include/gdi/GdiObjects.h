#pragma once
// GDI logical objects: pens, brushes and fonts as handles that carry their logical description.
// Nothing is drawn through them here; drawing code turns the description into a QPen/QBrush/QFont.
// They live in the GDI object table, so DeleteObject, GetObjectA and GetObjectType serve them.

#include <gdi/GdiObject.h>
#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

// Stored structs: Windows 32-bit layouts.
struct LOGPEN
{
    UINT lopnStyle;
    POINT lopnWidth; // only x is used by GDI
    COLORREF lopnColor;
};
static_assert(sizeof(LOGPEN) == 16);

struct LOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    DWORD lbHatch; // ULONG_PTR on 32-bit Windows: 4 bytes in files
};
static_assert(sizeof(LOGBRUSH) == 12);

constexpr int LF_FACESIZE = 32;

struct LOGFONTA
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;
static_assert(sizeof(LOGFONTA) == 60);

struct HPEN__;
struct HBRUSH__;
struct HFONT__;
using HPEN = HPEN__*;
using HBRUSH = HBRUSH__*;
using HFONT = HFONT__*;

// Pen styles.
constexpr UINT PS_SOLID = 0;
constexpr UINT PS_DASH = 1;
constexpr UINT PS_DOT = 2;
constexpr UINT PS_DASHDOT = 3;
constexpr UINT PS_DASHDOTDOT = 4;
constexpr UINT PS_NULL = 5;
constexpr UINT PS_INSIDEFRAME = 6;

// Brush styles and hatches.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr DWORD HS_HORIZONTAL = 0;
constexpr DWORD HS_VERTICAL = 1;
constexpr DWORD HS_FDIAGONAL = 2;
constexpr DWORD HS_BDIAGONAL = 3;
constexpr DWORD HS_CROSS = 4;
constexpr DWORD HS_DIAGCROSS = 5;

// Font weights, character sets and qualities the system uses.
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE HANGUL_CHARSET = 129;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;

// Null on a null description.
GDILAYER_EXPORT HPEN CreatePenIndirect(const LOGPEN* lp);
GDILAYER_EXPORT HPEN CreatePen(int style, int width, COLORREF color);
GDILAYER_EXPORT HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
GDILAYER_EXPORT HBRUSH CreateSolidBrush(COLORREF color);
GDILAYER_EXPORT HFONT CreateFontIndirectA(const LOGFONTA* lf);
inline HFONT CreateFontIndirect(const LOGFONTA* lf) { return CreateFontIndirectA(lf); }
