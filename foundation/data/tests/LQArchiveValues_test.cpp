/*
 * Checks that named values are read from an archive element only when the stored kind matches the
 * requested one. There is no conversion between int, float, double and text, and a failed read
 * leaves the caller's variable untouched.
 */
#include <lqdata/LQArchiveValues.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gtest/gtest.h>

TEST(LQArchiveValues, ReadsOnlyTheKindThatWasStored)
{
    CLQArchiveElement e;
    LQArchiveValues::WriteInt(&e, "Int", 7);
    LQArchiveValues::WriteFloat(&e, "Float", 2.5f);
    e.AddAttribute(CLQDataCell(CString("abc")), "Text");
    e.AddAttribute(CLQDataCell(3.0), "Double");

    int i = -1;
    float f = -1.f;
    CString t = "old";
    EXPECT_TRUE(LQArchiveValues::ReadInt(&e, "Int", i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(LQArchiveValues::ReadFloat(&e, "Float", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(LQArchiveValues::ReadText(&e, "Text", t));
    EXPECT_EQ(t, "abc");

    // Absent, another kind (a float of the same width as an int, a double), or no element at all.
    i = -1;
    f = -1.f;
    t = "old";
    EXPECT_FALSE(LQArchiveValues::ReadInt(&e, "Missing", i));
    EXPECT_FALSE(LQArchiveValues::ReadInt(&e, "Float", i));
    EXPECT_FALSE(LQArchiveValues::ReadFloat(&e, "Int", f));
    EXPECT_FALSE(LQArchiveValues::ReadFloat(&e, "Double", f));
    EXPECT_FALSE(LQArchiveValues::ReadText(&e, "Int", t));
    EXPECT_FALSE(LQArchiveValues::ReadInt(nullptr, "Int", i));
    // These checks cover all six failed reads at once. Callers can therefore set a default first
    // and ignore the result when a value may be absent.
    EXPECT_EQ(i, -1);
    EXPECT_EQ(f, -1.f);
    EXPECT_EQ(t, "old");
}
