/*
 * Checks the image filters run through WzFilterDirect, and the labelling, grey, threshold and mean
 * helpers beside it. Most filter tests go through one helper that expects success and hands back
 * the output, while refused input and in-place use call the filter directly. Expected values come
 * from single bright pixels or flat images, where the window arithmetic is easy to follow. Output
 * depth matters as much as the values, because sums saturate at the limit of the type that holds
 * them.
 */
#include <wzkit/WzProcessors.h>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

namespace {

// EXPECT is used because the fatal ASSERT macros cannot be used in a function that returns a
// value; callers go on even after a refusal.
cv::Mat run(int processor, const cv::Mat& src, int size = 3, const cv::Mat& mask = cv::Mat())
{
    cv::Mat dst;
    EXPECT_TRUE(WzFilterDirect(processor, src, dst, size, mask)) << processor;
    return dst;
}

// The pixel is written as ushort, so type has to be CV_16UC1 and value has to lie in 0 to 65535.
cv::Mat dot(int type, int value)
{
    cv::Mat m = cv::Mat::zeros(9, 9, type);
    m.at<ushort>(4, 4) = static_cast<ushort>(value);
    return m;
}

// 255 where any channel differs.
cv::Mat changedPixels(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    // Plain subtraction of unsigned images clamps negative differences to 0 and would miss pixels
    // that grew.
    cv::absdiff(a, b, diff);
    std::vector<cv::Mat> channels;
    cv::split(diff, channels);
    cv::Mat any = cv::Mat::zeros(a.size(), CV_8UC1);
    for (const cv::Mat& c : channels)
        any |= c != 0;
    return any;
}

TEST(WzProcessors, LaplacianIsTheAbsoluteFourNeighbourResponse)
{
    // The centre weighs 4 and its four direct neighbours 1 with the opposite sign: 4 * 100 = 400
    // at the dot, and |-100| = 100 beside it.
    const cv::Mat out = run(WZPROC_ABS_LAPLACIAN, dot(CV_16UC1, 100));
    ASSERT_EQ(out.type(), CV_16UC1);
    EXPECT_EQ(out.at<ushort>(4, 4), 400);
    EXPECT_EQ(out.at<ushort>(3, 4), 100) << "negative responses count by their size";
    EXPECT_EQ(out.at<ushort>(4, 5), 100);
    EXPECT_EQ(out.at<ushort>(3, 3), 0) << "diagonals are not in the kernel";
    // A border taken as 0 would give a response along the edges of this flat image.
    EXPECT_EQ(cv::countNonZero(run(WZPROC_ABS_LAPLACIAN, cv::Mat(6, 6, CV_8UC1, cv::Scalar(200)))), 0)
        << "flat, edges included";
    // 4 * 60000 = 240000 does not fit 16 bits.
    EXPECT_EQ(run(WZPROC_ABS_LAPLACIAN, dot(CV_16UC1, 60000)).at<ushort>(4, 4), 65535) << "saturates";
    cv::Mat bright = cv::Mat::zeros(9, 9, CV_8UC1);
    bright.at<uchar>(4, 4) = 255;
    // 4 * 255 = 1020 exceeds a byte, which is why 8-bit input gives 16-bit output.
    const cv::Mat fromBytes = run(WZPROC_ABS_LAPLACIAN, bright);
    ASSERT_EQ(fromBytes.type(), CV_16UC1);
    EXPECT_EQ(fromBytes.at<ushort>(4, 4), 1020) << "8-bit input, the largest response";
    EXPECT_EQ(fromBytes.at<ushort>(4, 3), 255);
}

TEST(WzProcessors, AccumulationsSumTheWindowAndSaturate)
{
    struct Case
    {
        int processor;
        int type;
        int value;
        // Sum over an 11 x 11 window, 121 pixels, capped at the type's maximum: 1000 * 121 =
        // 121000 becomes 65535 in 16 bits but stays whole in 32.
        double interior;
    };
    const Case cases[] = {
        {WZPROC_BOX_SUM, CV_16UC1, 3, 3 * 121},
        {WZPROC_BOX_SUM, CV_16UC1, 1000, 65535},
        {WZPROC_BOX_SUM_SQUARED, CV_16UC1, 3, 9 * 121},
        {WZPROC_BOX_SUM_SQUARED, CV_16UC1, 30, 65535},
        // 32-bit images keep sums 16 bits cannot hold: the largest Laplacian of 8-bit grey, squared.
        {WZPROC_BOX_SUM, CV_32SC1, 1000, 1000 * 121},
        {WZPROC_BOX_SUM_SQUARED, CV_32SC1, 1020, 1020.0 * 1020 * 121},
        // Beyond 32 bits they saturate rather than wrap.
        {WZPROC_BOX_SUM_SQUARED, CV_32SC1, 100000, 2147483647.0},
        {WZPROC_BOX_SUM, CV_32SC1, 20000000, 2147483647.0},
    };
    for (const Case& c : cases) {
        const cv::Mat out = run(c.processor, cv::Mat(30, 30, c.type, cv::Scalar(c.value)), 11);
        ASSERT_EQ(out.type(), c.type);
        cv::Mat wide;
        // Converting to double lets one accessor read both depths, and it holds every 32-bit
        // integer exactly.
        out.convertTo(wide, CV_64F);
        EXPECT_EQ(wide.at<double>(15, 15), c.interior) << c.processor << " " << c.value;
        // Only 36 of the 121 window cells at the corner lie inside the image; the full sum appears
        // there only if the border repeats the edge pixels.
        EXPECT_EQ(wide.at<double>(0, 0), c.interior) << "edges replicated";
    }
    // A single response spreads over the window and nowhere else.
    const cv::Mat spread = run(WZPROC_BOX_SUM, cv::Mat(dot(CV_16UC1, 7)), 5);
    // The window reaches 2 pixels each way from (4, 4), so all 25 affected pixels lie inside the 9
    // x 9 image.
    EXPECT_EQ(cv::countNonZero(spread), 25);
    EXPECT_EQ(cv::sum(spread)[0], 7 * 25);

    // Strong detail leaves no residue in the flat part after it, down the rows and along them.
    cv::Mat strong = cv::Mat::zeros(200, 200, CV_32SC1);
    // Squared sums here can pass 100 million, beyond the integers a float holds exactly, so a
    // running sum kept in float could leave remainders behind.
    cv::randu(strong(cv::Rect(0, 0, 60, 60)), 0, 1020);
    cv::Mat chain = run(WZPROC_BOX_SUM_SQUARED, strong, 11);
    chain = run(WZPROC_SMOOTH, chain);
    chain = run(WZPROC_SMOOTH_MASKED, chain);
    ASSERT_EQ(chain.type(), CV_32SC1);
    // The detail ends at index 59; the 11-wide window carries it to 64 and two 3-wide passes to 66
    // at most, so everything from 70 on has to be exactly 0.
    EXPECT_EQ(cv::countNonZero(chain(cv::Rect(0, 70, 200, 130))), 0);
    EXPECT_EQ(cv::countNonZero(chain(cv::Rect(70, 0, 130, 200))), 0);
}

TEST(WzProcessors, SmoothingKeepsFlatImagesAndRoundsTheMean)
{
    for (int type : {CV_8UC1, CV_16UC1, CV_32SC1}) {
        const cv::Mat flat(7, 7, type, cv::Scalar(77));
        EXPECT_EQ(cv::norm(run(WZPROC_SMOOTH, flat), flat, cv::NORM_INF), 0) << type;
    }
    cv::Mat m = cv::Mat::zeros(5, 5, CV_16UC1);
    m.at<ushort>(2, 2) = 14; // 14 / 9 = 1.56
    const cv::Mat out = run(WZPROC_SMOOTH, m);
    // Truncation would give 1 here.
    EXPECT_EQ(out.at<ushort>(1, 1), 2);
    EXPECT_EQ(out.at<ushort>(0, 0), 0);
}

TEST(WzProcessors, MaskedSmoothingChangesOnlyMaskedPixelsOfAnyImageInPlace)
{
    cv::Mat mask = cv::Mat::zeros(8, 8, CV_8UC1);
    mask(cv::Rect(2, 2, 3, 3)) = 255;
    for (int type : {CV_8UC4, CV_32FC1, CV_16UC1}) {
        cv::Mat image(8, 8, type);
        cv::randu(image, 0, 200);
        // A plain Mat copy would share the pixels that the in-place call overwrites, hence the
        // clone.
        const cv::Mat before = image.clone();
        // Source and destination are the same Mat, so the filter must not read neighbours it has
        // already replaced.
        ASSERT_TRUE(WzFilterDirect(WZPROC_SMOOTH_MASKED, image, image, 3, mask)) << type;
        const cv::Mat changed = changedPixels(image, before);
        EXPECT_EQ(cv::countNonZero(changed & ~mask), 0) << type;
        // Without this check a filter that does nothing would pass.
        EXPECT_GT(cv::countNonZero(changed), 0) << type;
    }
}

TEST(WzProcessors, LabelChangeMarksBothSidesOfABorder)
{
    for (int type : {CV_8UC1, CV_16UC1}) {
        cv::Mat labels = cv::Mat::zeros(6, 10, type);
        labels.colRange(5, 10) = 3;
        const cv::Mat seam = run(WZPROC_LABEL_CHANGE, labels);
        ASSERT_EQ(seam.type(), CV_8UC1);
        // Columns 0 to 4 hold label 0 and 5 to 9 hold 3, so just 4 and 5 are marked; the image's
        // own edges do not count as a border.
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(seam.at<uchar>(2, x), (x == 4 || x == 5) ? 255 : 0) << type << " column " << x;
    }
}

TEST(WzProcessors, RefusedInputLeavesTheDestination)
{
    const cv::Mat grey(8, 8, CV_16UC1, cv::Scalar(1));
    struct Case
    {
        int processor;
        cv::Mat src;
        int size;
        cv::Mat mask;
    };
    // Each row breaks one rule: unknown processor, even size, zero size, Laplacian size other than
    // 3, three channels, float sums, mask of the wrong size, mask of the wrong type, empty source.
    const Case cases[] = {
        {12345, grey, 3, {}},
        {WZPROC_SMOOTH, grey, 4, {}},
        {WZPROC_BOX_SUM, grey, 0, {}},
        {WZPROC_ABS_LAPLACIAN, grey, 5, {}},
        {WZPROC_ABS_LAPLACIAN, cv::Mat(8, 8, CV_8UC3), 3, {}},
        {WZPROC_BOX_SUM, cv::Mat(8, 8, CV_32FC1), 11, {}},
        {WZPROC_SMOOTH_MASKED, grey, 3, cv::Mat(4, 4, CV_8UC1)},
        {WZPROC_SMOOTH_MASKED, grey, 3, cv::Mat(8, 8, CV_16UC1)},
        {WZPROC_SMOOTH, cv::Mat(), 3, {}},
    };
    for (const Case& c : cases) {
        // The 2 x 2 size differs from every source, so a reallocated destination would show.
        cv::Mat dst(2, 2, CV_8UC1, cv::Scalar(9));
        EXPECT_FALSE(WzFilterDirect(c.processor, c.src, dst, c.size, c.mask)) << c.processor << " " << c.size;
        EXPECT_EQ(dst.size(), cv::Size(2, 2));
    }
}

TEST(WzProcessors, LabellingJoinsDiagonalNeighboursAndBoundsEachComponent)
{
    cv::Mat binary = cv::Mat::zeros(10, 10, CV_8UC1);
    binary.at<uchar>(1, 1) = 1;
    binary.at<uchar>(2, 2) = 1;
    binary.at<uchar>(3, 3) = 1;
    binary(cv::Rect(6, 5, 3, 4)) = 255;
    cv::Mat labels;
    std::vector<cv::Rect> rects;
    // The three diagonal pixels count as one component; joining only direct neighbours would give
    // 4 in total. Foreground is any nonzero value, here both 1 and 255, and the background is not
    // counted.
    ASSERT_EQ(WzLabel(binary, labels, rects), 2);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], cv::Rect(1, 1, 3, 3));
    EXPECT_EQ(rects[1], cv::Rect(6, 5, 3, 4));
    EXPECT_EQ(labels.at<int>(1, 1), labels.at<int>(3, 3));
    EXPECT_EQ(labels.at<int>(0, 0), 0);
    // An image without foreground is a valid result of 0 and clears the old rectangles, unlike the
    // -1 for a wrong type.
    EXPECT_EQ(WzLabel(cv::Mat::zeros(4, 4, CV_8UC1), labels, rects), 0);
    EXPECT_TRUE(rects.empty());
    EXPECT_EQ(WzLabel(cv::Mat(4, 4, CV_16UC1), labels, rects), -1);
}

