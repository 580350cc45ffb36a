/*
 * Keeps a picture as a BITMAP header and a block of uncompressed rows, bottom row first, and turns
 * it back into a GDI bitmap. Pictures come in from a handle, from bitmap bytes or as stored parts,
 * and header, byte count and pixels are replaced together. IsConsistent is the test that stored
 * parts and bitmap bytes must pass. PackHeader and UnpackHeader carry the header in a fixed
 * 24-byte form that must stay the same in both.
 */
#include <gaugeengine/CGEBitmapData.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <QImage>

#include <cstring>

namespace {

// Rows are padded to a multiple of four bytes, as DIBs need. Five pixels at 24 bits are 120 bits:
// (120 + 31) / 32 gives 4, so the row takes 16 bytes and not 15.
LONG strideOf(LONG width, WORD bits) { return ((width * bits + 31) / 32) * 4; }

BITMAP headerFor(LONG width, LONG height, WORD bits)
{
    BITMAP h{};
    h.bmWidth = width;
    h.bmHeight = height;
    h.bmWidthBytes = strideOf(width, bits);
    h.bmPlanes = 1;
    h.bmBitsPixel = bits;
    return h;
}

// Writes the low byte first on any machine: 0x01020304 becomes 04 03 02 01.
void put32(BYTE* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(v >> (8 * i));
}
std::uint32_t get32(const BYTE* p)
{
    // Each byte is widened before its shift; as a plain int the top byte could run into the sign
    // bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

} // namespace

// The side limits are tested before strideOf multiplies the width. A 2 by 2 picture at 24 bits has
// rows of 8 bytes, so only a byte count of 16 passes.
bool CGEBitmapData::IsConsistent(const BITMAP& h, std::size_t byteCount)
{
    if (h.bmPlanes != 1 || (h.bmBitsPixel != 24 && h.bmBitsPixel != 32))
        return false;
    if (h.bmWidth < 1 || h.bmWidth > kMaxSide || h.bmHeight < 1 || h.bmHeight > kMaxSide)
        return false;
    return h.bmWidthBytes == strideOf(h.bmWidth, h.bmBitsPixel) &&
           static_cast<std::size_t>(h.bmWidthBytes) * static_cast<std::size_t>(h.bmHeight) == byteCount;
}

void CGEBitmapData::RemoveAll()
{
    m_header = BITMAP{};
    m_byteCount = 0;
    m_bits.clear();
}

int CGEBitmapData::SetStored(const BITMAP& header, std::vector<BYTE> bits)
{
    // Cleared before the test, so refused parts leave the object empty and not with its earlier
    // picture.
    RemoveAll();
    if (!IsConsistent(header, bits.size()))
        return 0;
    m_header = header;
    // The size has to be read before the move empties bits.
    m_byteCount = static_cast<DWORD>(bits.size());
    m_bits = std::move(bits);
    return 1;
}

// Returns 0 and keeps the earlier picture when the handle is null or cannot be read.
int CGEBitmapData::SetBitmap(HBITMAP bitmap)
{
    if (!bitmap)
        return 0;
    DIBSECTION ds{};
    // The returned size tells the kinds apart: a DIB section fills the whole DIBSECTION, another
    // bitmap just the BITMAP part.
    const int described = GetObjectA(bitmap, sizeof ds, &ds);
    if (described < static_cast<int>(sizeof(BITMAP)))
        return 0;
    const BITMAP& bm = ds.dsBm;
    if (bm.bmWidth < 1 || bm.bmHeight < 1)
        return 0;
    const void* raw = described == static_cast<int>(sizeof ds) ? GetDIBSectionBits(bitmap) : nullptr;
    // Plain BI_RGB rows can be copied as they are; other layouts, such as bit fields, have to go
    // through the image conversion below.
    if (raw && (bm.bmBitsPixel == 24 || bm.bmBitsPixel == 32) && ds.dsBmih.biCompression == BI_RGB) {
        // A section of a depth kept as it is: its rows, turned bottom-up when the section is top-down.
        const BITMAP h = headerFor(bm.bmWidth, bm.bmHeight, bm.bmBitsPixel);
        const auto stride = static_cast<std::size_t>(h.bmWidthBytes);
        std::vector<BYTE> bits(stride * static_cast<std::size_t>(h.bmHeight));
        const bool topDown = ds.dsBmih.biHeight < 0;
        const auto* src = static_cast<const BYTE*>(raw);
        for (LONG y = 0; y < h.bmHeight; ++y) {
            // With three rows top-down, y = 0, 1, 2 reads rows 2, 1, 0.
            const LONG from = topDown ? h.bmHeight - 1 - y : y;
            std::memcpy(bits.data() + stride * y, src + stride * from, stride);
        }
        m_header = h;
        m_byteCount = static_cast<DWORD>(bits.size());
        m_bits = std::move(bits);
        return 1;
    }
    // Anything else through its colours, as 32 bits.
    const QImage image = ImageFromBitmap(bitmap).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return 0;
    const BITMAP h = headerFor(image.width(), image.height(), 32);
    // At 32 bits a row is exactly four bytes per pixel, so the copy below never reads past a scan
    // line of the image.
    const auto stride = static_cast<std::size_t>(h.bmWidthBytes);
    std::vector<BYTE> bits(stride * static_cast<std::size_t>(h.bmHeight));
    // QImage counts rows from the top, so row 0 lands at the end of the block.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bits.data() + stride * static_cast<std::size_t>(h.bmHeight - 1 - y),
                    image.constScanLine(y), stride);
    m_header = h;
    m_byteCount = static_cast<DWORD>(bits.size());
    m_bits = std::move(bits);
    return 1;
}

