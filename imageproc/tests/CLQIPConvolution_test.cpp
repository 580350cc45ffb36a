/*
 * Checks the neighbourhood filters of CLQIPConvolution on small images worked out by hand and on
 * random ones compared with OpenCV or a plain per-pixel reference. A test binds destination,
 * source, optional mask and optional rectangle with SetImage, runs a filter and reads the
 * destination back; an operator that was never bound returns 0. Kernel convolutions leave a margin
 * unwritten, while Mean, Median, DiffMax and DiffMinMax repeat the image edge and fill the border
 * too. Gray sums lose their sign before the division, whereas colour channels keep it and clamp at
 * 0.
 */
#include <lqip/CLQIPConvolution.h>

#include <mfc/CRect.h>

#include <opencv2/imgproc.hpp>

#include <testsupport/ImageMat.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using lqtest::At;
using lqtest::Make;
using lqtest::Random;

namespace {

// Runs one filter over the whole image, with neither mask nor rectangle. A failed SetImage gives
// -1, which keeps it apart from the 0 that Convolution returns for a code it refuses; success is
// 1.
int apply(CLQImage& dst, CLQImage& src, LQIPFilter code)
{
    CLQIPConvolution op;
    if (!op.SetImage(&dst, &src, nullptr, nullptr))
        return -1;
    return op.Convolution(code);
}

} // namespace

TEST(CLQIPConvolution, AverageOnUniformImageWritesOnlyTheInterior)
{
    CLQImage src = Make(LQCM_GRAY8, 5, 5, 100), dst;
    ASSERT_EQ(apply(dst, src, LQIPF_AVERAGE3), 1);
    // A kernel of size n writes from n / 2 up to, but not including, width - (n - n / 2). For n =
    // 3 and width 5 that is 1 up to 3, so columns and rows 1 and 2 get the average and the rest
    // keeps the 0 of a new image.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(dst, x, y), (x >= 1 && x <= 2 && y >= 1 && y <= 2) ? 100 : 0) << x << "," << y;
}

TEST(CLQIPConvolution, LaplaceOfASingleBrightPixel)
{
    // Make without a fill value has to give zeros here, since the expected values count on one
    // bright pixel in a black image.
    CLQImage src = Make(LQCM_GRAY8, 7, 7), dst;
    At(src, 3, 3) = 10;
    ASSERT_EQ(apply(dst, src, LQIPF_LAPLACE3N), 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool centre = x == 3 && y == 3;
            const bool near = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1;
            // The centre weighs 8 and each neighbour 1 in magnitude: 8 * 10 = 80 on the bright
            // pixel, and 10 on the eight around it, whose windows hold it off centre. The written
            // range is 1 to 4, so the whole 3 x 3 patch from 2 to 4 lies inside it.
            EXPECT_EQ(At(dst, x, y), centre ? 80 : near ? 10 : 0) << x << "," << y;
        }
}

TEST(CLQIPConvolution, EmbossOffsetAndSaturation)
{
    // Emboss subtracts the upper right neighbour from the lower left one and adds 127, so a flat
    // area gives 50 - 50 + 127 = 127 whatever its level.
    CLQImage flat = Make(LQCM_GRAY8, 6, 6, 50), dst;
    ASSERT_EQ(apply(dst, flat, LQIPF_EMBOSS), 1);
    EXPECT_EQ(At(dst, 1, 1), 127);
    EXPECT_EQ(At(dst, 3, 3), 127);
    EXPECT_EQ(At(dst, 4, 4), 0); // the last two columns and rows are not processed

    CLQImage edge = Make(LQCM_GRAY8, 8, 8), out;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            At(edge, x, y) = x < y ? 255 : 0;
    ASSERT_EQ(apply(out, edge, LQIPF_EMBOSS), 1);
    EXPECT_EQ(At(out, 3, 3), 255);
    EXPECT_EQ(At(out, 5, 1), 127);
}

TEST(CLQIPConvolution, DiffMaxOnAStepReplicatesTheBorder)
{
    CLQImage src = Make(LQCM_GRAY8, 10, 6), dst;
    // The step lies between columns 4 and 5, so only these two columns have a neighbour that
    // differs, by 200.
    for (int y = 0; y < 6; ++y)
        for (int x = 5; x < 10; ++x)
            At(src, x, y) = 200;
    ASSERT_EQ(apply(dst, src, LQIPF_DIFFMAX), 1);
    // Rows 0 and 5 are expected to show the step as well: this filter has no unwritten margin.
    // With the edge repeated, columns 0 and 9 see no difference and give 0, where a border of
    // zeros would give 200 in column 9.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(At(dst, x, y), (x == 4 || x == 5) ? 200 : 0) << x << "," << y;
}

