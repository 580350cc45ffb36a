#pragma once
// Bitmaps: the stored bitmap structs with their Windows 32-bit layouts, device-dependent bitmaps and
// DIB sections backed by pixel buffers in memory, and the operations the system uses on them.
//
// Pointer and handle fields of the stored structs are 4-byte fields, as in files; they cannot hold an
// address here and are 0 in what GetObjectA returns. GetDIBSectionBits gives a section's pixels.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_COPYDELETEORG = 0x0008;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

constexpr WORD BITMAP_FILE_TYPE = 0x4D42; // "BM"

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    DWORD bmBits; // an address in the 32-bit layout; meaningless here
};

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

// The old header, recognised by biSize 12.
struct BITMAPCOREHEADER
{
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};

#pragma pack(push, 2)
struct BITMAPFILEHEADER
{
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)

struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// Header followed by the colour table (or the three BI_BITFIELDS masks) in the same block.
struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

struct DIBSECTION
{
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    DWORD dshSection; // a handle in the 32-bit layout; 0 here
    DWORD dsOffset;
};

static_assert(sizeof(BITMAP) == 24);
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(BITMAPCOREHEADER) == 12);
static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(RGBQUAD) == 4 && sizeof(PALETTEENTRY) == 4);
static_assert(sizeof(BITMAPINFO) == 44);
static_assert(sizeof(DIBSECTION) == 84);

// Largest pixel block a bitmap may have; larger requests fail instead of allocating.
constexpr ULONGLONG GDI_MAX_BITMAP_BYTES = 1ull << 30;

// The colour-table rule every reader of DIB bytes follows: the entries a header with 8 bits or fewer
// describes are biClrUsed, or 2^bits when biClrUsed is 0 (or more than 2^bits); above 8 bits, biClrUsed
// entries of an optional table.
GDILAYER_EXPORT DWORD DibColorTableEntries(const BITMAPINFOHEADER& h);
// Bytes between a header of biSize bytes and the pixels of a packed DIB: the three masks with
// BI_BITFIELDS, else the colour table of DibColorTableEntries. 64 bits, so no header overflows it.
GDILAYER_EXPORT ULONGLONG DibColorTableBytes(const BITMAPINFOHEADER& h);

// A section of the header's format, zero-filled. Accepts headers of 40 bytes or more with planes 1,
// width > 0, height != 0 (negative: top-down), 1/4/8/16/24/32 bits, BI_RGB or (16/32 bits) BI_BITFIELDS
// with the masks after the header. DIB_RGB_COLORS takes DibColorTableEntries colours from bmiColors;
// DIB_PAL_COLORS, without logical palettes here, gives a gray ramp. Null on failure.
GDILAYER_EXPORT HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                         HANDLE section, DWORD offset);
// A device-dependent bitmap of the device's format: 32 bits for the screen, the selected bitmap's
// bits for a memory DC (1 bit, black and white, for a fresh one). A 0 width or height gives 1x1 mono.
GDILAYER_EXPORT HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// IMAGE_BITMAP only. cx/cy 0 keep the source size, other sizes resample to nearest. With
// LR_CREATEDIBSECTION the copy is a DIB section, else a device-dependent bitmap; either keeps the
// source's bit count and colours.
GDILAYER_EXPORT HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags);

// The pixels of a DIB section (rows as its header says), or null for anything else.
GDILAYER_EXPORT void* GetDIBSectionBits(HBITMAP bitmap);
// The colour table a bitmap of 8 bits or fewer carries (sections and device-dependent bitmaps alike);
// the number of entries copied. In place of reading the palette of a DC the bitmap is selected into.
GDILAYER_EXPORT UINT GetBitmapColorTable(HBITMAP bitmap, UINT start, UINT count, RGBQUAD* colors);
// The colour table of the DIB section selected into a memory DC; the entries copied.
GDILAYER_EXPORT UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
GDILAYER_EXPORT UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);
