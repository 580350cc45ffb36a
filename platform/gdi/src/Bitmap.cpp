/*
 * Holds bitmaps as blocks of pixel rows with a colour table or channel masks, and creates, copies,
 * reads and recolours them. GdiMakeBitmap builds a zeroed object; the creating functions then
 * adjust its colours, masks or header and give it up to GdiAddObject in exchange for a handle.
 * Pixel access has two layers: getRaw and setRaw deal with the packed bits, while GetColor and
 * SetColor translate those raw values to and from 0x00RRGGBB. Later calls find the object again
 * through its handle, and a handle of the wrong kind ends in null or 0.
 */
#include <gdi/Bitmap.h>

#include "GdiInternal.h"

#include <win32/LastError.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

// getRaw and setRaw treat any depth they have no case for as 32 bits, so a depth added here needs
// a case in both.
bool validBitCount(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// An even grey ramp from black to white: at 4 bits there are 16 entries and index 3 becomes 3 *
// 255 / 15 = 51. Depths above 8 have no table and get an empty one.
std::vector<RGBQUAD> defaultColors(int bits)
{
    std::vector<RGBQUAD> table;
    if (bits > 8)
        return table;
    const int n = 1 << bits;
    table.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<BYTE>(i * 255 / (n - 1));
        table[static_cast<std::size_t>(i)] = {v, v, v, 0};
    }
    return table;
}

// Masks stand in red, green, blue order; 16 bits means five bits for each channel. Other depths
// are left alone, as their colours do not go through masks.
void defaultMasks(BitmapObject& b)
{
    if (b.m_bitCount == 16) {
        b.m_masks[0] = 0x7C00;
        b.m_masks[1] = 0x03E0;
        b.m_masks[2] = 0x001F;
    } else if (b.m_bitCount == 32) {
        b.m_masks[0] = 0x00FF0000;
        b.m_masks[1] = 0x0000FF00;
        b.m_masks[2] = 0x000000FF;
    }
}

// Scales one masked channel to 0..255. With mask 0x03E0 (5 bits) a stored 16 becomes (16 * 255 +
// 15) / 31 = 132; adding half the maximum rounds to the nearest value. Channels wider than 8 bits
// keep their top 8. Shift and width describe the channel only when the mask's set bits are
// contiguous.
DWORD channelFrom(DWORD raw, DWORD mask)
{
    if (!mask)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const DWORD v = (raw & mask) >> shift;
    if (bits >= 8)
        return v >> (bits - 8);
    const DWORD max = (1u << bits) - 1;
    return (v * 255 + max / 2) / max;
}

// The reverse of channelFrom, also rounded, so values survive a round trip: 132 with a 5-bit mask
// gives (132 * 31 + 127) / 255 = 16 again.
DWORD channelTo(DWORD c8, DWORD mask)
{
    if (!mask)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    DWORD v;
    if (bits >= 8)
        v = c8 << (bits - 8);
    else {
        const DWORD max = (1u << bits) - 1;
        v = (c8 * max + 127) / 255;
    }
    return (v << shift) & mask;
}