TEST(CLQIPConvolution, MaskedOutPixelsKeepTheirValueExceptRobertsAndSobel)
{
    const CLQImage src = Random(LQCM_GRAY8, 9, 9, 7);
    CLQGImage mask;
    mask.Create(9, 9, 0);
    mask.SetAll(static_cast<BYTE>(255));
    // The single hole in the mask. Both it and the neighbour (3, 3) must be pixels that each
    // filter reaches: a 7 x 7 kernel on a 9 pixel side writes only positions 3 and 4, so a smaller
    // image or another hole would make the 7x7 case meaningless.
    mask.SetAt(4, 4, 0);
    CRect rect(0, 0, 9, 9);
    struct Case
    {
        const char* name;
        std::function<int(CLQIPConvolution&)> run;
        // Value wanted at the hole. 77 is the destination's own fill, left alone; 0 comes from
        // Roberts and Sobel, which write the larger of two zero-based results over the whole
        // rectangle, masked pixels included.
        int expected;
    };
    const std::vector<Case> cases = {
        {"kernel", [](CLQIPConvolution& op) { return op.Convolution(LQIPF_GAUSSIAN3); }, 77},
        {"7x7", [](CLQIPConvolution& op) { return op.Convolution(LQIPF_MEXICANHAT); }, 77},
        {"mean", [](CLQIPConvolution& op) { return op.Mean(3); }, 77},
        {"median", [](CLQIPConvolution& op) { return op.Median(3); }, 77},
        {"diff", [](CLQIPConvolution& op) { return op.Diff(3); }, 77},
        {"diffmax", [](CLQIPConvolution& op) { return op.DiffMax(3); }, 77},
        {"diffminmax", [](CLQIPConvolution& op) { return op.DiffMinMax(3); }, 77},
        {"roberts", [](CLQIPConvolution& op) { return op.Roberts(); }, 0},
        {"sobel", [](CLQIPConvolution& op) { return op.Sobel(); }, 0},
    };
    for (const Case& c : cases) {
        // SetImage takes a pointer to a source that is not const, so every case gets its own copy
        // of src and a freshly filled destination.
        CLQImage in = src;
        CLQImage dst = Make(LQCM_GRAY8, 9, 9, 77);
        CLQIPConvolution op;
        ASSERT_EQ(op.SetImage(&dst, &in, &mask, &rect), 1);
        EXPECT_EQ(c.run(op), 1) << c.name;
        EXPECT_EQ(At(dst, 4, 4), c.expected) << c.name;
        EXPECT_NE(At(dst, 3, 3), 77) << c.name; // a neighbour inside the mask was written
    }
}

TEST(CLQIPConvolution, GrayMedianRepeatsOnlyTheImageEdges)
{
    // Rectangles touching no side, one side, both sides, and narrower than a window: windows inside the
    // image read its own pixels, those past a side its repeated edge.
    const int w = 61, h = 20;
    CLQImage src = Random(LQCM_GRAY8, w, h, 12, 6);
    // The windows of pixels on a rectangle's side reach outside it. With CRect(5, 2, 50, 18),
    // pixel x = 5 must read the real column 4, not column 5 again; with CRect(0, 4, 1, 9), column
    // 0 is read twice because the image itself ends there.
    for (CRect rect : {CRect(5, 2, 50, 18), CRect(0, 0, 30, h), CRect(31, 3, w, 15), CRect(0, 0, w, h),
                       CRect(0, 4, 1, 9), CRect(w - 2, 0, w, 5), CRect(7, 7, 8, 8)}) {
        CLQImage in = src;
        CLQImage out;
        CLQIPConvolution op;
        ASSERT_EQ(op.SetImage(&out, &in, nullptr, &rect), 1);
        ASSERT_EQ(op.Median(3), 1);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                BYTE v[9];
                // k walks the window row by row: k = 5 gives k % 3 = 2 and k / 3 = 1, the pixel to
                // the right of (x, y). The clamp repeats the edge of the image and not of the
                // rectangle.
                for (int k = 0; k < 9; ++k)
                    v[k] = At(src, std::clamp(x - 1 + k % 3, 0, w - 1), std::clamp(y - 1 + k / 3, 0, h - 1));
                // Only the fifth smallest of the nine values is needed, so a partial ordering that
                // puts it at index 4 is enough.
                std::nth_element(v, v + 4, v + 9);
                ASSERT_EQ(At(out, x, y), v[4]) << rect.left << " " << rect.right << " " << x << "," << y;
            }
    }
}

TEST(CLQIPConvolution, ColourMedianPicksTheWholePixelOfMiddleLuminance)
{
    // A median taken per channel could mix a colour that no source pixel has. Here the result must
    // be one of the nine pixels, copied with all its bytes, and its luminance must be the middle
    // one.
    for (int model : {LQCM_RGB8, LQCM_RGBA8}) {
        CLQImage src = Random(model, 23, 17, 3), dst;
        CLQIPConvolution op;
        ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
        ASSERT_EQ(op.Median(3), 1);
        const int bpp = src.GetByteCount();
        // Integer luminance of a pixel stored blue, green, red. The weights add up to 1024, so the
        // shift by 10 brings white back to exactly 255.
        auto luma = [](const BYTE* p) { return (307 * p[2] + 604 * p[1] + 113 * p[0]) >> 10; };
        // The outermost rows and columns are left out, so that x + dx and y + dy stay inside the
        // 23 x 17 image without clamping.
        for (int y = 1; y < 16; ++y)
            for (int x = 1; x < 22; ++x) {
                const BYTE* got = dst.GetAt(x, y);
                std::vector<int> lumas;
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const BYTE* p = src.GetAt(x + dx, y + dy);
                        lumas.push_back(luma(p));
                        // Compares bpp bytes, so for 32-bit pixels the fourth byte has to come
                        // from the same source pixel too, though it has no part in the luminance.
                        found = found || std::equal(p, p + bpp, got);
                    }
                std::sort(lumas.begin(), lumas.end());
                ASSERT_TRUE(found) << x << "," << y;
                // Several pixels may share the middle luminance, so this checks the luminance and
                // not which of them was picked. ColourMedianMatchesAStableSortByLuminance pins
                // down that choice.
                EXPECT_EQ(luma(got), lumas[4]);
            }
    }
}

