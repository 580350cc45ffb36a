/*
 * Checks typed images, the conversion of regions to masks, the area of interest and the pointer
 * list against small hand-worked cases. The expected strides, statistics and mask pixels follow
 * from images a few pixels wide, so a failing number can be traced by hand. Masks link the parts:
 * a region is drawn into a byte image, and such an image can then restrict a statistic to chosen
 * pixels.
 */
#include <lqdata/CLQDWImage.h>
#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImageArray.h>
#include <lqdata/CLQWImage.h>
#include <lqdata/LQRgnMask.h>

#include <gdi/CRgn.h>
#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(CLQGImage, FillsRespectPadding)
{
    CLQGImage g;
    ASSERT_EQ(g.Create(5, 3, 1), 1);
    // Rows are padded to a multiple of 4 bytes, so 5 pixels take 8 bytes and 3 rows take 24. The
    // byte fill covers the padding as well, which is why the loop checks all 24.
    EXPECT_EQ(g.GetStride(), 8);
    g.SetAll(static_cast<BYTE>(7));
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_EQ(g.GetData()[i], 7);

    CLQWImage w;
    ASSERT_EQ(w.Create(5, 3, 1), 1);
    // Five words are 10 bytes, rounded up to 12. Unlike the byte fill above, the word fill stops
    // at the last pixel, so bytes 10 and 11 keep the zero from creation.
    EXPECT_EQ(w.GetStride(), 12);
    w.SetAll(static_cast<WORD>(7));
    EXPECT_EQ(w.GetAt(4, 2), 7);
    EXPECT_EQ(w.GetLine(0)[10], 0);
    EXPECT_EQ(w.GetLine(0)[11], 0);

    const BYTE values[] = {1, 3, 3, 5};
    CLQGImage c;
    c.Create(4, 1, 1);
    for (int x = 0; x < 4; ++x)
        c.SetAt(x, 0, values[x]);
    c.ChangeValue(3, 9);
    EXPECT_EQ(c.GetAt(0, 0), 1);
    EXPECT_EQ(c.GetAt(1, 0), 9);
    EXPECT_EQ(c.GetAt(2, 0), 9);
    EXPECT_EQ(c.GetAt(3, 0), 5);
}

TEST(CLQDWImage, MaskedStatistics)
{
    CLQDWImage d;
    d.Create(4, 1, 1);
    const DWORD v[] = {0, 0, 4, 8};
    for (int x = 0; x < 4; ++x)
        d.SetAt(x, 0, v[x]);
    // With 0 the zero pixels are left out: (4 + 8) / 2 = 6. With 1 they count: 12 / 4 = 3.
    EXPECT_DOUBLE_EQ(d.GetMean(0), 6.0);
    EXPECT_DOUBLE_EQ(d.GetMean(1), 3.0);
    EXPECT_EQ(d.GetMin(), 0u);
    EXPECT_EQ(d.GetMax(), 8u);
    EXPECT_EQ(d.GetColMax(3), 8u);
    EXPECT_EQ(d.GetRowMin(0), 0u);

    CLQGImage none;
    none.Create(4, 1, 1);
    const CRect all(0, 0, 4, 1);
    // An all-zero mask selects no pixel, so minimum and maximum stay at their starting values and
    // the mean is not a number. Callers must expect a minimum above the maximum here.
    EXPECT_EQ(d.GetMin(all, none), 4294967295u);
    EXPECT_EQ(d.GetMax(all, none), 0u);
    EXPECT_TRUE(std::isnan(d.GetMean(all, none, 1)));

    d.SetAt(1, 0, 0xFFFFFFF0u); // compared unsigned
    EXPECT_EQ(d.GetMax(), 0xFFFFFFF0u);
}

TEST(LQRgnMask, RegionClampedIntoMask)
{
    CRgn rgn;
    rgn.CreateRectRgn(-5, -5, 3, 2);
    CLQGImage mask;
    ASSERT_EQ(LQF_Rgn2MaskImage(mask, CSize(10, 10), rgn, 1, 255, 0), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(mask.GetAt(x, y), (x < 3 && y < 2) ? 255 : 0) << x << "," << y;

    // A size larger than a mask that is not re-created never writes past the mask.
    CLQGImage small;
    small.Create(4, 4, 1);
    Gdiplus::Region big(QRectF(0, 0, 100, 100));
    EXPECT_EQ(LQF_Rgn2MaskImage(small, LQSize(100, 100), big, 0, 9, 0), 1);
    EXPECT_EQ(small.GetAt(3, 3), 9);
}

TEST(CLQImageBase, AOIInfo)
{
    CLQGImage img;
    img.Create(10, 8, 1);
    // Without a region, an empty CRect is widened to the whole image, while the LQRect overload
    // further down leaves its argument alone. Both return 0.
    CRect r(1, 1, 1, 1);
    CLQGImage mask;
    EXPECT_EQ(img.GetAOIInfo(r, mask), 0);
    EXPECT_EQ(r, CRect(0, 0, 10, 8));
    ASSERT_EQ(mask.Width(), 10);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(mask.GetAt(x, y), 255);
    LQRect keep(5, 5, 5, 5);
    EXPECT_EQ(img.GetAOIInfo(keep, mask), 0);
    EXPECT_EQ(keep.X, 5);

    // A region reaching past the image gives a rectangle clipped to it.
    img.SetAOIRect(LQRect(6, -3, 20, 6));
    EXPECT_EQ(img.GetAOIInfo(r, mask), 1);
    EXPECT_EQ(r, CRect(6, 0, 10, 3));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(mask.GetAt(x, y), (x >= 6 && y < 3) ? 255 : 0);
    LQRect lr;
    EXPECT_EQ(img.GetAOIInfo(lr, mask), 1);
    EXPECT_EQ(lr.X, 6);
    EXPECT_EQ(lr.Width, 4);
    EXPECT_EQ(lr.Height, 3);

    // An elliptic region: 255 inside, 0 outside, and the corners of its box are outside.
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, 10, 8));
    img.SetAOIRegion(Gdiplus::Region(ellipse));
    img.GetAOIInfo(r, mask);
    EXPECT_EQ(mask.GetAt(5, 4), 255);
    EXPECT_EQ(mask.GetAt(0, 0), 0);
    EXPECT_EQ(mask.GetAt(9, 7), 0);
    EXPECT_TRUE(img.PtInAOI(5, 4));
    EXPECT_FALSE(img.PtInAOI(0, 0));
}

TEST(CLQImageArray, OwnsNothingUntilDeleteAll)
{
    CLQGImage kept;
    kept.Create(2, 2, 1);
    {
        CLQImageArray list;
        // The listed image lives on the stack, so a list that deleted its entries on destruction
        // would free memory that did not come from new.
        list.Add(&kept);
    }
    EXPECT_TRUE(kept.IsCreated());

    CLQImageArray owned;
    owned.Add(new CLQImage);
    // DeleteAll has to cope with a null entry among the images.
    owned.Add(nullptr);
    owned[0]->Create(8, 3, 3, 1);
    owned.DeleteAll();
    EXPECT_EQ(owned.GetSize(), 0);
}
