#include "CLQIPMorphology.h"

#include "LQIPTestImages.h"

#include <mfc/CRect.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lqiptest::At;
using lqiptest::Make;
using lqiptest::Random;

namespace {

// Rows of '#' (255) and '.' (0).
CLQImage picture(const std::vector<std::string>& rows)
{
    CLQImage img = Make(LQCM_GRAY8, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            At(img, x, y) = rows[y][x] == '#' ? 255 : 0;
    return img;
}

std::vector<std::string> rowsOf(const CLQImage& img)
{
    std::vector<std::string> rows;
    for (int y = 0; y < img.Height(); ++y) {
        std::string r;
        for (int x = 0; x < img.Width(); ++x)
            r += img.GetLine(y)[x] ? '#' : '.';
        rows.push_back(r);
    }
    return rows;
}

std::vector<std::string> thin(const std::vector<std::string>& rows)
{
    CLQImage img = picture(rows);
    CLQIPMorphology op;
    EXPECT_EQ(op.SetImage(&img, 1, nullptr, nullptr), 1);
    EXPECT_EQ(op.Thinning(), 1);
    return rowsOf(img);
}

} // namespace

TEST(CLQIPMorphology, ThinningCases)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> in, out;
    };
    const std::vector<Case> cases = {
        {"square",
         {".........", ".........", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..",
          ".........", "........."},
         {".........", ".........", ".........", ".........", "....#....", ".........", ".........",
          ".........", "........."}},
        {"bar",
         {".........", ".........", ".........", ".#######.", ".#######.", ".#######.", ".........",
          ".........", "........."},
         {".........", ".........", ".........", ".........", "...####..", ".........", ".........",
          ".........", "........."}},
        {"line", {"........", "..####..", "........"}, {"........", "..####..", "........"}},
        {"diagonal",
         {".......", ".#.....", "..#....", "...#...", "....#..", "......."},
         {".......", ".#.....", "..#....", "...#...", "....#..", "......."}},
        {"isolated", {".....", "..#..", "....."}, {".....", "..#..", "....."}},
        {"edges become background", {"####", "####", "####"}, {"....", ".##.", "...."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thin(c.in), c.out) << c.name;
}

TEST(CLQIPMorphology, ThinningNeedsEightBitGray)
{
    CLQImage colour = Make(LQCM_RGB8, 5, 5, 255), dst;
    CLQIPMorphology op;
    ASSERT_EQ(op.SetImage(&dst, &colour, nullptr, nullptr), 1);
    EXPECT_EQ(op.Thinning(), 0);
    EXPECT_EQ(At(dst, 2, 2), 0);
    CLQIPMorphology unbound;
    EXPECT_EQ(unbound.Thinning(), 0);
}

TEST(CLQIPMorphology, ErodeDilateAndOpenOnBinaryShapes)
{
    // 5 x 5 square at 3..7 and a lone pixel at (10, 2), in a 14 x 12 image.
    CLQImage src = Make(LQCM_GRAY8, 14, 12);
    for (int y = 3; y < 8; ++y)
        for (int x = 3; x < 8; ++x)
            At(src, x, y) = 255;
    At(src, 10, 2) = 255;
    auto count = [](const CLQImage& img) {
        int n = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x)
                n += img.GetLine(y)[x] != 0;
        return n;
    };

    CLQImage eroded, dilated, opened;
    CLQIPMorphology e, d, o;
    ASSERT_EQ(e.SetImage(&eroded, &src, nullptr, nullptr), 1);
    ASSERT_EQ(e.Erode(3), 1);
    EXPECT_EQ(count(eroded), 9);
    EXPECT_EQ(At(eroded, 4, 4), 255);
    EXPECT_EQ(At(eroded, 3, 3), 0);

    ASSERT_EQ(d.SetImage(&dilated, &src, nullptr, nullptr), 1);
    ASSERT_EQ(d.Dilate(3), 1);
    EXPECT_EQ(count(dilated), 49 + 9);
    EXPECT_EQ(At(dilated, 2, 2), 255);
    EXPECT_EQ(At(dilated, 8, 8), 255);

    ASSERT_EQ(o.SetImage(&opened, &src, nullptr, nullptr), 1);
    ASSERT_EQ(o.Open(3), 1);
    EXPECT_EQ(At(opened, 10, 2), 0);
    EXPECT_EQ(count(opened), 25);
}

