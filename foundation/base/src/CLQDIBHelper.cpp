#include <lqbase/CLQDIBHelper.h>

#include <gdi/DeviceContext.h>
#include <mfc/Exceptions.h>
#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

ULONGLONG rowBytes(ULONGLONG bits, ULONGLONG width) { return ((bits * width + 31) & ~31ull) / 8; }

ULONGLONG absHeight(LONG h)
{
    return h < 0 ? 0ull - static_cast<ULONGLONG>(static_cast<LONGLONG>(h)) : ULONGLONG(h);
}

bool validBits(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// A memory DC with the bitmap selected, undone on scope exit.
class Selected
{
public:
    explicit Selected(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr))
    {
        if (m_dc)
            m_old = SelectObject(m_dc, bitmap);
    }
    ~Selected()
    {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    bool ok() const { return m_old != nullptr; }
    HDC dc() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old = nullptr;
};

// Pixels copied from one bitmap into another of the same size through two memory DCs.
bool blit(HBITMAP to, HBITMAP from, int width, int height)
{
    Selected src(from);
    Selected dst(to);
    return src.ok() && dst.ok() && BitBlt(dst.dc(), 0, 0, width, height, src.dc(), 0, 0, SRCCOPY);
}

template <class T> void put(std::vector<unsigned char>& out, T v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}

} // namespace

int CLQDIBHelper::WidthBytes(int bits, int width)
{
    return static_cast<int>(((LONGLONG(bits) * width + 31) & ~31ll) / 8);
}

DWORD CLQDIBHelper::DibSizeImage(const BITMAPINFOHEADER* h)
{
    if (h->biSizeImage)
        return h->biSizeImage;
    return static_cast<DWORD>(ULONGLONG(DibWidthBytes(h)) * absHeight(h->biHeight));
}

DWORD CLQDIBHelper::DibSize(const BITMAPINFOHEADER* h)
{
    return static_cast<DWORD>(h->biSizeImage + DibColorTableBytes(*h) + h->biSize);
}

RGBQUAD* CLQDIBHelper::DibColors(BITMAPINFOHEADER* h)
{
    return reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(h) + h->biSize);
}

int CLQDIBHelper::DibNumColors(const BITMAPINFOHEADER* h)
{
    return static_cast<int>(DibColorTableEntries(*h));
}

BYTE* CLQDIBHelper::DibPtr(BITMAPINFOHEADER* h)
{
    return reinterpret_cast<BYTE*>(h) + h->biSize + DibColorTableBytes(*h);
}

BYTE* CLQDIBHelper::DibXY(BITMAPINFOHEADER* h, int x, int y)
{
    return DibPtr(h) + std::ptrdiff_t(DibWidthBytes(h)) * y + std::ptrdiff_t(x) * h->biBitCount / 8;
}

BYTE* CLQDIBHelper::DibXYN(BITMAPINFOHEADER* h, BYTE* pixels, int x, int y, int bits)
{
    return pixels + std::ptrdiff_t(DibWidthBytesN(h, bits)) * y + std::ptrdiff_t(x) * bits / 8;
}

void CLQDIBHelper::FixBitmapInfo(BITMAPINFOHEADER* h)
{
    if (h->biSizeImage == 0)
        h->biSizeImage = static_cast<DWORD>(ULONGLONG(DibWidthBytes(h)) * absHeight(h->biHeight));
    if (h->biClrUsed == 0)
        h->biClrUsed = h->biBitCount <= 8 ? 1u << h->biBitCount : 0;
    if (h->biCompression == BI_BITFIELDS && h->biClrUsed == 0)
        h->biClrUsed = 3;
}

ULONGLONG CLQDIBHelper::PackedDibBytes(const BITMAPINFOHEADER* h)
{
    if (!h || h->biSize < sizeof(BITMAPINFOHEADER) || h->biSize > 1024 || h->biWidth <= 0 ||
        h->biHeight == 0 || h->biPlanes != 1 || !validBits(h->biBitCount))
        return 0;
    const bool fields = h->biCompression == BI_BITFIELDS;
    if (h->biCompression != BI_RGB && !(fields && (h->biBitCount == 16 || h->biBitCount == 32)))
        return 0;
    if (h->biBitCount <= 8 && h->biClrUsed > (1u << h->biBitCount))
        return 0;
    const ULONGLONG pixels = rowBytes(h->biBitCount, ULONGLONG(h->biWidth)) * absHeight(h->biHeight);
    if (h->biSizeImage != 0 && h->biSizeImage < pixels)
        return 0;
    return h->biSize + DibColorTableBytes(*h) + (h->biSizeImage ? h->biSizeImage : pixels);
}

int CLQDIBHelper::IsValidPackedDib(const void* h, ULONGLONG bytes)
{
    if (!h || bytes < sizeof(BITMAPINFOHEADER))
        return 0;
    BITMAPINFOHEADER header;
    std::memcpy(&header, h, sizeof header);
    const ULONGLONG need = PackedDibBytes(&header);
    return need != 0 && need <= bytes ? 1 : 0;
}