TEST(CLQIPConvolution, CodesOutsideTheTableTouchNothing)
{
    CLQImage src = Make(LQCM_GRAY8, 8, 8, 90);
    // Includes zero, a negative value, gaps between valid codes and values beyond them. Each must
    // be refused with 0 before a pixel of the prefilled destination changes.
    for (int code : {0, -1, 2, 6, 8, 15, 49, 61, 100, 106, 1000}) {
        CLQImage dst = Make(LQCM_GRAY8, 8, 8, 5);
        EXPECT_EQ(apply(dst, src, static_cast<LQIPFilter>(code)), 0) << code;
        EXPECT_EQ(At(dst, 3, 3), 5) << code;
    }
}

TEST(CLQIPConvolution, BadInputFailsWithoutWriting)
{
    // No SetImage was called on this operator, so every filter must notice the missing images and
    // return 0 rather than follow an unset pointer.
    CLQIPConvolution unbound;
    const int k[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(unbound.Convolution(k, 3, 9, 0), 0);
    EXPECT_EQ(unbound.Convolution(LQIPF_AVERAGE3), 0);
    EXPECT_EQ(unbound.Roberts(), 0);
    EXPECT_EQ(unbound.Sobel(), 0);
    EXPECT_EQ(unbound.Mean(3), 0);
    EXPECT_EQ(unbound.Median(3), 0);
    EXPECT_EQ(unbound.DiffMinMax(3), 0);

    CLQImage empty, dst;
    CLQIPConvolution none;
    // The result of SetImage is not checked for an empty source; what counts is that the filters
    // then return 0.
    none.SetImage(&dst, &empty, nullptr, nullptr);
    EXPECT_EQ(none.Convolution(LQIPF_AVERAGE3), 0);
    EXPECT_EQ(none.Mean(3), 0);

    CLQImage src = Random(LQCM_GRAY8, 6, 6, 1);
    CLQImage out = Make(LQCM_GRAY8, 6, 6, 9);
    CLQIPConvolution op;
    ASSERT_EQ(op.SetImage(&out, &src, nullptr, nullptr), 1);
    EXPECT_EQ(op.Convolution(nullptr, 3, 9, 0), 0);
    // This overload takes width and height separately, so a width of 0 must be refused even though
    // the height of 3 is valid.
    EXPECT_EQ(op.Convolution(k, 0, 3, 9, 0), 0);
    EXPECT_EQ(op.Mean(0), 0);
    EXPECT_EQ(op.Median(-3), 0);
    // Kernels larger than the image process nothing.
    EXPECT_EQ(op.Convolution(LQIPF_MEXICANHAT), 1);
    // A 7 x 7 kernel on a side of 6 would write from 3 up to 6 - 4 = 2, an empty range. That
    // counts as success, unlike the refused arguments above, and the fill value 9 survives.
    EXPECT_EQ(At(out, 3, 3), 9);

    CLQGImage mask;
    mask.Create(6, 6, 0);
    mask.SetAll(static_cast<BYTE>(255));
    // Left equals right and top equals bottom, so the rectangle holds no pixel. The filters report
    // success and must leave all of out at 9, Sobel included, although it writes masked pixels
    // elsewhere.
    CRect nothing(3, 3, 3, 3);
    ASSERT_EQ(op.SetImage(&out, &src, &mask, &nothing), 1);
    EXPECT_EQ(op.Mean(3), 1);
    EXPECT_EQ(op.Convolution(LQIPF_AVERAGE3), 1);
    EXPECT_EQ(op.Sobel(), 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(At(out, x, y), 9);
}

TEST(CLQIPConvolution, ColourChannelsRoundHalfToEvenAndSaturateAtZero)
{
    CLQImage src = Make(LQCM_RGBA8, 3, 2), dst; // a 1x1 kernel leaves the last row and column alone
    // One pixel covers four roundings at once. Halved, it gives 2.5, 3.5, 125 and 0.5, and halves
    // go to the even neighbour: 2, 4, 125 and 0. Rounding half up would give 3 and 1 for the first
    // and last.
    const BYTE px[4] = {5, 7, 250, 1};
    src.SetAt(0, 0, px);
    CLQIPConvolution op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    const int half[1] = {1};
    ASSERT_EQ(op.Convolution(half, 1, 2, 0), 1);
    EXPECT_EQ(At(dst, 0, 0, 0), 2); // 2.5
    EXPECT_EQ(At(dst, 0, 0, 1), 4); // 3.5
    EXPECT_EQ(At(dst, 0, 0, 2), 125);
    EXPECT_EQ(At(dst, 0, 0, 3), 0); // 0.5

    // A divisor of 0 means no division. The sign of a colour sum is kept: -5 + 10 gives 5, where
    // the absolute value used for gray would give 15.
    const int negate[1] = {-1};
    ASSERT_EQ(op.Convolution(negate, 1, 0, 10), 1);
    EXPECT_EQ(At(dst, 0, 0, 0), 5); // -5 + 10
    EXPECT_EQ(At(dst, 0, 0, 2), 0); // -250 + 10 saturates at 0
}

TEST(CLQIPConvolution, WideGrayFormatsSaturate)
{
    CLQImage src = Make(LQCM_GRAY16, 5, 5), dst;
    // Chosen so that the weighted centre exceeds the 65535 a WORD can hold, while a neighbour,
    // weighing 1 in magnitude, still fits with 60000.
    const WORD v = 60000;
    src.SetAt(2, 2, &v);
    ASSERT_EQ(apply(dst, src, LQIPF_LAPLACE3), 1);
    WORD got;
    // GetAt gives a pointer to bytes, so the 16-bit value is copied out instead of being read
    // through a cast pointer.
    std::memcpy(&got, dst.GetAt(2, 2), 2);
    EXPECT_EQ(got, 65535);
    std::memcpy(&got, dst.GetAt(1, 2), 2);
    EXPECT_EQ(got, 60000);

    CLQImage f = Make(LQCM_GRAYF, 5, 5), fd;
    const float fv = -3.0f;
    f.SetAt(2, 2, &fv);
    // Only the centre weight is set, which makes the sum the pixel itself and shows the absolute
    // value, divisor and offset on their own. A float image keeps the fraction that an integer
    // division would drop.
    const int k[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    CLQIPConvolution op;
    ASSERT_EQ(op.SetImage(&fd, &f, nullptr, nullptr), 1);
    ASSERT_EQ(op.Convolution(k, 3, 2, 1), 1);
    float fg;
    std::memcpy(&fg, fd.GetAt(2, 2), 4);
    EXPECT_FLOAT_EQ(fg, 2.5f); // |-3| / 2 + 1
}

// Filters that OpenCV defines the same way give identical pixels on random images, large enough for the
// row bands to run on several threads.
TEST(CLQIPConvolution, MatchesOpenCVNeighbourhoodFilters)
{
    struct Case
    {
        int model;
        int cvType;
    };
    for (const Case c : {Case{LQCM_GRAY8, CV_8UC1}, Case{LQCM_RGB8, CV_8UC3}}) {
        CLQImage src = Random(c.model, 517, 301, 11);
        const cv::Mat m = lqtest::ToMat(src, c.cvType);
        // The even size 4 has no middle pixel: the window runs from x - 2 to x + 1, as OpenCV
        // places it for the anchor (-1, -1).
        for (int n : {3, 5, 4}) {
            CLQImage dst;
            CLQIPConvolution op;
            ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
            ASSERT_EQ(op.Mean(n), 1);
            cv::Mat sum;
            // Asks for the plain sum, not the normalised mean, because OpenCV would round the mean
            // while the filter truncates it. A 3 x 3 sum of 2294 must give 2294 / 9 = 254, not
            // 255.
            cv::boxFilter(m, sum, CV_32S, cv::Size(n, n), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
            cv::Mat expected(m.size(), c.cvType);
            // Runs over cols * channels bytes, so the same loop divides gray pixels and
            // interleaved colour channels.
            for (int y = 0; y < m.rows; ++y)
                for (int i = 0; i < m.cols * m.channels(); ++i)
                    expected.ptr(y)[i] = static_cast<uchar>(sum.ptr<int>(y)[i] / (n * n));
            EXPECT_EQ(lqtest::CountDiff(dst, expected, 0, 0, m.cols, m.rows), 0) << "mean " << n;

            if (c.model == LQCM_GRAY8) {
                CLQImage gradient;
                CLQIPConvolution g;
                ASSERT_EQ(g.SetImage(&gradient, &src, nullptr, nullptr), 1);
                ASSERT_EQ(g.DiffMinMax(n), 1);
                cv::Mat cvGradient;
                // The morphological gradient is dilation minus erosion, which over a square of
                // ones is the largest minus the smallest value of the window.
                cv::morphologyEx(m, cvGradient, cv::MORPH_GRADIENT, cv::Mat::ones(n, n, CV_8U),
                                 cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
                EXPECT_EQ(lqtest::CountDiff(gradient, cvGradient, 0, 0, m.cols, m.rows), 0) << n;
            }
        }
        if (c.model == LQCM_GRAY8) {
            // medianBlur takes odd sizes only, so 4 is left out here. It repeats the edge by
            // itself, which allows a comparison over the full image.
            for (int n : {3, 5}) {
                CLQImage dst;
                CLQIPConvolution op;
                ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
                ASSERT_EQ(op.Median(n), 1);
                cv::Mat median;
                cv::medianBlur(m, median, n);
                EXPECT_EQ(lqtest::CountDiff(dst, median, 0, 0, m.cols, m.rows), 0) << "median " << n;
            }
        }
    }
}

TEST(CLQIPConvolution, KernelsMatchOpenCVCorrelationInTheInterior)
{
    CLQImage src = Random(LQCM_GRAY8, 401, 333, 5);
    const cv::Mat m = lqtest::ToMat(src, CV_8UC1);
    struct Case
    {
        LQIPFilter code;
        int size;
        // 0 stands for no division. The other divisors equal the sum of their weights, for
        // instance 15 - 8 = 7 for the sharpening kernel, so a flat area keeps its level.
        int divisor;
        int offset;
        // Weights row by row from the top left. filter2D correlates without flipping the kernel,
        // so these are in the order the filter applies them.
        std::vector<float> kernel;
    };
    const std::vector<Case> cases = {
        {LQIPF_GAUSSIAN3, 3, 16, 0, {1, 2, 1, 2, 4, 2, 1, 2, 1}},
        {LQIPF_GAUSSIAN5, 5, 52, 0, {0, 1, 2, 1, 0, 1, 3, 4, 3, 1, 2, 4, 8,
                                     4, 2, 1, 3, 4, 3, 1, 0, 1, 2, 1, 0}},
        {LQIPF_SHARPEN, 3, 7, 0, {-1, -1, -1, -1, 15, -1, -1, -1, -1}},
        {LQIPF_AVERAGE5, 5, 25, 0, std::vector<float>(25, 1.0f)},
        {LQIPF_EMBOSS, 3, 0, 127, {0, 0, -1, 0, 0, 0, 1, 0, 0}},
        {LQIPF_SOBELH, 3, 0, 0, {1, 2, 1, 0, 0, 0, -1, -2, -1}},
    };
    for (const Case& c : cases) {
        CLQImage dst;
        ASSERT_EQ(apply(dst, src, c.code), 1);
        cv::Mat sum;
        // The Mat only wraps the weights, without copying them; its constructor wants a pointer
        // that is not const, hence the cast. OpenCV's own border handling does not matter, because
        // the margin is not taken from sum.
        cv::filter2D(m, sum, CV_32F, cv::Mat(c.size, c.size, CV_32F, const_cast<float*>(c.kernel.data())));
        // Zero is also what a new destination holds in the margin, so the comparison over the full
        // image shows that the margin was not written.
        cv::Mat expected(m.size(), CV_8UC1, cv::Scalar(0));
        const int r = c.size / 2;
        for (int y = r; y < m.rows - (c.size - r); ++y)
            for (int x = r; x < m.cols - (c.size - r); ++x) {
                // The gray rule in order: absolute value, truncating division, offset, cut at 255.
                // With the sharpening kernel a sum of -100 becomes 100 / 7 = 14, not 0, and a
                // Sobel sum of -300 ends at 255.
                int v = std::abs(static_cast<int>(sum.at<float>(y, x)));
                if (c.divisor)
                    v /= c.divisor;
                expected.at<uchar>(y, x) = static_cast<uchar>(std::min(v + c.offset, 255));
            }
        EXPECT_EQ(lqtest::CountDiff(dst, expected, 0, 0, m.cols, m.rows), 0) << "code " << c.code;
    }
}

TEST(CLQIPConvolution, InPlaceReadsTheOriginalPixels)
{
    CLQImage a = Random(LQCM_GRAY8, 300, 260, 9);
    CLQImage b = a, expected;
    CLQIPConvolution ref;
    ASSERT_EQ(ref.SetImage(&expected, &b, nullptr, nullptr), 1);
    // The reference runs first and from its own copy, so its result does not depend on a, which
    // the next operator overwrites.
    ASSERT_EQ(ref.Median(3), 1);
    CLQIPConvolution self;
    // Source and destination are the same object. A filter that wrote straight into it would read
    // already filtered pixels for the rows and columns that follow.
    ASSERT_EQ(self.SetImage(&a, &a, nullptr, nullptr), 1);
    ASSERT_EQ(self.Median(3), 1);
    EXPECT_EQ(std::memcmp(a.GetData(), expected.GetData(), a.GetDataSize()), 0);
}

TEST(CLQIPConvolution, ColourKernelsRoundEachChannelLikeAReference)
{
    CLQImage src = Random(LQCM_RGBA8, 389, 211, 13), dst;
    ASSERT_EQ(apply(dst, src, LQIPF_SHARPEN), 1); // divisor 7
    const cv::Mat m = lqtest::ToMat(src, CV_8UC4);
    const float k[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
    cv::Mat sum;
    cv::filter2D(m, sum, CV_32F, cv::Mat(3, 3, CV_32F, const_cast<float*>(k)));
    cv::Mat expected(m.size(), CV_8UC4, cv::Scalar::all(0));
    for (int y = 1; y < m.rows - 2; ++y)
        for (int x = 1; x < m.cols - 2; ++x)
            for (int c = 0; c < 4; ++c) {
                // Colour divides as float, rounds to the nearest and clamps, with no absolute
                // value: a sum of -70 gives -10 and ends at 0, where the gray rule would give 10.
                const float v = std::nearbyint(sum.at<cv::Vec4f>(y, x)[c] / 7.0f);
                expected.at<cv::Vec4b>(y, x)[c] = static_cast<uchar>(std::clamp(v, 0.0f, 255.0f));
            }
    EXPECT_EQ(lqtest::CountDiff(dst, expected, 0, 0, m.cols, m.rows), 0);
}

// The colour Gaussians (computed by their symmetry) against each channel's float sum rounded half to even,
// the whole image and a rectangle under a patchy mask, where pixels off the mask keep their values.
TEST(CLQIPConvolution, ColourGaussiansRoundEachChannelLikeAReference)
{
    const int w = 263, h = 71;
    const std::vector<float> g3 = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    const std::vector<float> g5 = {0, 1, 2, 1, 0, 1, 3, 4, 3, 1, 2, 4, 8, 4, 2, 1, 3, 4, 3, 1, 0, 1, 2, 1, 0};
    CLQGImage patchy;
    patchy.Create(w, h, 0);
    // Drops one pixel in seven of each row, and 5 * x shifts the gap from row to row: x = 0, 7, 14
    // in row 0, but x = 4, 11, 18 in row 1. Runs of kept pixels are thus short and start at
    // varying columns.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            patchy.SetAt(x, y, (x * 5 + y) % 7 ? 255 : 0);
    struct Case
    {
        LQIPFilter code;
        int size;
        float divisor;
        const std::vector<float>* kernel;
        bool masked;
    };
    const Case cases[] = {{LQIPF_GAUSSIAN3, 3, 16, &g3, false},
                          {LQIPF_GAUSSIAN5, 5, 52, &g5, false},
                          {LQIPF_GAUSSIAN3, 3, 16, &g3, true},
                          {LQIPF_GAUSSIAN5, 5, 52, &g5, true}};
    for (const Case& c : cases) {
        CLQImage src = Random(LQCM_RGBA8, w, h, 21);
        CLQImage dst = Random(LQCM_RGBA8, w, h, 22);
        // Keeps the random destination from before the filter. Expected values start from it, so a
        // pixel changed in the margin, off the mask or outside the rectangle counts as a
        // difference.
        const CLQImage before = dst;
        CRect rect = c.masked ? CRect(3, 2, w - 9, h - 1) : CRect(0, 0, w, h);
        CLQIPConvolution op;
        ASSERT_EQ(op.SetImage(&dst, &src, c.masked ? &patchy : nullptr, &rect), 1);
        ASSERT_EQ(op.Convolution(c.code), 1);
        const cv::Mat m = lqtest::ToMat(src, CV_8UC4);
        cv::Mat sum;
        cv::filter2D(m, sum, CV_32F, cv::Mat(c.size, c.size, CV_32F, const_cast<float*>(c.kernel->data())));
        cv::Mat expected = lqtest::ToMat(before, CV_8UC4);
        const int r = c.size / 2;
        // The two ends follow different sides. At the top and left only the image limits the
        // start, so a rectangle beginning at 3 starts at 3 even for radius 2. At the bottom and
        // right the margin is taken off the rectangle: size 5 and rect.right = 254 stop before
        // 251.
        for (int y = std::max<int>(rect.top, r); y < rect.bottom - (c.size - r); ++y)
            for (int x = std::max<int>(rect.left, r); x < rect.right - (c.size - r); ++x) {
                if (c.masked && !patchy.GetAt(x, y))
                    continue;
                for (int k = 0; k < 4; ++k) {
                    const float v = std::nearbyint(sum.at<cv::Vec4f>(y, x)[k] / c.divisor);
                    expected.at<cv::Vec4b>(y, x)[k] = static_cast<uchar>(std::clamp(v, 0.0f, 255.0f));
                }
            }
        EXPECT_EQ(lqtest::CountDiff(dst, expected, 0, 0, w, h), 0)
            << "size " << c.size << " masked " << c.masked;
    }
}

// The colour median's vector keys against a stable sort by luminance of the window pixels (the border
// replicated), for 24 and 32-bit pixels, 3x3 and 5x5, under a patchy mask and none, on few gray levels so
// that equal luminances are common; rectangles touching no side, one, both, and narrower than a window.
TEST(CLQIPConvolution, ColourMedianMatchesAStableSortByLuminance)
{
    const int w = 331, h = 230;
    CLQGImage patchy;
    patchy.Create(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            patchy.SetAt(x, y, (x * 3 + y) % 11 ? 255 : 0);
    // Stands in for the missing mask in the reference loop only. The operator itself gets a null
    // pointer in those cases.
    CLQGImage all;
    all.Create(w, h, 0);
    all.SetAll(static_cast<BYTE>(255));
    struct Case
    {
        CRect rect;
        bool masked;
    };
    const Case cases[] = {{CRect(0, 1, w - 3, h), true}, {CRect(0, 0, w, h), false},
                          {CRect(5, 2, 50, 18), false},  {CRect(31, 3, w, 15), true},
                          {CRect(0, 4, 1, 9), false},    {CRect(w - 2, 0, w, 5), false},
                          {CRect(7, 7, 8, 8), true}};
    for (int model : {LQCM_RGB8, LQCM_RGBA8})
        for (int n : {3, 5})
            for (Case c : cases) {
                CLQImage src = Random(model, w, h, 8, 4);
                CLQImage out = Random(model, w, h, 9);
                CLQImage expected = out;
                const CLQGImage& mask = c.masked ? patchy : all;
                CRect rect = c.rect;
                CLQIPConvolution op;
                ASSERT_EQ(op.SetImage(&out, &src, c.masked ? &patchy : nullptr, &rect), 1);
                ASSERT_EQ(op.Median(n), 1);
                const int bpp = src.GetByteCount();
                auto luma = [](const BYTE* p) { return (307 * p[2] + 604 * p[1] + 113 * p[0]) >> 10; };
                for (int y = rect.top; y < rect.bottom; ++y)
                    for (int x = rect.left; x < rect.right; ++x) {
                        if (!mask.GetAt(x, y))
                            continue;
                        // Pixels are collected row by row, and this order decides between equal
                        // luminances. stable_sort keeps it, so the pick among equals is fixed and
                        // the comparison can ask for the exact pixel.
                        std::vector<const BYTE*> window;
                        for (int j = 0; j < n; ++j)
                            for (int i = 0; i < n; ++i)
                                window.push_back(src.GetAt(std::clamp(x - n / 2 + i, 0, w - 1),
                                                           std::clamp(y - n / 2 + j, 0, h - 1)));
                        std::stable_sort(window.begin(), window.end(),
                                         [&](const BYTE* a, const BYTE* b) { return luma(a) < luma(b); });
                        // Index n * n / 2 is the middle: 4 of 9 for size 3 and 12 of 25 for size
                        // 5.
                        std::memcpy(expected.GetAt(x, y), window[n * n / 2], bpp);
                    }
                // Without a mask the destination is made anew: only the rectangle is the operator's.
                const CRect seen = c.masked ? CRect(0, 0, w, h) : rect;
                EXPECT_EQ(lqtest::CountDiff(out, lqtest::ToMat(expected, CV_8UC(bpp)), seen.left, seen.top,
                                            seen.right, seen.bottom),
                          0)
                    << model << " " << n << " " << c.rect.left << " " << c.rect.right;
            }
}

// The fused edge magnitudes against their definition: the two convolutions into zero-filled images
// under the same mask and rectangle, then the larger over the rectangle; widths off the vector length.
TEST(CLQIPConvolution, EdgeMagnitudesAreTheLargerOfTheTwoConvolutions)
{
    struct Case
    {
        LQIPFilter first, second;
        // The fused method that must equal first and second run apart; a member pointer lets one
        // loop serve both Sobel and Roberts.
        int (CLQIPConvolution::*method)();
    };
    for (const Case c : {Case{LQIPF_SOBELH, LQIPF_SOBELV, &CLQIPConvolution::Sobel},
                         Case{LQIPF_ROBERTS1, LQIPF_ROBERTS2, &CLQIPConvolution::Roberts}})
        for (int w : {37, 70, 301}) {
            const int h = 23;
            CLQImage src = Random(LQCM_GRAY8, w, h, static_cast<unsigned>(w));
            CLQGImage mask;
            mask.Create(w, h, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    mask.SetAt(x, y, (x * 5 + y * 3) % 7 ? 255 : 0);
            CRect rect(1, 2, w - 1, h);
            // Both must start at zero. Pixels that the convolutions skip, in the margin or off the
            // mask, then enter the maximum as 0, which is what the fused method writes there.
            CLQImage a = Make(LQCM_GRAY8, w, h, 0), b = Make(LQCM_GRAY8, w, h, 0);
            CLQIPConvolution ka, kb;
            ASSERT_EQ(ka.SetImage(&a, &src, &mask, &rect), 1);
            ASSERT_EQ(kb.SetImage(&b, &src, &mask, &rect), 1);
            ASSERT_EQ(ka.Convolution(c.first), 1);
            ASSERT_EQ(kb.Convolution(c.second), 1);
            // The copy is taken before the operator runs. Outside the rectangle the random values
            // must survive, since the final memcmp covers the whole buffer.
            CLQImage out = Random(LQCM_GRAY8, w, h, 99), expected = out;
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                    At(expected, x, y) = std::max(At(a, x, y), At(b, x, y));
            CLQIPConvolution op;
            ASSERT_EQ(op.SetImage(&out, &src, &mask, &rect), 1);
            ASSERT_EQ((op.*c.method)(), 1);
            EXPECT_EQ(std::memcmp(out.GetData(), expected.GetData(), out.GetDataSize()), 0) << w;
        }
}

// Kernels that factor into a column and a row take two passes; the result is the plain tap-by-tap sum.
TEST(CLQIPConvolution, SeparableKernelsEqualThePlainSum)
{
    // A 5 x 3 kernel with a plain divisor, and 3 x 3 ones that divide by a shift, negative weights included.
    struct Case
    {
        std::vector<int> col, row;
        int divisor, offset;
    };
    const Case cases[] = {
        {{1, -2, 3}, {2, 0, -1, 4, 1}, 3, 5}, {{1, 2, 1}, {1, 2, 1}, 16, 0}, {{1, 0, -1}, {-3, 5, 2}, 4, 9}};
    for (const Case& k : cases) {
        const int kh = static_cast<int>(k.col.size()), kw = static_cast<int>(k.row.size());
        std::vector<int> kernel(static_cast<std::size_t>(kh * kw));
        for (int r = 0; r < kh; ++r)
            for (int c = 0; c < kw; ++c)
                kernel[r * kw + c] = k.col[r] * k.row[c];
        for (int w : {41, 66, 257}) {
            for (bool masked : {true, false}) {
                const int h = 19;
                CLQImage src = Random(LQCM_GRAY8, w, h, static_cast<unsigned>(w) + 1);
                CLQGImage mask;
                mask.Create(w, h, 0);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        mask.SetAt(x, y, !masked || (x + y * 2) % 5 ? 255 : 0);
                CRect rect(0, 1, w, h - 1);
                // Passing no rectangle means the whole image, so the reference has to use h = 19
                // rows there instead of the rectangle's 1 to 18.
                const CRect used = masked ? rect : CRect(0, 0, w, h);
                CLQImage out = Random(LQCM_GRAY8, w, h, 7), expected = out;
                for (int y = std::max<int>(used.top, kh / 2); y < used.bottom - (kh - kh / 2); ++y)
                    for (int x = kw / 2; x < w - (kw - kw / 2); ++x) {
                        if (!mask.GetAt(x, y))
                            continue;
                        int sum = 0;
                        for (int r = 0; r < kh; ++r)
                            for (int c = 0; c < kw; ++c)
                                sum += kernel[r * kw + c] * At(src, x - kw / 2 + c, y - kh / 2 + r);
                        At(expected, x, y) =
                            static_cast<BYTE>(std::min(std::abs(sum) / k.divisor + k.offset, 255));
                    }
                CLQIPConvolution op;
                ASSERT_EQ(op.SetImage(&out, &src, masked ? &mask : nullptr, masked ? &rect : nullptr), 1);
                ASSERT_EQ(op.Convolution(kernel.data(), kw, kh, k.divisor, k.offset), 1);
                EXPECT_EQ(std::memcmp(out.GetData(), expected.GetData(), out.GetDataSize()), 0)
                    << kw << "x" << kh << " " << w << " " << masked;
            }
        }
    }
}

TEST(CLQIPConvolution, ColourKernelsMatchTheFloatRuleUnderAMask)
{
    const int w = 41, h = 23;
    CLQImage src = Random(LQCM_RGBA8, w, h, 5);
    CLQGImage mask;
    mask.Create(w, h, 0);
    mask.SetAll(static_cast<BYTE>(255));
    // Punches a hole in every third column, at rows that jump by 21 modulo 23: (0, 0), (3, 21),
    // (6, 19) and so on.
    for (int i = 0; i < w; i += 3)
        mask.SetAt(i, (i * 7) % h, 0);
    CRect rect(0, 0, w, h);
    struct Case
    {
        const char* name;
        std::vector<int> kernel;
        int divisor, offset;
    };
    // Separable with small sums, not separable with negative weights, and sums too wide for 16 bits.
    const std::vector<Case> cases = {
        {"gaussian", {1, 2, 1, 2, 4, 2, 1, 2, 1}, 16, 0},
        {"signed", {0, -1, 3, 2, 1, -2, 1, 0, -1}, 3, 20},
        {"wide", {90, -40, 11, 7, 60, 5, 1, 2, 3}, 219, -5},
    };
    for (const Case& c : cases) {
        for (bool masked : {false, true}) {
            CLQImage in = src;
            CLQImage dst = Make(LQCM_RGBA8, w, h, 77);
            CLQIPConvolution op;
            ASSERT_EQ(op.SetImage(&dst, &in, masked ? &mask : nullptr, masked ? &rect : nullptr), 1);
            ASSERT_EQ(op.Convolution(c.kernel.data(), 3, c.divisor, c.offset), 1) << c.name;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // The same margin for size 3 as in the gray tests: one row and column at the
                    // start, two at the end. Everything outside it must still hold the fill value
                    // 77.
                    const bool inside = x >= 1 && x < w - 2 && y >= 1 && y < h - 2;
                    for (int ch = 0; ch < 4; ++ch) {
                        int want = 77;
                        if (inside && (!masked || mask.GetAt(x, y))) {
                            float sum = 0.0f;
                            for (int r = 0; r < 3; ++r)
                                for (int k = 0; k < 3; ++k)
                                    sum += static_cast<float>(At(src, x - 1 + k, y - 1 + r, ch)) *
                                           static_cast<float>(c.kernel[r * 3 + k]);
                            // The offset is added after rounding. For the gaussian a sum of 40 is
                            // 40 / 16 = 2.5 and gives 2, while 56 is 3.5 and gives 4.
                            const float v = std::nearbyint(sum / static_cast<float>(c.divisor)) +
                                            static_cast<float>(c.offset);
                            want = static_cast<int>(std::clamp(v, 0.0f, 255.0f));
                        }
                        ASSERT_EQ(At(dst, x, y, ch), want) << c.name << " " << masked << " " << x << "," << y;
                    }
                }
            }
        }
    }
}
