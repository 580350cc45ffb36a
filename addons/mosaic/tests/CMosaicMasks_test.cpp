// Blending masks: built-in shapes, accepted mask files and the files that fall back to built-in masks.

#include <mosaicbuilder/CMosaicMasks.h>

#include <testsupport/TempDir.h>

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The palette maps each index to the same grey level, so filling the 8-bit image with an index of
// 77 gives pixels of grey 77. The ASSERT inside needs a void function and leaves only this helper,
// not the calling test.
void writeGreyBmp(const std::string& path, int w, int h, int value)
{
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey.append(qRgb(i, i, i));
    image.setColorTable(grey);
    image.fill(value);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

TEST(MosaicMasks, BuiltInShapes)
{
    const cv::Mat corner = CMosaicMasks::BuiltIn(CMosaicMasks::Corner);
    const cv::Mat edge = CMosaicMasks::BuiltIn(CMosaicMasks::Edge);
    const cv::Mat whole = CMosaicMasks::BuiltIn(CMosaicMasks::Whole);
    ASSERT_EQ(corner.size(), cv::Size(362, 362));
    ASSERT_EQ(edge.size(), cv::Size(256, 256));
    ASSERT_EQ(whole.size(), cv::Size(256, 256));

    // The comparison yields 255 for each pixel that differs from full weight, so a count of 0
    // means the whole block is 255. Range ends are exclusive: rows 64 to 255 and columns 64 to
    // 191.
    EXPECT_EQ(cv::countNonZero(edge(cv::Range(64, 256), cv::Range(64, 192)) != 255), 0);
    double lo, hi;
    cv::minMaxLoc(edge.row(0), &lo, &hi);
    EXPECT_LE(hi, 40);
    cv::minMaxLoc(edge.row(128).colRange(0, 3), &lo, &hi);
    EXPECT_LE(hi, 20);
    // Rising from the top row and from both sides towards the middle.
    for (int y = 1; y < 64; ++y)
        EXPECT_GE(edge.at<uchar>(y, 128), edge.at<uchar>(y - 1, 128));
    // Column x is paired with its mirror 255 - x, so 1 goes with 254 and 63 with 192.
    for (int x = 1; x < 64; ++x) {
        EXPECT_GE(edge.at<uchar>(128, x), edge.at<uchar>(128, x - 1));
        EXPECT_EQ(edge.at<uchar>(128, x), edge.at<uchar>(128, 255 - x));
    }

    cv::minMaxLoc(corner.row(0).colRange(0, 300), &lo, &hi);
    EXPECT_LE(hi, 11);
    cv::minMaxLoc(corner.col(0).rowRange(0, 300), &lo, &hi);
    EXPECT_LE(hi, 11);
    // Column 0 is left out, because it belongs to the dark side checked just above; the next check
    // skips row 0 likewise.
    cv::minMaxLoc(corner.row(361).colRange(1, 362), &lo, &hi);
    EXPECT_GE(lo, 254);
    cv::minMaxLoc(corner.col(361).rowRange(1, 362), &lo, &hi);
    EXPECT_GE(lo, 254);
    EXPECT_NEAR(corner.at<uchar>(181, 181), 128, 2);
    EXPECT_NEAR(corner.at<uchar>(181, 90), 85, 12);

    EXPECT_EQ(whole.at<uchar>(128, 128), 255);
    // The columns are transposed into 1 x 256 rows and wrapped in cv::Mat, since t() gives an
    // expression and the braced list needs a single element type.
    for (const cv::Mat& side :
         {whole.row(0), whole.row(255), cv::Mat(whole.col(0).t()), cv::Mat(whole.col(255).t())}) {
        cv::minMaxLoc(side, &lo, &hi);
        EXPECT_GE(lo, 2);
        EXPECT_LE(hi, 33);
    }
}

TEST(MosaicMasks, FilesReplaceBuiltInMasksOnlyWhenAcceptable)
{
    lqtest::TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    writeGreyBmp(folder + "MaskLT.msk", 30, 20, 77);
    // Too wide, and a colour bitmap: both fall back.
    writeGreyBmp(folder + "MaskT.msk", CMosaicMasks::kMaxMaskSide + 1, 1, 5);
    QImage colour(8, 8, QImage::Format_RGB32);
    colour.fill(Qt::red);
    ASSERT_TRUE(colour.save(QString::fromStdString(folder + "MaskTotal.msk"), "BMP"));

    CMosaicMasks masks;
    masks.Load(folder);
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Corner), 1);
    // The file's own 30 x 20 size is kept rather than stretched to the built-in 362 x 362.
    // cv::Size takes the width first.
    EXPECT_EQ(masks.Get(CMosaicMasks::Corner).size(), cv::Size(30, 20));
    EXPECT_EQ(cv::countNonZero(masks.Get(CMosaicMasks::Corner) != 77), 0);
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Edge), 0);
    EXPECT_EQ(masks.Get(CMosaicMasks::Edge).size(), cv::Size(256, 256));
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Whole), 0);

    // Truncated and garbage files.
    {
        // Opening the stream truncates the earlier bitmap, and the temporary closes at the end of
        // the statement, so the bytes are on disk before Load reads them.
        std::ofstream(folder + "MaskT.msk", std::ios::binary) << "BM\x10\x00";
        std::ofstream(folder + "MaskTotal.msk", std::ios::binary) << "not a bitmap";
    }
    masks.Load(folder);
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Edge), 0);
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Whole), 0);
    // The same object is loaded again, so the corner mask taken from a file before must give way
    // to the built-in one instead of lingering.
    masks.Load(folder + "missing/");
    EXPECT_EQ(masks.FromFile(CMosaicMasks::Corner), 0);
    EXPECT_EQ(masks.Get(CMosaicMasks::Corner).size(), cv::Size(362, 362));
}

} // namespace
