/*
 * Checks the default values, edge rules and memory layout of the integer and floating-point
 * geometry types.
 */
#include <gdi/GdiplusTypes.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(GdiplusTypes, DefaultsAreZeroAndEdgesAreExclusive)
{
    Gdiplus::Rect r;
    EXPECT_TRUE(r.Equals(Gdiplus::Rect(0, 0, 0, 0)));
    EXPECT_TRUE(r.IsEmptyArea());
    const Gdiplus::Rect q(Gdiplus::Point(1, 2), Gdiplus::Size(3, 4));
    EXPECT_EQ(q.GetRight(), 4);
    EXPECT_EQ(q.GetBottom(), 6);
    EXPECT_TRUE(q.Contains(1, 2));
    EXPECT_FALSE(q.Contains(4, 2));
    // A rectangle this thin may report a hit or a real area, but not both.
    EXPECT_FALSE(Gdiplus::RectF(0.0f, 0.0f, 1e-8f, 1.0f).Contains(0.0f, 0.5f) &&
                 !Gdiplus::RectF(0.0f, 0.0f, 1e-8f, 1.0f).IsEmptyArea());
}

// Code that passes point arrays as raw 32-bit words needs x directly followed by y, with no
// padding.
TEST(GdiplusTypes, PointBufferIsTwoWordsPerElement)
{
    const Gdiplus::Point pts[2] = {Gdiplus::Point(1, -2), Gdiplus::Point(3, 4)};
    std::int32_t words[4];
    std::memcpy(words, pts, sizeof words);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], -2);
    EXPECT_EQ(words[3], 4);
}
