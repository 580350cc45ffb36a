/*
 * Checks border erasing and gray-level sum and mean on small synthetic images, with expected
 * values worked out by hand or by a plain pixel loop. An operator works on images bound through
 * SetImage, which the tests call before measuring; without it the results are zero. The area
 * measured comes from the region set on the source image itself, not from an argument, so the
 * tests set that region before binding a new operator.
 */
#include <lqip/CLQIPUtility.h>

#include <lqdata/CLQGImage.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <QPainterPath>

#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

using lqtest::At;
using lqtest::Make;

TEST(CLQIPUtility, EraseBorderOnSourceOrDestination)
{
    CLQImage src = Make(LQCM_RGB8, 7, 6, 50), dst;
    CLQIPUtility op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    dst.SetAll(static_cast<BYTE>(60));
    // The second argument picks the image: 0 erases in the destination, 1 in the source. The first
    // is the border width in pixels.
    ASSERT_EQ(op.EraseBorder(1, 0), 1);
    EXPECT_EQ(At(dst, 0, 3, 2), 0);
    EXPECT_EQ(At(dst, 6, 3, 0), 0);
    EXPECT_EQ(At(dst, 3, 5, 1), 0);
    EXPECT_EQ(At(dst, 1, 1, 1), 60);
    EXPECT_EQ(At(src, 0, 0), 50);
    ASSERT_EQ(op.EraseBorder(2, 1), 1);
    EXPECT_EQ(At(src, 1, 4), 0);
    EXPECT_EQ(At(src, 2, 2), 50);
    // A border of 2 on 7 x 6 leaves columns 2 to 4 and rows 2 to 3, so this and the pixel above
    // are opposite corners of what survives.
    EXPECT_EQ(At(src, 4, 3), 50);
}

TEST(CLQIPUtility, SumAndMeanOverTheSourcesOwnRegion)
{
    CLQImage src = Make(LQCM_GRAY8, 10, 10, 10);
    for (int x = 0; x < 10; ++x)
        At(src, x, 0) = 250;
    CLQIPUtility whole;
    ASSERT_EQ(whole.SetImage(&src, 0, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(whole.GetSum(0), 90 * 10 + 10 * 250);
    EXPECT_DOUBLE_EQ(whole.GetMean(0), 34.0);

    QPainterPath square;
    square.addRect(QRectF(2, 2, 4, 3));
    // The region covers 4 x 3 = 12 pixels of value 10 and misses the bright row 0, hence 120 and a
    // mean of 10.
    src.SetAOIRegion(Gdiplus::Region(square));
    CLQIPUtility part;
    ASSERT_EQ(part.SetImage(&src, 0, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(part.GetSum(0), 120.0);
    EXPECT_DOUBLE_EQ(part.GetMean(0), 10.0);

    QPainterPath outside;
    outside.addRect(QRectF(50, 50, 5, 5));
    src.SetAOIRegion(Gdiplus::Region(outside));
    CLQIPUtility none;
    ASSERT_EQ(none.SetImage(&src, 0, nullptr, nullptr), 1);
    // With no pixel selected the mean must be 0, not the result of 0 / 0.
    EXPECT_DOUBLE_EQ(none.GetMean(0), 0.0);
    EXPECT_DOUBLE_EQ(none.GetSum(0), 0.0);
}

// A region that leaves the image sums exactly the pixels its mask marks.
TEST(CLQIPUtility, SumOverARegionIsTheSumOverItsMask)
{
    CLQImage src = lqtest::Random(LQCM_GRAY8, 211, 143, 6);
    QPainterPath shape;
    // The ellipse spans x 120 to 260 and y -30 to 80, so it crosses the top and right edges.
    shape.addEllipse(QRectF(120, -30, 140, 110));
    src.SetAOIRegion(Gdiplus::Region(shape));
    CRect rect;
    CLQGImage mask;
    src.GetAOIInfo(rect, mask);
    double sum = 0, count = 0;
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            if (mask.GetAt(x, y)) {
                sum += src.GetLine(y)[x];
                ++count;
            }
    CLQIPUtility op;
    ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(op.GetSum(0), sum);
    EXPECT_DOUBLE_EQ(op.GetMean(0), sum / count);
}

TEST(CLQIPUtility, OtherFormatsAndUnboundGiveZero)
{
    CLQIPUtility unbound;
    EXPECT_DOUBLE_EQ(unbound.GetMean(0), 0.0);
    EXPECT_EQ(unbound.EraseBorder(1, 1), 0);
    CLQImage colour = Make(LQCM_RGB8, 4, 4, 9);
    CLQIPUtility op;
    // Binding a colour image succeeds; only the zero results show that it is not summed.
    ASSERT_EQ(op.SetImage(&colour, 0, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(op.GetSum(0), 0.0);
    EXPECT_DOUBLE_EQ(op.GetMean(0), 0.0);
}

// Images large enough to be summed in row bands, with rows that follow each other in memory (a width of
// whole words) and rows with padding between them (an odd width), whole and under a rectangle.
TEST(CLQIPUtility, LargeImagesSumEveryPixelOnce)
{
    struct Case
    {
        int width, height;
        bool rectangle;
    };
    for (const Case& c : {Case{2600, 1700, false}, Case{2599, 1703, false}, Case{2599, 1703, true}}) {
        CLQImage src = lqtest::Random(LQCM_GRAY8, c.width, c.height, 9);
        int left = 0, top = 0, right = c.width, bottom = c.height;
        if (c.rectangle) {
            // Right and bottom are exclusive: the box holds 2595 x 1696 pixels.
            left = 3, top = 5, right = c.width - 1, bottom = c.height - 2;
            QPainterPath box;
            box.addRect(QRectF(left, top, right - left, bottom - top));
            src.SetAOIRegion(Gdiplus::Region(box));
        }
        double sum = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                sum += src.GetLine(y)[x];
        CLQIPUtility op;
        ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
        // Exact equality is fair: the sum stays below about 1.13 billion, and a double holds such
        // integers exactly in whatever order bands are added.
        EXPECT_EQ(op.GetSum(0), sum) << c.width;
        EXPECT_EQ(op.GetMean(0), sum / (static_cast<double>(right - left) * (bottom - top))) << c.width;
    }
}