// The stored value of a pixel: a table index up to 8 bits, packed channels above. The leftmost
// pixel sits in the highest bits of its byte, so at 1 bit x = 10 is bit 5 of byte 1, and at 4 bits
// even x is the upper half. The caller must keep x and y inside the bitmap.
DWORD getRaw(const BitmapObject& b, int x, int y)
{
    const unsigned char* r = b.Row(y);
    switch (b.m_bitCount) {
    case 1:
        return (r[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
        return (r[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    case 8:
        return r[x];
    case 16:
        return r[2 * x] | (r[2 * x + 1] << 8);
    case 24:
        return r[3 * x] | (r[3 * x + 1] << 8) | (r[3 * x + 2] << 16);
    default: {
        DWORD v;
        // Copied rather than read through a DWORD pointer, which would break aliasing rules.
        std::memcpy(&v, r + 4 * static_cast<std::size_t>(x), 4);
        return v;
    }
    }
}

// Mirrors getRaw. Below 8 bits the byte is read, changed and written back so that the neighbouring
// pixels in it survive; bits of v above the depth are dropped.
void setRaw(BitmapObject& b, int x, int y, DWORD v)
{
    unsigned char* r = b.Row(y);
    switch (b.m_bitCount) {
    case 1: {
        const int s = 7 - (x & 7);
        r[x >> 3] = static_cast<unsigned char>((r[x >> 3] & ~(1u << s)) | ((v & 1u) << s));
        break;
    }
    case 4: {
        const int s = (x & 1) ? 0 : 4;
        r[x >> 1] = static_cast<unsigned char>((r[x >> 1] & ~(0xFu << s)) | ((v & 0xFu) << s));
        break;
    }
    case 8:
        r[x] = static_cast<unsigned char>(v);
        break;
    case 16:
        r[2 * x] = static_cast<unsigned char>(v);
        r[2 * x + 1] = static_cast<unsigned char>(v >> 8);
        break;
    case 24:
        r[3 * x] = static_cast<unsigned char>(v);
        r[3 * x + 1] = static_cast<unsigned char>(v >> 8);
        r[3 * x + 2] = static_cast<unsigned char>(v >> 16);
        break;
    default:
        std::memcpy(r + 4 * static_cast<std::size_t>(x), &v, 4);
        break;
    }
}

// A snapshot of the object's fields, with a negative height marking top-down rows. It has to be
// taken again when the colours or the compression change afterwards, as CopyImage does.
BITMAPINFOHEADER headerOf(const BitmapObject& b)
{
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = b.m_width;
    h.biHeight = b.m_topDown ? -b.m_height : b.m_height;
    h.biPlanes = 1;
    h.biBitCount = b.m_bitCount;
    h.biCompression = b.m_compression;
    h.biSizeImage = static_cast<DWORD>(b.m_bits.size());
    h.biClrUsed = b.m_bitCount <= 8 ? static_cast<DWORD>(b.m_colors.size()) : 0;
    return h;
}

} // namespace

// Without a buffer, answers the size needed. A section fills a DIBSECTION when the buffer has room
// and otherwise falls back to the plain BITMAP; a buffer smaller than that gets nothing, and the
// result is 0 with the last error set.
int BitmapObject::Describe(int size, void* buffer) const
{
    if (!buffer)
        return m_dib ? static_cast<int>(sizeof(DIBSECTION)) : static_cast<int>(sizeof(BITMAP));
    BITMAP bm{};
    bm.bmWidth = m_width;
    bm.bmHeight = m_height;
    bm.bmWidthBytes = static_cast<LONG>(m_stride);
    bm.bmPlanes = 1;
    bm.bmBitsPixel = m_bitCount;
    if (m_dib && size >= static_cast<int>(sizeof(DIBSECTION))) {
        DIBSECTION ds{};
        ds.dsBm = bm;
        ds.dsBmih = m_header;
        if (m_compression == BI_BITFIELDS)
            std::copy(std::begin(m_masks), std::end(m_masks), ds.dsBitfields);
        std::memcpy(buffer, &ds, sizeof ds);
        return sizeof ds;
    }
    if (size >= static_cast<int>(sizeof(BITMAP))) {
        std::memcpy(buffer, &bm, sizeof bm);
        return sizeof bm;
    }
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
}

// The result is 0x00RRGGBB, the reverse of a COLORREF's channel order.
DWORD BitmapObject::GetColor(int x, int y) const
{
    const DWORD raw = getRaw(*this, x, y);
    if (m_bitCount <= 8) {
        // A table may be shorter than the depth allows: in a 4-bit section made with 10 colours, a
        // pixel of 12 has no entry and reads as black.
        if (raw >= m_colors.size())
            return 0;
        const RGBQUAD& q = m_colors[raw];
        return (DWORD(q.rgbRed) << 16) | (DWORD(q.rgbGreen) << 8) | q.rgbBlue;
    }
    if (m_bitCount == 24)
        return raw & 0xFFFFFF;
    return (channelFrom(raw, m_masks[0]) << 16) | (channelFrom(raw, m_masks[1]) << 8) |
           channelFrom(raw, m_masks[2]);
}

void BitmapObject::SetColor(int x, int y, DWORD rgb)
{
    if (m_bitCount <= 8) {
        setRaw(*this, x, y, static_cast<DWORD>(NearestIndex(rgb)));
        return;
    }
    if (m_bitCount == 24) {
        setRaw(*this, x, y, rgb & 0xFFFFFF);
        return;
    }
    setRaw(*this, x, y,
           channelTo((rgb >> 16) & 0xFF, m_masks[0]) | channelTo((rgb >> 8) & 0xFF, m_masks[1]) |
               channelTo(rgb & 0xFF, m_masks[2]));
}

// The entry with the smallest squared distance over the three channels. Between black and white,
// grey 128 is 49152 from black and 48387 from white, so it becomes white. Ties keep the lower
// index, and an empty table gives 0.
int BitmapObject::NearestIndex(DWORD rgb) const
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    long bestDist = -1;
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        const RGBQUAD& q = m_colors[i];
        const long d = long(q.rgbRed - r) * (q.rgbRed - r) + long(q.rgbGreen - g) * (q.rgbGreen - g) +
                       long(q.rgbBlue - b) * (q.rgbBlue - b);
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
            if (d == 0)
                break;
        }
    }
    return best;
}

