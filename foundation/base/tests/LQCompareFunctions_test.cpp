/*
 * Checks the qsort-style comparison functions on single pairs, then through std::qsort.
 */
#include <lqbase/LQCompareFunctions.h>

#include <win32/Types.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

TEST(LQCompareFunctions, SignsAndDifferences)
{
    const BYTE b1 = 3, b2 = 250;
    EXPECT_EQ(CompareBYTEAsc(&b1, &b2), -247);
    EXPECT_EQ(CompareBYTEDesc(&b1, &b2), 247);
    const WORD w1 = 65535, w2 = 1;
    EXPECT_EQ(CompareWORDAsc(&w1, &w2), 65534);
    EXPECT_EQ(CompareWORDDesc(&w1, &w2), -65534);
    // Just the sign is checked: 0 - 3000000000 wraps to 1294967296 in 32 bits, so a plain
    // difference would have the wrong sign.
    const DWORD d1 = 0, d2 = 3000000000u;
    EXPECT_LT(CompareDWORDAsc(&d1, &d2), 0);
    EXPECT_GT(CompareDWORDDesc(&d1, &d2), 0);
    EXPECT_EQ(CompareDWORDAsc(&d2, &d2), 0);

    const float f1 = 1.5f, f2 = 100.0f, fn = std::nanf("");
    EXPECT_EQ(CompareFLOATAsc(&f1, &f2), -1);
    EXPECT_EQ(CompareFLOATAsc(&f2, &f1), 1);
    EXPECT_EQ(CompareFLOATDesc(&f1, &f2), 1);
    // A NaN is neither less nor greater, so it compares as equal to everything and gives qsort no
    // consistent order.
    EXPECT_EQ(CompareFLOATAsc(&fn, &f1), 0);
    const double x1 = -2, x2 = -1, xn = std::nan("");
    EXPECT_EQ(CompareDOUBLEAsc(&x1, &x2), -1);
    EXPECT_EQ(CompareDOUBLEDesc(&x1, &x2), 1);
    EXPECT_EQ(CompareDOUBLEDesc(&x1, &x1), 0);
    EXPECT_EQ(CompareDOUBLEAsc(&x1, &xn), 0);
}

TEST(LQCompareFunctions, SortWithQsort)
{
    // Values above 2147483647 would sort before 0 if they were compared as signed.
    std::vector<DWORD> v = {3000000000u, 5, 0, 4000000000u, 7};
    std::qsort(v.data(), v.size(), sizeof(DWORD), CompareDWORDAsc);
    EXPECT_EQ(v, (std::vector<DWORD>{0, 5, 7, 3000000000u, 4000000000u}));
    std::vector<BYTE> b = {5, 255, 0, 9};
    std::qsort(b.data(), b.size(), 1, CompareBYTEDesc);
    EXPECT_EQ(b, (std::vector<BYTE>{255, 9, 5, 0}));
}

} // namespace
