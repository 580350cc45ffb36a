#include <gaugeengine/CGETool.h>

#include <lqdata/CLQArchiveManager.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CGETool, ArchiveKeepsTextsOnlyForStoredTypes)
{
    struct Case
    {
        GEToolType type;
        const char* name;
    };
    // Align tools take their name from the string table, whatever was set.
    for (const Case c : {Case{GETOOL_CONSTRUCT, "Gage 2"}, Case{GETOOL_ALIGN, ""}}) {
        CGETool written;
        written.SetToolType(c.type);
        written.SetIndex(4);
        written.SetName("Gage 2");
        CLQArchiveManager archive;
        CLQArchiveElement* e = archive.AddRootElement("Tool");
        ASSERT_EQ(written.Write(e), 1);
        CGETool read;
        ASSERT_EQ(read.Read(e), 1);
        EXPECT_EQ(read.GetToolType(), c.type);
        EXPECT_EQ(read.GetToolID(), written.GetToolID());
        EXPECT_EQ(read.GetIndex(), 4u);
        EXPECT_EQ(read.GetName(), c.name);
    }
}

TEST(CGETool, ClonesOwnTheirBitmaps)
{
    HBITMAP bitmap = CreateBitmapFromImage(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_NE(bitmap, nullptr);
    CGETool tool;
    tool.SetBitmap(bitmap, 1);
    DeleteObject(bitmap);
    std::unique_ptr<CGETool> clone(tool.GetClone());
    HBITMAP a = tool.GetBitmap(1);
    HBITMAP b = clone->GetBitmap(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(tool.GetBitmap(0), nullptr);
    DeleteObject(a);
    DeleteObject(b);
}

} // namespace
