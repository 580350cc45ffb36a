/*
 * Captures a picture in a form that can be scaled later, then exposes its pixels as a pointer,
 * size, stride and channel count. The From functions fill one of three stores: a packed DIB, a
 * shared CLQImage or a 32-bit QImage; input they can't use gives a source of kind None. View picks
 * its route by kind and points straight into the stored pixels where their layout allows it.
 * Otherwise it converts into the caller's hold image. The view owns nothing, so both the source
 * and hold must outlive it.
 */
#include "ThumbnailSource.h"

#include <lqbase/CLQDIBHelper.h>

#include <lqdata/LQImageQt.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/Painting.h>

#include <cstring>

namespace {

// The result borrows the image's memory. Any format other than 8-bit gray and BGR888 is reported
// as 4 channels, so callers must convert anything else to 32 bits first.
LQThumbPixels viewOf(const QImage& image)
{
    LQThumbPixels v;
    if (image.isNull())
        return v;
    v.data = image.constBits();
    v.width = image.width();
    v.height = image.height();
    v.stride = image.bytesPerLine();
    v.channels = image.format() == QImage::Format_Grayscale8 ? 1
                 : image.format() == QImage::Format_BGR888   ? 3
                                                             : 4;
    return v;
}

// Entries are compared with qRgb values, which are fully opaque, so a gray entry with another
// alpha doesn't match. A table shorter than 256 entries fails as well.
bool isGrayRamp(const QList<QRgb>& table)
{
    if (table.size() != 256)
        return false;
    for (int i = 0; i < 256; ++i)
        if (table[i] != qRgb(i, i, i))
            return false;
    return true;
}

// 8-bit indexed pictures with the identity gray table scale as gray; any other table is looked up first.
LQThumbPixels viewOfIndexed(const QImage& indexed, QImage& hold)
{
    if (isGrayRamp(indexed.colorTable())) {
        hold = indexed.convertToFormat(QImage::Format_Grayscale8);
        return viewOf(hold);
    }
    hold = indexed.convertToFormat(QImage::Format_RGB32);
    return viewOf(hold);
}

// Pixels of a packed DIB of 1, 4, 8 or 16 bits, looked up or unpacked into 32 bits.
void expandDib(const BITMAPINFOHEADER* h, const BYTE* pixels, QImage& out)
{
    const int width = h->biWidth;
    // A negative height marks a DIB whose first stored row is the top one; a positive height means
    // the bottom row comes first.
    const int height = h->biHeight < 0 ? -h->biHeight : h->biHeight;
    const bool bottomUp = h->biHeight > 0;
    const int bits = h->biBitCount;
    // DIB rows are padded to a multiple of 4 bytes, so the row length can't be taken from the
    // width alone: 10 pixels of 1 bit need 2 bytes but occupy 4.
    const int rowBytes = CLQDIBHelper::WidthBytes(bits, width);
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(h) + h->biSize);
    const int entries = static_cast<int>(DibColorTableEntries(*h));
    // Without explicit masks, 16-bit pixels hold 5 bits each of red, green and blue. With
    // BI_BITFIELDS three masks stand where the colour table would be.
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (h->biCompression == BI_BITFIELDS)
        std::memcpy(masks, table, sizeof masks);
    out = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // For a bottom-up picture of 10 rows, output row 0 reads stored row 9.
        const BYTE* s = pixels + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * rowBytes;
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bits == 16) {
                const DWORD v = s[2 * x] | (s[2 * x + 1] << 8);
                auto channel = [v](DWORD mask) {
                    // An empty mask has no lowest bit, so the shift search below would never find
                    // one.
                    if (!mask)
                        return 0;
                    int shift = 0;
                    while (!((mask >> shift) & 1))
                        ++shift;
                    const DWORD top = mask >> shift;
                    // Stretches the field to 0..255. With mask 0x03E0 and v 0x0200 the shift is 5
                    // and top is 31, so 16 * 255 / 31 gives 131.
                    return static_cast<int>(((v & mask) >> shift) * 255 / top);
                };
                d[x] = qRgb(channel(masks[0]), channel(masks[1]), channel(masks[2]));
                continue;
            }
            int index = 0;
            // Smaller depths pack the leftmost pixel into the highest bits: at 4 bits, byte 0xA3
            // yields index 10 and then 3, and at 1 bit, pixel 0 is bit 7.
            if (bits == 8)
                index = s[x];
            else if (bits == 4)
                index = (s[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
            else
                index = (s[x / 8] >> (7 - (x & 7))) & 1;
            // An index past the end of the table becomes black instead of reading beyond it.
            const RGBQUAD c = index < entries ? table[index] : RGBQUAD{0, 0, 0, 0};
            d[x] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
        }
    }
}

} // namespace

