/*
 * Checks CArray's bounds, growth and self-referencing operations on small arrays.
 */
#include <mfc/CArray.h>

#include <gtest/gtest.h>

TEST(CArray, BoundsAreCheckedWithInvalidArgument)
{
    CArray<int, int> a;
    EXPECT_THROW(a.GetAt(0), CInvalidArgException);
    a.Add(1);
    a.Add(2);
    EXPECT_EQ(a[1], 2);
    EXPECT_THROW(a[2], CInvalidArgException);
    EXPECT_THROW(a[-1], CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
}

TEST(CArray, GrowingInsertingAndRemoving)
{
    CArray<int, int> a;
    a.SetAtGrow(3, 9);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 0);
    // The array is {0, 0, 0, 9} here and becomes {0, 5, 5, 0, 0, 9}.
    a.InsertAt(1, 5, 2);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[2], 5);
    // Index 8 lies past the end, so zeros fill slots 6 and 7 first.
    a.InsertAt(8, 7);
    EXPECT_EQ(a.GetSize(), 9);
    a.RemoveAt(0, 3);
    EXPECT_EQ(a.GetUpperBound(), 5);
    EXPECT_EQ(a[2], 9);
}

TEST(CArray, SelfOperationsKeepElements)
{
    CStringArray a;
    a.Add("x");
    // The argument refers into the array's own storage, so growing must not lose it before it is
    // copied.
    a.Add(a[0]);
    a.SetAtGrow(4, a[1]);
    EXPECT_EQ(a[4], "x");
    a.Append(a);
    EXPECT_EQ(a.GetSize(), 10);
    const CStringArray& same = a;
    a = same;
    EXPECT_EQ(a.GetSize(), 10);
    a.Copy(a);
    EXPECT_EQ(a.GetSize(), 10);
}
