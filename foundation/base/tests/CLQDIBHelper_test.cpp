/*
 * Checks the arithmetic, validation, conversion and file output of device-independent bitmaps.
 * Small bitmaps with known bytes are built by hand, so sizes, offsets and colours can be compared
 * with worked values. Two rules run through the expectations: rows are padded to 4 bytes, and a
 * positive height stores the bottom row first. Packed blocks are also tested at lengths just short
 * of what they need, since a header from outside may claim more than its block holds.
 */
#include <lqbase/CLQDIBHelper.h>

#include <gdi/DeviceContext.h>

#include <testsupport/TempDir.h>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

BITMAPINFOHEADER header(LONG w, LONG h, WORD bits, DWORD compression = BI_RGB)
{
    BITMAPINFOHEADER hd{};
    hd.biSize = 40;
    hd.biWidth = w;
    hd.biHeight = h;
    hd.biPlanes = 1;
    hd.biBitCount = bits;
    hd.biCompression = compression;
    return hd;
}

// Lets unique_ptr release a GDI bitmap, including when a failed ASSERT leaves the test early.
struct DeleteBitmap
{
    void operator()(HBITMAP__* h) const { DeleteObject(h); }
};
using Bitmap = std::unique_ptr<HBITMAP__, DeleteBitmap>;

// An 8-bit section 3 x 2 with a four-colour table and known indexes.
Bitmap indexedSection()
{
    struct
    {
        // The colours must follow the header directly, because the struct is passed as a
        // BITMAPINFO. RGBQUAD runs blue, green, red, so index 1 is red, 2 green and 3 blue.
        BITMAPINFOHEADER h;
        RGBQUAD c[4];
    } info{header(3, 2, 8), {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}};
    // Without this count an 8-bit header stands for 256 colours, and the read would run past the
    // four given.
    info.h.biClrUsed = 4;
    void* bits = nullptr;
    Bitmap b(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    // The bottom row 1, 2, 3 comes first, then the top row 3, 0, 1; each has one padding byte.
    const unsigned char rows[8] = {1, 2, 3, 0, 3, 0, 1, 0};
    std::memcpy(bits, rows, sizeof rows);
    return b;
}

} // namespace

TEST(CLQDIBHelper, RowBytesAndPixelPacking)
{
    // Arguments are bits per pixel and width: 24 * 3 = 72 bits is 9 bytes, padded to 12. One bit
    // over 32 likewise moves the last case from 4 bytes to 8.
    EXPECT_EQ(CLQDIBHelper::WidthBytes(24, 3), 12);
    EXPECT_EQ(CLQDIBHelper::WidthBytes(8, 5), 8);
    EXPECT_EQ(CLQDIBHelper::WidthBytes(1, 33), 8);
    EXPECT_EQ(MAKE565WORD(31, 63, 31), 0xFFFF);
    BYTE r, g, b, a;
    MAKE565RGB(0xF800, r, g, b);
    // Unpacking gives the raw 5-bit value, not one scaled to 255.
    EXPECT_EQ(r, 31);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // Alpha is the last argument but lands in the top four bits.
    EXPECT_EQ(MAKEA4444WORD(1, 2, 3, 4), 0x4123);
    MAKEA1555RGB(MAKEA1555WORD(3, 4, 5, 1), r, g, b, a);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(g, 4);
    EXPECT_EQ(b, 5);
    // The single alpha bit widens to 0 or 255, while the colours keep their 5-bit values.
    EXPECT_EQ(a, 255);
    // Unmasked: an oversized component spills into the next field, and the result keeps 16 bits.
    EXPECT_EQ(MAKEX4444WORD(0x1F, 0, 0), 0x1F00);
    // 64 shifted left by 11 is 0x20000, wholly above the 16 bits kept.
    EXPECT_EQ(MAKE565WORD(64, 0, 0), 0);
}

