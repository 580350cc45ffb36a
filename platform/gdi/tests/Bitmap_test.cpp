/*
 * Checks bitmaps and blits by writing raw bytes into DIB sections, copying them between two memory
 * DCs and comparing the bytes that arrive. The pixel pointer handed out with a section points into
 * memory the bitmap owns, so it is usable only until the handle is deleted. A bitmap selected into
 * a DC cannot be deleted, so in teardown the DCs let go first.
 */
#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// A header with room for a 256-entry colour table or the three masks behind it.
struct Info
{
    // Has to stay the first member, with the colours right behind it, since get() presents this
    // object as a BITMAPINFO.
    BITMAPINFOHEADER header{};
    RGBQUAD colors[256]{};

    Info(LONG w, LONG h, WORD bits, DWORD compression = BI_RGB)
    {
        header.biSize = sizeof header;
        header.biWidth = w;
        header.biHeight = h;
        header.biPlanes = 1;
        header.biBitCount = bits;
        header.biCompression = compression;
    }
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

HBITMAP makeSection(const Info& info, unsigned char** bits)
{
    void* p = nullptr;
    HBITMAP h = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &p, nullptr, 0);
    *bits = static_cast<unsigned char*>(p);
    return h;
}

} // namespace

TEST(GdiBitmap, StoredStructsKeepTheirWindowsLayout)
{
    // Four LONGs come first, 4 * 4 = 16, then two WORDs bring the pixel pointer to 20; at four
    // bytes it ends the struct at 24.
    EXPECT_EQ(offsetof(BITMAP, bmPlanes), 16u);
    EXPECT_EQ(offsetof(BITMAP, bmBits), 20u);
    EXPECT_EQ(offsetof(BITMAPINFOHEADER, biCompression), 16u);
    EXPECT_EQ(offsetof(BITMAPINFOHEADER, biClrImportant), 36u);
    // bfSize directly follows the two-byte bfType, so the struct must be packed; natural alignment
    // would move bfSize to 4.
    EXPECT_EQ(offsetof(BITMAPFILEHEADER, bfSize), 2u);
    EXPECT_EQ(offsetof(BITMAPFILEHEADER, bfOffBits), 10u);
    EXPECT_EQ(offsetof(DIBSECTION, dsBmih), 24u);
    EXPECT_EQ(offsetof(DIBSECTION, dsBitfields), 64u);
    EXPECT_EQ(offsetof(DIBSECTION, dsOffset), 80u);
}

TEST(GdiBitmap, SectionDescribesItselfAndOwnsZeroedPixels)
{
    Info info(5, -3, 24);
    unsigned char* bits = nullptr;
    HBITMAP h = makeSection(info, &bits);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(bits, GetDIBSectionBits(h));
    EXPECT_EQ(bits[0], 0);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectA(h, sizeof ds, &ds), 84);
    EXPECT_EQ(ds.dsBm.bmWidth, 5);
    EXPECT_EQ(ds.dsBm.bmHeight, 3);
    // Rows are padded to a multiple of four bytes: 5 pixels * 3 bytes = 15, rounded up to 16, and
    // three rows make the 48 of biSizeImage.
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 16);
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(ds.dsBmih.biHeight, -3);
    EXPECT_EQ(ds.dsBmih.biSizeImage, 48u);
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(h, sizeof bm, &bm), 24);
    EXPECT_EQ(GetObjectType(h), OBJ_BITMAP);
    EXPECT_TRUE(DeleteObject(h));
    EXPECT_FALSE(DeleteObject(h));
    EXPECT_EQ(GetObjectA(h, sizeof bm, &bm), 0);
}

TEST(GdiBitmap, MalformedHeadersAreRefused)
{
    struct Case
    {
        const char* what;
        LONG w, h;
        WORD bits, planes;
        DWORD compression, size;
    };
    // The last two rows guard the arithmetic: the huge image's byte count goes far beyond 32 bits,
    // and INT32_MIN has no positive counterpart, so its sign cannot simply be flipped.
    const Case cases[] = {
        {"zero width", 0, 4, 8, 1, BI_RGB, 40},
        {"negative width", -2, 4, 8, 1, BI_RGB, 40},
        {"zero height", 4, 0, 8, 1, BI_RGB, 40},
        {"odd bit count", 4, 4, 7, 1, BI_RGB, 40},
        {"two planes", 4, 4, 8, 2, BI_RGB, 40},
        {"run-length", 4, 4, 8, 1, BI_RLE8, 40},
        {"bitfields at 24", 4, 4, 24, 1, BI_BITFIELDS, 40},
        {"short header", 4, 4, 8, 1, BI_RGB, 12},
        {"huge", 0x7FFFFFFF, 0x7FFFFFFF, 32, 1, BI_RGB, 40},
        {"most negative height", 4, INT32_MIN, 8, 1, BI_RGB, 40},
    };
    for (const auto& c : cases) {
        Info info(c.w, c.h, c.bits, c.compression);
        info.header.biPlanes = c.planes;
        info.header.biSize = c.size;
        // Starts as a non-null marker, so the check below proves that the failed call cleared it.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr)
            << c.what;
        EXPECT_EQ(bits, nullptr) << c.what;
    }
}

