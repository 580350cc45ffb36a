#include <win32/Rect.h>

#include <gtest/gtest.h>

namespace {
bool same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }
} // namespace

TEST(Win32Rect, EmptinessAndHitTestAreHalfOpen)
{
    const RECT r{0, 0, 10, 10};
    EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
    EXPECT_FALSE(PtInRect(&r, POINT{10, 5}));
    EXPECT_FALSE(PtInRect(&r, POINT{5, 10}));
    const RECT flat{0, 0, 0, 5};
    EXPECT_TRUE(IsRectEmpty(&flat));
    const RECT inverted{5, 5, 1, 9};
    EXPECT_TRUE(IsRectEmpty(&inverted));
    EXPECT_FALSE(IsRectEmpty(&r));
}

TEST(Win32Rect, IntersectAndUnionFollowTheWindowSystem)
{
    const RECT a{0, 0, 5, 5}, b{5, 0, 10, 5}, c{3, 3, 8, 8}, zero{0, 0, 0, 0};
    RECT out{1, 1, 1, 1};
    EXPECT_FALSE(IntersectRect(&out, &a, &b)); // touching edges do not overlap
    EXPECT_TRUE(same(out, zero));
    EXPECT_TRUE(IntersectRect(&out, &a, &c));
    EXPECT_TRUE(same(out, RECT{3, 3, 5, 5}));
    EXPECT_TRUE(UnionRect(&out, &c, &zero)); // empty operand skipped
    EXPECT_TRUE(same(out, c));
    EXPECT_FALSE(UnionRect(&out, &zero, &zero));
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_TRUE(same(out, RECT{0, 0, 10, 5}));
    RECT r{0, 0, 10, 10};
    InflateRect(&r, -2, 1);
    OffsetRect(&r, 1, 1);
    EXPECT_TRUE(same(r, RECT{3, 0, 9, 12}));
}

TEST(Win32Rect, SubtractLeavesARectangleOrTheSource)
{
    const RECT a{0, 0, 10, 10};
    struct Case
    {
        RECT b;
        BOOL result;
        RECT expected;
    } cases[] = {
        {{5, -1, 15, 11}, TRUE, {0, 0, 5, 10}},  // right strip
        {{-1, -1, 4, 11}, TRUE, {4, 0, 10, 10}}, // left strip
        {{-1, 6, 11, 11}, TRUE, {0, 0, 10, 6}},  // bottom strip
        {{-1, -1, 11, 11}, FALSE, {0, 0, 0, 0}}, // covers it all
        {{3, 3, 5, 5}, TRUE, {0, 0, 10, 10}},    // hole: not a rectangle
        {{3, -1, 5, 11}, TRUE, {0, 0, 10, 10}},  // middle strip: not a rectangle
        {{20, 20, 30, 30}, TRUE, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        RECT out;
        EXPECT_EQ(SubtractRect(&out, &a, &c.b), c.result) << c.b.left << "," << c.b.top;
        EXPECT_TRUE(same(out, c.expected)) << c.b.left << "," << c.b.top;
    }
}