TEST(CLQDIBHelper, HeaderArithmeticFollowsThePackedConvention)
{
    BITMAPINFOHEADER h = header(5, 3, 8);
    // Five bytes pad to 8 per row, times three rows.
    EXPECT_EQ(CLQDIBHelper::DibSizeImage(&h), 24u);
    EXPECT_EQ(CLQDIBHelper::DibNumColors(&h), 256);
    // Row 0 maps to height - 1 - 0 = 2.
    EXPECT_EQ(CLQDIBHelper::DibFlipY(&h, 0), 2);
    // Fills in the colour count and image size left at 0, which the next checks read back.
    CLQDIBHelper::FixBitmapInfo(&h);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biSizeImage, 24u);
    EXPECT_EQ(CLQDIBHelper::DibSize(&h), 24u + 1024 + 40);
    EXPECT_EQ(CLQDIBHelper::DibPtr(&h) - reinterpret_cast<BYTE*>(&h), 40 + 1024);
    // One padded row of 8 bytes plus two pixels; y counts rows as they lie in memory, without
    // flipping.
    EXPECT_EQ(CLQDIBHelper::DibXY(&h, 2, 1) - CLQDIBHelper::DibPtr(&h), 8 + 2);

    // A negative height marks rows stored from the top down.
    BITMAPINFOHEADER f = header(2, -2, 16, BI_BITFIELDS);
    EXPECT_EQ(CLQDIBHelper::DibSizeImage(&f), 8u); // height counts as positive
    CLQDIBHelper::FixBitmapInfo(&f);
    // The three colour masks count as table entries, which puts the pixels at 40 + 3 * 4 = 52.
    EXPECT_EQ(f.biClrUsed, 3u);
    EXPECT_EQ(CLQDIBHelper::DibPtr(&f) - reinterpret_cast<BYTE*>(&f), 52);
    EXPECT_EQ(CLQDIBHelper::NEW_DIB_FORMAT(&f), 1);
    // 12 is the size of the older BITMAPCOREHEADER.
    f.biSize = 12;
    EXPECT_EQ(CLQDIBHelper::NEW_DIB_FORMAT(&f), 0);
}

