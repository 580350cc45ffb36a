#pragma once
// A frame buffer of an interface-card camera: a 1064-byte header block (a BITMAPINFOHEADER and 256
// colours) and a pixel block, both in global memory, and the palette of an 8-bit buffer.

#include <gdi/Bitmap.h>
#include <mfc/CObject.h>
#include <mfc/CPalette.h>
#include <win32/GlobalMemory.h>

class CDib : public CObject
{
    DECLARE_DYNAMIC(CDib)

public:
    static constexpr DWORD kHeaderBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
    static constexpr int kMaxSide = 16384;

    CDib() = default;
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // width x height pixels of 8 bits (with a gray palette) or 24 bits, every byte 1; what the object held
    // is freed first. FALSE, nothing held, for sides outside 1 to kMaxSide or no memory.
    BOOL Create(int width, int height, BOOL palette);
    // The palette of the header's colour table (gray when the table is empty); none above 8 bits.
    BOOL MakePalette();
    void Free();

    BITMAPINFOHEADER* GetHeader() const { return m_header; }
    BYTE* GetPixels() const { return m_pixels; }
    DWORD GetPixelBytes() const { return m_pixelBytes; }
    CPalette& GetPalette() { return m_palette; }

private:
    HGLOBAL m_hHeader = nullptr;
    HGLOBAL m_hPixels = nullptr;
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_pixels = nullptr;
    DWORD m_pixelBytes = 0;
    CPalette m_palette;
};
