#pragma once
// An image item: keeps its own copy of a bitmap's pixels (the caller keeps the bitmap) and draws it
// centred in the cell with the transparent colour. Bitmaps of 8 bits or fewer are stored converted to 32
// bits through their colour table; every copy is 32-bit top-down rows.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

#include <gdi/GdiObject.h>

#include <vector>

class LQUIEX_EXPORT CLQReportRecordItemImage : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(CLQReportRecordItemImage)

public:
    // A null bitmap leaves the item empty.
    CLQReportRecordItemImage(HBITMAP bitmap, COLORREF transparent);

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;

    // Replaces the pixel copy and the colour; a null bitmap changes nothing, one that cannot be read
    // (or is too large) keeps the earlier pixels. TRUE when the pixels were replaced.
    BOOL SetImage(HBITMAP bitmap, COLORREF transparent);
    BOOL HasImage() const { return !m_pixels.empty(); }
    int GetImageWidth() const { return m_nWidth; }
    int GetImageHeight() const { return m_nHeight; }
    // The stored bits per pixel of the source bitmap.
    int GetSourceBitsPixel() const { return m_nSourceBits; }
    COLORREF GetTransparentColor() const { return m_clrTransparent; }

private:
    std::vector<BYTE> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSourceBits = 0;
    COLORREF m_clrTransparent = 0xFFFFFFFF;
};
