// The depth merge on synthetic focus series: a sharp colour texture with flat patches seen through a known
// depth map, each slice blurred by its distance from the depth there, some slices shifted by up to 20 px.
// The merge must find the shifts exactly, put heights within one slice, come closer to the true depth
// than a plain argmax-of-Laplacian-variance merge and keep pace with it in PSNR.

#include "DepthMergeAlgorithm.h"

#include "MergeImages.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kMargin = 24;
constexpr double kLevelStep = 0.25;
constexpr double kMaxBlur = 8.0;

struct Stack
{
    cv::Mat sharp; // the canvas in focus, BGR
    cv::Mat depth; // slices, float, over the canvas
    cv::Mat textured;
    std::vector<cv::Mat> slices;
    std::vector<cv::Point> origins; // of each slice on the canvas
};

Stack makeStack(int n, const std::vector<cv::Point>& shifts, int w, int h)
{
    Stack s;
    const cv::Size canvas(w + 2 * kMargin, h + 2 * kMargin);
    // Detail at several scales, as a specimen seen through optics has.
    cv::RNG rng(static_cast<uint64_t>(1000 + n));
    cv::Mat sum(canvas, CV_32FC3, cv::Scalar::all(128));
    for (double scale : {1.0, 2.5, 6.0}) {
        cv::Mat noise(canvas, CV_32FC3);
        rng.fill(noise, cv::RNG::UNIFORM, -1.0, 1.0);
        cv::GaussianBlur(noise, noise, cv::Size(0, 0), scale);
        cv::Scalar mean, deviation;
        cv::meanStdDev(noise.reshape(1), mean, deviation);
        sum += noise * (25.0 / deviation[0]);
    }
    sum.convertTo(s.sharp, CV_8UC3);
    for (const cv::Rect& flat :
         {cv::Rect(40, 30, 30, 25), cv::Rect(120, 90, 40, 20), cv::Rect(150, 20, 20, 50)})
        s.sharp(flat) = cv::Scalar(90, 140, 200);
    cv::Mat grey, mean, meanSq;
    cv::cvtColor(s.sharp, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(grey, CV_32F);
    cv::blur(grey, mean, cv::Size(11, 11));
    cv::blur(grey.mul(grey), meanSq, cv::Size(11, 11));
    s.textured = (meanSq - mean.mul(mean)) > 100.0; // local deviation above 10 grey levels

    // A slope across the stack with a gentle wave down it, so that every slice is sharp somewhere.
    s.depth.create(canvas, CV_32FC1);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            s.depth.at<float>(y, x) = static_cast<float>(std::clamp(
                (n - 1) * (double(x) / (canvas.width - 1) + 0.08 * std::sin(2 * CV_PI * y / canvas.height)),
                0.0, n - 1.0));
    // Finer focus steps blur less per step; the stack spans the same range of blur.
    const double blurPerSlice = std::clamp(6.0 / (n - 1), 0.5, 2.0);

    std::vector<cv::Mat> levels;
    cv::Mat sharpF;
    s.sharp.convertTo(sharpF, CV_32FC3);
    levels.push_back(sharpF);
    for (double sigma = kLevelStep; sigma <= kMaxBlur + kLevelStep; sigma += kLevelStep) {
        cv::Mat b;
        cv::GaussianBlur(sharpF, b, cv::Size(0, 0), sigma);
        levels.push_back(b);
    }
    for (int i = 0; i < n; ++i) {
        const cv::Point origin = cv::Point(kMargin, kMargin) + shifts[static_cast<std::size_t>(i)];
        cv::Mat slice(h, w, CV_8UC3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const cv::Point c = origin + cv::Point(x, y);
                const double sigma = std::min(kMaxBlur, blurPerSlice * std::abs(i - s.depth.at<float>(c)));
                const int j = static_cast<int>(sigma / kLevelStep);
                const double f = sigma / kLevelStep - j;
                const cv::Vec3f v =
                    levels[j].at<cv::Vec3f>(c) * (1.0 - f) + levels[j + 1].at<cv::Vec3f>(c) * f;
                slice.at<cv::Vec3b>(y, x) =
                    cv::Vec3b(cv::saturate_cast<uchar>(v[0]), cv::saturate_cast<uchar>(v[1]),
                              cv::saturate_cast<uchar>(v[2]));
            }
        s.slices.push_back(slice);
        s.origins.push_back(origin);
    }
    return s;
}

struct NoProgress : depthmerge::Progress
{
    bool Step() override { return true; }
};

double psnr(const cv::Mat& a, const cv::Mat& b)
{
    const double mse =
        std::pow(cv::norm(a, b, cv::NORM_L2), 2) / (static_cast<double>(a.total()) * a.channels());
    return 10.0 * std::log10(255.0 * 255.0 / std::max(mse, 1e-12));
}

// The plain merge the test compares with: per pixel the slice of the largest Laplacian variance over
// 11 x 11, placed at the true offsets; `slices` receives the slice each pixel came from.
cv::Mat laplacianVarianceMerge(const Stack& s, const std::vector<cv::Point>& placements, cv::Size frame,
                               cv::Mat& slices)
{
    cv::Mat bestVar(frame, CV_32FC1, cv::Scalar(-1.0f));
    cv::Mat out = cv::Mat::zeros(frame, CV_8UC3);
    slices = cv::Mat::zeros(frame, CV_32FC1);
    for (std::size_t i = 0; i < s.slices.size(); ++i) {
        cv::Mat grey, lap, mean, meanSq;
        cv::cvtColor(s.slices[i], grey, cv::COLOR_BGR2GRAY);
        cv::Laplacian(grey, lap, CV_32F, 3);
        cv::blur(lap, mean, cv::Size(11, 11));
        cv::blur(lap.mul(lap), meanSq, cv::Size(11, 11));
        const cv::Mat var = meanSq - mean.mul(mean);
        const cv::Rect at(placements[i], s.slices[i].size());
        cv::Mat better = var > bestVar(at);
        var.copyTo(bestVar(at), better);
        s.slices[i].copyTo(out(at), better);
        slices(at).setTo(static_cast<float>(i), better);
    }
    return out;
}

struct Series
{
    int n;
    std::vector<cv::Point> shifts;
};

std::vector<cv::Point> shiftsOf(int n, bool shifted)
{
    std::vector<cv::Point> shifts(static_cast<std::size_t>(n), cv::Point(0, 0));
    if (shifted)
        for (int i = 1; i < n; i += 3)
            shifts[static_cast<std::size_t>(i)] = cv::Point((i * 7) % 41 - 20, (i * 13) % 41 - 20);
    return shifts;
}

void checkSeries(int n, bool shifted, int status)
{
    SCOPED_TRACE(::testing::Message()
                 << n << " slices" << (shifted ? ", shifted" : "") << ", status " << status);
    const int w = 160, h = 120;
    const Stack s = makeStack(n, shiftsOf(n, shifted), w, h);
    std::vector<std::unique_ptr<CLQImage>> owned;
    std::vector<const CLQImage*> images;
    std::vector<float> heights;
    for (int i = 0; i < n; ++i) {
        owned.push_back(mergetest::ToImage(s.slices[static_cast<std::size_t>(i)]));
        images.push_back(owned.back().get());
        heights.push_back(static_cast<float>(i));
    }
    NoProgress progress;
    depthmerge::Output out;
    ASSERT_EQ(depthmerge::Merge(images, heights, {1, 1, status}, progress, out), depthmerge::Result::Done);

    cv::Point low = s.origins[0], high = s.origins[0];
    for (const cv::Point& o : s.origins) {
        low = cv::Point(std::min(low.x, o.x), std::min(low.y, o.y));
        high = cv::Point(std::max(high.x, o.x), std::max(high.y, o.y));
    }
    ASSERT_EQ(out.merged.size(), cv::Size(w + high.x - low.x, h + high.y - low.y));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(out.placements[static_cast<std::size_t>(i)], s.origins[static_cast<std::size_t>(i)] - low)
            << "slice " << i;

    // The margins no slice covers keep the empty colour and height, but for the softened seam beside them
    // (coarse images are softened twice).
    cv::Mat covered = cv::Mat::zeros(out.merged.size(), CV_8UC1);
    for (const cv::Point& p : out.placements)
        covered(cv::Rect(p, cv::Size(w, h))) = 255;
    cv::dilate(covered, covered, cv::Mat(), cv::Point(-1, -1), status == 1 ? 2 : 1);
    cv::Mat touched;
    cv::cvtColor(out.merged, touched, cv::COLOR_BGRA2GRAY);
    EXPECT_EQ(cv::countNonZero(touched & ~covered), 0);
    EXPECT_EQ(cv::countNonZero((out.heights != 0) & ~covered), 0);

    // Pixels every slice covers, away from the frame's edge; the canvas seen through the output frame.
    const cv::Rect common(high.x - low.x + 6, high.y - low.y + 6, w - (high.x - low.x) - 12,
                          h - (high.y - low.y) - 12);
    const cv::Rect onCanvas(common.tl() + low, common.size());
    const cv::Mat textured = s.textured(onCanvas);
    const cv::Mat depth = s.depth(onCanvas);
    cv::Mat plainSlices;
    const cv::Mat plain = laplacianVarianceMerge(s, out.placements, out.merged.size(), plainSlices);
    const cv::Mat z = out.heights(common), plainZ = plainSlices(common);
    int good = 0, counted = 0;
    double error = 0, plainError = 0;
    for (int y = 0; y < z.rows; ++y)
        for (int x = 0; x < z.cols; ++x)
            if (textured.at<uchar>(y, x)) {
                ++counted;
                good += std::abs(z.at<float>(y, x) - depth.at<float>(y, x)) <= 1.0f;
                error += std::abs(z.at<float>(y, x) - depth.at<float>(y, x));
                plainError += std::abs(plainZ.at<float>(y, x) - depth.at<float>(y, x));
            }
    ASSERT_GT(counted, common.area() / 2);
    EXPECT_GE(good, 0.95 * counted) << good << " of " << counted;
    // The depth, not only the colours, comes closer to the scene than the plain merge's choice.
    EXPECT_LT(error, plainError) << error / counted << " slices off on average, against "
                                 << plainError / counted;

    cv::Mat ours;
    cv::cvtColor(out.merged, ours, cv::COLOR_BGRA2BGR);
    const double oursPsnr = psnr(ours(common), s.sharp(onCanvas));
    const double plainPsnr = psnr(plain(common), s.sharp(onCanvas));
    EXPECT_GE(oursPsnr, plainPsnr - 0.5) << oursPsnr << " dB against " << plainPsnr << " dB";
}

TEST(DepthMergeAccuracy, ThreeSlices) { checkSeries(3, false, 0); }

// A sharp black and white checkerboard and two blurred copies of it: strong detail in every slice, so a
// measure that saturates ties them all and the tie goes to a later, blurred slice.
TEST(DepthMergeAccuracy, HighContrastDetailTakesTheSharpSliceInBothModes)
{
    const int w = 120, h = 96;
    cv::Mat sharp(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sharp.at<cv::Vec3b>(y, x) = ((x / 8 + y / 8) % 2) ? cv::Vec3b(255, 255, 255) : cv::Vec3b(0, 0, 0);
    cv::Mat blurred1, blurred2;
    cv::GaussianBlur(sharp, blurred1, cv::Size(0, 0), 1.0);
    cv::GaussianBlur(sharp, blurred2, cv::Size(0, 0), 2.0);
    const std::vector<std::vector<cv::Mat>> orders = {{sharp, blurred1, blurred2},
                                                      {blurred2, sharp, blurred1}};
    const cv::Rect interior(8, 8, w - 16, h - 16);
    for (std::size_t o = 0; o < orders.size(); ++o)
        for (int status : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "order " << o << ", status " << status);
            std::vector<std::unique_ptr<CLQImage>> owned;
            std::vector<const CLQImage*> images;
            std::vector<float> heights;
            float sharpHeight = -1.0f;
            for (std::size_t i = 0; i < orders[o].size(); ++i) {
                owned.push_back(mergetest::ToImage(orders[o][i]));
                images.push_back(owned.back().get());
                heights.push_back(static_cast<float>(10 * (i + 1)));
                if (orders[o][i].data == sharp.data)
                    sharpHeight = heights.back();
            }
            NoProgress progress;
            depthmerge::Output out;
            ASSERT_EQ(depthmerge::Merge(images, heights, {0, 1, status}, progress, out),
                      depthmerge::Result::Done);
            EXPECT_EQ(cv::countNonZero(out.heights(interior) != sharpHeight), 0);
            cv::Mat ours;
            cv::cvtColor(out.merged, ours, cv::COLOR_BGRA2BGR);
            EXPECT_EQ(cv::norm(ours(interior), sharp(interior), cv::NORM_INF), 0);
        }
}

TEST(DepthMergeAccuracy, NineSlicesShifted)
{
    checkSeries(9, true, 0);
    checkSeries(9, true, 1);
}

TEST(DepthMergeAccuracy, ThirtySlicesShiftedAndNot)
{
    checkSeries(30, false, 0);
    checkSeries(30, true, 0);
}

} // namespace