// Whether raw pixel values mean the same colours in both bitmaps. The unused fourth byte of table
// entries, the row direction and the compression field play no part.
bool BitmapObject::SameFormat(const BitmapObject& o) const
{
    if (m_bitCount != o.m_bitCount)
        return false;
    if (m_bitCount <= 8)
        return m_colors.size() == o.m_colors.size() &&
               std::equal(m_colors.begin(), m_colors.end(), o.m_colors.begin(), [](RGBQUAD a, RGBQUAD b) {
                   return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
               });
    return std::equal(std::begin(m_masks), std::end(m_masks), std::begin(o.m_masks));
}

std::unique_ptr<BitmapObject> GdiMakeBitmap(LONG width, LONG height, WORD bitCount, bool dib, bool topDown)
{
    if (width <= 0 || height <= 0 || !validBitCount(bitCount))
        return nullptr;
    const ULONGLONG align = dib ? 32 : 16;
    // Rows are padded to 4 bytes in sections and to 2 otherwise: 10 pixels at 1 bit take 4 bytes
    // in a section and 2 elsewhere. The division must come first, as it does the rounding.
    const ULONGLONG stride = (ULONGLONG(width) * bitCount + align - 1) / align * (align / 8);
    // Width and height are positive LONGs and a pixel has at most 32 bits, so this product fits 64
    // bits and the limit is compared with the true size.
    if (stride * ULONGLONG(height) > GDI_MAX_BITMAP_BYTES)
        return nullptr;
    std::unique_ptr<BitmapObject> b(new (std::nothrow) BitmapObject);
    if (!b)
        return nullptr;
    try {
        b->m_bits.assign(static_cast<std::size_t>(stride * ULONGLONG(height)), 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    b->m_dib = dib;
    b->m_width = width;
    b->m_height = height;
    b->m_topDown = topDown;
    b->m_bitCount = bitCount;
    b->m_stride = static_cast<std::size_t>(stride);
    b->m_colors = bitCount == 1 && !dib ? std::vector<RGBQUAD>{{0, 0, 0, 0}, {255, 255, 255, 0}}
                                        : defaultColors(bitCount);
    defaultMasks(*b);
    // Comes last because headerOf reads the fields and the table filled in above.
    b->m_header = headerOf(*b);
    return b;
}

HBITMAP GdiStockBitmap()
{
    // Made on the first call and shared by all later ones; m_stock has to be set before the object
    // is moved away.
    static const HBITMAP stock = [] {
        auto b = GdiMakeBitmap(1, 1, 1, false, true);
        b->m_stock = true;
        return static_cast<HBITMAP>(GdiAddObject(std::move(b)));
    }();
    return stock;
}

// Up to 8 bits, a count of 0 or one beyond the depth means the full table: at 4 bits both 0 and 20
// give 16, while 10 stays 10. Deeper formats report the header's count unchanged, which may be 0.
DWORD DibColorTableEntries(const BITMAPINFOHEADER& h)
{
    if (h.biBitCount > 8)
        return h.biClrUsed;
    const DWORD max = 1u << h.biBitCount;
    return h.biClrUsed == 0 || h.biClrUsed > max ? max : h.biClrUsed;
}

// With BI_BITFIELDS three 4-byte masks take the table's place. The product is 64-bit because the
// count of a deep format can be any DWORD.
ULONGLONG DibColorTableBytes(const BITMAPINFOHEADER& h)
{
    if (h.biCompression == BI_BITFIELDS)
        return 12;
    return ULONGLONG(DibColorTableEntries(h)) * 4;
}

// The DC is not used, and a file mapping in section is refused. The pointer returned through bits
// leads into the object's own m_bits, so the caller must not free it or use it once the bitmap is
// gone.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD)
{
    // Cleared before the checks, so the failures below leave the caller with a null pointer.
    if (bits)
        *bits = nullptr;
    if (!info || section || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    BITMAPINFOHEADER h;
    std::memcpy(&h, &info->bmiHeader, sizeof h);
    const bool fields = h.biCompression == BI_BITFIELDS;
    // INT32_MIN is excluded because its negation, needed below for top-down heights, does not fit.
    // Masks are accepted at 16 and 32 bits only.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biHeight == INT32_MIN || !validBitCount(h.biBitCount) ||
        (h.biCompression != BI_RGB && !(fields && (h.biBitCount == 16 || h.biBitCount == 32)))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool topDown = h.biHeight < 0;
    auto b = GdiMakeBitmap(h.biWidth, topDown ? -h.biHeight : h.biHeight, h.biBitCount, true, topDown);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The table or the masks start 40 bytes in, for the 40-byte header and the larger ones alike.
    const auto* after = reinterpret_cast<const unsigned char*>(info) + sizeof(BITMAPINFOHEADER);
    if (h.biBitCount <= 8) {
        const DWORD n = DibColorTableEntries(h);
        if (usage == DIB_RGB_COLORS) {
            b->m_colors.resize(n);
            // The table is read biSize bytes in, past a longer header as well; the caller must
            // supply all n entries there.
            std::memcpy(b->m_colors.data(), reinterpret_cast<const unsigned char*>(info) + h.biSize, n * 4);
        } else {
            // With DIB_PAL_COLORS the caller's table is not read; the section gets the grey ramp,
            // cut to n entries.
            b->m_colors = defaultColors(h.biBitCount);
            b->m_colors.resize(n);
        }
    } else if (fields) {
        std::memcpy(b->m_masks, after, sizeof b->m_masks);
        if (!b->m_masks[0] || !b->m_masks[1] || !b->m_masks[2]) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        b->m_compression = BI_BITFIELDS;
    }
    // The caller's header is kept for fields such as the resolution, but its size is set to the
    // part stored here and the image size to the bytes really allocated.
    b->m_header = h;
    b->m_header.biSize = sizeof(BITMAPINFOHEADER);
    b->m_header.biSizeImage = static_cast<DWORD>(b->m_bits.size());
    // Taken before the move, after which b is null. The address stays good because only the
    // ownership of the object changes, not its pixel buffer.
    void* pixels = b->m_bits.data();
    HBITMAP handle = static_cast<HBITMAP>(GdiAddObject(std::move(b)));
    if (bits)
        *bits = pixels;
    return handle;
}

// A screen DC gives 32 bits; a memory DC gives the depth of its selected bitmap, or 1 bit when it
// has none.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d || width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A zero side is not an error: the result is a 1 by 1 monochrome bitmap.
    if (width == 0 || height == 0)
        return static_cast<HBITMAP>(GdiAddObject(GdiMakeBitmap(1, 1, 1, false, true)));
    WORD bits = 32;
    const BitmapObject* selected = nullptr;
    if (!d->m_screen) {
        selected = GdiFindObjectAs<BitmapObject>(d->m_selected[OBJ_BITMAP]);
        bits = selected ? selected->m_bitCount : 1;
    }
    auto b = GdiMakeBitmap(width, height, bits, false, true);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // With the same table, an index shows the same colour in both bitmaps.
    if (selected && bits <= 8)
        b->m_colors = selected->m_colors;
    else if (selected && selected->m_compression == BI_BITFIELDS)
        std::copy(std::begin(selected->m_masks), std::end(selected->m_masks), b->m_masks);
    return static_cast<HBITMAP>(GdiAddObject(std::move(b)));
}

// A zero cx or cy keeps the source's width or height. The depth never changes, so pixels are
// copied as raw values, and a new size is reached by picking source pixels without blending.
HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags)
{
    auto* src = GdiFindObjectAs<BitmapObject>(image);
    if (type != IMAGE_BITMAP || !src || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const LONG w = cx ? cx : src->m_width;
    const LONG h = cy ? cy : src->m_height;
    const bool dib = (flags & LR_CREATEDIBSECTION) != 0;
    // A section copy is bottom-up unless the source is a top-down section.
    auto b = GdiMakeBitmap(w, h, src->m_bitCount, dib, dib ? src->m_dib && src->m_topDown : true);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    b->m_compression = src->m_compression;
    std::copy(std::begin(src->m_masks), std::end(src->m_masks), b->m_masks);
    b->m_colors = src->m_colors;
    // Rebuilt because the compression and the table were replaced after GdiMakeBitmap took its
    // snapshot.
    b->m_header = headerOf(*b);
    if (dib && src->m_dib) {
        b->m_header.biXPelsPerMeter = src->m_header.biXPelsPerMeter;
        b->m_header.biYPelsPerMeter = src->m_header.biYPelsPerMeter;
        b->m_header.biClrImportant = src->m_header.biClrImportant;
    }
    if (w == src->m_width && h == src->m_height) {
        // Only the bytes that hold pixels, since the row padding of source and copy can differ
        // between a section and another bitmap.
        const std::size_t rowBytes = (std::size_t(w) * src->m_bitCount + 7) / 8;
        for (LONG y = 0; y < h; ++y)
            std::memcpy(b->Row(y), src->Row(y), rowBytes);
    } else {
        for (LONG y = 0; y < h; ++y) {
            // Shrinking 4 rows to 2 takes source rows 0 and 2. The quotient stays below the source
            // height, and the product is widened so that it cannot overflow.
            const int sy = static_cast<int>(LONGLONG(y) * src->m_height / h);
            for (LONG x = 0; x < w; ++x)
                setRaw(*b, x, y, getRaw(*src, static_cast<int>(LONGLONG(x) * src->m_width / w), sy));
        }
    }
    HANDLE result = GdiAddObject(std::move(b));
    // Done after copying, so the failure returns above leave the original in place.
    if (flags & LR_COPYDELETEORG)
        DeleteObject(image);
    return result;
}

void* GetDIBSectionBits(HBITMAP bitmap)
{
    auto* b = GdiFindObjectAs<BitmapObject>(bitmap);
    return b && b->m_dib ? b->m_bits.data() : nullptr;
}

namespace {
// The colour-table calls by DC work only on a section of at most 8 bits selected into a memory DC;
// anything else is null here and 0 there.
BitmapObject* selectedSection(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d || d->m_screen)
        return nullptr;
    auto* b = GdiFindObjectAs<BitmapObject>(d->m_selected[OBJ_BITMAP]);
    return b && b->m_dib && b->m_bitCount <= 8 ? b : nullptr;
}
} // namespace

UINT GetBitmapColorTable(HBITMAP bitmap, UINT start, UINT count, RGBQUAD* colors)
{
    auto* b = GdiFindObjectAs<BitmapObject>(bitmap);
    if (!b || !colors || b->m_bitCount > 8 || start >= b->m_colors.size())
        return 0;
    // start is already known to be below the table size, so the subtraction cannot wrap.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(b->m_colors.size()) - start);
    std::copy_n(b->m_colors.begin() + start, n, colors);
    return n;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors)
{
    BitmapObject* b = selectedSection(dc);
    if (!b || !colors || start >= b->m_colors.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(b->m_colors.size()) - start);
    std::copy_n(b->m_colors.begin() + start, n, colors);
    return n;
}

// Pixels store indexes, so changing entries recolours what is already drawn. The table never
// grows: with 16 entries, start 10 and count 20 write 6.
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors)
{
    BitmapObject* b = selectedSection(dc);
    if (!b || !colors || start >= b->m_colors.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(b->m_colors.size()) - start);
    std::copy_n(colors, n, b->m_colors.begin() + start);
    return n;
}
