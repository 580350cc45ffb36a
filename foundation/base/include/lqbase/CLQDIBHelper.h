#pragma once
// Static helpers on packed DIBs (a BITMAPINFOHEADER, its colour table, then the pixels) and on bitmaps.
// Packed-DIB convention: the colour table starts at biSize and holds DibColorTableEntries (platform/gdi)
// entries of 4 bytes - biClrUsed, and 2^bits when biClrUsed is 0 for 8 bits or fewer, as CreateDIBSection
// reads it - or with BI_BITFIELDS the three 4-byte masks; rows are padded to 4 bytes; heights count as
// positive wherever sizes are computed.

#include <lqbase/lqbase_export.h>

#include <gdi/Bitmap.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQDIBHelper
{
public:
    // Bytes per row padded to 4 bytes.
    static int WidthBytes(int bits, int width);
    static int DibWidth(const BITMAPINFOHEADER* h) { return h->biWidth; }
    static int DibHeight(const BITMAPINFOHEADER* h) { return h->biHeight; }
    static int DibBitCount(const BITMAPINFOHEADER* h) { return h->biBitCount; }
    static DWORD DibCompression(const BITMAPINFOHEADER* h) { return h->biCompression; }
    // Bytes per pixel, rounded up.
    static int DibByteCount(const BITMAPINFOHEADER* h) { return (h->biBitCount + 7) / 8; }
    static int DibWidthBytes(const BITMAPINFOHEADER* h) { return WidthBytes(h->biBitCount, h->biWidth); }
    static int DibWidthBytesN(const BITMAPINFOHEADER* h, int bits) { return WidthBytes(bits, h->biWidth); }
    // biSizeImage, or when 0 row bytes x height.
    static DWORD DibSizeImage(const BITMAPINFOHEADER* h);
    // biSizeImage + the table's bytes + biSize.
    static DWORD DibSize(const BITMAPINFOHEADER* h);
    static int DibFlipY(const BITMAPINFOHEADER* h, int y) { return h->biHeight - y - 1; }
    static RGBQUAD* DibColors(BITMAPINFOHEADER* h);
    // DibColorTableEntries: biClrUsed, or when 0: 2^bits for 8 bits or fewer, else 0.
    static int DibNumColors(const BITMAPINFOHEADER* h);
    static int DibPaletteSize(const BITMAPINFOHEADER* h) { return DibNumColors(h) * 4; }
    static BYTE* DibPtr(BITMAPINFOHEADER* h);
    static BYTE* DibXY(BITMAPINFOHEADER* h, int x, int y);
    static BYTE* DibXYN(BITMAPINFOHEADER* h, BYTE* pixels, int x, int y, int bits);
    static BITMAPINFO* DibInfo(BITMAPINFOHEADER* h) { return reinterpret_cast<BITMAPINFO*>(h); }
    // 1 unless the header is the old 12-byte core header.
    static int NEW_DIB_FORMAT(const BITMAPINFOHEADER* h) { return h->biSize != 12 ? 1 : 0; }
    // Fills biSizeImage and biClrUsed when 0 (biClrUsed 3 for BI_BITFIELDS without a table).
    static void FixBitmapInfo(BITMAPINFOHEADER* h);

    // Bytes a packed DIB with this header occupies by the convention above (header, table or masks,
    // pixels), computed in 64 bits; 0 when the header is not one this system can use: biSize 40 to 1024,
    // width > 0, height != 0, one plane, 1/4/8/16/24/32 bits, BI_RGB or (16/32 bits) BI_BITFIELDS, at
    // most 256 colours for 8 bits or fewer, biSizeImage 0 or at least the rows' bytes.
    static ULONGLONG PackedDibBytes(const BITMAPINFOHEADER* h);
    // 1 when `bytes` bytes at h hold a whole packed DIB that PackedDibBytes accepts. Checks the header
    // only after making sure its 40 bytes are there, so it is safe on data from outside.
    static int IsValidPackedDib(const void* h, ULONGLONG bytes);

    // A blank packed DIB (allocated with new BYTE[], the caller frees with delete[]): 40-byte header,
    // 2^bits colours for 8 bits or fewer (the first of them copied from `colors` when given), pixels.
    // Null for a size or bit count no bitmap can have.
    static BITMAPINFOHEADER* GetBitmapInfoMem(int width, int height, int bits, const RGBQUAD* colors);

    // A screen-compatible bitmap with the pixels copied; null on failure.
    static HBITMAP ConvertToDFB(HBITMAP bitmap);
    // A DIB section of the bitmap's size and bit count (BI_RGB) with the pixels copied and, for 8 bits
    // or fewer, the bitmap's colour table; null on failure.
    static HBITMAP ConvertToDIB(HBITMAP bitmap);
    static HBITMAP CopyBitmap(HBITMAP bitmap, int dib);
    // Writes a DIB section as a BMP file (colour table or masks included), replacing the file only once
    // the new one is complete. 0 when the bitmap is not a section or the file cannot be written.
    static int Write(HBITMAP bitmap, const char* path);
};

// 16-bit pixel packing, red, green, blue (, alpha): components are shifted and combined unmasked.
constexpr WORD MAKEA4444WORD(int r, int g, int b, int a)
{
    return static_cast<WORD>((a << 12) | (r << 8) | (g << 4) | b);
}
constexpr WORD MAKEX4444WORD(int r, int g, int b) { return static_cast<WORD>((r << 8) | (g << 4) | b); }
constexpr WORD MAKEA1555WORD(int r, int g, int b, int a)
{
    return static_cast<WORD>((a << 15) | (r << 10) | (g << 5) | b);
}
constexpr WORD MAKEX1555WORD(int r, int g, int b) { return static_cast<WORD>((r << 10) | (g << 5) | b); }
constexpr WORD MAKE565WORD(int r, int g, int b) { return static_cast<WORD>((r << 11) | (g << 5) | b); }

// Unpacking gives the fields unscaled; alpha, where the layout has one, comes back as 255.
inline void MAKEA4444RGB(WORD w, BYTE& r, BYTE& g, BYTE& b, BYTE& a)
{
    r = static_cast<BYTE>((w >> 8) & 0xF);
    g = static_cast<BYTE>((w >> 4) & 0xF);
    b = static_cast<BYTE>(w & 0xF);
    a = 255;
}
inline void MAKEX4444RGB(WORD w, BYTE& r, BYTE& g, BYTE& b)
{
    r = static_cast<BYTE>((w >> 8) & 0xF);
    g = static_cast<BYTE>((w >> 4) & 0xF);
    b = static_cast<BYTE>(w & 0xF);
}
inline void MAKEA1555RGB(WORD w, BYTE& r, BYTE& g, BYTE& b, BYTE& a)
{
    r = static_cast<BYTE>((w >> 10) & 0x1F);
    g = static_cast<BYTE>((w >> 5) & 0x1F);
    b = static_cast<BYTE>(w & 0x1F);
    a = 255;
}
inline void MAKEX1555RGB(WORD w, BYTE& r, BYTE& g, BYTE& b)
{
    r = static_cast<BYTE>((w >> 10) & 0x1F);
    g = static_cast<BYTE>((w >> 5) & 0x1F);
    b = static_cast<BYTE>(w & 0x1F);
}
inline void MAKE565RGB(WORD w, BYTE& r, BYTE& g, BYTE& b)
{
    r = static_cast<BYTE>((w >> 11) & 0x1F);
    g = static_cast<BYTE>((w >> 5) & 0x3F);
    b = static_cast<BYTE>(w & 0x1F);
}
