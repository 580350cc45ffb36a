/*
 * Checks thinning, erosion, dilation, opening and closing with square windows. Thinning is tested
 * on shapes drawn as text. The window operators are tested on shapes whose pixels can be counted,
 * against OpenCV, and against a slow scan in the test that spells out the operator's own rule.
 * That rule leaves a margin unprocessed at the rectangle's edges, and those pixels, like masked
 * ones, keep what the destination held. Opening and closing are modelled as two scans through a
 * zero-filled image, which is why the margin also affects their second step.
 */
#include <lqip/CLQIPMorphology.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <QPainterPath>

#include <opencv2/imgproc.hpp>

#include <testsupport/ImageMat.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using lqtest::At;
using lqtest::Make;
using lqtest::Random;

namespace {

// Rows of '#' (255) and '.' (0).
CLQImage picture(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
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
        // Any nonzero value becomes '#', so the text shows the shape and not the grey level.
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
    // One image is bound and read back afterwards, so the thinning works in place. EXPECT is used
    // because the fatal ASSERT macros cannot stand in a function that returns a value.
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
    // The 5 x 5 square shrinks to its centre (4, 4). The 7 x 3 bar keeps its middle row at x =
    // 3..6, losing two pixels on the left and one on the right. Shapes already one pixel thin must
    // survive unchanged. In the last case the outer ring of the 4 x 3 image is cleared first,
    // which leaves the two inner pixels.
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
    // The source is 255 throughout, so a 0 here shows that the refused call copied nothing into
    // the destination.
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
    // Erosion takes one pixel off each side of the square, leaving 3 x 3 at 4..6, and removes the
    // lone pixel.
    EXPECT_EQ(count(eroded), 9);
    EXPECT_EQ(At(eroded, 4, 4), 255);
    EXPECT_EQ(At(eroded, 3, 3), 0);

    ASSERT_EQ(d.SetImage(&dilated, &src, nullptr, nullptr), 1);
    ASSERT_EQ(d.Dilate(3), 1);
    // The square grows to 7 x 7 at 2..8 and the lone pixel to 3 x 3 at x = 9..11. They touch but
    // do not overlap, so the counts simply add up.
    EXPECT_EQ(count(dilated), 49 + 9);
    EXPECT_EQ(At(dilated, 2, 2), 255);
    EXPECT_EQ(At(dilated, 8, 8), 255);

    ASSERT_EQ(o.SetImage(&opened, &src, nullptr, nullptr), 1);
    ASSERT_EQ(o.Open(3), 1);
    // Erosion has already removed the lone pixel, so the dilation after it cannot bring it back,
    // while the eroded 3 x 3 block grows to its former 25 pixels.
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
        const cv::Mat m = lqtest::ToMat(src, f.cvType);
        for (int n : {3, 5, 4}) {
            // With its default anchor OpenCV centres the element at n / 2. For n = 4 the window is
            // x - 2 .. x + 1, the same as the operator's, so even sizes can be compared too.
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
            // The upper ends are exclusive. For n = 3 and 413 columns, x runs from 1 to 410;
            // outside that the operator does not write, while OpenCV does, so the margin is left
            // out.
            const int lo = n / 2, hiX = m.cols - (n - n / 2), hiY = m.rows - (n - n / 2);
            EXPECT_EQ(lqtest::CountDiff(eroded, cvEroded, lo, lo, hiX, hiY), 0) << f.model << " " << n;
            EXPECT_EQ(lqtest::CountDiff(dilated, cvDilated, lo, lo, hiX, hiY), 0) << f.model << " " << n;
            // The opening's second step reads the first's zero border: compare where it does not reach.
            EXPECT_EQ(
                lqtest::CountDiff(opened, cvOpened, 2 * lo, 2 * lo, hiX - (n - 1 - lo), hiY - (n - 1 - lo)),
                0)
                << f.model << " " << n;
        }
    }
}

TEST(CLQIPMorphology, MaskLimitsTheResultAndBadInputFails)
{
    // The destination starts at 3, a value the erosion of a 0/255 image cannot produce, so
    // untouched pixels stand out.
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
    // The window of (3, 3) contains the 0 at (4, 4), so without the mask the result would be 0.
    // Its neighbour (3, 4) is not masked and does become 0.
    EXPECT_EQ(At(dst, 3, 3), 3);
    EXPECT_EQ(At(dst, 3, 4), 0);
    EXPECT_EQ(At(dst, 1, 1), 255);
    EXPECT_EQ(At(dst, 6, 6), 3); // the last two columns and rows are not processed
    // A window size below 1 is refused by each of these operators.
    EXPECT_EQ(op.Erode(0), 0);
    EXPECT_EQ(op.Dilate(-2), 0);
    EXPECT_EQ(op.Open(0), 0);

    CLQIPMorphology unbound;
    EXPECT_EQ(unbound.Erode(3), 0);
    EXPECT_EQ(unbound.Dilate(3), 0);
    EXPECT_EQ(unbound.Open(3), 0);
    EXPECT_EQ(unbound.Close(3), 0);
    // A source that was never created has no pixels to work on, and the call has to return 0.
    CLQImage empty, out;
    CLQIPMorphology none;
    none.SetImage(&out, &empty, nullptr, nullptr);
    EXPECT_EQ(none.Close(3), 0);
}

