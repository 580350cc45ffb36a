/*
 * Checks range thresholding and the two in-place edits of an 8-bit image. An operator is bound to
 * a source, with an optional mask and rectangle, and then writes a 0/255 image or a copy of the
 * values in range, counting the white pixels as it goes. Small cases are worked out from known
 * pixel values; large random ones are compared with OpenCV or with a plain loop in the test.
 * Result images are often filled beforehand, so that pixels the operator must leave alone are
 * checked as well.
 */
#include <lqip/CLQIPImageThreshold.h>

#include <mfc/CRect.h>

#include <opencv2/core.hpp>

#include <testsupport/ImageMat.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using lqtest::At;
using lqtest::Make;
using lqtest::Random;

namespace {

// Row y of a 16 x 16 image holds the values 16 y .. 16 y + 15.
CLQImage ramp()
{
    // Each value from 0 to 255 occurs once, so the number of white pixels equals the width of the
    // range, and a value v is found at x = v % 16, y = v / 16.
    CLQImage img = Make(LQCM_GRAY8, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            At(img, x, y) = static_cast<BYTE>(16 * y + x);
    return img;
}

} // namespace

TEST(CLQIPImageThreshold, BinaryImageKeepsOrClearsPixelsOutsideTheRange)
{
    CLQImage src = ramp();
    for (int clear : {0, 1}) {
        CLQGImage out;
        out.Create(16, 16, 0);
        // The filling of 7 tells a pixel that was left alone from one that was cleared to 0.
        out.SetAll(static_cast<BYTE>(7));
        CLQIPImageThreshold op;
        ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
        ASSERT_EQ(op.GetBinaryImage(out, 100, 200, clear), 1);
        // Both limits belong to the range, so 100..200 gives 101 pixels. The neighbours 99 at (3,
        // 6) and 201 at (9, 12) fall outside.
        EXPECT_EQ(op.GetWhitePixelCount(), 101);
        EXPECT_EQ(out.GetAt(4, 6), 255);  // 100
        EXPECT_EQ(out.GetAt(8, 12), 255); // 200
        EXPECT_EQ(out.GetAt(3, 6), clear ? 0 : 7);
        EXPECT_EQ(out.GetAt(9, 12), clear ? 0 : 7);
    }
}

TEST(CLQIPImageThreshold, WhiteRatioCountsOverTheWholeImage)
{
    CLQImage src = Make(LQCM_GRAY8, 10, 10, 150);
    CLQGImage mask;
    mask.Create(10, 10, 0);
    mask.SetAll(static_cast<BYTE>(255));
    // The rectangle holds 5 * 4 = 20 pixels. The ratio divides by the 100 pixels of the image and
    // not by those 20, so it is 0.2.
    CRect rect(0, 0, 5, 4);
    CLQIPImageThreshold op;
    // Nothing has been counted yet; the ratio is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(op.GetWhiteRatio(), 0.0f);
    CLQImage dst;
    ASSERT_EQ(op.SetImage(&dst, &src, &mask, &rect), 1);
    CLQGImage out;
    ASSERT_EQ(op.GetBinaryImage(out), 1);
    EXPECT_EQ(out.Width(), 10);
    EXPECT_EQ(op.GetWhitePixelCount(), 20);
    EXPECT_FLOAT_EQ(op.GetWhiteRatio(), 0.2f);
    // This pixel is outside the rectangle, and in a newly made result it reads 0 although its
    // source value of 150 would be white.
    EXPECT_EQ(out.GetAt(6, 6), 0);

    // A result image of another size is made anew rather than written out of bounds.
    CLQGImage small;
    small.Create(3, 3, 1);
    ASSERT_EQ(op.GetBinaryImage(small, 100, 1), 1);
    EXPECT_EQ(small.Width(), 10);
}

TEST(CLQIPImageThreshold, ThresholdImageKeepsTheRangeOnly)
{
    CLQImage src = ramp();
    CLQIPImageThreshold op;
    ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
    CLQImage out;
    ASSERT_EQ(op.GetThresholdImage(out, 50, 60), 1);
    // Pixels in range keep their own value and do not become 255. Row 3 starts at 48, so 50 and 60
    // stand at x = 2 and x = 12, with the excluded 49 and 61 beside them.
    EXPECT_EQ(At(out, 2, 3), 50);
    EXPECT_EQ(At(out, 12, 3), 60);
    EXPECT_EQ(At(out, 1, 3), 0);  // 49
    EXPECT_EQ(At(out, 13, 3), 0); // 61
}

TEST(CLQIPImageThreshold, ThresholdClearsWholeColourPixelsByTheirFirstByte)
{
    CLQImage src = Random(LQCM_RGB8, 9, 9, 3);
    // Byte 0 alone decides for the pixel: 20 is below 100 and clears the other two bytes too,
    // while 200 keeps the pixel whole, whatever its other bytes hold.
    At(src, 2, 2, 0) = 20;
    At(src, 3, 3, 0) = 200;
    CLQIPImageThreshold op;
    ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
    CLQImage out;
    ASSERT_EQ(op.GetThresholdImage(out, 100), 1);
    EXPECT_EQ(At(out, 2, 2, 1), 0);
    EXPECT_EQ(At(out, 2, 2, 2), 0);
    EXPECT_EQ(At(out, 3, 3, 2), At(src, 3, 3, 2));
}

TEST(CLQIPImageThreshold, BinaryImageMatchesOpenCVInRange)
{
    CLQImage src = Random(LQCM_GRAY8, 500, 300, 8);
    CLQIPImageThreshold op;
    ASSERT_EQ(op.SetImage(&src, 0, nullptr, nullptr), 1);
    CLQGImage out;
    ASSERT_EQ(op.GetBinaryImage(out, 60, 180, 1), 1);
    cv::Mat expected;
    // inRange includes both limits and writes 255 for a hit, the same rule as GetBinaryImage with
    // clearing on, so images and counts can be compared directly.
    cv::inRange(lqtest::ToMat(src, CV_8UC1), 60, 180, expected);
    EXPECT_EQ(lqtest::CountDiff(out, expected, 0, 0, 500, 300), 0);
    EXPECT_EQ(op.GetWhitePixelCount(), cv::countNonZero(expected));
}

TEST(CLQIPImageThreshold, InvertAndEraseBorderWorkOnTheSource)
{
    CLQImage src = Make(LQCM_GRAY8, 6, 5, 40), dst;
    CLQIPImageThreshold op;
    // Two images are bound, yet the edits go to the second one, the source. That is why the checks
    // below read src: 255 - 40 = 215.
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    ASSERT_EQ(op.InvertImage(), 1);
    EXPECT_EQ(At(src, 3, 3), 215);
    // Two pixels off each side of a 6 x 5 image leave just (2, 2) and (3, 2). Column 4 is already
    // part of the right border.
    ASSERT_EQ(op.EraseBorder(2), 1);
    EXPECT_EQ(At(src, 1, 2), 0);
    EXPECT_EQ(At(src, 2, 1), 0);
    EXPECT_EQ(At(src, 4, 2), 0);
    EXPECT_EQ(At(src, 2, 2), 215);
    EXPECT_EQ(At(src, 3, 2), 215);
    EXPECT_EQ(op.EraseBorder(100), 1); // larger than the image: everything
    EXPECT_EQ(At(src, 2, 2), 0);

    CLQImage colour = Make(LQCM_RGB8, 4, 4, 9), out;
    CLQIPImageThreshold c;
    ASSERT_EQ(c.SetImage(&out, &colour, nullptr, nullptr), 1);
    // Inversion is refused for a colour image, and its bytes must stay at 9.
    EXPECT_EQ(c.InvertImage(), 0);
    EXPECT_EQ(At(colour, 1, 1), 9);
}

TEST(CLQIPImageThreshold, UnboundOrEmptyFails)
{
    CLQIPImageThreshold op;
    CLQGImage out;
    CLQImage img;
    EXPECT_EQ(op.GetBinaryImage(out), 0);
    EXPECT_EQ(op.GetThresholdImage(img, 5), 0);
    EXPECT_EQ(op.InvertImage(), 0);
    EXPECT_EQ(op.EraseBorder(1), 0);
    // An image that was never created may be bound, but it has no pixels: the threshold call fails
    // and the ratio stays 0.
    CLQImage empty, dst;
    op.SetImage(&dst, &empty, nullptr, nullptr);
    EXPECT_EQ(op.GetBinaryImage(out), 0);
    EXPECT_FLOAT_EQ(op.GetWhiteRatio(), 0.0f);
}

// The vector row loop against the rule pixel by pixel: ranges inside and outside 0..255, both clearing
// modes, a patchy mask, a rectangle with odd ends and rows long enough to be split over threads.
TEST(CLQIPImageThreshold, BinaryImageMatchesAPlainScan)
{
    const int w = 517, h = 300;
    CLQImage src = Random(LQCM_GRAY8, w, h, 3);
    CLQGImage mask;
    mask.Create(w, h, 0);
    std::mt19937 rng(4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask.SetAt(x, y, rng() % 7 ? 1 + rng() % 255 : 0);
    CRect rect(3, 1, w - 5, h - 2);
    struct Range
    {
        int low, high;
    };
    // Limits outside 0..255 must be compared as integers. Cut to a byte, 300 would become 44 and
    // empty the range 250..300, and 256..400 would become 0..144 and match dark pixels. The range
    // 90..80 is empty, so nothing may turn white.
    for (const Range range : {Range{100, 200}, Range{0, 255}, Range{-5, 40}, Range{250, 300}, Range{90, 80},
                              Range{256, 400}, Range{128, 128}})
        for (int clear : {0, 1}) {
            CLQIPImageThreshold op;
            ASSERT_EQ(op.SetImage(&src, 0, &mask, &rect), 1);
            CLQGImage out, expected;
            out.Create(w, h, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    out.SetAt(x, y, static_cast<BYTE>(x * 7 + y));
            // The expected image starts as a copy of the patterned result, taken before the call,
            // so a pixel wrongly written anywhere shows up in the comparison.
            expected = out;
            ASSERT_EQ(op.GetBinaryImage(out, range.low, range.high, clear), 1);
            int white = 0;
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x) {
                    // Masked-out pixels keep their old value even when clearing is on; clearing
                    // applies inside both the mask and the rectangle.
                    if (!mask.GetAt(x, y))
                        continue;
                    const int v = src.GetLine(y)[x];
                    if (range.low <= v && v <= range.high) {
                        expected.SetAt(x, y, 255);
                        ++white;
                    } else if (clear) {
                        expected.SetAt(x, y, 0);
                    }
                }
            EXPECT_EQ(op.GetWhitePixelCount(), white) << range.low << " " << range.high << " " << clear;
            // The comparison covers the full image, so writes past the rectangle's edges are
            // caught too.
            EXPECT_EQ(lqtest::CountDiff(out, lqtest::ToMat(expected, CV_8UC1), 0, 0, w, h), 0)
                << range.low << " " << range.high << " " << clear;
        }
}

// A mask of long runs, so that whole blocks lie inside and outside it, rows longer than the white count of
// one pass of the vector loop holds, and a result large enough to be streamed to memory.
TEST(CLQIPImageThreshold, BinaryImageOfALargeImageWithMaskRunsMatchesAPlainScan)
{
    const int w = 4501, h = 1000;
    CLQImage src = Random(LQCM_GRAY8, w, h, 5);
    CLQGImage mask;
    mask.Create(w, h, 0);
    std::mt19937 rng(6);
    for (int y = 0; y < h; ++y) {
        BYTE* m = mask.GetLine(y);
        for (int x = 0; x < w;) {
            // Runs are 1 to 200 pixels long and are cut at the row's end: at x = 4450 no more than
            // 51 pixels remain. About two runs in three are set.
            const int run = std::min(w - x, 1 + static_cast<int>(rng() % 200));
            const BYTE v = rng() % 3 ? static_cast<BYTE>(255) : 0;
            std::fill(m + x, m + x + run, v);
            x += run;
        }
    }
    // The last two columns stay outside, so each row ends within the image and the pixels after
    // the end must keep their pattern.
    CRect rect(0, 0, w - 2, h);
    for (int clear : {0, 1}) {
        CLQIPImageThreshold op;
        ASSERT_EQ(op.SetImage(&src, 0, &mask, &rect), 1);
        CLQGImage out;
        out.Create(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.GetLine(y)[x] = static_cast<BYTE>(x + 3 * y);
        // Copied before the call, so that it still holds the pattern for pixels the scan below
        // skips.
        CLQGImage expected = out;
        ASSERT_EQ(op.GetBinaryImage(out, 60, 190, clear), 1);
        long long white = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                if (!mask.GetLine(y)[x])
                    continue;
                const int v = src.GetLine(y)[x];
                if (60 <= v && v <= 190) {
                    expected.GetLine(y)[x] = 255;
                    ++white;
                } else if (clear) {
                    expected.GetLine(y)[x] = 0;
                }
            }
        EXPECT_EQ(op.GetWhitePixelCount(), white) << clear;
        EXPECT_EQ(lqtest::CountDiff(out, lqtest::ToMat(expected, CV_8UC1), 0, 0, w, h), 0) << clear;
    }
}
