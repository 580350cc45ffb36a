/*
 * Checks stretching and gradient filling by drawing through CDC objects attached to in-memory DCs
 * and then reading pixels back from the MemoryDc. Calls with unsupported or incomplete arguments
 * must return FALSE.
 */
#include <mfc/CDC.h>

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

namespace {

CDC* Wrap(CDC& cdc, const MemoryDc& memory)
{
    cdc.Attach(memory.dc);
    return &cdc;
}

} // namespace

TEST(CDCStretch, NearestPixelStretchAndItsFailures)
{
    MemoryDc source(2, 1), target(8, 2);
    SetPixel(source.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(source.dc, 1, 0, RGB(0, 0, 255));
    CDC s, t;
    Wrap(s, source);
    Wrap(t, target);
    // Two source pixels spread over eight columns, so x 0 to 3 show the first and 4 to 7 the
    // second.
    ASSERT_TRUE(t.StretchBlt(0, 0, 8, 2, &s, 0, 0, 2, 1, SRCCOPY));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(target.At(x, 1), x < 4 ? 0xFF0000u : 0x0000FFu) << x; // red, then blue (as 0xRRGGBB)
    EXPECT_FALSE(t.StretchBlt(0, 0, 8, 2, &s, 0, 0, 2, 1, 0x00EE0086));
    EXPECT_FALSE(t.StretchBlt(0, 0, 8, 2, nullptr, 0, 0, 2, 1, SRCCOPY));
    s.Detach();
    t.Detach();
}

TEST(CDCStretch, HorizontalAndVerticalGradients)
{
    MemoryDc target(11, 11);
    CDC t;
    Wrap(t, target);
    // Colour channels are 16 bits wide, so 0xFF00 reads back as 0xFF. The right and bottom edges
    // at 11 are exclusive.
    TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {11, 11, 0xFF00, 0xFF00, 0xFF00, 0}};
    GRADIENT_RECT r{0, 1};
    ASSERT_TRUE(t.GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(target.At(0, 5), 0x000000u);
    EXPECT_EQ(target.At(10, 5), 0xFFFFFFu);
    // Column 5 is halfway between 0 and 10: 255 / 2 is about 128.
    EXPECT_NEAR(int(target.At(5, 5) & 0xFF), 128, 2);
    EXPECT_EQ(target.At(3, 0), target.At(3, 10)); // columns are even
    ASSERT_TRUE(t.GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(target.At(5, 0), 0x000000u);
    EXPECT_EQ(target.At(5, 10), 0xFFFFFFu);
    // Index 2 is out of range, as v holds vertices 0 and 1.
    GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(t.GradientFill(v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
    EXPECT_FALSE(t.GradientFill(v, 2, &r, 1, 2)); // triangles are not drawn here
    t.Detach();
}