namespace {

// Element e of pixel (x, y), as an unsigned value of the format's channel width.
uint32_t element(const CLQImage& img, int x, int y, int e, int size)
{
    // The offset is in bytes: channel 3 of a 16-bit RGBA pixel lies at 8 * x + 6. Copying with
    // memcpy avoids unaligned reads. The size may be at most 4, the bytes of v, and v starts at 0
    // so that the bytes not copied are defined.
    const BYTE* p = img.GetLine(y) + (static_cast<std::size_t>(x) * img.GetByteCount()) + e * size;
    uint32_t v = 0;
    std::memcpy(&v, p, size);
    return v;
}

void setElement(CLQImage& img, int x, int y, int e, int size, uint32_t v)
{
    // The counterpart of element(): it must be given the same size, or it would overwrite the next
    // channel or leave part of this one.
    std::memcpy(img.GetLine(y) + static_cast<std::size_t>(x) * img.GetByteCount() + e * size, &v, size);
}

// The n x n minimum (maximum) scanned pixel by pixel, as the operator defines it.
void referenceRank(const CLQImage& src, CLQImage& dst, const CRect& r, const CLQGImage& mask, int n, bool max,
                   int size)
{
    const int elements = src.GetByteCount() / size;
    // The scan reads from a copy, so results already written cannot enter later windows, even if
    // dst were the same image as src.
    CLQImage in = src;
    // The margin is n / 2 before and n - n / 2 after: with n = 3 and width 53, x runs from 1 to
    // 50. Even n = 1 skips the last row and column. An image too small for the window, such as
    // width 3 with n = 5, gives an empty loop and leaves dst as it was.
    for (int y = r.top + n / 2; y < r.bottom - (n - n / 2); ++y)
        for (int x = r.left + n / 2; x < r.right - (n - n / 2); ++x) {
            if (!mask.GetLine(y)[x])
                continue;
            // Channels are ranked separately, so a result pixel may combine values from different
            // source pixels.
            for (int e = 0; e < elements; ++e) {
                // Starting from the window's first element suits both minimum and maximum; a fixed
                // start of 0 would spoil the minimum.
                uint32_t v = element(in, x - n / 2, y - n / 2, e, size);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        const uint32_t w = element(in, x - n / 2 + i, y - n / 2 + j, e, size);
                        v = max ? std::max(v, w) : std::min(v, w);
                    }
                setElement(dst, x, y, e, size, v);
            }
        }
}

} // namespace