TEST(CLQDIBHelper, BlankDibHasHeaderTableAndPixels)
{
    std::vector<RGBQUAD> gray(256);
    for (int i = 0; i < 256; ++i)
        gray[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
    // The caller owns the block and frees it as a BYTE array. Ten 8-bit pixels pad to 12 bytes, so
    // two rows take 24.
    std::unique_ptr<BYTE[]> mem(
        reinterpret_cast<BYTE*>(CLQDIBHelper::GetBitmapInfoMem(10, 2, 8, gray.data())));
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(mem.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(CLQDIBHelper::DibSize(h), 40u + 1024 + 24);
    EXPECT_EQ(h->biClrUsed, 256u);
    EXPECT_EQ(CLQDIBHelper::DibColors(h)[200].rgbGreen, 200);
    EXPECT_EQ(h->biCompression, BI_RGB);
    EXPECT_TRUE(CLQDIBHelper::IsValidPackedDib(h, CLQDIBHelper::DibSize(h)));
    EXPECT_FALSE(CLQDIBHelper::IsValidPackedDib(h, CLQDIBHelper::DibSize(h) - 1));
    EXPECT_EQ(CLQDIBHelper::GetBitmapInfoMem(0, 2, 8, nullptr), nullptr);
    // A size too large to represent must give null, not a small block from a wrapped product.
    EXPECT_EQ(CLQDIBHelper::GetBitmapInfoMem(0x7FFFFFFF, 0x7FFFFFFF, 32, nullptr), nullptr);
}

TEST(CLQDIBHelper, OutsideHeadersAreCheckedBeforeUse)
{
    struct Case
    {
        const char* what;
        BITMAPINFOHEADER h;
        ULONGLONG bytes;
        bool valid;
    };
    // Takes the header by value, so each case changes its own copy and good stays intact.
    auto with = [](BITMAPINFOHEADER h, auto change) {
        change(h);
        return h;
    };
    const BITMAPINFOHEADER good = header(4, 4, 24);
    // Four 24-bit pixels make a 12-byte row, so a whole block is 40 + 48 = 88 bytes. The palette
    // case offers 2^40 bytes, enough even for its huge table, so the limit of 256 entries has to
    // refuse it.
    const Case cases[] = {
        {"whole", good, 40 + 48, true},
        {"pixels cut", good, 40 + 47, false},
        {"header cut", good, 39, false},
        {"biSize past the block", with(good, [](auto& h) { h.biSize = 0xFFFFFFF0; }), 88, false},
        {"negative width", with(good, [](auto& h) { h.biWidth = -4; }), 88, false},
        {"odd bit count", with(good, [](auto& h) { h.biBitCount = 3; }), 88, false},
        {"palette over 256", with(header(4, 4, 8), [](auto& h) { h.biClrUsed = 0x40000001; }), 1ull << 40,
         false},
        {"short biSizeImage", with(good, [](auto& h) { h.biSizeImage = 10; }), 88, false},
        {"width x height overflows 32 bits",
         with(good,
              [](auto& h) {
                  // The product is 2^34, whose low 32 bits are 0, so 32-bit arithmetic would find
                  // the image small enough.
                  h.biWidth = 0x40000000;
                  h.biHeight = 0x10;
              }),
         88, false},
        {"masks counted", header(2, 2, 32, BI_BITFIELDS), 40 + 12 + 16, true},
        {"masks missing", header(2, 2, 32, BI_BITFIELDS), 40 + 16, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLQDIBHelper::IsValidPackedDib(&c.h, c.bytes), c.valid ? 1 : 0) << c.what;
    EXPECT_EQ(CLQDIBHelper::IsValidPackedDib(nullptr, 100), 0);
}

TEST(CLQDIBHelper, ConversionsKeepPixelsAndColours)
{
    Bitmap dib = indexedSection();
    ASSERT_TRUE(dib);
    Bitmap dfb(CLQDIBHelper::ConvertToDFB(dib.get()));
    ASSERT_TRUE(dfb);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(dfb.get(), sizeof bm, &bm), 24);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // No direct pixel pointer shows that the result is a device bitmap, no longer a section.
    EXPECT_EQ(GetDIBSectionBits(dfb.get()), nullptr);

    Bitmap back(CLQDIBHelper::ConvertToDIB(dfb.get()));
    ASSERT_TRUE(back);
    DIBSECTION ds{};
    // GetObjectA returns the bytes it filled; the full 84 of a DIBSECTION confirm that this is a
    // section.
    ASSERT_EQ(GetObjectA(back.get(), sizeof ds, &ds), 84);
    EXPECT_EQ(ds.dsBmih.biBitCount, 32);
    EXPECT_EQ(ds.dsBmih.biCompression, BI_RGB);
    const auto* px = static_cast<const unsigned char*>(GetDIBSectionBits(back.get()));
    // Bottom-left pixel is index 1 (red), stored blue, green, red.
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);

    Bitmap indexed(CLQDIBHelper::ConvertToDIB(dib.get()));
    ASSERT_TRUE(indexed);
    ASSERT_EQ(GetObjectA(indexed.get(), sizeof ds, &ds), 84);
    // The four-colour table grows to the full 256 entries, while the pixel indexes stay the same.
    EXPECT_EQ(ds.dsBmih.biClrUsed, 256u);
    EXPECT_EQ(ds.dsBmih.biClrImportant, 256u);
    EXPECT_EQ(std::memcmp(GetDIBSectionBits(indexed.get()), GetDIBSectionBits(dib.get()), 8), 0);

    Bitmap copy(CLQDIBHelper::CopyBitmap(dib.get(), 1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::memcmp(GetDIBSectionBits(copy.get()), GetDIBSectionBits(dib.get()), 8), 0);
    EXPECT_EQ(CLQDIBHelper::ConvertToDIB(nullptr), nullptr);
}

TEST(CLQDIBHelper, EightBitBmpCarriesItsColourTable)
{
    lqtest::TempDir dir;
    const QString path = QString::fromStdString(dir.File("out.bmp"));
    Bitmap dib = indexedSection();
    ASSERT_EQ(CLQDIBHelper::Write(dib.get(), path.toUtf8().constData()), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // File header, info header, four colours and two padded rows make 78 bytes, with the pixels
    // starting at 70.
    ASSERT_EQ(bytes.size(), 14 + 40 + 16 + 8);
    const std::vector<unsigned char> v(bytes.begin(), bytes.end());
    DWORD size, offset;
    std::memcpy(&size, v.data() + 2, 4);
    std::memcpy(&offset, v.data() + 10, 4);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(size, 78u);
    EXPECT_EQ(offset, 70u);
    const QImage img(path);
    ASSERT_FALSE(img.isNull());
    // QImage counts y from the top, so y = 1 is the bottom row with indexes 1, 2, 3: red, green,
    // blue.
    EXPECT_EQ(img.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));

    HDC screen = GetDC(nullptr);
    // A compatible bitmap is not a section, so Write must refuse it.
    Bitmap ddb(CreateCompatibleBitmap(screen, 2, 2));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(CLQDIBHelper::Write(ddb.get(), path.toUtf8().constData()), 0);
    EXPECT_EQ(CLQDIBHelper::Write(dib.get(), dir.File("no/such/dir.bmp").c_str()), 0);
}

TEST(CLQDIBHelper, TwentyFourBitBmpIsWrittenAsTheSectionHolds)
{
    lqtest::TempDir dir;
    const QString path = QString::fromStdString(dir.File("rgb.bmp"));
    BITMAPINFOHEADER h = header(2, 1, 24);
    void* bits = nullptr;
    Bitmap dib(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&h), DIB_RGB_COLORS, &bits, nullptr, 0));
    // Two 3-byte pixels and two bytes of row padding; with no colour table they start at 14 + 40 =
    // 54.
    const unsigned char px[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    std::memcpy(bits, px, 8);
    ASSERT_EQ(CLQDIBHelper::Write(dib.get(), path.toUtf8().constData()), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 54 + 8);
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(std::memcmp(bytes.constData() + 54, px, 8), 0);
}

// A block is taken only when it holds the colour table CreateDIBSection will read (2^bits entries when
// biClrUsed is 0), and every block the check takes is read inside its bytes (run under AddressSanitizer).
TEST(CLQDIBHelper, PackedDibColourTableIsCountedAsItIsRead)
{
    for (const WORD bits : {WORD(1), WORD(4), WORD(8)}) {
        const DWORD max = 1u << bits;
        for (DWORD used = 0; used <= max; ++used) {
            BITMAPINFOHEADER h = header(1, 1, bits);
            h.biClrUsed = used;
            // Header, table and one padded 4-byte row. With 8 bits and used 0 that is 40 + 1024 +
            // 4 = 1068 bytes; with 1 bit and used 1 it is 48.
            const std::size_t whole = 40 + std::size_t(used ? used : max) * 4 + 4;
            // Tries each length from empty to whole, and just the whole one may pass.
            for (std::size_t n = 0; n <= whole; ++n) {
                // Exactly n bytes on the heap, so a read past them is caught.
                std::unique_ptr<BYTE[]> block(new BYTE[n ? n : 1]);
                std::memcpy(block.get(), &h, std::min<std::size_t>(n, sizeof h));
                // Fills the bytes after the header with a marker, so finding 0x5A in the first
                // colour below proves the table came from this block.
                std::memset(block.get() + std::min<std::size_t>(n, sizeof h), 0x5A,
                            n - std::min(n, sizeof h));
                const int valid = CLQDIBHelper::IsValidPackedDib(block.get(), n);
                ASSERT_EQ(valid, n == whole ? 1 : 0)
                    << bits << " bits, " << used << " used, " << n << " bytes";
                if (!valid)
                    continue;
                auto* dib = reinterpret_cast<BITMAPINFOHEADER*>(block.get());
                // Exactly one 4-byte row must remain after the computed pixel start.
                EXPECT_EQ(CLQDIBHelper::DibPtr(dib) + 4, block.get() + n);
                EXPECT_EQ(CLQDIBHelper::DibSize(dib) + 4, n); // biSizeImage is 0 here
                void* pixels = nullptr;
                Bitmap section(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(dib), DIB_RGB_COLORS,
                                                &pixels, nullptr, 0));
                ASSERT_TRUE(section);
                RGBQUAD first{};
                EXPECT_EQ(GetBitmapColorTable(section.get(), 0, 1, &first), 1u);
                EXPECT_EQ(first.rgbBlue, 0x5A);
            }
        }
    }
}
