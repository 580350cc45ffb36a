/*
 * Checks fills, stretched bitmaps, lines, pen styles and the Graphics wrapper by drawing into
 * small memory DCs and reading the pixels back. Coordinates passed to the drawing calls are
 * logical and move with the viewport origin, whereas the At() checks use positions in the bitmap
 * itself. Source images carry a different value in each pixel, so a wrong row or column shows up
 * as a wrong number.
 */
#include <gdi/GdiplusGraphics.h>
#include <gdi/Painting.h>
#include <gdi/Text.h>

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A packed 32-bit DIB of w x h (height sign as given), pixel value = row * 16 + column.
struct Dib
{
    BITMAPINFO info{};
    std::vector<DWORD> pixels;
    Dib(int w, int h)
    {
        // A negative height marks a top-down image, a positive one bottom-up. At 32 bits per pixel
        // rows need no padding, so the vector can be filled without gaps.
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        const int rows = h < 0 ? -h : h;
        // Rows are written in stored order, so r is the position in memory and not the visual row.
        // Widths up to 16 keep the values distinct.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < w; ++c)
                pixels.push_back(static_cast<DWORD>(r * 16 + c));
    }
};

} // namespace

TEST(GdiPainting, FillRectHonoursTheViewportOriginAndExcludesRightAndBottom)
{
    MemoryDc m(10, 10);
    const RECT all{0, 0, 10, 10};
    FillSolidRect(m.dc, &all, RGB(0, 0, 0));
    SetViewportOrgEx(m.dc, 2, 3, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    const RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(m.dc, &r, brush), 1);
    // Logical 0..1 lands on columns 2..3 and rows 3..4; column 4 and row 5 are the excluded edges.
    EXPECT_EQ(m.At(2, 3), 0xFF0000u);
    EXPECT_EQ(m.At(3, 4), 0xFF0000u);
    EXPECT_EQ(m.At(4, 3), 0u);
    EXPECT_EQ(m.At(2, 5), 0u);
    // GetPixel takes logical coordinates too, so (0, 0) reads the bitmap pixel (2, 3).
    EXPECT_EQ(GetPixel(m.dc, 0, 0), RGB(255, 0, 0));
    DeleteObject(brush);
}

TEST(GdiPainting, StretchDIBitsCountsTheSourceFromTheBottomForBothRowOrders)
{
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        MemoryDc m(8, 8);
        Dib dib(4, 4 * sign);
        // This mode copies whole source pixels. A filtering mode would blend neighbours and the
        // exact values below would be lost.
        SetStretchBltMode(m.dc, COLORONCOLOR);
        // Source rows 1..2 counted from the bottom, columns 1..2, doubled.
        ASSERT_EQ(StretchDIBits(m.dc, 0, 0, 4, 4, 1, 1, 2, 2, dib.pixels.data(), &dib.info, DIB_RGB_COLORS,
                                SRCCOPY),
                  2);
        // Visual row 1 (from the top) of a 4-row image: stored row 1 top-down, stored row 2 bottom-up.
        const DWORD topRow = sign < 0 ? 1 : 2;
        // Top-down this is 1 * 16 + 1 = 17, bottom-up 2 * 16 + 1 = 33. Doubling repeats the value
        // at (1, 1), and the next source column starts at x = 2.
        EXPECT_EQ(m.At(0, 0), topRow * 16 + 1);
        EXPECT_EQ(m.At(1, 1), topRow * 16 + 1);
        EXPECT_EQ(m.At(2, 0), topRow * 16 + 2);
        const DWORD nextRow = sign < 0 ? 2 : 1;
        EXPECT_EQ(m.At(3, 3), nextRow * 16 + 2);
    }
}

