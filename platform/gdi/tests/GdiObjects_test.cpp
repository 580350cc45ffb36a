/*
 * Checks that GDI objects give back the descriptions they were created from, and covers colour
 * conversion and the counting of GDI+ startup tokens. Handles are read with GetObjectA and then
 * deleted; the pen is read once more afterwards, when the call must fail.
 */
#include <gdi/GdiObjects.h>
#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusStartup.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

// Offsets of the stored structs follow the 32-bit Windows layouts.
static_assert(offsetof(LOGPEN, lopnWidth) == 4 && offsetof(LOGPEN, lopnColor) == 12);
static_assert(offsetof(LOGBRUSH, lbColor) == 4 && offsetof(LOGBRUSH, lbHatch) == 8);
static_assert(offsetof(LOGFONTA, lfItalic) == 20 && offsetof(LOGFONTA, lfPitchAndFamily) == 27);
// The 32-byte name starting at 28 ends at 60, the size GetObjectA reports for a font.
static_assert(offsetof(LOGFONTA, lfFaceName) == 28);

TEST(GdiObjects, PenBrushFontCarryTheirDescriptions)
{
    const LOGPEN lp{PS_DASH, {3, 0}, RGB(1, 2, 3)};
    HPEN pen = CreatePenIndirect(&lp);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), 16);
    LOGPEN back{};
    EXPECT_EQ(GetObjectA(pen, 8, &back), 0); // too small
    EXPECT_EQ(GetObjectA(pen, sizeof back, &back), 16);
    // Whole structs can be compared because LOGPEN's four 4-byte fields leave no padding.
    EXPECT_EQ(std::memcmp(&back, &lp, sizeof lp), 0);

    const LOGBRUSH lb{BS_HATCHED, RGB(9, 8, 7), HS_CROSS};
    HBRUSH brush = CreateBrushIndirect(&lb);
    LOGBRUSH bback{};
    EXPECT_EQ(GetObjectA(brush, sizeof bback, &bback), 12);
    EXPECT_EQ(bback.lbHatch, HS_CROSS);

    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    std::memset(lf.lfFaceName, 'A', sizeof lf.lfFaceName); // unterminated name
    HFONT font = CreateFontIndirectA(&lf);
    LOGFONTA fback{};
    EXPECT_EQ(GetObjectA(font, sizeof fback, &fback), 60);
    EXPECT_EQ(fback.lfWeight, FW_BOLD);
    // All 32 bytes were letters, so the last one gives way to the terminator and 31 remain.
    EXPECT_EQ(std::strlen(fback.lfFaceName), 31u);

    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)); // stale handle is refused, not freed twice
    EXPECT_EQ(GetObjectA(pen, sizeof back, &back), 0);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
}

TEST(GdiplusColor, ArgbByteOrder)
{
    const Gdiplus::Color c(255, 1, 2, 3);
    // The value is 0xFF010203, whose lowest byte comes first in little-endian memory.
    const Gdiplus::ARGB v = c.GetValue();
    unsigned char bytes[4];
    std::memcpy(bytes, &v, 4);
    EXPECT_EQ(bytes[0], 3);   // blue first
    EXPECT_EQ(bytes[3], 255); // alpha last
    EXPECT_EQ(c.ToCOLORREF(), RGB(1, 2, 3));
    Gdiplus::Color d;
    d.SetFromCOLORREF(RGB(10, 20, 30));
    // A COLORREF keeps red lowest, 0x001E140A here; the conversion swaps red and blue and sets
    // alpha to 255.
    EXPECT_EQ(d.GetValue(), 0xFF0A141Eu);
}

TEST(GdiplusStartup, TokensAreCounted)
{
    // Counts are relative to this, since other code in the process may hold tokens.
    const int before = Gdiplus::GdiplusStartupCount();
    Gdiplus::GdiplusStartupInput in;
    ULONG_PTR a = 0, b = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&a, &in, nullptr), Gdiplus::Ok);
    ASSERT_EQ(Gdiplus::GdiplusStartup(&b, &in, nullptr), Gdiplus::Ok);
    EXPECT_NE(a, b);
    EXPECT_EQ(Gdiplus::GdiplusStartupCount(), before + 2);
    Gdiplus::GdiplusShutdown(a);
    // A token already shut down must not count again, or the total would end one below the
    // starting count.
    Gdiplus::GdiplusShutdown(a);
    Gdiplus::GdiplusShutdown(b);
    EXPECT_EQ(Gdiplus::GdiplusStartupCount(), before);
    in.GdiplusVersion = 2;
    EXPECT_EQ(Gdiplus::GdiplusStartup(&a, &in, nullptr), Gdiplus::UnsupportedGdiplusVersion);
}
