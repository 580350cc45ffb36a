// Image layers: deep copies and the bitmap copy through a 24-bit DIB.

#include <quendalviews/CImageLayer.h>

#include <gdi/BitmapFile.h>

#include <testsupport/TestApp.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Every pixel different, odd width so the DIB rows need padding.
QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(10 * x, 20 * y, 5 * x + 7 * y));
    return image;
}

QImage PixelsOf(const CBitmap& bitmap)
{
    return ImageFromBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

TEST(CImageLayer, CopyLayerBitmapKeepsEveryPixelAndFailsWithoutASource)
{
    lqtest::TestApp();
    CImageLayer source;
    ASSERT_TRUE(source.SetImage(Pattern(5, 3)));
    CBitmap copy;
    CSize dimension;
    ASSERT_TRUE(CImageLayer::CopyLayerBitmap(source.GetBitmap(), copy, &dimension));
    EXPECT_NE(copy.GetSafeHandle(), source.GetBitmap().GetSafeHandle());
    EXPECT_EQ(dimension, CSize(5, 3));
    EXPECT_EQ(PixelsOf(copy), Pattern(5, 3));

    // A source without a bitmap leaves the destination as it was.
    const HGDIOBJ before = copy.GetSafeHandle();
    CBitmap empty;
    EXPECT_FALSE(CImageLayer::CopyLayerBitmap(empty, copy, &dimension));
    EXPECT_EQ(copy.GetSafeHandle(), before);
    EXPECT_EQ(PixelsOf(copy), Pattern(5, 3));
}

TEST(CImageLayer, CopiesAreDeep)
{
    lqtest::TestApp();
    CImageLayer layer;
    layer.m_nID = 101;
    layer.m_nZOrder = 2;
    layer.m_strName = "Diagram";
    layer.m_bVisible = 1;
    layer.m_bTransparent = 1;
    layer.m_crKey = RGB(1, 2, 3);
    layer.m_ptKeyPixel = {4, 1};
    layer.m_ptPosition = {7, 8};
    ASSERT_TRUE(layer.SetImage(Pattern(6, 4)));

    CImageLayer copy(layer);
    CImageLayer assigned;
    assigned = layer;
    for (const CImageLayer* c : {&copy, &assigned}) {
        EXPECT_EQ(c->m_nID, 101);
        EXPECT_EQ(c->m_nZOrder, 2);
        EXPECT_EQ(c->m_strName, "Diagram");
        EXPECT_EQ(c->m_bVisible, 1);
        EXPECT_EQ(c->m_bTransparent, 1);
        EXPECT_EQ(c->m_crKey, RGB(1, 2, 3));
        EXPECT_EQ(c->m_ptKeyPixel.x, 4);
        EXPECT_EQ(c->m_ptPosition.y, 8);
        EXPECT_EQ(c->GetBitmapDimension(), CSize(6, 4));
        EXPECT_NE(c->GetBitmap().GetSafeHandle(), layer.GetBitmap().GetSafeHandle());
        EXPECT_EQ(PixelsOf(c->GetBitmap()), Pattern(6, 4));
    }
    // The original changes alone.
    ASSERT_TRUE(layer.SetImage(Pattern(2, 2)));
    EXPECT_EQ(PixelsOf(copy.GetBitmap()), Pattern(6, 4));
    // A layer without a bitmap copies to one without a bitmap.
    CImageLayer bare;
    copy = bare;
    EXPECT_EQ(copy.GetBitmap().GetSafeHandle(), nullptr);
    EXPECT_EQ(copy.GetBitmapDimension(), CSize(0, 0));
}

} // namespace
