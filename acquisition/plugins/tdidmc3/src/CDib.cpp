#include "CDib.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CDib, CObject)

CDib::~CDib() { Free(); }

void CDib::Free()
{
    if (m_hHeader) {
        GlobalUnlock(m_hHeader);
        GlobalFree(m_hHeader);
    }
    if (m_hPixels) {
        GlobalUnlock(m_hPixels);
        GlobalFree(m_hPixels);
    }
    m_hHeader = m_hPixels = nullptr;
    m_header = nullptr;
    m_pixels = nullptr;
    m_pixelBytes = 0;
    m_palette.DeleteObject();
}

BOOL CDib::Create(int width, int height, BOOL palette)
{
    Free();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return FALSE;
    const int bytes = palette ? 1 : 3;
    m_hHeader = GlobalAlloc(GHND, kHeaderBytes);
    m_header = static_cast<BITMAPINFOHEADER*>(GlobalLock(m_hHeader));
    const DWORD pixelBytes = static_cast<DWORD>(width) * static_cast<DWORD>(height) * bytes;
    m_hPixels = GlobalAlloc(GHND, pixelBytes);
    m_pixels = static_cast<BYTE*>(GlobalLock(m_hPixels));
    if (!m_header || !m_pixels) {
        Free();
        return FALSE;
    }
    m_pixelBytes = pixelBytes;
    m_header->biSize = sizeof(BITMAPINFOHEADER);
    m_header->biWidth = width;
    m_header->biHeight = height;
    m_header->biPlanes = 1;
    m_header->biBitCount = static_cast<WORD>(bytes * 8);
    m_header->biSizeImage = pixelBytes;
    std::memset(m_pixels, 1, pixelBytes);
    if (!MakePalette()) {
        Free();
        return FALSE;
    }
    return TRUE;
}

BOOL CDib::MakePalette()
{
    if (!m_header)
        return FALSE;
    int count = static_cast<int>(m_header->biClrUsed);
    if (count == 0) {
        switch (m_header->biBitCount) {
        case 1:
            count = 2;
            break;
        case 4:
            count = 16;
            break;
        case 8:
            count = 256;
            break;
        default:
            return TRUE;
        }
    }
    count = std::min(count, 256);
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (count - 1));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = LQ_PALETTE_VERSION;
    lp->palNumEntries = static_cast<WORD>(count);
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(m_header) + m_header->biSize);
    bool empty = true;
    for (int i = 0; i < count && empty; ++i)
        empty = table[i].rgbRed == 0 && table[i].rgbGreen == 0 && table[i].rgbBlue == 0;
    for (int i = 0; i < count; ++i) {
        const BYTE gray = static_cast<BYTE>(i);
        lp->palPalEntry[i] = empty ? PALETTEENTRY{gray, gray, gray, 0}
                                   : PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    }
    m_palette.DeleteObject();
    return m_palette.CreatePalette(lp);
}
