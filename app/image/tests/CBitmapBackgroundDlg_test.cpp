// The bitmap dialog base: its bitmap, the window sized to it in mode 4 and the key colour cut out.

#include <quendalimage/CBitmapBackgroundDlg.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObjects.h>

#include <testsupport/TestApp.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

// 30 x 20, the top five rows magenta.
HBITMAP keyedBitmap()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 30));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(255, 0, 255));
    return CreateBitmapFromImage(image);
}

TEST(BitmapBackgroundDlg, TheBitmapSizesTheWindowInMode4AndTheKeyColourBecomesHoles)
{
    lqtest::TestApp();
    CBitmapBackgroundDlg dialog(840);
    EXPECT_TRUE(dialog.GetDragFlag());
    dialog.resize(200, 100);
    dialog.SetBitmapMode(4);
    EXPECT_EQ(dialog.size(), QSize(200, 100)) << "no bitmap yet: nothing to size to";
    // The key colour is accepted before there is a bitmap and has to take effect once SetBitmap
    // delivers one.
    EXPECT_EQ(dialog.SetTransparency(RGB(255, 0, 255), TRUE), 1);
    ASSERT_EQ(dialog.SetBitmap(keyedBitmap()), 1);
    EXPECT_EQ(dialog.GetBitmapWidth(), 30);
    EXPECT_EQ(dialog.GetBitmapHeight(), 20);
    EXPECT_EQ(dialog.size(), QSize(30, 20));
    // Row 2 lies in the magenta rows 0 to 4 and is cut out; row 12 is green and stays.
    EXPECT_FALSE(dialog.mask().contains(QPoint(10, 2)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(10, 12)));
    EXPECT_EQ(dialog.SetTransparency(RGB(255, 0, 255), FALSE), 1);
    // In Qt an empty mask means that no mask is set, not that nothing is visible.
    EXPECT_TRUE(dialog.mask().isEmpty()) << "the whole window shows again";
    dialog.SetDragMove(FALSE);
    EXPECT_FALSE(dialog.GetDragFlag());
}

TEST(BitmapBackgroundDlg, AHandleThatIsNoBitmapIsRefused)
{
    lqtest::TestApp();
    CBitmapBackgroundDlg dialog(840);
    ASSERT_EQ(dialog.SetBitmap(keyedBitmap()), 1);
    // A pen is a valid GDI handle of the wrong type, so a mere null check would let it through.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    EXPECT_EQ(dialog.SetBitmap(reinterpret_cast<HBITMAP>(pen)), 0);
    // The refused call also drops the bitmap set before it.
    EXPECT_EQ(dialog.GetBitmap(), nullptr);
    EXPECT_TRUE(dialog.GetSkin().isNull());
    // Null clears the bitmap and counts as success; the cast picks the handle overload over the
    // resource number one.
    EXPECT_EQ(dialog.SetBitmap(static_cast<HBITMAP>(nullptr)), 1);
    EXPECT_EQ(dialog.SetBitmap(99999U), 0) << "no such resource";
}

} // namespace
