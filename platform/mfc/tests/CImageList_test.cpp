/*
 * Checks that CImageList cuts wide pictures into cells, reports where a cell lies, and draws it
 * with transparency. One test feeds it a QImage with alpha, the other a bitmap whose mask colour
 * must turn transparent. Pixels are read back from a MemoryDc or from the stored images.
 */
#include <mfc/CImageList.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>

#include <QImage>

namespace {

TEST(CImageList, StripsSplitIntoImagesThatDrawWithTheirAlpha)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR32, 0, 1));
    // 14 / 4 gives three images, and the last two columns are dropped.
    QImage strip(14, 4, QImage::Format_ARGB32); // three whole images and a rest
    strip.fill(Qt::transparent);
    // Only the left half of image 1 (x 4 and 5) is red; its columns 6 and 7 stay transparent.
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            if (x < 6)
                strip.setPixel(x, y, qRgb(255, 0, 0));
    EXPECT_EQ(list.Add(strip), 0);
    EXPECT_EQ(list.GetImageCount(), 3);

    IMAGEINFO info{};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(info.rcImage.left, 4);
    EXPECT_EQ(info.rcImage.right, 8);
    EXPECT_EQ(info.rcImage.bottom, 4);
    EXPECT_FALSE(list.GetImageInfo(3, &info));
    EXPECT_FALSE(list.GetImageInfo(-1, &info));

    MemoryDc m(10, 10);
    const RECT all{0, 0, 10, 10};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    CDC dc;
    dc.Attach(m.dc);
    dc.SetViewportOrg(1, 0);
    ASSERT_TRUE(list.Draw(&dc, 1, CPoint(2, 3), ILD_NORMAL));
    EXPECT_EQ(m.At(3, 3), 0xFF0000u); // drawn at (2, 3) plus the origin
    // Target x 5 is column 2 of the image, since drawing starts at x 3.
    EXPECT_EQ(m.At(5, 3), 0xFFFFFFu); // transparent half keeps the background
    EXPECT_EQ(m.At(3, 2), 0xFFFFFFu);
    EXPECT_FALSE(list.Draw(&dc, 3, CPoint(0, 0), ILD_NORMAL));
    dc.Detach();
}

TEST(CImageList, BitmapsLoseTheirMaskColour)
{
    MemoryDc source(8, 4);
    const RECT left{0, 0, 4, 4}, right{4, 0, 8, 4};
    FillSolidRect(source.dc, &left, RGB(255, 0, 255));
    FillSolidRect(source.dc, &right, RGB(0, 128, 0));
    CBitmap bitmap;
    // The test's section is the bitmap; it has to leave the DC before the list copies it.
    SelectObject(source.dc, source.stock);
    bitmap.Attach(source.bitmap);

    CImageList list;
    list.Create(4, 4, ILC_COLOR32 | ILC_MASK, 0, 1);
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 0, 255)), 0);
    ASSERT_EQ(list.GetImageCount(), 2);
    // Image 0 was entirely in the mask colour, so its alpha is 0; image 1 keeps its green, fully
    // opaque.
    EXPECT_EQ(qAlpha(list.Image(0)->pixel(1, 1)), 0);
    EXPECT_EQ(list.Image(1)->pixel(1, 1), qRgb(0, 128, 0));
    // The bitmap belongs to source, so the wrapper gives up the handle and it goes back into the
    // DC.
    bitmap.Detach();
    SelectObject(source.dc, source.bitmap);
    EXPECT_EQ(list.Add(nullptr, 0), -1);
}

} // namespace