TEST(GdiBitmap, BlitCopiesIndexedPixelsAndConvertsFormats)
{
    Info info8(4, 2, 8);
    // Limits the table to entries 0 to 2, where zero would stand for all 256; asking for four
    // entries below therefore returns three.
    info8.header.biClrUsed = 3;
    info8.colors[1] = {0, 0, 255, 0}; // red
    info8.colors[2] = {255, 0, 0, 0}; // blue
    unsigned char* src = nullptr;
    HBITMAP h8 = makeSection(info8, &src);
    ASSERT_NE(h8, nullptr);
    // Bottom-up: the first stored row is the bottom one.
    const unsigned char rows[8] = {1, 2, 0, 1, 2, 2, 1, 0};
    std::memcpy(src, rows, sizeof rows);

    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(a, BITSPIXEL), 1);
    HGDIOBJ oldA = SelectObject(a, h8);
    ASSERT_NE(oldA, nullptr);
    RGBQUAD table[4]{};
    EXPECT_EQ(GetDIBColorTable(a, 0, 4, table), 3u);
    EXPECT_EQ(table[1].rgbRed, 255);

    Info info24(4, -2, 24);
    unsigned char* dst = nullptr;
    HBITMAP h24 = makeSection(info24, &dst);
    HGDIOBJ oldB = SelectObject(b, h24);
    ASSERT_TRUE(BitBlt(b, 0, 0, 4, 2, a, 0, 0, SRCCOPY));
    // Top-down destination: its first row is the source's top row (2, 2, 1, 0).
    const std::vector<unsigned char> expected = {255, 0, 0,   255, 0, 0, 0, 0, 255, 0, 0, 0,
                                                 0,   0, 255, 255, 0, 0, 0, 0, 0,   0, 0, 255};
    EXPECT_EQ(std::vector<unsigned char>(dst, dst + 24), expected);

    // A bitmap goes into one DC at a time and is not deleted while selected.
    EXPECT_EQ(SelectObject(b, h8), nullptr);
    EXPECT_FALSE(DeleteObject(h8));

    // Back into 8 bits: colours map to the nearest table entry.
    HBITMAP copy = CreateCompatibleBitmap(a, 4, 2);
    SelectObject(b, copy);
    ASSERT_TRUE(BitBlt(b, 0, 0, 4, 2, a, 0, 0, SRCCOPY));
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(copy, sizeof bm, &bm), 24);
    EXPECT_EQ(bm.bmBitsPixel, 8);
    // The copy as a section gives a pointer to the bytes to compare with rows; zero width and
    // height keep the source size.
    HBITMAP asDib = static_cast<HBITMAP>(CopyImage(copy, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(asDib, nullptr);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectA(asDib, sizeof ds, &ds), 84);
    EXPECT_EQ(ds.dsBmih.biClrUsed, 3u);
    EXPECT_EQ(std::memcmp(GetDIBSectionBits(asDib), rows, sizeof rows), 0);

    SelectObject(a, oldA);
    SelectObject(b, oldB);
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_TRUE(DeleteDC(b));
    for (HBITMAP h : {h8, h24, copy, asDib})
        EXPECT_TRUE(DeleteObject(h));
}

TEST(GdiBitmap, BlitClipsToBothBitmaps)
{
    Info info(3, 3, 32);
    unsigned char *s = nullptr, *d = nullptr;
    HBITMAP hs = makeSection(info, &s);
    HBITMAP hd = makeSection(info, &d);
    // Every source byte is non-zero, so a destination byte that is still 0 was not written.
    for (int i = 0; i < 36; ++i)
        s[i] = static_cast<unsigned char>(i + 1);
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    SelectObject(a, hs);
    SelectObject(b, hd);
    // Clipping at x -1 drops the first source column, so destination x 0 and 1 take source x 1 and
    // 2. Source row 1 would land on row 3 and is cut off.
    EXPECT_TRUE(BitBlt(b, -1, 2, 100, 100, a, 0, 0, SRCCOPY));
    // Adding the width to this source x would overflow a 32-bit int. The source area misses the
    // bitmap entirely, yet the call succeeds and copies nothing.
    EXPECT_TRUE(BitBlt(b, 0, 0, 2, 2, a, 0x7FFFFFFF, -0x7FFFFFFF, SRCCOPY));
    EXPECT_FALSE(BitBlt(b, 0, 0, 1, 1, a, 0, 0, 0x00EE0086));
    // Destination row 2 (the bottom one, stored first) takes source x 1..2 of the top row (stored last).
    EXPECT_EQ(d[0], s[24 + 4]);
    EXPECT_EQ(d[4], s[24 + 8]);
    EXPECT_EQ(d[8], 0);
    EXPECT_EQ(d[12], 0);
    DeleteDC(a);
    DeleteDC(b);
    DeleteObject(hs);
    DeleteObject(hd);
}

TEST(GdiBitmap, ScreenCompatibleBitmapsAreThirtyTwoBits)
{
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    HBITMAP h = CreateCompatibleBitmap(screen, 7, 2);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(h, sizeof bm, &bm), 24);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DIBSECTION ds{};
    EXPECT_EQ(GetObjectA(h, sizeof ds, &ds), 24); // not a section
    EXPECT_EQ(GetDIBSectionBits(h), nullptr);
    EXPECT_EQ(SelectObject(screen, h), nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    DeleteObject(h);
}