TEST(GdiPainting, StretchDIBitsRefusesWhatItCannotDraw)
{
    MemoryDc m(4, 4);
    Dib dib(4, 4);
    dib.info.bmiHeader.biBitCount = 8;
    EXPECT_EQ(
        StretchDIBits(m.dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.pixels.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
        0);
    // Restores a valid depth so that the zero destination width is the sole reason for the next
    // refusal.
    dib.info.bmiHeader.biBitCount = 32;
    EXPECT_EQ(
        StretchDIBits(m.dc, 0, 0, 0, 4, 0, 0, 4, 4, dib.pixels.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY),
        0);
    EXPECT_EQ(StretchDIBits(m.dc, 0, 0, 4, 4, 0, 0, 4, 4, nullptr, &dib.info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(GdiPainting, LineToLeavesTheEndPointAndDrawsWithoutAntiAliasing)
{
    MemoryDc m(10, 10);
    const RECT all{0, 0, 10, 10};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SelectObject(m.dc, pen);
    MoveToEx(m.dc, 1, 1, nullptr);
    ASSERT_TRUE(LineTo(m.dc, 6, 4));
    EXPECT_EQ(m.At(1, 1), 0x0000FFu);
    EXPECT_EQ(m.At(6, 4), 0xFFFFFFu);
    int painted = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const DWORD c = m.At(x, y);
            // Any blended colour would mean that the line was smoothed.
            EXPECT_TRUE(c == 0xFFFFFFu || c == 0x0000FFu) << x << "," << y;
            painted += c == 0x0000FFu;
        }
    // The line is wider than it is high, so it paints one pixel per column: x = 1 to 5, without
    // the end point at 6.
    EXPECT_EQ(painted, 5);
}

TEST(GdiPainting, GraphicsDrawsInLogicalCoordinatesOfTheDc)
{
    MemoryDc m(10, 10);
    SetViewportOrgEx(m.dc, 4, 5, nullptr);
    {
        // The inner scope ends the Graphics object before the bitmap is read.
        Gdiplus::Graphics g(m.dc);
        ASSERT_EQ(g.GetLastStatus(), Gdiplus::Ok);
        g.Painter()->fillRect(QRect(0, 0, 1, 1), QColor(0, 255, 0));
    }
    EXPECT_EQ(m.At(4, 5), 0x00FF00u);
    HDC screen = GetDC(nullptr);
    Gdiplus::Graphics none(screen);
    // A screen DC yields an object with an error status and a null painter, so check the status
    // before using Painter().
    EXPECT_EQ(none.GetLastStatus(), Gdiplus::InvalidParameter);
    EXPECT_EQ(none.Painter(), nullptr);
    ReleaseDC(nullptr, screen);
}

TEST(GdiPainting, OnePixelPensDrawTheirDashesAndFillGapsOnlyWhenOpaque)
{
    // {style, pixels on from x = 0 in one period of 24}
    struct Case
    {
        UINT style;
        std::vector<int> onRuns; // lengths of on, off, on, ...
    };
    // The runs of each style add up to 24, the length of the line: for PS_DASHDOT 9 + 6 + 3 + 6.
    // Even positions in the list are drawn, odd ones are gaps.
    const Case cases[] = {{PS_SOLID, {24}},
                          {PS_DASH, {18, 6}},
                          {PS_DOT, {3, 3, 3, 3, 3, 3, 3, 3}},
                          {PS_DASHDOT, {9, 6, 3, 6}},
                          {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}}};
    for (const Case& c : cases) {
        for (const int mode : {TRANSPARENT, OPAQUE}) {
            // A fresh bitmap for each combination keeps earlier dashes from showing in the gaps.
            MemoryDc mem(30, 3);
            const RECT all{0, 0, 30, 3};
            FillSolidRect(mem.dc, &all, RGB(0, 255, 0));
            HPEN pen = CreatePen(static_cast<int>(c.style), 1, RGB(0, 0, 0));
            HGDIOBJ old = SelectObject(mem.dc, pen);
            SetBkMode(mem.dc, mode);
            SetBkColor(mem.dc, RGB(255, 255, 255));
            MoveToEx(mem.dc, 0, 1, nullptr);
            LineTo(mem.dc, 24, 1);
            int x = 0;
            for (std::size_t run = 0; run < c.onRuns.size(); ++run)
                for (int i = 0; i < c.onRuns[run]; ++i, ++x) {
                    // Opaque gaps take the white background colour; transparent ones leave the
                    // green fill visible.
                    const DWORD gap = mode == OPAQUE ? 0xFFFFFFu : 0x00FF00u;
                    EXPECT_EQ(mem.At(x, 1), run % 2 == 0 ? 0u : gap) << "style " << c.style << " x " << x;
                }
            EXPECT_EQ(mem.At(24, 1), 0x00FF00u) << "the end point stays out";
            SelectObject(mem.dc, old);
            DeleteObject(pen);
        }
    }
}
