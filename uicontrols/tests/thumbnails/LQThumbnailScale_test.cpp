/*
 * Compares the area and nearest-neighbour thumbnail scalers with OpenCV's INTER_AREA and
 * INTER_NEAREST on random pictures. Each case fills a cv::Mat, gives the scaler a view of that
 * same memory, lets it draw into a rectangle of an RGB32 image and measures the worst channel
 * difference there. The view only borrows the pixels, so the matrix has to outlive the call. A
 * separate test reads hand-made rows through a negative stride and passes a target and a view that
 * must draw nothing.
 */
#include <lquiex/LQThumbnailScale.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct ScaleCase
{
    int width, height, channels, targetWidth, targetHeight;
};

// std::mt19937 gives the same sequence for the same seed on every platform, so a failing case can
// be repeated exactly.
cv::Mat randomMat(const ScaleCase& c, unsigned seed)
{
    // cv::Mat takes rows before columns, hence height first.
    cv::Mat m(c.height, c.width, CV_8UC(c.channels));
    std::mt19937 rng(seed);
    // The inner loop counts bytes, not pixels: a row of 97 pixels with 4 channels gets 388 values.
    for (int y = 0; y < m.rows; ++y)
        for (int i = 0; i < m.cols * c.channels; ++i)
            m.ptr(y)[i] = static_cast<uchar>(rng());
    return m;
}

LQThumbPixels viewOf(const cv::Mat& m)
{
    return LQThumbPixels{m.data, m.cols, m.rows, static_cast<qsizetype>(m.step), m.channels()};
}

// Largest channel difference between the target rectangle and the OpenCV result.
int maxDifference(const QImage& image, const QRect& target, const cv::Mat& expected)
{
    int worst = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            // The image is read at the target's offset while the expected picture starts at 0,0.
            const QRgb p = image.pixel(target.left() + x, target.top() + y);
            const uchar* e = expected.ptr(y) + x * expected.channels();
            // One channel is grey and stands for blue, green and red alike; otherwise the bytes
            // are in OpenCV's B, G, R order, and a fourth channel is not compared.
            const int b = expected.channels() == 1 ? e[0] : e[0];
            const int g = expected.channels() == 1 ? e[0] : e[1];
            const int r = expected.channels() == 1 ? e[0] : e[2];
            worst = std::max({worst, std::abs(qBlue(p) - b), std::abs(qGreen(p) - g), std::abs(qRed(p) - r)});
        }
    return worst;
}

// Ratios run from none (50x40 kept) and slight (97x77 to 94x74) to more than twenty times (1999 to
// 94). 1000x30 becomes 94x3 because 30 * 94 / 1000 is 2.82.
const ScaleCase kCases[] = {
    {640, 480, 3, 94, 70}, {480, 640, 1, 58, 74},   {97, 77, 4, 94, 74},   {1000, 30, 3, 94, 3},
    {50, 40, 1, 50, 40},   {1999, 1501, 1, 94, 71}, {333, 257, 4, 17, 13},
};

class ThumbScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ThumbScale, AreaAverageMatchesOpenCvWithinOneLevelAndNearestPicksTheSamePixels)
{
    const ScaleCase c = GetParam();
    const cv::Mat source = randomMat(c, 7u + c.width);
    // The offset leaves a margin of 3 columns and 5 rows on each side: a 94x70 target lies in a
    // 100x80 image, on columns 3 to 96 and rows 5 to 74.
    const QRect target(3, 5, c.targetWidth, c.targetHeight);
    QImage image(c.targetWidth + 6, c.targetHeight + 10, QImage::Format_RGB32);

    cv::Mat area, nearest;
    cv::resize(source, area, cv::Size(c.targetWidth, c.targetHeight), 0, 0, cv::INTER_AREA);
    cv::resize(source, nearest, cv::Size(c.targetWidth, c.targetHeight), 0, 0, cv::INTER_NEAREST);

    image.fill(Qt::black);
    LQF_ThumbScaleArea(viewOf(source), image, target);
    // Averages may round differently by one level; the nearest scaler copies source values, so its
    // difference has to be 0.
    EXPECT_LE(maxDifference(image, target, area), 1);
    // Cleared again, so pixels left by the area scaler cannot pass for the nearest one's.
    image.fill(Qt::black);
    LQF_ThumbScaleNearest(viewOf(source), image, target);
    EXPECT_EQ(maxDifference(image, target, nearest), 0);
    // Nothing outside the target is written.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbScale, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so sizes are joined with "x": 640x480x3_to_94x70.
                             const ScaleCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "x" +
                                    std::to_string(c.channels) + "_to_" + std::to_string(c.targetWidth) +
                                    "x" + std::to_string(c.targetHeight);
                         });

TEST(ThumbScaleView, BottomUpRowsThroughANegativeStrideAndRefusedTargets)
{
    // Row 0 of the picture is the last row in memory, as bottom-up bitmaps keep them.
    const uchar rows[2][4] = {{10, 10, 10, 0}, {200, 200, 200, 0}}; // memory order: bottom row first
    // Data points at the last row in memory and the stride of -4 steps back from there, so picture
    // row 0 reads 200 and row 1 reads 10. Each row is one 3-byte pixel and a padding byte.
    LQThumbPixels view{&rows[1][0], 1, 2, -4, 3};
    QImage image(1, 2, QImage::Format_RGB32);
    LQF_ThumbScaleNearest(view, image, QRect(0, 0, 1, 2));
    EXPECT_EQ(qRed(image.pixel(0, 0)), 200);
    EXPECT_EQ(qRed(image.pixel(0, 1)), 10);

    image.fill(Qt::black);
    // The target covers rows 1 and 2, but the image has only rows 0 and 1.
    LQF_ThumbScaleArea(view, image, QRect(0, 1, 1, 2)); // not inside the image
    LQF_ThumbScaleArea(LQThumbPixels{}, image, QRect(0, 0, 1, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
