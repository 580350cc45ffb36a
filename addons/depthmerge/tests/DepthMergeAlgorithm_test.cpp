// The steps of the depth merge: the choice with its confidence, the smoothing of the choice, the input
// check and the focus measure.

#include "DepthMergeAlgorithm.h"

#include <wzkit/WzProcessors.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <memory>
#include <vector>

namespace {

using namespace depthmerge;

std::vector<cv::Mat> onePixelFocus(const std::vector<int>& values)
{
    std::vector<cv::Mat> focus;
    for (int v : values)
        focus.emplace_back(1, 1, CV_32SC1, cv::Scalar(v));
    return focus;
}

TEST(DepthMergeChoice, LargestWinsLaterOnTiesWithTheConfidenceOfTheGap)
{
    struct Case
    {
        std::vector<int> values;
        int label;
        int best;
        int confidence;
    };
    const Case cases[] = {
        {{0, 0, 0}, 2, 0, 0},           // nothing sharp: the last record
        {{5, 9, 9}, 2, 9, 0},           // equally sharp: the later one, no confidence
        {{9, 5, 9, 1}, 2, 9, 0},        // a tie that is not at the end
        {{100, 50, 0}, 0, 100, 127},    // (100 - 50) * 255 / 100, integer division
        {{0, 80, 0}, 1, 80, 0},         // no second value: no confidence
        {{200, 199, 10}, 0, 200, 1},    // 255 / 200
        {{1, 65535, 3}, 1, 65535, 254}, // 65532 * 255 / 65535
        {{7, 3, 3, 3, 6}, 0, 7, 36},    // the second largest, not the last
        // Beyond 16 bits, where the gap times 255 no longer fits 32 bits.
        {{125888400, 70000, 65535}, 0, 125888400, 254},
        {{65535, 65536, 0}, 1, 65536, 0},
    };
    for (const Case& c : cases) {
        cv::Mat labels, best, confidence;
        Choose(onePixelFocus(c.values), labels, best, confidence);
        EXPECT_EQ(labels.at<ushort>(0, 0), c.label) << c.values[0] << " " << c.values[1];
        EXPECT_EQ(best.at<int>(0, 0), c.best) << c.values[0] << " " << c.values[1];
        EXPECT_EQ(confidence.at<uchar>(0, 0), c.confidence) << c.values[0] << " " << c.values[1];
    }
}

TEST(DepthMergeChoice, SmoothingIsOnePassOfTheWeightedMeanOfTheNeighbours)
{
    // Row of labels 0 4 4 0 0; confidence 1 everywhere, best 1, so each pixel takes the rounded mean of
    // its neighbourhood as it was before the pass (a pass reading its own output would give 2 3 2 1 0).
    cv::Mat labels = (cv::Mat_<ushort>(1, 5) << 0, 4, 4, 0, 0);
    const cv::Mat ones(1, 5, CV_8UC1, cv::Scalar(1));
    const cv::Mat best(1, 5, CV_32SC1, cv::Scalar(1));
    SmoothChoice(labels, ones, best, 5);
    // means of (L + 1): 6/2 = 3; 11/3 = 3.67; 11/3; 7/3 = 2.33; 1, less one each
    const cv::Mat expected = (cv::Mat_<ushort>(1, 5) << 2, 3, 3, 1, 0);
    EXPECT_EQ(cv::norm(labels, expected, cv::NORM_INF), 0) << labels;

    // Halves round away from zero: mean of (L + 1) over {1, 2} is 1.5 -> 2, label 1.
    cv::Mat pair = (cv::Mat_<ushort>(1, 2) << 0, 1);
    SmoothChoice(pair, cv::Mat(1, 2, CV_8UC1, cv::Scalar(3)), cv::Mat(1, 2, CV_32SC1, cv::Scalar(2)), 2);
    EXPECT_EQ(pair.at<ushort>(0, 0), 1);
    EXPECT_EQ(pair.at<ushort>(0, 1), 1);
}

TEST(DepthMergeChoice, APixelWithoutConfidentNeighboursKeepsItsLabel)
{
    cv::Mat labels = (cv::Mat_<ushort>(3, 4) << 2, 2, 0, 0, 2, 1, 0, 0, 2, 2, 0, 3);
    cv::Mat confidence = cv::Mat::zeros(3, 4, CV_8UC1);
    const cv::Mat best(3, 4, CV_32SC1, cv::Scalar(1000));
    // Only the far right column is confident: the left half has no weight around it.
    confidence.col(3) = 200;
    const cv::Mat before = labels.clone();
    SmoothChoice(labels, confidence, best, 4);
    EXPECT_EQ(cv::norm(labels.colRange(0, 2), before.colRange(0, 2), cv::NORM_INF), 0);
    // The confident column pulls its neighbours towards itself: mean of (0+1, 0+1, 3+1) = 2 -> label 1.
    EXPECT_EQ(labels.at<ushort>(1, 2), 1);
}

TEST(DepthMergeCheck, SizesAndColourModelsAreCheckedForEveryRecordFirst)
{
    auto image = [](int model, int w, int h) {
        auto img = std::make_unique<CLQImage>();
        img->Create(model, w, h, 1);
        return img;
    };
    const auto grey = image(LQCM_GRAY8, 8, 6);
    const auto rgb = image(LQCM_RGB8, 8, 6);
    const auto rgba = image(LQCM_RGBA8, 8, 6);
    const auto small = image(LQCM_RGB8, 8, 5);
    const auto grey16 = image(LQCM_GRAY16, 8, 6);
    const auto bgr16 = image(LQCM_RGB16, 8, 6);
    const CLQImage empty;
    struct Case
    {
        std::vector<const CLQImage*> images;
        Result result;
    };
    const Case cases[] = {
        {{grey.get(), rgb.get(), rgba.get()}, Result::Done},
        {{grey.get(), rgb.get(), small.get()}, Result::SizesDiffer},
        {{grey.get(), grey16.get(), rgb.get()}, Result::UnsupportedFormat},
        {{rgb.get(), rgb.get(), bgr16.get()}, Result::UnsupportedFormat},
        {{grey16.get(), grey16.get(), grey16.get()}, Result::UnsupportedFormat},
        {{rgb.get(), nullptr, rgb.get()}, Result::UnsupportedFormat},
        {{rgb.get(), &empty, rgb.get()}, Result::UnsupportedFormat},
        {{}, Result::UnsupportedFormat},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Check(cases[i].images), cases[i].result) << "case " << i;
}

TEST(DepthMergeFocus, SharperDetailMeasuresLargerInBothModes)
{
    cv::Mat noise(64, 64, CV_8UC1);
    cv::RNG rng(7);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
    // Black and white squares: high contrast that a light blur keeps strong.
    cv::Mat squares(64, 64, CV_8UC1);
    for (int y = 0; y < squares.rows; ++y)
        for (int x = 0; x < squares.cols; ++x)
            squares.at<uchar>(y, x) = ((x / 4 + y / 4) % 2) ? 255 : 0;
    for (const cv::Mat& sharp : {noise, squares})
        for (double sigma : {1.0, 2.0}) {
            cv::Mat soft;
            cv::GaussianBlur(sharp, soft, cv::Size(0, 0), sigma);
            for (int status : {0, 1}) {
                const cv::Mat a = FocusMeasure(sharp, status);
                const cv::Mat b = FocusMeasure(soft, status);
                ASSERT_EQ(a.type(), CV_32SC1);
                ASSERT_EQ(a.size(), sharp.size());
                cv::Mat sharper;
                cv::compare(a, b, sharper, cv::CMP_GT);
                EXPECT_EQ(cv::countNonZero(sharper), 64 * 64) << "sigma " << sigma << ", status " << status;
            }
        }
    EXPECT_EQ(cv::countNonZero(FocusMeasure(cv::Mat(16, 16, CV_8UC1, cv::Scalar(90)), 0)), 0);
}

// The measure is the kit's chain: absolute Laplacian, the 11 x 11 sum (of squares when coarse), two
// rounded 3 x 3 means, edges replicated throughout; exactly, on sizes smaller than the window too and on
// the largest Laplacian there is.
TEST(DepthMergeFocus, IsExactlyTheKitsFilterChain)
{
    cv::RNG rng(5);
    for (const cv::Size size :
         {cv::Size(1, 1), cv::Size(7, 1), cv::Size(1, 9), cv::Size(5, 3), cv::Size(13, 12), cv::Size(70, 41)})
        for (bool extremes : {false, true}) {
            cv::Mat grey(size, CV_8UC1);
            if (extremes) {
                for (int y = 0; y < size.height; ++y)
                    for (int x = 0; x < size.width; ++x)
                        grey.at<uchar>(y, x) = (x + y) % 2 ? 255 : 0;
            } else {
                rng.fill(grey, cv::RNG::UNIFORM, 0, 256);
            }
            for (int status : {0, 1}) {
                cv::Mat laplacian, expected;
                ASSERT_TRUE(WzFilterDirect(WZPROC_ABS_LAPLACIAN, grey, laplacian, 3));
                laplacian.convertTo(laplacian, CV_32S);
                ASSERT_TRUE(WzFilterDirect(status == 1 ? WZPROC_BOX_SUM_SQUARED : WZPROC_BOX_SUM, laplacian,
                                           expected, 11));
                ASSERT_TRUE(WzFilterDirect(WZPROC_SMOOTH, expected, expected, 3));
                ASSERT_TRUE(WzFilterDirect(WZPROC_SMOOTH, expected, expected, 3));
                const cv::Mat focus = FocusMeasure(grey, status);
                ASSERT_EQ(focus.type(), CV_32SC1);
                EXPECT_EQ(cv::norm(focus, expected, cv::NORM_INF), 0)
                    << size << (extremes ? " extremes" : " noise") << ", status " << status;
            }
        }
}

TEST(DepthMergeSeam, SofteningIsTheKitsMaskedMeanInPlace)
{
    cv::RNG rng(9);
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(6, 1), cv::Size(1, 5), cv::Size(37, 23)}) {
        cv::Mat image(size, CV_8UC4), mask(size, CV_8UC1);
        rng.fill(image, cv::RNG::UNIFORM, 0, 256);
        rng.fill(mask, cv::RNG::UNIFORM, 0, 2);
        // Neighbours of a masked pixel that are masked too must be read as they were.
        mask.row(0).setTo(1);
        cv::Mat expected;
        ASSERT_TRUE(WzFilterDirect(WZPROC_SMOOTH_MASKED, image, expected, 3, mask));
        SoftenMasked(image, mask);
        EXPECT_EQ(cv::norm(image, expected, cv::NORM_INF), 0) << size;
    }
}

} // namespace