ThumbnailSource ThumbnailSource::FromDib(const BITMAPINFOHEADER* dib, bool area)
{
    ThumbnailSource s;
    // A size of 0 covers both a null pointer and a DIB the helper rejects; either way the source
    // stays None.
    const ULONGLONG bytes = dib ? CLQDIBHelper::PackedDibBytes(dib) : 0;
    if (!bytes)
        return s;
    s.kind = PackedDib;
    s.area = area;
    s.width = dib->biWidth;
    s.height = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
    const auto* p = reinterpret_cast<const BYTE*>(dib);
    // Header, colour table and pixels are copied as one block, so the caller may release its DIB
    // afterwards.
    s.dib.assign(p, p + bytes);
    return s;
}

// Constructs a new CLQImage from the caller's and passes it to the sharing overload; an image that
// isn't created yields None.
ThumbnailSource ThumbnailSource::FromImage(const CLQImage& image, bool area)
{
    return image.IsCreated() ? FromImage(std::make_shared<const CLQImage>(image), area) : ThumbnailSource();
}

ThumbnailSource ThumbnailSource::FromImage(std::shared_ptr<const CLQImage> image, bool area)
{
    ThumbnailSource s;
    if (!image || !image->IsCreated())
        return s;
    s.kind = Image;
    s.area = area;
    s.width = image->Width();
    s.height = image->Height();
    // Moved last, because the size is read through the pointer first.
    s.image = std::move(image);
    return s;
}

ThumbnailSource ThumbnailSource::FromPixels(const QImage& picture, bool area)
{
    ThumbnailSource s;
    if (picture.isNull())
        return s;
    s.kind = Pixels;
    s.area = area;
    s.width = picture.width();
    s.height = picture.height();
    s.pixels = picture.convertToFormat(QImage::Format_RGB32);
    // convertToFormat returns the same shared data when the picture is already RGB32, and that
    // data may wrap a buffer owned by someone else. Since picture still refers to it, detach makes
    // a real copy.
    if (s.pixels.constBits() == picture.constBits())
        s.pixels.detach();
    return s;
}

// Tries the bitmap's own section bits first, as that keeps depth and palette. If there are none,
// or the helper rejects the header, it reads the pixels through a memory device context.
ThumbnailSource ThumbnailSource::FromBitmap(HBITMAP bitmap, bool area)
{
    BITMAP info{};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info))
        return {};
    DIBSECTION section{};
    const void* bits = GetDIBSectionBits(bitmap);
    if (bits && ::GetObjectA(bitmap, sizeof section, &section) == sizeof section) {
        // A section's pixels are copied as they are, with its colour table, into a packed DIB.
        BITMAPINFOHEADER h = section.dsBmih;
        // Only the basic 40-byte header is stored, so the colour table must start right after it.
        h.biSize = sizeof(BITMAPINFOHEADER);
        if (h.biCompression == BI_BITFIELDS)
            h.biCompression = BI_RGB;
        const ULONGLONG bytes = CLQDIBHelper::PackedDibBytes(&h);
        if (bytes) {
            ThumbnailSource s;
            s.kind = PackedDib;
            s.area = area;
            s.width = h.biWidth;
            s.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
            s.dib.resize(bytes);
            std::memcpy(s.dib.data(), &h, sizeof h);
            const ULONGLONG table = DibColorTableBytes(h);
            if (table)
                GetBitmapColorTable(bitmap, 0, static_cast<UINT>(table / sizeof(RGBQUAD)),
                                    reinterpret_cast<RGBQUAD*>(s.dib.data() + sizeof h));
            // Whatever remains after header and table is pixel data: an 8-bit 100 x 100 section
            // with a full table has 40 + 1024 + 10000 bytes.
            std::memcpy(s.dib.data() + sizeof h + table, bits, bytes - sizeof h - table);
            return s;
        }
    }
    HBITMAP screenCopy = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    QImage view = GdiDCImage(dc);
    if (view.isNull()) {
        // Neither a section nor a 32-bit bitmap: take a screen-format copy of it.
        ::SelectObject(dc, old);
        // The bitmap was deselected just before, since GDI lets a bitmap be selected into only one
        // device context at a time.
        screenCopy = CLQDIBHelper::ConvertToDFB(bitmap);
        old = ::SelectObject(dc, screenCopy);
        view = GdiDCImage(dc);
    }
    // The pixels are copied while the bitmap is still selected; the device context and any screen
    // copy are released only afterwards.
    ThumbnailSource s = FromPixels(view, area);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    if (screenCopy)
        ::DeleteObject(screenCopy);
    return s;
}

