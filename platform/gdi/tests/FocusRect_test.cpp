/*
 * Checks that focus rectangles are drawn by inverting pixels, so that drawing the same one twice
 * leaves the surface as it was.
 */
#include <gdi/FocusRect.h>

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

TEST(FocusRect, DotsTheBorderAndASecondCallRemovesThem)
{
    MemoryDc mem(12, 10);
    const RECT all{0, 0, 12, 10};
    FillSolidRect(mem.dc, &all, RGB(255, 255, 255));
    const RECT r{2, 2, 10, 8};
    ASSERT_TRUE(DrawFocusRect(mem.dc, &r));
    EXPECT_EQ(mem.At(2, 2), 0u);
    EXPECT_EQ(mem.At(3, 2), 0xFFFFFFu);
    // Dots are counted along each edge: this one is two pixels from the left end, though its x + y
    // is odd.
    EXPECT_EQ(mem.At(4, 7), 0u);
    EXPECT_EQ(mem.At(2, 4), 0u);
    EXPECT_EQ(mem.At(9, 4), 0u);
    EXPECT_EQ(mem.At(5, 5), 0xFFFFFFu) << "inside stays";
    EXPECT_EQ(mem.At(10, 2), 0xFFFFFFu) << "right edge is exclusive";
    ASSERT_TRUE(DrawFocusRect(mem.dc, &r));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(mem.At(x, y), 0xFFFFFFu);
    const RECT empty{3, 3, 3, 5};
    EXPECT_FALSE(DrawFocusRect(mem.dc, &empty));
}
