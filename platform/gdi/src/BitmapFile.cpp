/*
 * Converts between BMP bytes, QImage and bitmap handles. checkBitmap measures the headers and the
 * pixel block against the byte count, and both decoders pass through it before they touch a pixel.
 * Qt's BMP reader does the decoding proper; the icon path then adds transparency from the stored
 * alpha or from a mask colour. The last two functions move pixels between QImage and the bitmap
 * objects behind handles.
 */
#include <gdi/BitmapFile.h>

#include "GdiInternal.h"

#include <QByteArray>

#include <cstring>

namespace {

// Assembled byte by byte, so the data needs no alignment. The top byte is widened first, because
// shifting an int with a value of 128 or more by 24 would overflow it.
DWORD readU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (DWORD(p[3]) << 24); }
WORD readU16(const unsigned char* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

constexpr std::size_t FILE_HEADER_BYTES = 14;

// The check of CheckBitmapBytes; the offset of the pixel rows in the bytes goes to pixelsAt.
bool checkBitmap(const void* data, std::size_t size, BITMAPINFOHEADER* out, std::size_t* pixelsAt);

} // namespace

bool CheckBitmapBytes(const void* data, std::size_t size, BITMAPINFOHEADER* out)
{
    return checkBitmap(data, size, out, nullptr);
}

namespace {

// Accepts a whole BMP file or a packed DIB, which starts directly with its info header. The two
// outputs are optional and are written only on success.
bool checkBitmap(const void* data, std::size_t size, BITMAPINFOHEADER* out, std::size_t* pixelsAt)
{
    if (!data)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t info = 0;
    std::size_t pixelOffset = 0;
    const bool file = size >= FILE_HEADER_BYTES && readU16(bytes) == BITMAP_FILE_TYPE;
    if (file) {
        info = FILE_HEADER_BYTES;
        pixelOffset = readU32(bytes + 10);
    }
    if (size < info + 4)
        return false;
    BITMAPINFOHEADER h{};
    h.biSize = readU32(bytes + info);
    // The short header has unsigned 16-bit sides, so such an image cannot be top-down, and its
    // colour entries take 3 bytes instead of 4.
    if (h.biSize == 12) {
        if (size < info + 12)
            return false;
        h.biWidth = readU16(bytes + info + 4);
        h.biHeight = readU16(bytes + info + 6);
        h.biPlanes = readU16(bytes + info + 8);
        h.biBitCount = readU16(bytes + info + 10);
        h.biCompression = BI_RGB;
    } else {
        // The subtraction cannot wrap: the test above ensured that size is at least info + 4.
        if (h.biSize < 40 || h.biSize > size - info)
            return false;
        const unsigned char* p = bytes + info;
        h.biWidth = static_cast<LONG>(readU32(p + 4));
        h.biHeight = static_cast<LONG>(readU32(p + 8));
        h.biPlanes = readU16(p + 12);
        h.biBitCount = readU16(p + 14);
        h.biCompression = readU32(p + 16);
        h.biSizeImage = readU32(p + 20);
        h.biClrUsed = readU32(p + 32);
        h.biClrImportant = readU32(p + 36);
    }
    const int bits = h.biBitCount;
    if (h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == LONG(0x80000000u))
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32)))
        return false;
    // Refused here, whereas DibColorTableEntries would quietly cap the count.
    if (bits <= 8 && h.biClrUsed > (1u << bits))
        return false;
    const ULONGLONG height =
        h.biHeight < 0 ? ULONGLONG(-static_cast<long long>(h.biHeight)) : ULONGLONG(h.biHeight);
    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, which gives 16 bytes.
    const ULONGLONG stride = ((ULONGLONG(h.biWidth) * bits + 31) / 32) * 4;
    const ULONGLONG pixels = stride * height;
    if (pixels > GDI_MAX_BITMAP_BYTES)
        return false;
    const ULONGLONG table = h.biSize == 12 ? (bits <= 8 ? (1ull << bits) * 3 : 0) : DibColorTableBytes(h);
    const ULONGLONG headerEnd = info + h.biSize + table;
    if (!file)
        pixelOffset = static_cast<std::size_t>(headerEnd);
    // Headers and table must lie within the data, the pixels must not overlap them, and the last
    // row must end inside. A gap between table and pixels is allowed in a file. The sums are
    // 64-bit, so a large offset does not wrap.
    if (headerEnd > size || pixelOffset < headerEnd || ULONGLONG(pixelOffset) + pixels > size)
        return false;
    if (out)
        *out = h;
    if (pixelsAt)
        *pixelsAt = pixelOffset;
    return true;
}

} // namespace

