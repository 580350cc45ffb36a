/*
 * Checks how one tool stores and restores its texts, pictures and index. Write puts named
 * attributes on an archive element in a fixed order, and Read takes them back and fills gaps from
 * built-in resources or other stored languages. The tool type decides how much is stored and
 * whether resources replace it. The current language chooses which name is set and returned, so
 * some tests switch it between writing and reading. Bitmap headers are compared or altered byte by
 * byte, because the stored layout must stay the same.
 */
#include <gaugeengine/CGETool.h>

#include "GEToolTestSupport.h"

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQDataType.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The caller owns the handle and must delete it. RGB32 takes four bytes a pixel, so a row of 32
// pixels has 128 bytes.
HBITMAP solidBitmap(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return CreateBitmapFromImage(image);
}

// An absent attribute gives an empty vector, so a size or content check fails instead of using a
// null pointer.
std::vector<BYTE> rawOf(CLQArchiveElement* e, const char* name)
{
    const CLQArchiveAttribute* a = e->GetAttribute(name);
    if (!a)
        return {};
    int size = a->GetData().GetDataSize();
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    a->GetData().GetData(static_cast<void*>(bytes.data()), size);
    return bytes;
}

using ToolRecord = ToolLanguages;

TEST_F(ToolRecord, KeysFollowTheLanguageList)
{
    CGETool tool;
    ASSERT_EQ(tool.GetLanguageCount(), 3);
    EXPECT_EQ(tool.GetCurrentLanguage(), 0);
    // The name key has a space before the language and the description key has none; texts are
    // stored under exactly these spellings.
    EXPECT_EQ(tool.GetNameKey(1), "Name KOR");
    EXPECT_EQ(tool.GetDescriptionKey(1), "DescriptionKOR");
    EXPECT_EQ(tool.GetID(), CGETool::kNoIndex);
    SetCurrent(0x411);
    EXPECT_EQ(CGETool().GetCurrentLanguage(), 2);
}

TEST_F(ToolRecord, StoresExactKeysAndTypes)
{
    CGETool tool;
    tool.SetToolType(GETOOL_CONSTRUCT);
    tool.SetName("Gage 2");
    tool.SetDescription("two lines");
    HBITMAP large = solidBitmap(32, qRgb(10, 20, 30));
    tool.SetBitmap(large, 1);
    // The source can go before the write, since the tool has taken its own copy of the pixels.
    DeleteObject(large);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Tool");
    ASSERT_EQ(tool.Write(e), 1);
    struct Expected
    {
        const char* name;
        LQDataType type;
    };
    // Compared by position, so a changed order fails as well as a changed name. The small and
    // alpha entries are there although only the large picture was set.
    const Expected order[] = {
        {"Tool Type", LQDT_INT},
        {"Tool ID", LQDT_GUID},
        {"ID", LQDT_UINT},
        {"Name ENG", LQDT_TEXT},
        {"DescriptionENG", LQDT_TEXT},
        {"Large Bitmap BM", LQDT_RAW},
        {"Small Bitmap BM", LQDT_RAW},
        {"Alpha Bitmap BM", LQDT_RAW},
        {"Large Bitmap Size", LQDT_ULONG},
        {"Small Bitmap Size", LQDT_ULONG},
        {"Alpha Bitmap Size", LQDT_ULONG},
        {"Large Bitmap", LQDT_RAW},
        {"Small Bitmap", LQDT_RAW},
        {"Alpha Bitmap", LQDT_RAW},
    };
    // Stops the test on a different count; the loop below would otherwise read past the end of
    // order.
    ASSERT_EQ(e->GetAttributeCount(), static_cast<int>(std::size(order)));
    for (int i = 0; i < e->GetAttributeCount(); ++i) {
        SCOPED_TRACE(order[i].name);
        EXPECT_EQ(e->GetAttribute(i)->GetName(), order[i].name);
        EXPECT_EQ(e->GetAttribute(i)->GetData().GetDataType(), order[i].type);
    }
    unsigned long index = 0;
    e->GetAttribute("ID")->GetData().GetData(index);
    // No index was set, so kNoIndex is stored as it is.
    EXPECT_EQ(index, 4294967295ul);

    // The header field by field: type, width, height, width in bytes, planes, bits, address.
    const std::vector<BYTE> header = rawOf(e, "Large Bitmap BM");
    // Low byte first: 4 + 4 + 4 + 4 + 2 + 2 + 4 = 24 bytes, with 128 as 32 pixels of 4 bytes and
    // the address as four zeros. A BITMAP with 8-byte pointers is larger, so it cannot be written
    // out as it lies in memory.
    const std::vector<BYTE> expected = {0,   0, 0, 0, 32, 0, 0,  0, 32, 0, 0, 0,
                                        128, 0, 0, 0, 1,  0, 32, 0, 0,  0, 0, 0};
    EXPECT_EQ(header, expected);
    EXPECT_EQ(rawOf(e, "Large Bitmap").size(), 32u * 128u);
    // A picture that was not set is stored as a header of zeros.
    EXPECT_EQ(rawOf(e, "Small Bitmap BM"), std::vector<BYTE>(24, 0));

    // Input and align tools store only the first three values; measure programs no alpha bits.
    for (GEToolType type : {GETOOL_INPUT, GETOOL_ALIGN, GETOOL_MEASURE_PROGRAM}) {
        tool.SetToolType(type);
        CLQArchiveElement* other = archive.AddRootElement("Other");
        tool.Write(other);
        // 13 is the full 14 without "Alpha Bitmap"; the header and size of the alpha picture are
        // still stored.
        EXPECT_EQ(other->GetAttributeCount(), type == GETOOL_MEASURE_PROGRAM ? 13 : 3);
        EXPECT_EQ(other->GetAttribute("Alpha Bitmap"), nullptr);
    }
}