// Takes a whole bitmap file or just the info header with its pixels. A refusal before SetStored
// keeps the earlier picture.
int CGEBitmapData::SetBitmapBytes(const void* data, std::size_t size)
{
    BITMAPINFOHEADER info{};
    if (!data || !CheckBitmapBytes(data, size, &info))
        return 0;
    if ((info.biBitCount != 24 && info.biBitCount != 32) || info.biCompression != BI_RGB || info.biSize < 40)
        return 0;
    // A negative height marks top-down rows; the kept header holds the positive value.
    const LONG height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    const BITMAP h = headerFor(info.biWidth, height, info.biBitCount);
    // The byte count is worked out from the same header, so what this really tests is the depth
    // and the side limits.
    if (!IsConsistent(h, static_cast<std::size_t>(h.bmWidthBytes) * static_cast<std::size_t>(height)))
        return 0;
    // The pixels end the bytes (file header, info header and any colour table come first); the check
    // above made sure every row is there.
    const auto stride = static_cast<std::size_t>(h.bmWidthBytes);
    const std::size_t pixels = stride * static_cast<std::size_t>(height);
    const auto* bytes = static_cast<const BYTE*>(data);
    std::size_t offset = 0;
    // A file starts with "BM" and gives the position of its pixels at byte 10. Without that header
    // the pixels follow the info header and colour table.
    if (size >= sizeof(BITMAPFILEHEADER) && bytes[0] == 'B' && bytes[1] == 'M')
        offset = get32(bytes + 10);
    else
        offset = info.biSize + static_cast<std::size_t>(DibColorTableBytes(info));
    // Compared by subtraction, since offset + pixels could wrap around; the first test keeps the
    // difference from going below zero.
    if (offset > size || size - offset < pixels)
        return 0;
    std::vector<BYTE> bits(pixels);
    for (LONG y = 0; y < height; ++y) {
        const LONG from = info.biHeight < 0 ? height - 1 - y : y;
        std::memcpy(bits.data() + stride * y, bytes + offset + stride * from, stride);
    }
    return SetStored(h, std::move(bits));
}

// The caller owns the returned bitmap. An empty object gives null.
HBITMAP CGEBitmapData::GetBitmap() const
{
    if (m_bits.empty())
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_header.bmWidth;
    // A positive height makes the new section bottom-up, which matches the order of the stored
    // rows.
    info.bmiHeader.biHeight = m_header.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = m_header.bmBitsPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return bitmap;
    const std::size_t size = static_cast<std::size_t>(strideOf(m_header.bmWidth, m_header.bmBitsPixel)) *
                             static_cast<std::size_t>(m_header.bmHeight);
    // The smaller of the two sizes keeps the copy inside both buffers.
    std::memcpy(bits, m_bits.data(), size < m_bits.size() ? size : m_bits.size());
    return bitmap;
}

// Fields are placed byte by byte, so padding in BITMAP never reaches the stored form: four 32-bit
// values, two 16-bit values at 16 and 18, and bmBits at 20.
std::vector<BYTE> CGEBitmapData::PackHeader(const BITMAP& h)
{
    std::vector<BYTE> out(24);
    put32(&out[0], static_cast<std::uint32_t>(h.bmType));
    put32(&out[4], static_cast<std::uint32_t>(h.bmWidth));
    put32(&out[8], static_cast<std::uint32_t>(h.bmHeight));
    put32(&out[12], static_cast<std::uint32_t>(h.bmWidthBytes));
    out[16] = static_cast<BYTE>(h.bmPlanes);
    out[17] = static_cast<BYTE>(h.bmPlanes >> 8);
    out[18] = static_cast<BYTE>(h.bmBitsPixel);
    out[19] = static_cast<BYTE>(h.bmBitsPixel >> 8);
    put32(&out[20], h.bmBits);
    return out;
}

// Splits the fields without judging their values, which is left to IsConsistent. On a wrong size h
// stays untouched.
bool CGEBitmapData::UnpackHeader(const void* data, std::size_t size, BITMAP& h)
{
    if (!data || size != 24)
        return false;
    const auto* p = static_cast<const BYTE*>(data);
    h.bmType = static_cast<LONG>(get32(p));
    h.bmWidth = static_cast<LONG>(get32(p + 4));
    h.bmHeight = static_cast<LONG>(get32(p + 8));
    h.bmWidthBytes = static_cast<LONG>(get32(p + 12));
    h.bmPlanes = static_cast<WORD>(p[16] | p[17] << 8);
    h.bmBitsPixel = static_cast<WORD>(p[18] | p[19] << 8);
    h.bmBits = get32(p + 20);
    return true;
}
