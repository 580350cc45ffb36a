/*
 * Checks identifiers as text, as a 16-byte stream and as members of lists and tables. Parsing and
 * stream reading leave the old value in place when the input is unusable, so several tests start
 * from a known value and look for it afterwards. The shared nil identifier and the shared empty
 * list must come back empty even after a caller has changed them.
 */
#include <lqdata/CLQGUID.h>
#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {
const GUID kSample = {0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
}

TEST(CLQGUID, NilIdentifier)
{
    CLQGUID nil;
    EXPECT_EQ(nil.ToString(), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(nil.IsEmpty(), 1);
    EXPECT_TRUE(nil == LQGUID_NULL());
    EXPECT_EQ(CLQGUID(0).IsEmpty(), 1);
    // A caller that changes the shared nil identifier gets nil again on the next call.
    LQGUID_NULL().Create();
    EXPECT_EQ(LQGUID_NULL().IsEmpty(), 1);
}

TEST(CLQGUID, TextRoundTrip)
{
    CLQGUID id;
    // Parsing accepts lower-case digits, while ToString writes upper-case ones, so the text may
    // differ from the input although the value is the same.
    id.FromString("{01234567-89ab-cdef-0123-456789abcdef}");
    EXPECT_TRUE(id == kSample);
    const CString text = id.ToString(CLQGUID::LQGUID_FORMAT_DEFAULT);
    EXPECT_EQ(text, "{01234567-89AB-CDEF-0123-456789ABCDEF}");
    // 32 digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(text.GetLength(), 38);
    CLQGUID back;
    back.FromString(text);
    EXPECT_TRUE(back == id);
    // Only 37 characters count: trailing text after the closing brace is ignored.
    CLQGUID trailing;
    trailing.FromString("{01234567-89AB-CDEF-0123-456789ABCDEF}junk");
    EXPECT_TRUE(trailing == kSample);

    CLQGUID created(1);
    CLQGUID parsed;
    parsed.FromString(created.ToString());
    EXPECT_TRUE(parsed == created);
}

TEST(CLQGUID, TextsThatAreNotIdentifiersLeaveTheValue)
{
    // The first text has every digit right but lacks the braces, and that alone is enough to
    // reject it.
    for (const char* text : {"01234567-89ab-cdef-0123-456789abcdef", "", "{", "{not-an-identifier}", "x"}) {
        CLQGUID id(kSample);
        id.FromString(text);
        EXPECT_TRUE(id == kSample) << text;
    }
}

TEST(CLQGUID, CreatedIdentifiersDifferAndRemoveClears)
{
    CLQGUID a(1), b(1);
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.IsEmpty(), 0);
    a.Remove();
    EXPECT_EQ(a.IsEmpty(), 1);
}

TEST(CLQGUID, StreamFormIsLittleEndianFields)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(CLQGUID(kSample).Write(f), 1);
    std::rewind(f);
    unsigned char bytes[16];
    ASSERT_EQ(std::fread(bytes, 1, 16, f), 16u);
    // The first field 0x01234567 is stored as 67 45 23 01 and the two 16-bit fields are swapped
    // likewise. The last eight bytes are an array and keep their order.
    const std::vector<unsigned char> expected = {0x67, 0x45, 0x23, 0x01, 0xAB, 0x89, 0xEF, 0xCD,
                                                 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 16), expected);
    std::rewind(f);
    CLQGUID back;
    // This read consumes all 16 bytes, so the next one starts at the end of the stream. That one
    // also returns 1, so the result does not tell a caller whether an identifier was read.
    EXPECT_EQ(back.Read(f), 1);
    EXPECT_TRUE(back == kSample);
    // A cut-off stream leaves the identifier as it was.
    EXPECT_EQ(back.Read(f), 1);
    EXPECT_TRUE(back == kSample);
    std::fclose(f);
}

TEST(CLQGUIDArray, FindAndRemoveTakeTheFirstMatch)
{
    const CLQGUID a(1), b(1);
    CLQGUIDArray list;
    list.Add(b);
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Find(b), 0);
    EXPECT_EQ(list.Find(a), 1);
    EXPECT_EQ(list.Find(CLQGUID()), -1);
    // From b, a, b only the entry at index 0 goes, which leaves a, b. Removing an identifier that
    // is not in the list returns 0 and changes nothing.
    EXPECT_EQ(list.Remove(b), 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(list[0] == a);
    EXPECT_TRUE(list[1] == b);
    EXPECT_EQ(list.Remove(CLQGUID()), 0);

    CLQGUIDArray copy;
    copy.Add(CLQGUID(1));
    copy = list;
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_TRUE(copy[1] == b);

    LQGUIDArray_NULL().Add(a);
    EXPECT_EQ(LQGUIDArray_NULL().GetCount(), 0);
}

TEST(CLQGUID2DArray, AssignmentCopiesRows)
{
    CLQGUIDArray row;
    row.Add(CLQGUID(1));
    CLQGUID2DArray table;
    table.Add(row);
    table.Add(CLQGUIDArray());
    CLQGUID2DArray copy;
    // The target holds a row beforehand, so an assignment that appended would give 3 rows instead
    // of 2.
    copy.Add(row);
    copy = table;
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy[0].GetCount(), 1);
    EXPECT_TRUE(copy[0][0] == row[0]);
    EXPECT_EQ(copy[1].GetCount(), 0);
}