TEST_F(ToolRecord, ARoundTripKeepsEveryLanguageAndBitmap)
{
    CGETool tool;
    tool.SetToolType(GETOOL_PART_PROGRAM);
    tool.SetID(7);
    tool.SetName("Flange");
    const CString names[] = {"Flange", "Peullaenji", ""};
    // The array form fills in a text for each of the three languages but does not mark them as
    // set; the single-text call above marked the current one.
    tool.SetName(names);
    HBITMAP small = solidBitmap(16, qRgb(200, 0, 0));
    tool.SetBitmap(small, 0);
    DeleteObject(small);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Tool");
    tool.Write(e);
    CGETool read;
    ASSERT_EQ(read.Read(e), 1);
    EXPECT_EQ(read.GetToolID(), tool.GetToolID());
    EXPECT_EQ(read.GetID(), 7u);
    EXPECT_EQ(read.GetName(), "Flange");
    // Only the current language's flag was set, so only that name was stored.
    EXPECT_FALSE(read.IsNameSet(1));
    EXPECT_EQ(read.GetBitmapData(0).GetBits(), tool.GetBitmapData(0).GetBits());
    // No large picture was set, and reading does not make one from the small picture.
    EXPECT_TRUE(read.GetBitmapData(1).IsEmpty());
}

TEST_F(ToolRecord, InputAndAlignToolsTakeTextsAndPicturesFromTheResources)
{
    CGETool tool;
    tool.SetToolType(GETOOL_ALIGN);
    tool.SetToolID(CLQGUID(GEID_ALIGN_KEY));
    tool.SetID(8);
    // Neither this name nor the picture below is stored for an align tool, so the read must give
    // the built-in ones.
    tool.SetName("mine");
    HBITMAP own = solidBitmap(32, qRgb(1, 2, 3));
    tool.SetBitmap(own, 1);
    DeleteObject(own);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Tool");
    tool.Write(e);
    CGETool read;
    ASSERT_EQ(read.Read(e), 1);
    EXPECT_EQ(read.GetID(), 8u);
    EXPECT_EQ(read.GetName(), "Key Align");
    EXPECT_EQ(read.GetDescription(), GELoadString(18667));
    struct Picture
    {
        int which;
        LONG side;
        WORD bits;
    };
    for (const Picture p : {Picture{1, 32, 24}, Picture{0, 16, 24}, Picture{2, 16, 32}}) {
        const BITMAP& h = read.GetBitmapData(p.which).GetHeader();
        EXPECT_EQ(h.bmWidth, p.side);
        EXPECT_EQ(h.bmHeight, p.side);
        EXPECT_EQ(h.bmBitsPixel, p.bits);
    }
}

