#include <lqcapturelayer/LqFrameConverter.h>

#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <linux/videodev2.h>

TEST(LqFrameConverter, YuyvBecomesRgb32WithTheRowsReversed)
{
    LqFrameConverter converter;
    ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, 4, 2, 0));
    std::vector<BYTE> yuyv(4 * 2 * 2, 128);
    for (int x = 0; x < 4; ++x)
        yuyv[2 * x] = 235; // top row white, bottom row as 128
    std::vector<BYTE> rgb;
    ASSERT_TRUE(converter.Convert(yuyv.data(), yuyv.size(), rgb));
    ASSERT_EQ(rgb.size(), 32u);
    EXPECT_GT(rgb[16], 220) << "the top row is the last in memory";
    EXPECT_LT(rgb[0], 140);
    EXPECT_EQ(rgb[3], 0);
}

TEST(LqFrameConverter, RefusesSamplesThatDoNotHoldAFrame)
{
    LqFrameConverter converter;
    std::vector<BYTE> rgb;
    ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, 64, 48, 0));
    std::vector<BYTE> shortSample(64 * 48 * 2 - 1, 0);
    EXPECT_FALSE(converter.Convert(shortSample.data(), shortSample.size(), rgb));
    ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_MJPEG, 64, 48, 0));
    EXPECT_FALSE(converter.Convert(shortSample.data(), shortSample.size(), rgb)) << "not a JPEG";
    cv::Mat gray(48, 64, CV_8UC3, cv::Scalar::all(200));
    std::vector<BYTE> jpeg;
    cv::imencode(".jpg", gray, jpeg);
    EXPECT_TRUE(converter.Convert(jpeg.data(), jpeg.size(), rgb));
    EXPECT_FALSE(converter.Convert(jpeg.data(), jpeg.size() / 4, rgb)) << "a cut JPEG";
    EXPECT_FALSE(converter.SetSource(V4L2_PIX_FMT_YUYV, 0, 48, 0));
    EXPECT_FALSE(converter.SetSource(V4L2_PIX_FMT_YUYV, 100000, 48, 0));
}
