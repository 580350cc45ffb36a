/*
 * Draws frame controls into small memory bitmaps and compares the pixels, so the tests rest on
 * visible differences and not on an exact look.
 */
#include <mfcwnd/FrameControl.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <QImage>

namespace {

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Fills 20 x 20 pixels with white and draws in 2..18, which leaves a two-pixel margin whose
// corners must stay white.
QImage drawn(UINT type, UINT state)
{
    MemoryDc m(20, 20);
    const RECT all{0, 0, 20, 20};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    RECT r{2, 2, 18, 18};
    EXPECT_TRUE(DrawFrameControl(m.dc, &r, type, state));
    // A deep copy, since m and its pixels end with this function.
    const QImage image = GdiDCImage(m.dc).copy();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)); // nothing outside the rectangle
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 255, 255));
    return image;
}

TEST(FrameControl, CheckBoxesShowTheirStateAndArrowsDraw)
{
    lqtest::TestApp();
    const QImage off = drawn(DFC_BUTTON, DFCS_BUTTONCHECK);
    const QImage on = drawn(DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_GT(differingPixels(off, on), 4);
    const QImage arrow = drawn(DFC_SCROLL, DFCS_SCROLLDOWN);
    const QImage button = drawn(DFC_BUTTON, DFCS_BUTTONPUSH);
    EXPECT_GT(differingPixels(arrow, button), 4); // the arrow on the button face

    MemoryDc m(4, 4);
    // The second rectangle has left and right both 2, so its width is zero and drawing must fail.
    RECT r{0, 0, 4, 4}, empty{2, 2, 2, 4};
    EXPECT_FALSE(DrawFrameControl(m.dc, &r, 1, 0));
    EXPECT_FALSE(DrawFrameControl(m.dc, &empty, DFC_BUTTON, DFCS_BUTTONCHECK));
    EXPECT_FALSE(DrawFrameControl(static_cast<HDC>(nullptr), &r, DFC_BUTTON, DFCS_BUTTONCHECK));
}

} // namespace
