/*
 * Checks the conversion of YUYV and MJPEG samples to 32-bit rows stored bottom row first.
 * SetSource gives a converter its format, size and bytes per line, Convert then fills the caller's
 * vector, and the same converter may be given another source later. For even widths the expected
 * colours come from libv4lconvert, whose top-down BGR24 is compared pixel by pixel with the
 * reversed rows. Odd widths are checked against arithmetic written out in the test.
 */
#include <lqcapturelayer/LqFrameConverter.h>

#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include <libv4l-plugin.h>
#include <libv4lconvert.h>
#include <linux/videodev2.h>

namespace {

// libv4lconvert's own YUYV to BGR24 of a sample, on a device that answers only the capability query.
std::vector<BYTE> LibraryBgr(std::vector<BYTE> yuyv, int width, int height, int line)
{
    libv4l_dev_ops ops{};
    // The descriptor passed below is -1, so every ioctl the library makes has to end in this
    // function; failing with EINVAL makes the device look as if it had no formats or controls of
    // its own.
    ops.ioctl = [](void*, int, unsigned long request, void* argument) {
        if (request != VIDIOC_QUERYCAP) {
            errno = EINVAL;
            return -1;
        }
        auto* caps = static_cast<v4l2_capability*>(argument);
        std::memset(caps, 0, sizeof *caps);
        caps->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        // V4L2_CAP_DEVICE_CAPS is what declares device_caps valid, so both fields are filled.
        caps->capabilities = caps->device_caps | V4L2_CAP_DEVICE_CAPS;
        return 0;
    };
    v4lconvert_data* data = v4lconvert_create_with_dev_ops(-1, nullptr, &ops);
    v4l2_format source{};
    source.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    source.fmt.pix.width = static_cast<__u32>(width);
    source.fmt.pix.height = static_cast<__u32>(height);
    source.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    source.fmt.pix.field = V4L2_FIELD_NONE;
    source.fmt.pix.bytesperline = static_cast<__u32>(line);
    source.fmt.pix.sizeimage = static_cast<__u32>(yuyv.size());
    v4l2_format target = source;
    target.fmt.pix.pixelformat = V4L2_PIX_FMT_BGR24;
    target.fmt.pix.bytesperline = static_cast<__u32>(width * 3);
    target.fmt.pix.sizeimage = static_cast<__u32>(width * 3 * height);
    std::vector<BYTE> bgr(static_cast<std::size_t>(width) * 3 * height);
    // The return value is the number of bytes written, or -1. Anything but a full frame becomes an
    // empty vector, which the caller asserts on before it indexes into the result.
    const int written = v4lconvert_convert(data, &source, &target, yuyv.data(), static_cast<int>(yuyv.size()),
                                           bgr.data(), static_cast<int>(bgr.size()));
    v4lconvert_destroy(data);
    return written == static_cast<int>(bgr.size()) ? bgr : std::vector<BYTE>();
}

} // namespace

TEST(LqFrameConverter, YuyvBecomesRgb32WithTheRowsReversed)
{
    LqFrameConverter converter;
    ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, 4, 2, 0));
    std::vector<BYTE> yuyv(4 * 2 * 2, 128);
    // Even bytes are luma, odd bytes chroma, so this sets bytes 0, 2, 4 and 6 and leaves U and V
    // at the neutral 128.
    for (int x = 0; x < 4; ++x)
        yuyv[2 * x] = 235; // top row white, bottom row as 128
    std::vector<BYTE> rgb;
    ASSERT_TRUE(converter.Convert(yuyv.data(), yuyv.size(), rgb));
    ASSERT_EQ(rgb.size(), 32u);
    // An output row is 4 pixels x 4 bytes, so byte 16 starts the second row in memory. The loose
    // limits check the row order, not the exact colour.
    EXPECT_GT(rgb[16], 220) << "the top row is the last in memory";
    EXPECT_LT(rgb[0], 140);
    EXPECT_EQ(rgb[3], 0);
}

TEST(LqFrameConverter, RefusesSamplesThatDoNotHoldAFrame)
{
    LqFrameConverter converter;
    std::vector<BYTE> rgb;
    ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, 64, 48, 0));
    // 6143 bytes, one less than the 64 x 48 x 2 = 6144 of a full frame.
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

// Random samples reach every clipping case; widths below, at and beyond a vector of pairs, and rows with
// padding. An odd last pixel (which the library converts from the next row's bytes) takes the V of the
// pair before it, or neutral chroma in a row of one.
TEST(LqFrameConverter, YuyvColoursAreTheLibrarys)
{
    // The fixed seed gives the same bytes on each run, so a failing pixel can be reproduced.
    std::mt19937 random(7);
    for (const auto& [width, line] : {std::pair{2, 0}, {6, 0}, {64, 0}, {130, 0}, {130, 272}, {2592, 0}}) {
        SCOPED_TRACE(testing::Message() << width << " pixels, line " << line);
        const int height = 3;
        // The library is told the real row length, while SetSource gets the 0 as it is; the
        // comparison thus also proves that 0 means rows without padding. With 272 there are 12
        // bytes of padding after the 260 of 130 pixels.
        const int bytesPerLine = line ? line : width * 2;
        std::vector<BYTE> yuyv(static_cast<std::size_t>(bytesPerLine) * height);
        for (BYTE& b : yuyv)
            b = static_cast<BYTE>(random());
        const std::vector<BYTE> expected = LibraryBgr(yuyv, width, height, bytesPerLine);
        ASSERT_FALSE(expected.empty());
        LqFrameConverter converter;
        ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, width, height, line));
        std::vector<BYTE> rgb;
        ASSERT_TRUE(converter.Convert(yuyv.data(), yuyv.size(), rgb));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Our rows are reversed with 4 bytes a pixel, the library's are top-down with 3.
                // For width 2, pixel 1 of row 0 is at (2 x 2 + 1) x 4 = 20 here and at 3 there.
                const BYTE* ours = &rgb[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
                const BYTE* theirs = &expected[(static_cast<std::size_t>(y) * width + x) * 3];
                ASSERT_TRUE(ours[0] == theirs[0] && ours[1] == theirs[1] && ours[2] == theirs[2] &&
                            ours[3] == 0)
                    << "pixel " << x << ", row " << y;
            }
    }
    for (const int width : {1, 3}) {
        std::vector<BYTE> yuyv = {100, 90, 110, 160, 120, 200};
        yuyv.resize(static_cast<std::size_t>(width) * 2);
        LqFrameConverter converter;
        ASSERT_TRUE(converter.SetSource(V4L2_PIX_FMT_YUYV, width, 1, 0));
        std::vector<BYTE> rgb;
        ASSERT_TRUE(converter.Convert(yuyv.data(), yuyv.size(), rgb));
        // The last pixel: its own luma and U, V from the pair before (32 above neutral), or neutral.
        const BYTE* last = &rgb[static_cast<std::size_t>(width - 1) * 4];
        // Width 1 keeps the bytes 100, 90: blue is 100 + (-38 x 129 >> 6) = 100 - 77 = 23. Width 3
        // ends in luma 120 and U 200: 120 + (72 x 129 >> 6) = 120 + 145 = 265, which has to clip
        // to 255. Red there uses the V of 160 from the first pair, giving 120 + 48 = 168.
        const int y = width == 1 ? 100 : 120,
                  u1 = width == 1 ? ((90 - 128) * 129) >> 6 : ((200 - 128) * 129) >> 6;
        EXPECT_EQ(last[0], std::clamp(y + u1, 0, 255)) << width;
        EXPECT_EQ(last[2], width == 1 ? y : y + 48) << width;
    }
}
