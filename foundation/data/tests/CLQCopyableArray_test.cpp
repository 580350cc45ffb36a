/*
 * Checks that the array types compare by count and then element by element, and that copies and
 * assignments keep their values when the source changes later.
 */
#include <lqdata/CLQCOLORREFArray.h>
#include <lqdata/CLQDoubleArray.h>
#include <lqdata/CLQFloatArray.h>
#include <lqdata/CLQIntArray.h>
#include <lqdata/CLQStringArray.h>
#include <lqdata/CLQUIntArray.h>

#include <gtest/gtest.h>

#include <cmath>

static_assert(sizeof(COLORREF) == 4);

TEST(CLQCopyableArray, ComparesCountsThenElements)
{
    EXPECT_TRUE(CLQIntArray() == CLQIntArray());
    CLQIntArray a, b;
    a.Add(1);
    EXPECT_TRUE(a != b);
    b.Add(1);
    EXPECT_TRUE(a == b);

    CLQStringArray s, t;
    s.Add("abc");
    t.Add("ABC");
    EXPECT_TRUE(s != t);

    CLQFloatArray f;
    // NaN is unequal even to itself, so this array differs from its own copy. The zeros below show
    // the reverse: 0.0 and -0.0 have different bits yet compare equal.
    f.Add(std::nanf(""));
    const CLQFloatArray copy(f);
    EXPECT_FALSE(f == copy);
    CLQDoubleArray z, nz;
    z.Add(0.0);
    nz.Add(-0.0);
    EXPECT_TRUE(z == nz);
}

TEST(CLQCopyableArray, CopiesAreIndependentAndSelfAssignmentIsANoOp)
{
    CLQCOLORREFArray a;
    a.Add(RGB(1, 2, 3));
    a.Add(0x00FFFFFFu);
    CLQCOLORREFArray b;
    b = a;
    a.SetAt(0, 0);
    EXPECT_EQ(b[0], RGB(1, 2, 3));
    // An assignment that emptied its target before copying would lose both elements here.
    CLQCOLORREFArray& alias = b;
    b = alias;
    ASSERT_EQ(b.GetCount(), 2);
    EXPECT_EQ(b[1], 0x00FFFFFFu);

    CLQUIntArray u;
    u.Add(0xFFFFFFFFu);
    CLQUIntArray v(u);
    EXPECT_TRUE(u == v);
    CLQStringArray s;
    s.Add("x");
    CLQStringArray& sAlias = s;
    s = sAlias;
    EXPECT_EQ(s[0], CString("x"));
}
