/*
 * Gives each layer a bitmap of its own: copying a layer duplicates the pixels instead of sharing
 * the handle. Both copy operations run CopyFrom, which leaves the bitmap to CopyLayerBitmap; there
 * the pixels pass through an image and a 24-bit DIB in memory into a new bitmap. SetImage and
 * CopyLayerBitmap give up the old bitmap only once the new one exists, so a failure leaves it in
 * place.
 */
#include <quendalviews/CImageLayer.h>

#include <gdi/Bitmap.h>
#include <gdi/BitmapFile.h>
#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>

#include <vector>

CImageLayer::CImageLayer(const CImageLayer& other) { CopyFrom(other); }

CImageLayer& CImageLayer::operator=(const CImageLayer& other)
{
    // CopyFrom deletes this layer's bitmap before it reads the other's, so assigning a layer to
    // itself would lose the picture.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CImageLayer::~CImageLayer() = default;

void CImageLayer::CopyFrom(const CImageLayer& other)
{
    m_nID = other.m_nID;
    m_nZOrder = other.m_nZOrder;
    m_strName = other.m_strName;
    m_bVisible = other.m_bVisible;
    m_bTransparent = other.m_bTransparent;
    m_crKey = other.m_crKey;
    m_ptKeyPixel = other.m_ptKeyPixel;
    m_ptPosition = other.m_ptPosition;
    // Unlike in SetImage the old bitmap goes first: if the source has none, or the copy fails, the
    // layer ends with no bitmap and a 0 x 0 size.
    m_bitmap.DeleteObject();
    m_sizeBitmap = CSize(0, 0);
    if (other.m_bitmap.GetSafeHandle())
        CopyLayerBitmap(other.m_bitmap, m_bitmap, &m_sizeBitmap);
}

BOOL CImageLayer::SetImage(const QImage& image)
{
    HBITMAP bitmap = image.isNull() ? nullptr : CreateBitmapFromImage(image);
    if (!bitmap)
        return FALSE;
    m_bitmap.DeleteObject();
    m_bitmap.Attach(bitmap);
    m_sizeBitmap = CSize(image.width(), image.height());
    return TRUE;
}

bool CImageLayer::CopyLayerBitmap(const CBitmap& source, CBitmap& destination, CSize* dimension)
{
    BITMAP info{};
    if (!source.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    // Width 5 gives 15 + 3 = 18, rounded down to 16 bytes a row. 64-bit sums keep a large product
    // from wrapping before the limit check.
    const ULONGLONG stride = (static_cast<ULONGLONG>(width) * 3 + 3) & ~ULONGLONG(3);
    const ULONGLONG imageSize = stride * static_cast<ULONGLONG>(height);
    if (imageSize > GDI_MAX_BITMAP_BYTES)
        return false;
    const QImage pixels = ImageFromBitmap(static_cast<HBITMAP>(source.GetSafeHandle()));
    // The loop below reads width x height pixels, so a null or smaller image must not get there.
    if (pixels.size() != QSize(width, height))
        return false;

    // The source's pixels as a bottom-up 24-bit DIB, rows padded to four bytes.
    BITMAPINFO dib{};
    dib.bmiHeader =
        BITMAPINFOHEADER{40, width, height, 1, 24, BI_RGB, static_cast<DWORD>(imageSize), 0, 0, 0, 0};
    std::vector<BYTE> bits(static_cast<size_t>(imageSize));
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(height - 1 - y));
        BYTE* out = bits.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        for (int x = 0; x < width; ++x) {
            out[3 * x] = static_cast<BYTE>(qBlue(in[x]));
            out[3 * x + 1] = static_cast<BYTE>(qGreen(in[x]));
            out[3 * x + 2] = static_cast<BYTE>(qRed(in[x]));
        }
    }

    HDC screen = ::GetDC(nullptr);
    HBITMAP copy = ::CreateCompatibleBitmap(screen, width, height);
    HDC memory = ::CreateCompatibleDC(screen);
    bool written = false;
    if (copy && memory) {
        // The old object is selected back before the context is deleted, which leaves the copy
        // free to be attached or deleted.
        const HGDIOBJ old = ::SelectObject(memory, copy);
        written = ::StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, bits.data(), &dib,
                                  DIB_RGB_COLORS, SRCCOPY) != 0;
        ::SelectObject(memory, old);
    }
    if (memory)
        ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    if (!written) {
        if (copy)
            ::DeleteObject(copy);
        return false;
    }
    destination.DeleteObject();
    destination.Attach(copy);
    if (dimension)
        *dimension = CSize(width, height);
    return true;
}