// The row kernels (vector blocks, scalar tails, the one-pass opening) against a plain scan: every format,
// window sizes, odd widths, a patchy mask and rectangle, and in place.
TEST(CLQIPMorphology, MatchesAPlainScanOnRandomImages)
{
    struct Format
    {
        int model;
        int size; // bytes per channel value
    };
    // The seed is raised for each image and mask, so they differ from one another while a failing
    // case can still be repeated.
    unsigned seed = 5;
    for (const Format f : {Format{LQCM_GRAY8, 1}, Format{LQCM_GRAY16, 2}, Format{LQCM_GRAY32, 4},
                           Format{LQCM_RGBA8, 1}, Format{LQCM_RGBA16, 2}})
        for (const CSize size : {CSize(53, 21), CSize(19, 40), CSize(3, 7), CSize(301, 260)})
            for (int n : {1, 2, 3, 4, 5}) {
                const int w = size.cx, h = size.cy;
                if (w > 100 && n != 3)
                    continue; // large enough to be split over threads
                CLQImage src = Random(f.model, w, h, ++seed);
                // The destination begins with random content of its own, so a pixel written
                // outside the mask, rectangle or margin is noticed.
                CLQImage start = Random(f.model, w, h, ++seed);
                CLQGImage mask;
                mask.Create(w, h, 0);
                std::mt19937 rng(++seed);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        mask.SetAt(x, y, rng() % 5 ? 255 : 0);
                CLQGImage full;
                full.Create(w, h, 0);
                full.SetAll(static_cast<BYTE>(255));
                CRect whole(0, 0, w, h), part(1, 2, w - 1, h);
                // Names format, size and window in a failure message, which the nested loops would
                // otherwise leave unclear.
                const std::string what = std::to_string(f.model) + " " + std::to_string(w) + "x" +
                                         std::to_string(h) + " n " + std::to_string(n);
                for (bool max : {false, true}) {
                    for (const CRect* r : {&whole, &part})
                        for (CLQGImage* m : {&full, &mask}) {
                            CLQImage ours = start, expected = start;
                            CLQIPMorphology op;
                            ASSERT_EQ(op.SetImage(&ours, &src, m, const_cast<CRect*>(r)), 1);
                            ASSERT_EQ(max ? op.Dilate(n) : op.Erode(n), 1);
                            referenceRank(src, expected, *r, *m, n, max, f.size);
                            // Both images are viewed as plain bytes, 8 channels for 16-bit RGBA,
                            // so one comparison serves all the formats, including the 32-bit one.
                            EXPECT_EQ(lqtest::CountDiff(ours,
                                                        lqtest::ToMat(expected, CV_8UC(src.GetByteCount())),
                                                        0, 0, w, h),
                                      0)
                                << what << (max ? " dilate" : " erode");

                            // Opening (closing): the first step into a zero image over the whole source.
                            CLQImage temp = Make(f.model, w, h), twice = start;
                            // Mask and rectangle do not limit the first step; they apply to the
                            // second alone. Limiting both would put zeros next to masked pixels
                            // and change results inside the mask.
                            referenceRank(src, temp, whole, full, n, max, f.size);
                            referenceRank(temp, twice, *r, *m, n, !max, f.size);
                            CLQImage opened = start;
                            // The same operator is bound again to a new destination, so nothing
                            // kept from the erosion or dilation before may leak into this run.
                            ASSERT_EQ(op.SetImage(&opened, &src, m, const_cast<CRect*>(r)), 1);
                            ASSERT_EQ(max ? op.Close(n) : op.Open(n), 1);
                            EXPECT_EQ(lqtest::CountDiff(opened,
                                                        lqtest::ToMat(twice, CV_8UC(src.GetByteCount())), 0,
                                                        0, w, h),
                                      0)
                                << what << (max ? " close" : " open");
                        }
                    // In place: the window reads the original pixels.
                    CLQImage img = src, expected = src;
                    CLQIPMorphology op;
                    // Source and destination are one image. A row that has been written is still
                    // needed by the windows of the rows below, so the operator has to keep the
                    // original values until they have been used.
                    ASSERT_EQ(op.SetImage(&img, &img, nullptr, nullptr), 1);
                    ASSERT_EQ(max ? op.Dilate(n) : op.Erode(n), 1);
                    referenceRank(src, expected, whole, full, n, max, f.size);
                    EXPECT_EQ(lqtest::CountDiff(img, lqtest::ToMat(expected, CV_8UC(src.GetByteCount())), 0,
                                                0, w, h),
                              0)
                        << what << " in place";
                    // Both steps end in the image they started from. The margin therefore keeps
                    // source pixels, which is why twice starts as a copy of src, while temp starts
                    // at zero.
                    CLQImage img2 = src, temp = Make(f.model, w, h), twice = src;
                    ASSERT_EQ(op.SetImage(&img2, &img2, nullptr, nullptr), 1);
                    ASSERT_EQ(max ? op.Close(n) : op.Open(n), 1);
                    referenceRank(src, temp, whole, full, n, max, f.size);
                    referenceRank(temp, twice, whole, full, n, !max, f.size);
                    EXPECT_EQ(
                        lqtest::CountDiff(img2, lqtest::ToMat(twice, CV_8UC(src.GetByteCount())), 0, 0, w, h),
                        0)
                        << what << " in place, two steps";
                }
            }
}

// A source with its own area of interest takes the two-step path with that AOI in the first step.
TEST(CLQIPMorphology, OpeningOfASourceWithItsOwnAreaOfInterest)
{
    CLQImage src = Random(LQCM_GRAY8, 30, 20, 77);
    QPainterPath shape;
    shape.addEllipse(QRectF(4, 3, 15, 12));
    src.SetAOIRegion(Gdiplus::Region(shape));
    CRect aoi;
    CLQGImage aoiMask;
    // The reference needs the region as a rectangle and a mask. referenceRank reads the mask at
    // image coordinates, so the mask is indexed from the image's corner and not from the
    // rectangle's.
    src.GetAOIInfo(aoi, aoiMask);
    CLQGImage full;
    full.Create(30, 20, 0);
    // The full mask and rectangle are passed explicitly, so the result may be written outside the
    // ellipse as well; the source's own region limits just the erosion.
    full.SetAll(static_cast<BYTE>(255));
    CRect whole(0, 0, 30, 20);
    CLQImage out = Make(LQCM_GRAY8, 30, 20, 9), temp = Make(LQCM_GRAY8, 30, 20), expected = out;
    CLQIPMorphology op;
    ASSERT_EQ(op.SetImage(&out, &src, &full, &whole), 1);
    ASSERT_EQ(op.Open(3), 1);
    // Erosion writes inside the region and leaves temp at 0 elsewhere; the dilation then runs over
    // the whole image. Far from the ellipse the result is therefore 0, while the margin, such as
    // column 0 and the last two columns, keeps the 9 it started with.
    referenceRank(src, temp, aoi, aoiMask, 3, false, 1);
    referenceRank(temp, expected, whole, full, 3, true, 1);
    EXPECT_EQ(lqtest::CountDiff(out, lqtest::ToMat(expected, CV_8UC1), 0, 0, 30, 20), 0);
}