TEST(WzProcessors, GreyOfColourUsesTheLibraryLumaAndIgnoresTheFourthByte)
{
    const cv::Vec3b bgr(10, 200, 40); // (307 * 40 + 604 * 200 + 113 * 10) >> 10 = 131
    const cv::Mat colour(2, 3, CV_8UC3, cv::Scalar(bgr[0], bgr[1], bgr[2]));
    const cv::Mat withAlpha(2, 3, CV_8UC4, cv::Scalar(bgr[0], bgr[1], bgr[2], 99));
    const cv::Mat a = WzToGray(colour);
    ASSERT_EQ(a.type(), CV_8UC1);
    // The sum is 134210, and 134210 / 1024 rounds down to 131. Swapping blue and red would give
    // 125.
    EXPECT_EQ(a.at<uchar>(1, 2), 131);
    EXPECT_EQ(cv::norm(a, WzToGray(withAlpha), cv::NORM_INF), 0);
    EXPECT_TRUE(WzToGray(cv::Mat(2, 2, CV_16UC3)).empty());
    EXPECT_TRUE(WzToGray(cv::Mat()).empty());
}

TEST(WzProcessors, ThresholdBoundsAreInclusiveAndMeanIsPlain)
{
    cv::Mat m = (cv::Mat_<ushort>(1, 5) << 0, 32, 33, 34, 1000);
    const cv::Mat mask = WzThreshold(m, 0, 33);
    ASSERT_EQ(mask.type(), CV_8UC1);
    // 0, 32 and 33 pass; 34 is the first value outside.
    EXPECT_EQ(cv::countNonZero(mask), 3);
    EXPECT_EQ(mask.at<uchar>(0, 3), 0);
    EXPECT_DOUBLE_EQ(WzMean(m), 1099.0 / 5);
    // An empty image has no pixels to divide by, and its mean is defined as 0.
    EXPECT_EQ(WzMean(cv::Mat()), 0.0);
}

} // namespace