BITMAPINFOHEADER* CLQDIBHelper::GetBitmapInfoMem(int width, int height, int bits, const RGBQUAD* colors)
{
    if (width <= 0 || height == 0 || !validBits(bits))
        return nullptr;
    const ULONGLONG image = rowBytes(ULONGLONG(bits), ULONGLONG(width)) * absHeight(height);
    const ULONGLONG ncolors = bits <= 8 ? 1ull << bits : 0;
    const ULONGLONG total = sizeof(BITMAPINFOHEADER) + ncolors * 4 + image;
    if (image > 0xFFFFFFFFull || total > GDI_MAX_BITMAP_BYTES)
        return nullptr;
    BYTE* block = nullptr;
    try {
        block = new BYTE[total];
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(block);
    *h = {};
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = width;
    h->biHeight = height;
    h->biPlanes = 1;
    h->biBitCount = static_cast<WORD>(bits);
    h->biCompression = BI_RGB;
    h->biSizeImage = static_cast<DWORD>(image);
    h->biClrUsed = static_cast<DWORD>(ncolors);
    if (colors && ncolors)
        std::memcpy(block + sizeof(BITMAPINFOHEADER), colors, ncolors * 4);
    return h;
}

HBITMAP CLQDIBHelper::ConvertToDFB(HBITMAP bitmap)
{
    BITMAP bm;
    if (GetObjectA(bitmap, sizeof bm, &bm) == 0)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP result = CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
    ReleaseDC(nullptr, screen);
    if (result && !blit(result, bitmap, bm.bmWidth, bm.bmHeight)) {
        DeleteObject(result);
        result = nullptr;
    }
    return result;
}

HBITMAP CLQDIBHelper::ConvertToDIB(HBITMAP bitmap)
{
    BITMAP bm;
    if (GetObjectA(bitmap, sizeof bm, &bm) == 0)
        return nullptr;
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = bm.bmWidth;
    info.header.biHeight = bm.bmHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = bm.bmBitsPixel;
    info.header.biCompression = BI_RGB;
    if (bm.bmBitsPixel <= 8) {
        const UINT n = 1u << bm.bmBitsPixel;
        info.header.biClrUsed = info.header.biClrImportant = n;
        GetBitmapColorTable(bitmap, 0, n, info.colors);
    }
    void* bits = nullptr;
    HBITMAP result = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                      &bits, nullptr, 0);
    if (result && !blit(result, bitmap, bm.bmWidth, bm.bmHeight)) {
        DeleteObject(result);
        result = nullptr;
    }
    return result;
}

HBITMAP CLQDIBHelper::CopyBitmap(HBITMAP bitmap, int dib)
{
    return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, dib ? LR_CREATEDIBSECTION : 0));
}

int CLQDIBHelper::Write(HBITMAP bitmap, const char* path)
{
    DIBSECTION ds;
    const auto* bits = static_cast<const unsigned char*>(GetDIBSectionBits(bitmap));
    if (!path || !bits || GetObjectA(bitmap, sizeof ds, &ds) != static_cast<int>(sizeof ds))
        return 0;
    BITMAPINFOHEADER h = ds.dsBmih;
    h.biSize = sizeof(BITMAPINFOHEADER);
    // The table (or the masks) goes into the file and is counted in the offset and the size.
    std::vector<RGBQUAD> colors;
    DWORD tableBytes = 0;
    if (h.biBitCount <= 8) {
        colors.resize(std::size_t(1) << h.biBitCount);
        colors.resize(GetBitmapColorTable(bitmap, 0, static_cast<UINT>(colors.size()), colors.data()));
        h.biClrUsed = static_cast<DWORD>(colors.size());
        tableBytes = h.biClrUsed * 4;
    } else if (h.biCompression == BI_BITFIELDS) {
        tableBytes = 12;
    }
    std::vector<unsigned char> out;
    out.reserve(14 + 40 + tableBytes + h.biSizeImage);
    put<WORD>(out, BITMAP_FILE_TYPE);
    put<DWORD>(out, 14 + h.biSize + tableBytes + h.biSizeImage);
    put<WORD>(out, 0);
    put<WORD>(out, 0);
    put<DWORD>(out, 14 + h.biSize + tableBytes);
    put(out, h.biSize);
    put(out, h.biWidth);
    put(out, h.biHeight);
    put(out, h.biPlanes);
    put(out, h.biBitCount);
    put(out, h.biCompression);
    put(out, h.biSizeImage);
    put(out, h.biXPelsPerMeter);
    put(out, h.biYPelsPerMeter);
    put(out, h.biClrUsed);
    put(out, h.biClrImportant);
    for (const RGBQUAD& c : colors) {
        out.push_back(c.rgbBlue);
        out.push_back(c.rgbGreen);
        out.push_back(c.rgbRed);
        out.push_back(c.rgbReserved);
    }
    if (h.biBitCount > 8 && h.biCompression == BI_BITFIELDS)
        for (DWORD m : ds.dsBitfields)
            put(out, m);
    out.insert(out.end(), bits, bits + h.biSizeImage);

    const std::string_view bytes(reinterpret_cast<const char*>(out.data()), out.size());
    return win32::ReplaceFile(path, bytes) == ERROR_SUCCESS ? 1 : 0;
}
