/*
 * Checks the cell identifier and the cell range as plain values, then the two forms in which a
 * range is stored. The value tests cover validity, counting, intersection and growth, including
 * ranges that are reversed or start at -1. The storage tests write a range to a stream or an
 * archive element, read it back, and then read an incomplete record into a range that already
 * holds values, to show which fields survive.
 */
#include <lquiex/CLQGridCellRange.h>

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using R = CLQGridCellRange;

TEST(CLQCellID, DefaultIsNoCellAndValidityNeedsBothFields)
{
    EXPECT_EQ(CLQCellID().row, -1);
    EXPECT_EQ(CLQCellID().col, -1);
    EXPECT_FALSE(CLQCellID().IsValid());
    EXPECT_FALSE(CLQCellID(0, -1).IsValid());
    EXPECT_TRUE(CLQCellID(0, 0).IsValid());
    EXPECT_TRUE(CLQCellID(2, 3) == CLQCellID(2, 3));
    EXPECT_TRUE(CLQCellID(2, 3) != CLQCellID(3, 2));
}

TEST(CLQGridCellRange, NoRangeHasUnitSpansAndHoldsOnlyTheNoCell)
{
    const R none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetRowSpan(), 1);
    EXPECT_EQ(none.GetColSpan(), 1);
    // From -1 to -1 is one row and one column by the usual last - first + 1, so the count is 1
    // although the range is invalid.
    EXPECT_EQ(none.Count(), 1);
    EXPECT_TRUE(none.InRange(-1, -1));
    EXPECT_FALSE(none.InRange(0, 0));
    EXPECT_FALSE(none.InRange(CLQCellID(-1, 0)));
    EXPECT_TRUE(none.GetTopLeft() == CLQCellID());
}

TEST(CLQGridCellRange, IntersectGrowValidityAndCount)
{
    // The intersection takes the larger minimum and the smaller maximum: max(0, 3) = 3 and min(2,
    // 4) = 2. Disjoint ranges therefore give a reversed range, which IsValid rejects.
    const R inter = R(0, 0, 2, 2).Intersect(R(3, 3, 4, 4));
    EXPECT_TRUE(inter == R(3, 3, 2, 2));
    EXPECT_FALSE(inter.IsValid());
    EXPECT_TRUE(R(0, 0, 3, 3).Intersect(R(2, 1, 5, 2)) == R(2, 1, 3, 2));

    R grown(2, 2, 3, 3);
    // Growing stretches each side just far enough: row 5 moves the last row from 3 to 5, and
    // column 1 moves the first column from 2 to 1.
    grown += CLQCellID(5, 1);
    EXPECT_TRUE(grown == R(2, 1, 5, 3));

    // Count does not depend on validity. Rows -1 to 2 and columns 0 to 2 give 4 * 3 = 12 in an
    // invalid range, while a range reversed by one, such as rows 3 to 2, gives 0.
    const struct
    {
        R range;
        int valid, count;
    } cases[] = {
        {R(0, 0, 0, 0), 1, 1}, {R(2, 2, 3, 3), 1, 4},   {R(1, 2, 4, 2), 1, 4},
        {R(3, 0, 2, 0), 0, 0}, {R(-1, 0, 2, 2), 0, 12}, {R(0, 5, 1, 4), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.IsValid(), c.valid) << c.range.GetMinRow() << "," << c.range.GetMinCol();
        EXPECT_EQ(c.range.Count(), c.count) << c.range.GetMinRow() << "," << c.range.GetMinCol();
    }
    EXPECT_TRUE(R(1, 1, 2, 2).InRange(2, 1));
    EXPECT_FALSE(R(1, 1, 2, 2).InRange(3, 1));
}

std::vector<unsigned char> bytesOf(FILE* f)
{
    // The position is taken as the size, so the stream must still stand at the end of what was
    // written.
    std::vector<unsigned char> out(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    return out;
}

TEST(CLQGridCellRange, StreamFormIsFourLittleEndianWordsAndAShortRecordFails)
{
    FILE* f = std::tmpfile();
    ASSERT_TRUE(R(1, -1, 0x01020304, 7).SaveConfig(f, 1.4f));
    const std::vector<unsigned char> expected = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 7, 0, 0, 0};
    EXPECT_EQ(bytesOf(f), expected);
    std::rewind(f);
    R back;
    EXPECT_TRUE(back.LoadConfig(f, 1.0f));
    EXPECT_TRUE(back == R(1, -1, 0x01020304, 7));
    std::fclose(f);

    FILE* shortFile = std::tmpfile();
    // Ten bytes hold two whole words and half of the third, so the minimum row and column are
    // replaced and both maxima stay 9.
    std::fwrite(expected.data(), 1, 10, shortFile);
    std::rewind(shortFile);
    R partial(9, 9, 9, 9);
    EXPECT_FALSE(partial.LoadConfig(shortFile, 1.4f));
    EXPECT_TRUE(partial == R(1, -1, 9, 9)); // the fields not read keep their values
    std::fclose(shortFile);
}

TEST(CLQGridCellRange, ArchiveFormAndMissingAttributes)
{
    CLQArchiveElement e;
    EXPECT_TRUE(R(1, 2, 3, 4).Write(&e));
    ASSERT_EQ(e.GetAttributeCount(), 4);
    const char* keys[] = {"Min Row", "Min Col", "Max Row", "Max Col"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e.GetAttribute(i)->GetName(), CString(keys[i]));
        EXPECT_EQ(e.GetAttribute(i)->GetData().GetDataType(), LQDT_INT);
    }
    R back;
    EXPECT_TRUE(back.Read(&e));
    EXPECT_TRUE(back == R(1, 2, 3, 4));

    e.RemoveAttribute("Max Col");
    R kept(0, 0, 0, 99);
    kept.Read(&e);
    EXPECT_TRUE(kept == R(1, 2, 3, 99));
    EXPECT_TRUE(kept.Write(nullptr));
    EXPECT_TRUE(kept.Read(nullptr));
    EXPECT_TRUE(kept == R(1, 2, 3, 99));
}

} // namespace
