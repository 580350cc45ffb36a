#pragma once
// GDI logical objects: pens, brushes and fonts as handles that carry their logical description.
// Nothing is drawn through them here; drawing code turns the description into a QPen/QBrush/QFont.
// Other object kinds (bitmaps, regions) derive from HGDIOBJ__ so DeleteObject/GetObjectA serve all.

#include "gdilayer_export.h"

#include <win32/Types.h>

// Base of every GDI object behind a handle.
struct GDILAYER_EXPORT HGDIOBJ__
{
    virtual ~HGDIOBJ__();
    // Object type as GetObjectType reports it (OBJ_PEN ...).
    virtual DWORD ObjectType() const = 0;
    // GetObjectA's contract for this object: null pv -> size needed; too small cb -> 0; else bytes copied.
    virtual int GetObjectData(int cb, void* pv) const = 0;
};
using HGDIOBJ = HGDIOBJ__*;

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

struct GDILAYER_EXPORT HPEN__ : HGDIOBJ__
{
    explicit HPEN__(const LOGPEN& lp) : m_log(lp) {}
    DWORD ObjectType() const override;
    int GetObjectData(int cb, void* pv) const override;
    LOGPEN m_log;
};
struct GDILAYER_EXPORT HBRUSH__ : HGDIOBJ__
{
    explicit HBRUSH__(const LOGBRUSH& lb) : m_log(lb) {}
    DWORD ObjectType() const override;
    int GetObjectData(int cb, void* pv) const override;
    LOGBRUSH m_log;
};
struct GDILAYER_EXPORT HFONT__ : HGDIOBJ__
{
    explicit HFONT__(const LOGFONTA& lf) : m_log(lf) {}
    DWORD ObjectType() const override;
    int GetObjectData(int cb, void* pv) const override;
    LOGFONTA m_log;
};
using HPEN = HPEN__*;
using HBRUSH = HBRUSH__*;
using HFONT = HFONT__*;

// Object types.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_REGION = 8;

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

// Copies the object's description: null buffer -> the size needed; a buffer smaller than the description
// or an unknown handle -> 0; otherwise the bytes copied.
GDILAYER_EXPORT int GetObjectA(HGDIOBJ h, int cb, void* pv);
inline int GetObject(HGDIOBJ h, int cb, void* pv) { return GetObjectA(h, cb, pv); }
// 0 for an unknown handle.
GDILAYER_EXPORT DWORD GetObjectType(HGDIOBJ h);
// Frees the object; 0 for a null or unknown handle.
GDILAYER_EXPORT BOOL DeleteObject(HGDIOBJ h);

// For other object kinds of this layer: a handle becomes valid when registered, and DeleteObject frees it.
GDILAYER_EXPORT HGDIOBJ GdiRegisterObject(HGDIOBJ h);
GDILAYER_EXPORT bool GdiIsObject(HGDIOBJ h);