TEST_F(ToolRecord, AMissingCurrentNameComesFromTheTableElseTheFirstStoredLanguage)
{
    struct Case
    {
        GUID kind;
        const char* name;
    };
    // The first id is in the built-in table, whose "Offset" wins over the stored names. The second
    // is not, so the first stored language gives "English".
    for (const Case c : {Case{GEID_CONSTRUCT_OFFSET, "Offset"}, Case{GUID{1, 2, 3, {4}}, "English"}}) {
        CLQArchiveManager archive;
        CLQArchiveElement* e = archive.AddRootElement("Tool");
        {
            CGETool tool;
            tool.SetToolType(GETOOL_CONSTRUCT);
            tool.SetToolID(CLQGUID(c.kind));
            tool.SetName("English");
            tool.Write(e);
        }
        // Added by hand, because Write stored only the name that was set in the current language.
        e->AddAttribute(CLQDataCell(CString("Korean")), "Name KOR");
        // Switches to the third language, index 2, for which the element has no name.
        SetCurrent(0x411);
        CGETool read;
        ASSERT_EQ(read.Read(e), 1);
        EXPECT_EQ(read.GetName(), c.name);
        // The name filled in counts as set for the current language, just like one given by
        // SetName.
        EXPECT_TRUE(read.IsNameSet(2));
        // The next case has to write its name in the first language again.
        SetCurrent(9);
    }
}

TEST_F(ToolRecord, AHeaderThatDisagreesWithItsBytesIsNotTaken)
{
    CGETool tool;
    tool.SetToolType(GETOOL_PART_PROGRAM);
    HBITMAP large = solidBitmap(32, qRgb(9, 9, 9));
    tool.SetBitmap(large, 1);
    DeleteObject(large);
    struct Case
    {
        const char* what;
        int offset;
        BYTE value;
    };
    // Offsets into the 24-byte header: width in bytes, planes, bits, height.
    for (const Case c : {Case{"stride", 12, 64}, Case{"planes", 16, 2}, Case{"bits", 18, 8},
                         Case{"height", 9, 1}, Case{"negative", 11, 0x80}}) {
        SCOPED_TRACE(c.what);
        CLQArchiveManager archive;
        CLQArchiveElement* e = archive.AddRootElement("Tool");
        tool.Write(e);
        std::vector<BYTE> header = rawOf(e, "Large Bitmap BM");
        header[c.offset] = c.value;
        // The old header is removed first, so the element holds only the altered one under this
        // name.
        e->RemoveAttribute("Large Bitmap BM");
        e->AddAttribute(CLQDataCell(header.data(), 24), "Large Bitmap BM");
        CGETool read;
        // Only the picture is dropped; the rest of the tool is still read.
        ASSERT_EQ(read.Read(e), 1);
        // A part-program tool has no resource picture to fall back on.
        EXPECT_TRUE(read.GetBitmapData(1).IsEmpty());
        EXPECT_EQ(read.GetBitmap(1), nullptr);
    }
}

TEST_F(ToolRecord, CommandIdentifiersStayInTheManagersRange)
{
    CGEConstructToolManager manager;
    manager.SetCmdIDRange(LQRange<unsigned int>(1670, 1699));
    CGETool tool;
    EXPECT_EQ(tool.GetCmdID(), CGETool::kNoIndex); // without a manager the index itself
    // Without a manager there is no range to turn an identifier into an index, so the call changes
    // nothing.
    tool.SetCmdID(1675);
    EXPECT_EQ(tool.GetID(), CGETool::kNoIndex);
    tool.SetToolManager(&manager);
    struct Case
    {
        unsigned int id;
        unsigned int index;
    };
    // The first identifier gives index 0; identifiers outside the range change nothing.
    for (const Case c : {Case{1675, 5}, Case{1670, 0}, Case{1700, 0}, Case{1669, 0}, Case{1699, 29}}) {
        tool.SetCmdID(c.id);
        EXPECT_EQ(tool.GetID(), c.index) << c.id;
        EXPECT_EQ(tool.GetCmdID(), 1670 + c.index);
    }
}

TEST_F(ToolRecord, CopiesOwnTheirBitmapsAndSelfAssignmentKeepsThem)
{
    HBITMAP bitmap = solidBitmap(4, qRgb(0, 0, 255));
    CGETool tool;
    tool.SetBitmap(bitmap, 1);
    tool.SetAlphaBitmap(bitmap);
    DeleteObject(bitmap);
    CGETool& same = tool;
    // The pictures must survive this; the checks below use them through both the tool and its
    // clone.
    tool = same;
    std::unique_ptr<CGETool> clone(tool.GetClone());
    // The handles from GetBitmap belong to the caller, hence the two deletions at the end.
    HBITMAP a = tool.GetBitmap(1);
    HBITMAP b = clone->GetBitmap(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Reads a pixel back to show that the clone has the picture itself and not just a handle.
    EXPECT_EQ(ImageFromBitmap(b).pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(tool.GetBitmap(0), nullptr);
    EXPECT_FALSE(clone->GetBitmapData(2).IsEmpty());
    DeleteObject(a);
    DeleteObject(b);
}

} // namespace