LQThumbPixels ThumbnailSource::View(QImage& hold) const
{
    switch (kind) {
    case PackedDib: {
        const auto* h = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
        // The pixels follow the header and the colour table, whose size is 0 when the format has
        // none.
        const BYTE* pixels = dib.data() + h->biSize + DibColorTableBytes(*h);
        const int bits = h->biBitCount;
        // 32-bit masks are taken as B, G, R, x, the layout every writer of this system uses.
        if (bits == 24 || bits == 32) {
            LQThumbPixels v;
            const qsizetype rowBytes = CLQDIBHelper::WidthBytes(bits, h->biWidth);
            v.width = width;
            v.height = height;
            v.channels = bits / 8;
            // A bottom-up DIB is presented top-down without copying. With 4 rows of 300 bytes,
            // data starts at offset 900 and the stride is -300, so row 3 ends up at offset 0.
            v.data = h->biHeight > 0 ? pixels + rowBytes * (height - 1) : pixels;
            v.stride = h->biHeight > 0 ? -rowBytes : rowBytes;
            return v;
        }
        if (bits == 8) {
            // A gray table keeps the pixels as they are, so they average like the image paths.
            QList<QRgb> table;
            const auto* t = reinterpret_cast<const RGBQUAD*>(dib.data() + h->biSize);
            for (DWORD i = 0; i < DibColorTableEntries(*h); ++i)
                table.push_back(qRgb(t[i].rgbRed, t[i].rgbGreen, t[i].rgbBlue));
            if (isGrayRamp(table)) {
                const qsizetype rowBytes = CLQDIBHelper::WidthBytes(8, h->biWidth);
                return LQThumbPixels{h->biHeight > 0 ? pixels + rowBytes * (height - 1) : pixels, width,
                                     height, h->biHeight > 0 ? -rowBytes : rowBytes, 1};
            }
        }
        // Reached by 1, 4 and 16 bits, and by 8 bits with a table that isn't the gray ramp. The
        // view then points into hold, not into the DIB.
        expandDib(h, pixels, hold);
        return viewOf(hold);
    }
    case Image: {
        // Rows are read through the image's colour model; a view shares its block (bottom-up), any
        // other layout is converted to 32 bits first, so no row is read past its end.
        const QImage shared = LQF_GetQImageView(*image);
        const QImage::Format f = shared.format();
        if (f == QImage::Format_Indexed8)
            return viewOfIndexed(shared, hold);
        if (f == QImage::Format_Grayscale8 || f == QImage::Format_BGR888 || f == QImage::Format_RGB32 ||
            f == QImage::Format_ARGB32) {
            // Keeps a reference to the image data after the local variable goes away; no pixels
            // are converted.
            hold = shared;
            LQThumbPixels v = viewOf(hold);
            // Starts at the last stored row and steps backwards, which turns the bottom-up block
            // into a top-down view.
            v.data = hold.constBits() + hold.bytesPerLine() * (hold.height() - 1);
            v.stride = -hold.bytesPerLine();
            return v;
        }
        const QImage converted = LQF_ImageToQImage(*image);
        if (converted.isNull())
            return {};
        hold = converted.convertToFormat(QImage::Format_RGB32);
        return viewOf(hold);
    }
    case Pixels:
        // Points into this source's own QImage and leaves hold unused.
        return viewOf(pixels);
    case None:
        break;
    }
    return {};
}