// A null image for bytes that fail the check or that Qt cannot read; otherwise the result is
// Format_RGB32, whatever the stored depth.
QImage DecodeBitmapBytes(const void* data, std::size_t size)
{
    BITMAPINFOHEADER h{};
    if (!CheckBitmapBytes(data, size, &h))
        return QImage();
    const auto* bytes = static_cast<const char*>(data);
    QByteArray file;
    if (size >= FILE_HEADER_BYTES &&
        readU16(reinterpret_cast<const unsigned char*>(bytes)) == BITMAP_FILE_TYPE) {
        // Wraps the caller's bytes without copying them, which is enough as the array is used only
        // during this call.
        file = QByteArray::fromRawData(bytes, static_cast<qsizetype>(size));
    } else {
        // A packed DIB: put the file header in front for the reader.
        const ULONGLONG table =
            h.biSize == 12 ? (h.biBitCount <= 8 ? (1ull << h.biBitCount) * 3 : 0) : DibColorTableBytes(h);
        // Where the pixels start in the assembled file: with a 40-byte header and 256 colours, 14
        // + 40 + 1024 = 1078.
        const DWORD offset = static_cast<DWORD>(FILE_HEADER_BYTES + h.biSize + table);
        const DWORD total = static_cast<DWORD>(FILE_HEADER_BYTES + size);
        unsigned char header[FILE_HEADER_BYTES] = {'B', 'M'};
        std::memcpy(header + 2, &total, 4);
        std::memcpy(header + 10, &offset, 4);
        file.append(reinterpret_cast<const char*>(header), FILE_HEADER_BYTES);
        file.append(bytes, static_cast<qsizetype>(size));
    }
    QImage image;
    if (!image.loadFromData(file, "BMP"))
        return QImage();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels of the mask colour become fully transparent and all others fully opaque, so any alpha the
// image had is lost.
QImage MaskedImage(const QImage& image, COLORREF mask)
{
    if (image.isNull())
        return QImage();
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // A COLORREF keeps red in its low byte and a QRgb in its third, so pure red 0x0000FF becomes
    // the key 0xFF0000.
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask)) & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = (row[x] & 0xFFFFFF) == key ? 0 : (row[x] | 0xFF000000);
    }
    return out;
}

// Uses the alpha of a 32-bit image when there is any; other images, and those whose fourth bytes
// are all zero, get their transparency from the mask colour.
QImage DecodeIconBitmapBytes(const void* data, std::size_t size, COLORREF mask)
{
    BITMAPINFOHEADER h{};
    std::size_t pixelsAt = 0;
    if (!checkBitmap(data, size, &h, &pixelsAt))
        return QImage();
    const QImage colours = DecodeBitmapBytes(data, size);
    if (colours.isNull())
        return QImage();
    if (h.biBitCount == 32 && h.biCompression == BI_RGB && h.biSize != 12) {
        // The fourth byte of each pixel, which the reader leaves out; straight (not premultiplied) alpha.
        const auto* bytes = static_cast<const unsigned char*>(data) + pixelsAt;
        // 32-bit pixels fill whole 4-byte units, so the rows have no padding.
        const std::size_t stride = static_cast<std::size_t>(h.biWidth) * 4;
        QImage image = colours.convertToFormat(QImage::Format_ARGB32);
        bool alpha = false;
        for (int y = 0; y < image.height(); ++y) {
            // A positive height means the bottom row is stored first: of 32 rows, image row 0 is
            // stored row 31.
            const int stored = h.biHeight > 0 ? image.height() - 1 - y : y;
            const unsigned char* in = bytes + stride * static_cast<std::size_t>(stored);
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const unsigned char a = in[4 * x + 3];
                alpha = alpha || a != 0;
                row[x] = (row[x] & 0xFFFFFF) | (QRgb(a) << 24);
            }
        }
        // If every alpha were zero the whole icon would be invisible, so this image is dropped and
        // the mask decides instead.
        if (alpha)
            return image;
    }
    return MaskedImage(colours, mask);
}

HBITMAP CreateBitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rgb.width();
    // Negative for a top-down section, which lets the rows be copied below in the image's own
    // order.
    info.bmiHeader.biHeight = -rgb.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return bitmap;
    auto* out = static_cast<unsigned char*>(bits);
    const std::size_t row = static_cast<std::size_t>(rgb.width()) * 4;
    // Row by row, because QImage decides its own distance between scan lines while the section's
    // rows are exactly width * 4 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(out + row * static_cast<std::size_t>(y), rgb.constScanLine(y), row);
    return bitmap;
}

// Goes through GetColor for each pixel, so every depth, table and mask layout works alike. The
// result is a separate opaque copy; a handle that is no bitmap gives a null image.
QImage ImageFromBitmap(HBITMAP bitmap)
{
    const auto* b = GdiFindObjectAs<BitmapObject>(bitmap);
    if (!b || b->m_width <= 0 || b->m_height <= 0)
        return QImage();
    QImage image(b->m_width, b->m_height, QImage::Format_RGB32);
    for (int y = 0; y < b->m_height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < b->m_width; ++x) {
            const DWORD c = b->GetColor(x, y);
            line[x] = qRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
        }
    }
    return image;
}
