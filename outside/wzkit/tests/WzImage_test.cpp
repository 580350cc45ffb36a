/*
 * Exercises the margin, resampling, rotation and coverage functions of wzkit on small images made
 * in memory, so each expected size and pixel can be worked out by hand. In four-channel images the
 * fourth byte says whether a pixel is covered, and nonzero means yes. Input that leaves nothing to
 * produce, or an unsupported level or angle, is expected to give an empty result, not an
 * exception. The tests share no state apart from the canvas builder, which makes a new image on
 * each call.
 */
#include <wzkit/WzImage.h>

#include <gtest/gtest.h>

namespace {

// A covered 4 x 3 canvas whose pixel (x, y) holds blue x, green y, red 7.
cv::Mat coveredCanvas()
{
    // The position stored in each pixel makes a crop that is off by one compare unequal.
    cv::Mat m(3, 4, CV_8UC4);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x)
            m.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(x), uchar(y), 7, 1);
    return m;
}

TEST(WzImage, MarginsGrowWithEmptyPixelsAndCropWithNegativeOnes)
{
    const cv::Mat canvas = coveredCanvas();
    // The fourth component of this Scalar is 0, so added margin pixels count as uncovered.
    const cv::Scalar colour(10, 20, 30);
    struct Case
    {
        // Output size is 4 + l + r by 3 + t + b. For {2, -1, -2, 1} that is 4 x 3, with old pixel
        // (0, 1) landing at (2, 0).
        int l, t, r, b;
        cv::Size size;
        cv::Point oldOrigin; // where the old pixel (0, 0) or the first kept one lands
        cv::Point firstKept;
    } cases[] = {
        {0, 0, 0, 0, {4, 3}, {0, 0}, {0, 0}},
        {2, 1, 3, 4, {9, 8}, {2, 1}, {0, 0}},
        {-1, -1, 0, 0, {3, 2}, {0, 0}, {1, 1}},
        {2, -1, -2, 1, {4, 3}, {2, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        const cv::Mat out = WzResizeMargins(canvas, c.l, c.t, c.r, c.b, colour);
        // Must stop here on a mismatch, since the reads below index by the expected size.
        ASSERT_EQ(out.size(), c.size) << c.l << c.t << c.r << c.b;
        EXPECT_EQ(out.at<cv::Vec4b>(c.oldOrigin), canvas.at<cv::Vec4b>(c.firstKept));
        int covered = 0;
        for (int y = 0; y < out.rows; ++y)
            for (int x = 0; x < out.cols; ++x) {
                const cv::Vec4b p = out.at<cv::Vec4b>(y, x);
                if (p[3])
                    ++covered;
                else
                    EXPECT_EQ(p, cv::Vec4b(10, 20, 30, 0));
            }
        // Only negative margins remove covered pixels: {2, -1, -2, 1} keeps 2 x 2, so 4 are
        // counted.
        const int keptW = 4 - std::max(-c.l, 0) - std::max(-c.r, 0);
        const int keptH = 3 - std::max(-c.t, 0) - std::max(-c.b, 0);
        EXPECT_EQ(covered, keptW * keptH);
    }
    // Cropping 2 from both sides of a width of 4 leaves exactly 0 columns; cropping 5 of 3 rows
    // goes below 0.
    EXPECT_TRUE(WzResizeMargins(canvas, -2, 0, -2, 0, colour).empty());
    EXPECT_TRUE(WzResizeMargins(canvas, 0, -5, 0, 0, colour).empty());
    // A grey image takes the first channel of the colour.
    const cv::Mat grey = WzResizeMargins(cv::Mat(2, 2, CV_8U, cv::Scalar(3)), 1, 0, 0, 0, colour);
    EXPECT_EQ(grey.at<uchar>(0, 0), 10);
    EXPECT_EQ(grey.at<uchar>(0, 1), 3);
}

TEST(WzImage, ResamplesToZoomLevelsAndSizes)
{
    const cv::Mat image(203, 401, CV_8U, cv::Scalar(77));
    struct Case
    {
        // A level below 8 shrinks by 2^(8 - level), rounding down: at level 5, 401 / 8 gives 50
        // and 203 / 8 gives 25.
        int level;
        cv::Size size;
    } cases[] = {{5, {50, 25}}, {6, {100, 50}}, {7, {200, 101}}, {8, {401, 203}}};
    for (const Case& c : cases) {
        const cv::Mat out = WzResizeToLevel(image, c.level);
        EXPECT_EQ(out.size(), c.size) << c.level;
        EXPECT_EQ(cv::countNonZero(out != 77), 0) << c.level;
    }
    EXPECT_TRUE(WzResizeToLevel(image, 4).empty());
    // A 3 x 3 image holds no whole 8 x 8 block.
    EXPECT_TRUE(WzResizeToLevel(cv::Mat(3, 3, CV_8U), 5).empty());
    const cv::Mat f = WzResizeTo(cv::Mat(4, 4, CV_32F, cv::Scalar(0.5)), {9, 2});
    EXPECT_EQ(f.size(), cv::Size(9, 2));
    EXPECT_EQ(f.type(), CV_32F);
    EXPECT_FLOAT_EQ(f.at<float>(1, 8), 0.5f);
    EXPECT_TRUE(WzResizeTo(image, {0, 5}).empty());
}

TEST(WzImage, BlockAlignedPartsResampleAsTheWhole)
{
    cv::Mat image(203, 401, CV_8UC4);
    cv::randu(image, 0, 256);
    for (int level : {5, 6, 7}) {
        const int k = static_cast<int>(1 / WzZoomFactor(level));
        const cv::Mat whole = WzResizeToLevel(image, level);
        // Offsets and sizes are multiples of k, so the part's blocks coincide with those of the
        // whole image. At level 5, k is 8 and the part covers x 24 to 111.
        const cv::Rect part(3 * k, 5 * k, 11 * k, 7 * k);
        const cv::Mat piece = WzResizeToLevel(image(part), level);
        ASSERT_EQ(piece.size(), cv::Size(11, 7)) << level;
        EXPECT_EQ(cv::norm(piece, whole(cv::Rect(3, 5, 11, 7)), cv::NORM_INF), 0.0) << level;
        // Each pixel is the mean of its block.
        const cv::Scalar mean = cv::mean(image(cv::Rect(0, 0, k, k)));
        // The stored byte is a rounded mean, hence the tolerance of half a step.
        EXPECT_NEAR(whole.at<cv::Vec4b>(0, 0)[1], mean[1], 0.5) << level;
    }
}

TEST(WzImage, QuarterTurnsAreClockwise)
{
    // 1 2 3
    // 4 5 6
    const cv::Mat m = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    struct Case
    {
        int degrees;
        cv::Mat expected;
    } cases[] = {
        {0, m},
        {90, (cv::Mat_<uchar>(3, 2) << 4, 1, 5, 2, 6, 3)},
        {180, (cv::Mat_<uchar>(2, 3) << 6, 5, 4, 3, 2, 1)},
        {270, (cv::Mat_<uchar>(3, 2) << 3, 6, 2, 5, 1, 4)},
    };
    for (const Case& c : cases) {
        const cv::Mat out = WzRotateClockwise(m, c.degrees);
        // Comparing matrices of different sizes would throw, so the size is settled first.
        ASSERT_EQ(out.size(), c.expected.size()) << c.degrees;
        EXPECT_EQ(cv::countNonZero(out != c.expected), 0) << c.degrees;
    }
    EXPECT_TRUE(WzRotateClockwise(m, 45).empty());
}

TEST(WzImage, CoverageMaskOfAnAreaReachingOutsideTheCanvas)
{
    cv::Mat canvas(6, 8, CV_8UC4, cv::Scalar(9, 9, 9, 0));
    canvas(cv::Rect(5, 1, 2, 3)).setTo(cv::Scalar(1, 2, 3, 1));
    canvas.at<cv::Vec4b>(0, 0) = cv::Vec4b(0, 0, 0, 200); // any nonzero byte is covered
    cv::Rect bounds;
    // The area spans x 4 to 9 and y -1 to 2. The block at x 5 to 6, y 1 to 3 therefore starts at
    // mask position (1, 2) and loses its last row.
    const cv::Mat mask = WzCoverageMask(canvas, cv::Rect(4, -1, 6, 4), &bounds);
    ASSERT_EQ(mask.size(), cv::Size(6, 4));
    EXPECT_EQ(bounds, cv::Rect(1, 2, 2, 2));
    EXPECT_EQ(cv::countNonZero(mask), 4);
    EXPECT_EQ(mask.at<uchar>(2, 1), 255);

    // Bounds still holds the previous result, so this also shows that it is reset.
    WzCoverageMask(canvas, cv::Rect(20, 20, 3, 3), &bounds);
    EXPECT_TRUE(bounds.empty());
    EXPECT_EQ(WzCoveredBounds(canvas), cv::Rect(0, 0, 7, 4));
    EXPECT_TRUE(WzCoveredBounds(cv::Mat(4, 4, CV_8UC4, cv::Scalar::all(0))).empty());
}

} // namespace
