#include <win32/MulDiv.h>
#include <win32/RichEditFormat.h>

#include <gtest/gtest.h>

namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndFailsOnOverflow)
{
    struct Case
    {
        int a, b, c, result;
    } cases[] = {
        {10, 96, 72, 13},
        {10, 120, 72, 17},
        {12, 96, 72, 16},
        {13, 72, 96, 10},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, -1, 2, -3},
        {5, 1, -2, -3},
        {-5, -1, 2, 3},
        {1, 1, 3, 0},
        {7, 7, 0, -1},
        {0x40000000, 4, 1, -1},
        {-0x40000000, 2, 1, INT32_MIN},
        {65536, 65536, 65536, 65536},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
    static_assert(sizeof(CHARFORMAT2A) == 84);
}

} // namespace
