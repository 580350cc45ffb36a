/*
 * Checks how identifier lists and tables are laid out in an archive element and read back. A list
 * becomes attributes named by position, and a table becomes one child element per row, each
 * holding a list.
 */
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

TEST(CLQGUIDArchive, ListIsOneNamedAttributePerIdentifier)
{
    CLQGUIDArray list;
    list.Add(CLQGUID(1));
    list.Add(CLQGUID(1));
    CLQArchiveElement element;
    EXPECT_EQ(list.Write(&element), 1);
    ASSERT_EQ(element.GetAttributeCount(), 2);
    EXPECT_EQ(element.GetAttribute(0)->GetName(), "0");
    EXPECT_EQ(element.GetAttribute(1)->GetName(), "1");
    EXPECT_EQ(static_cast<int>(element.GetAttribute(0)->GetData().GetDataType()), 101);
    CLQGUIDArray back;
    // The target starts with an entry of its own to show that Read replaces the content and does
    // not append. Reading an element without attributes therefore empties it.
    back.Add(CLQGUID(1));
    EXPECT_EQ(back.Read(&element), 1);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_TRUE(back[0] == list[0]);
    EXPECT_TRUE(back[1] == list[1]);

    CLQArchiveElement empty;
    EXPECT_EQ(back.Read(&empty), 1);
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(CLQGUIDArchive, OtherKindsReadAsNil)
{
    CLQArchiveElement element;
    element.AddAttribute(CLQDataCell(5), "0");
    const unsigned char bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Sixteen bytes are the size of an identifier, yet a plain byte block is not accepted as one.
    // The entry still counts, so later positions do not shift.
    element.AddAttribute(CLQDataCell(bytes, 16), "1");
    CLQGUIDArray list;
    list.Read(&element);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].IsEmpty(), 1);
    EXPECT_EQ(list[1].IsEmpty(), 1);
}

TEST(CLQGUIDArchive, TableIsOneChildPerRow)
{
    CLQGUIDArray row;
    row.Add(CLQGUID(1));
    CLQGUID2DArray table;
    table.Add(row);
    // An empty row still gets a child element; without it, the rows after it would move up on
    // reading.
    table.Add(CLQGUIDArray());
    CLQArchiveElement element;
    table.Write(&element);
    ASSERT_EQ(element.GetChildCount(), 2);
    EXPECT_EQ(element.GetChild(0)->GetName(), "0");
    EXPECT_EQ(element.GetChild(1)->GetName(), "1");
    CLQGUID2DArray back;
    back.Read(&element);
    ASSERT_EQ(back.GetCount(), 2);
    ASSERT_EQ(back[0].GetCount(), 1);
    EXPECT_TRUE(back[0][0] == row[0]);
    EXPECT_EQ(back[1].GetCount(), 0);
}