// Square-element erosion and dilation are OpenCV's, inside the range the operator processes.
TEST(CLQIPMorphology, MatchesOpenCVErodeAndDilate)
{
    struct Format
    {
        int model;
        int cvType;
    };
    for (const Format f : {Format{LQCM_GRAY8, CV_8UC1}, Format{LQCM_RGBA8, CV_8UC4},
                           Format{LQCM_GRAY16, CV_16UC1}, Format{LQCM_RGBA16, CV_16UC4}}) {
        CLQImage src = Random(f.model, 413, 307, 21);
        const cv::Mat m = lqiptest::ToMat(src, f.cvType);
        for (int n : {3, 5, 4}) {
            const cv::Mat element = cv::Mat::ones(n, n, CV_8U);
            CLQImage eroded, dilated, opened;
            CLQIPMorphology e, d, o;
            ASSERT_EQ(e.SetImage(&eroded, &src, nullptr, nullptr), 1);
            ASSERT_EQ(e.Erode(n), 1);
            ASSERT_EQ(d.SetImage(&dilated, &src, nullptr, nullptr), 1);
            ASSERT_EQ(d.Dilate(n), 1);
            ASSERT_EQ(o.SetImage(&opened, &src, nullptr, nullptr), 1);
            ASSERT_EQ(o.Open(n), 1);
            cv::Mat cvEroded, cvDilated, cvOpened;
            cv::erode(m, cvEroded, element);
            cv::dilate(m, cvDilated, element);
            cv::dilate(cvEroded, cvOpened, element);
            const int lo = n / 2, hiX = m.cols - (n - n / 2), hiY = m.rows - (n - n / 2);
            EXPECT_EQ(lqiptest::CountDiff(eroded, cvEroded, lo, lo, hiX, hiY), 0) << f.model << " " << n;
            EXPECT_EQ(lqiptest::CountDiff(dilated, cvDilated, lo, lo, hiX, hiY), 0) << f.model << " " << n;
            // The opening's second step reads the first's zero border: compare where it does not reach.
            EXPECT_EQ(
                lqiptest::CountDiff(opened, cvOpened, 2 * lo, 2 * lo, hiX - (n - 1 - lo), hiY - (n - 1 - lo)),
                0)
                << f.model << " " << n;
        }
    }
}

TEST(CLQIPMorphology, MaskLimitsTheResultAndBadInputFails)
{
    CLQImage src = Make(LQCM_GRAY8, 8, 8, 255), dst = Make(LQCM_GRAY8, 8, 8, 3);
    At(src, 4, 4) = 0;
    CLQGImage mask;
    mask.Create(8, 8, 0);
    mask.SetAll(static_cast<BYTE>(255));
    mask.SetAt(3, 3, 0);
    CRect rect(0, 0, 8, 8);
    CLQIPMorphology op;
    ASSERT_EQ(op.SetImage(&dst, &src, &mask, &rect), 1);
    ASSERT_EQ(op.Erode(3), 1);
    EXPECT_EQ(At(dst, 3, 3), 3);
    EXPECT_EQ(At(dst, 3, 4), 0);
    EXPECT_EQ(At(dst, 1, 1), 255);
    EXPECT_EQ(At(dst, 6, 6), 3); // the last two columns and rows are not processed
    EXPECT_EQ(op.Erode(0), 0);
    EXPECT_EQ(op.Dilate(-2), 0);
    EXPECT_EQ(op.Open(0), 0);

    CLQIPMorphology unbound;
    EXPECT_EQ(unbound.Erode(3), 0);
    EXPECT_EQ(unbound.Dilate(3), 0);
    EXPECT_EQ(unbound.Open(3), 0);
    EXPECT_EQ(unbound.Close(3), 0);
    CLQImage empty, out;
    CLQIPMorphology none;
    none.SetImage(&out, &empty, nullptr, nullptr);
    EXPECT_EQ(none.Close(3), 0);
}
