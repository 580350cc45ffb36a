#pragma once
// Objects behind bitmap and DC handles, shared by the sources of this layer.

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>

#include <map>
#include <vector>

class BitmapObject : public GdiObject
{
public:
    DWORD Type() const override { return OBJ_BITMAP; }
    int Describe(int size, void* buffer) const override;

    // Pixel rows top to bottom, whatever the storage order.
    unsigned char* Row(int y) { return m_bits.data() + static_cast<std::size_t>(RowIndex(y)) * m_stride; }
    const unsigned char* Row(int y) const
    {
        return m_bits.data() + static_cast<std::size_t>(RowIndex(y)) * m_stride;
    }
    int RowIndex(int y) const { return m_topDown ? y : m_height - 1 - y; }

    // 0x00RRGGBB of a pixel; for <= 8 bits through the colour table.
    DWORD GetColor(int x, int y) const;
    void SetColor(int x, int y, DWORD rgb);
    int NearestIndex(DWORD rgb) const;
    bool SameFormat(const BitmapObject& o) const;

    bool m_dib = false;
    LONG m_width = 0;
    LONG m_height = 0; // positive
    bool m_topDown = false;
    WORD m_bitCount = 1;
    DWORD m_compression = BI_RGB;
    DWORD m_masks[3] = {};
    BITMAPINFOHEADER m_header = {}; // for sections, as GetObjectA reports it
    std::vector<RGBQUAD> m_colors;
    std::size_t m_stride = 0;
    std::vector<unsigned char> m_bits;
};

class DcObject : public GdiObject
{
public:
    DWORD Type() const override { return m_screen ? OBJ_DC : OBJ_MEMDC; }
    int Describe(int, void*) const override { return 0; }

    bool m_screen = false;
    std::map<DWORD, HGDIOBJ> m_selected; // by object type
    POINT m_currentPos{0, 0};
    int m_stretchMode = 1; // BLACKONWHITE
    int m_mapMode = 1;     // MM_TEXT
    int m_rop2 = 13;       // R2_COPYPEN
    // A display DC of one monitor reports that monitor's size and depth; 0 for the whole screen.
    LONG m_displayWidth = 0;
    LONG m_displayHeight = 0;
    int m_displayBits = 0;
    POINT m_viewportOrg = {0, 0};
    SIZE m_viewportExt = {1, 1};

    // Text state (Text.h) and the states SaveDC keeps (DcState.h).
    COLORREF m_textColor = 0x00000000;
    COLORREF m_bkColor = 0x00FFFFFF;
    int m_bkMode = 2; // OPAQUE
    struct Saved
    {
        std::map<DWORD, HGDIOBJ> selected; // pen, brush and font
        COLORREF textColor, bkColor;
        int bkMode, stretchMode, mapMode;
        POINT currentPos, viewportOrg;
        SIZE viewportExt;
    };
    std::vector<Saved> m_saved;
};

// Frees any object, selected or not; for DeleteDC.
void GdiRemoveObject(HGDIOBJ handle);
// The 1x1 monochrome bitmap every memory DC starts with.
HBITMAP GdiStockBitmap();
// A bitmap object of that size and format, pixels zeroed; null when too large or malformed.
std::unique_ptr<BitmapObject> GdiMakeBitmap(LONG width, LONG height, WORD bitCount, bool dib, bool topDown);
