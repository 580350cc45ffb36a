/*
 * Checks arc drawing and the inverting raster operation by reading pixels back from a memory DC.
 * One test draws the same figure twice and expects the original image; the other checks which way
 * round an arc runs.
 */
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<DWORD> pixels(const MemoryDc& m, int w, int h)
{
    std::vector<DWORD> all;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            all.push_back(m.At(x, y));
    return all;
}

} // namespace

TEST(GdiPaintingArc, InvertingArcsAndLinesTwiceRestoreThePixels)
{
    MemoryDc m(40, 40);
    const RECT all{0, 0, 40, 40};
    FillSolidRect(m.dc, &all, RGB(10, 200, 30));
    const std::vector<DWORD> before = pixels(m, 40, 40);
    EXPECT_EQ(GetROP2(m.dc), R2_COPYPEN);
    // An unknown mode returns 0 and changes nothing: the next call still reports R2_COPYPEN as the
    // previous mode.
    EXPECT_EQ(SetROP2(m.dc, 99), 0);
    EXPECT_EQ(SetROP2(m.dc, R2_NOT), R2_COPYPEN);
    for (int pass = 0; pass < 2; ++pass) {
        // Equal start and end points give the whole circle. The move is repeated in each pass
        // because LineTo shifts the current position.
        EXPECT_TRUE(Arc(m.dc, 5, 5, 35, 35, 5, 20, 5, 20));
        MoveToEx(m.dc, 0, 20, nullptr);
        LineTo(m.dc, 40, 20);
        if (pass == 0) {
            // Red and blue are swapped because RGB() puts red in the low byte while the DIB keeps
            // it in the high one. The fill reads 0x0AC81E, inverted 0xF537E1.
            EXPECT_EQ(m.At(20, 5), ~RGB(30, 200, 10) & 0xFFFFFFu) << "the top of the circle is inverted";
            EXPECT_EQ(m.At(3, 20), ~RGB(30, 200, 10) & 0xFFFFFFu) << "the line is inverted";
        }
    }
    EXPECT_EQ(pixels(m, 40, 40), before);
}

TEST(GdiPaintingArc, ArcFromTheRightEndToTheLeftEndIsTheUpperHalf)
{
    MemoryDc m(40, 40);
    const RECT all{0, 0, 40, 40};
    FillSolidRect(m.dc, &all, RGB(0, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(m.dc, pen);
    EXPECT_TRUE(Arc(m.dc, 5, 5, 36, 36, 35, 20, 5, 20));
    int above = 0, below = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (m.At(x, y))
                (y <= 21 ? above : below) += 1;
    EXPECT_GT(above, 40);
    EXPECT_EQ(below, 0);
    SelectObject(m.dc, old);
    DeleteObject(pen);
}
