/*
 * Checks the flips, turns and resizes of CLQIPGeometry by comparing whole images with OpenCV, with
 * a rotation formula evaluated per pixel, or with a few values worked out by hand. Each test binds
 * its images through SetImage and then calls one operation, which gives the destination its new
 * size, so tests that compare with a reference check the dimensions before the pixels. Free
 * rotation truncates source coordinates, which makes tiny residues of sine and cosine matter and
 * explains the extended precision in the references.
 */
#include <lqip/CLQIPGeometry.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <testsupport/ImageMat.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

using lqtest::At;
using lqtest::Make;
using lqtest::Random;

namespace {

// 4 x 2 image whose pixel (x, y) holds 10 y + x.
CLQImage numbered(int w, int h)
{
    // The values tell pixels apart only while x stays below 10 and 10 * y + x below 256; the 8 x 6
    // image, the largest used here, ends at 57.
    CLQImage img = Make(LQCM_GRAY8, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            At(img, x, y) = static_cast<BYTE>(10 * y + x);
    return img;
}

// Compares size, bytes per pixel and then each row over its visible bytes only, so padding at the
// end of a row cannot make equal pictures differ.
bool samePixels(const CLQImage& a, const CLQImage& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.GetByteCount() != b.GetByteCount())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.GetLine(y), b.GetLine(y), static_cast<std::size_t>(a.Width()) * a.GetByteCount()))
            return false;
    return true;
}

} // namespace

TEST(CLQIPGeometry, RotateByNinetyDegreesTurnsClockwise)
{
    CLQImage src = numbered(4, 2), dst;
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    ASSERT_EQ(op.Rotate_NearestNeighbor(90), 1);
    ASSERT_EQ(dst.Width(), 2);
    ASSERT_EQ(dst.Height(), 4);
    EXPECT_EQ(At(dst, 0, 0), 10); // the source's bottom-left pixel (0, 1)
    EXPECT_EQ(At(dst, 1, 0), 0);
    // The free rotation rule, and not Rotate90CW, decides this value. With w = 4 and h = 2 it
    // gives fx = 3 and fy a hair above 1, because the cosine of 90 degrees is a tiny positive
    // number in double. Truncation then picks source (3, 1), which holds 13.
    EXPECT_EQ(At(dst, 1, 3), 13);
}

TEST(CLQIPGeometry, FullAndNegativeTurns)
{
    // Unequal sides make a turn that forgets to swap width and height show up, since 13 x 7 has to
    // become 7 x 13.
    CLQImage src = Random(LQCM_RGB8, 13, 7, 4);
    CLQImage full, minus, threeQuarter;
    CLQIPGeometry a, b, c;
    ASSERT_EQ(a.SetImage(&full, &src, nullptr, nullptr), 1);
    ASSERT_EQ(a.Rotate(360, LQIPI_NEARESTNEIGHBOR), 1);
    EXPECT_TRUE(samePixels(full, src));
    ASSERT_EQ(b.SetImage(&minus, &src, nullptr, nullptr), 1);
    ASSERT_EQ(b.Rotate_NearestNeighbor(-90), 1);
    ASSERT_EQ(c.SetImage(&threeQuarter, &src, nullptr, nullptr), 1);
    ASSERT_EQ(c.Rotate_NearestNeighbor(270), 1);
    // -90 and 270 are the same angle once brought into 0 to 360, so size and pixels must both
    // agree.
    EXPECT_TRUE(samePixels(minus, threeQuarter));
    EXPECT_EQ(minus.Width(), 7);
    EXPECT_EQ(minus.Height(), 13);
    // The operator is still bound and has just succeeded, so this 0 comes from the unsupported
    // interpolation alone.
    EXPECT_EQ(c.Rotate(45, static_cast<LQIPInterpolation>(1)), 0);
}

TEST(CLQIPGeometry, GeneralRotationEnlargesTheCanvas)
{
    CLQImage src = Make(LQCM_GRAY8, 20, 10, 200), dst;
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    ASSERT_EQ(op.Rotate_NearestNeighbor(30), 1);
    // The new canvas is the box around the turned picture, cut to whole pixels: 17.32 + 5 = 22.32
    // gives 22 wide, and 10 + 8.66 = 18.66 gives 18 high.
    EXPECT_EQ(dst.Width(), static_cast<int>(20 * std::cos(M_PI / 6) + 10 * 0.5));
    EXPECT_EQ(dst.Height(), static_cast<int>(20 * 0.5 + 10 * std::cos(M_PI / 6)));
    EXPECT_EQ(At(dst, 0, 0), 0);                                // corner outside the turned picture
    EXPECT_EQ(At(dst, dst.Width() / 2, dst.Height() / 2), 200); // centre inside
}

// Flips and quarter turns are defined as OpenCV's flip and rotate.
TEST(CLQIPGeometry, FlipsAndQuarterTurnsMatchOpenCV)
{
    struct Op
    {
        // Each entry pairs one operation with the OpenCV call that defines it. The flip codes are
        // 0 for top to bottom, 1 for left to right and -1 for both.
        const char* name;
        std::function<int(CLQIPGeometry&)> run;
        std::function<void(const cv::Mat&, cv::Mat&)> cv;
    };
    const std::vector<Op> ops = {
        {"flip", [](CLQIPGeometry& g) { return g.Flip(); },
         [](const cv::Mat& s, cv::Mat& d) { cv::flip(s, d, 0); }},
        {"mirror", [](CLQIPGeometry& g) { return g.Mirror(); },
         [](const cv::Mat& s, cv::Mat& d) { cv::flip(s, d, 1); }},
        {"flipmirror", [](CLQIPGeometry& g) { return g.FlipMirror(); },
         [](const cv::Mat& s, cv::Mat& d) { cv::flip(s, d, -1); }},
        {"cw", [](CLQIPGeometry& g) { return g.Rotate90CW(); },
         [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_90_CLOCKWISE); }},
        {"ccw", [](CLQIPGeometry& g) { return g.Rotate90CCW(); },
         [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_90_COUNTERCLOCKWISE); }},
    };
    struct Format
    {
        int model;
        int cvType;
    };
    // These formats have 1, 3, 4 and 2 bytes per pixel. A move that treated a 16-bit pixel as two
    // single bytes would swap its halves when mirroring.
    for (const Format f : {Format{LQCM_GRAY8, CV_8UC1}, Format{LQCM_RGB8, CV_8UC3},
                           Format{LQCM_RGBA8, CV_8UC4}, Format{LQCM_GRAY16, CV_16UC1}}) {
        CLQImage src = Random(f.model, 331, 257, 2);
        const cv::Mat m = lqtest::ToMat(src, f.cvType);
        for (const Op& op : ops) {
            CLQImage dst;
            CLQIPGeometry g;
            ASSERT_EQ(g.SetImage(&dst, &src, nullptr, nullptr), 1);
            ASSERT_EQ(op.run(g), 1) << op.name;
            cv::Mat expected;
            op.cv(m, expected);
            // The size is asserted first because CountDiff is given the expected size; with a
            // wrong destination size it would compare areas that do not correspond.
            ASSERT_EQ(dst.Width(), expected.cols) << op.name;
            ASSERT_EQ(dst.Height(), expected.rows) << op.name;
            EXPECT_EQ(lqtest::CountDiff(dst, expected, 0, 0, expected.cols, expected.rows), 0) << op.name;
        }
    }
}

TEST(CLQIPGeometry, InPlaceQuarterTurnReplacesTheImage)
{
    CLQImage img = numbered(4, 2);
    CLQIPGeometry op;
    // This overload gets a single image, which is both source and result. The turn changes its
    // size from 4 x 2 to 2 x 4, so the old pixels must be read before the new image takes their
    // place.
    ASSERT_EQ(op.SetImage(&img, 1, nullptr, nullptr), 1);
    ASSERT_EQ(op.Rotate90CCW(), 1);
    ASSERT_EQ(img.Width(), 2);
    EXPECT_EQ(At(img, 0, 0), 3); // source (w - 1 - y, x) = (3, 0)
    // By the same rule, x = 1 and y = 3 read source (4 - 1 - 3, 1) = (0, 1), which holds 10.
    EXPECT_EQ(At(img, 1, 3), 10);
}

TEST(CLQIPGeometry, ResizeKeepsTheAspectAndMatchesOpenCVNearest)
{
    CLQImage src = Random(LQCM_GRAY8, 400, 200, 6), dst;
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    // The last argument asks to keep the aspect: 400 x 200 fits into 100 x 100 at a scale of 1/4,
    // which gives 100 x 50. Destination (3, 2) then reads source (12, 8).
    ASSERT_EQ(op.Resize_NearestNeighbor(CSize(100, 100), 1), 1);
    EXPECT_EQ(dst.Width(), 100);
    EXPECT_EQ(dst.Height(), 50);
    EXPECT_EQ(At(dst, 3, 2), At(src, 12, 8));

    const cv::Mat m = lqtest::ToMat(src, CV_8UC1);
    for (double factor : {0.5, 2.0, 0.25}) {
        CLQImage out;
        CLQIPGeometry g;
        ASSERT_EQ(g.SetImage(&out, &src, nullptr, nullptr), 1);
        // Resizing by a factor accepts a value that Resize to a CSize is not obliged to take: the
        // CSize form returns 0 for interpolation 1 in BadInputFailsWithoutWriting.
        ASSERT_EQ(g.Resize(factor, static_cast<LQIPInterpolation>(3)), 1); // interpolation not consulted
        cv::Mat expected;
        cv::resize(m, expected, cv::Size(), factor, factor, cv::INTER_NEAREST);
        ASSERT_EQ(out.Width(), expected.cols);
        ASSERT_EQ(out.Height(), expected.rows);
        EXPECT_EQ(lqtest::CountDiff(out, expected, 0, 0, expected.cols, expected.rows), 0) << factor;
    }
}

TEST(CLQIPGeometry, ResizeScalesTheAOIRectangle)
{
    CLQImage src = numbered(8, 6), dst;
    CLQGImage mask;
    mask.Create(8, 6, 1); // the mask is not consulted
    // Only these 4 x 4 pixels are scaled, to 2 x 2, so each step is 2 and starts at the corner (2,
    // 1). Destination (0, 0) reads (2, 1) = 12 and (1, 1) reads (4, 3) = 34.
    CRect rect(2, 1, 6, 5);
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&dst, &src, &mask, &rect), 1);
    ASSERT_EQ(op.Resize(CSize(2, 2), 0, LQIPI_NEARESTNEIGHBOR), 1);
    ASSERT_EQ(dst.Width(), 2);
    EXPECT_EQ(At(dst, 0, 0), 12);
    EXPECT_EQ(At(dst, 1, 1), 34);
}

TEST(CLQIPGeometry, PaletteIsCopiedToIndexedResults)
{
    CLQImage src = Make(LQCM_INDEX8, 6, 4), dst;
    src.GetPalette().Create(256);
    // The fields are in the order blue, green, red, so the third value is the r checked at the
    // end. The pixels of an indexed image are only positions in this table, and the result would
    // lose its colours without it.
    const LQ_BGRA8 red{0, 0, 255, 0};
    src.GetPalette().SetPaletteItem(7, &red);
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
    ASSERT_EQ(op.Mirror(), 1);
    ASSERT_EQ(dst.GetPalette().GetPaletteNum(), src.GetPalette().GetPaletteNum());
    EXPECT_EQ(dst.GetPalette().GetPaletteItem(7)->r, 255);
}

TEST(CLQIPGeometry, BadInputFailsWithoutWriting)
{
    CLQIPGeometry unbound;
    EXPECT_EQ(unbound.Flip(), 0);
    EXPECT_EQ(unbound.Mirror(), 0);
    EXPECT_EQ(unbound.Rotate90CW(), 0);
    EXPECT_EQ(unbound.Rotate_NearestNeighbor(10), 0);
    EXPECT_EQ(unbound.Resize(CSize(5, 5), 0, LQIPI_NEARESTNEIGHBOR), 0);
    EXPECT_EQ(unbound.Resize(2.0, LQIPI_NEARESTNEIGHBOR), 0);

    CLQImage empty, dst;
    CLQIPGeometry none;
    none.SetImage(&dst, &empty, nullptr, nullptr);
    EXPECT_EQ(none.Rotate180(), 0);
    EXPECT_EQ(none.Resize(2.0, LQIPI_NEARESTNEIGHBOR), 0);

    // The destination already has a size and a fill of its own, so the checks at the end show that
    // refused arguments neither resize nor overwrite it.
    CLQImage src = numbered(4, 4), out = Make(LQCM_GRAY8, 4, 4, 9);
    CLQIPGeometry op;
    ASSERT_EQ(op.SetImage(&out, &src, nullptr, nullptr), 1);
    EXPECT_EQ(op.Resize(CSize(0, 5), 0, LQIPI_NEARESTNEIGHBOR), 0);
    EXPECT_EQ(op.Resize(CSize(5, 5), 0, static_cast<LQIPInterpolation>(1)), 0);
    EXPECT_EQ(op.Resize(0.0, LQIPI_NEARESTNEIGHBOR), 0);
    // An angle that is not a number gives no usable canvas size, so it has to be refused before
    // one is computed.
    EXPECT_EQ(op.Rotate_NearestNeighbor(std::nan("")), 0);
    EXPECT_EQ(out.Width(), 4);
    EXPECT_EQ(At(out, 1, 1), 9);

    // The static helpers work on tables of row pointers. Null rows, null tables and empty
    // rectangles must end in 0 without a row being read.
    BYTE* rows[1] = {nullptr};
    EXPECT_EQ(CLQIPGeometry::Resize8b(rows, rows, CRect(), CRect(), LQIPI_NEARESTNEIGHBOR), 0);
    EXPECT_EQ(CLQIPGeometry::Resize32bf(nullptr, nullptr, CRect(), CRect(), LQIPI_NEARESTNEIGHBOR), 0);
}

// The free rotation against its formula evaluated per pixel in extended precision, on sizes off the
// vector length and angles with tiny sine or cosine residues.
TEST(CLQIPGeometry, FreeRotationEqualsThePerPixelFormula)
{
    for (int model : {LQCM_GRAY8, LQCM_RGB8})
        for (double degrees : {30.0, 45.0, 90.0, 123.4, 180.0, 270.0, 359.9, -17.5}) {
            const int w = model == LQCM_GRAY8 ? 67 : 38, h = 29;
            CLQImage src = Random(model, w, h, 3), dst;
            CLQIPGeometry op;
            ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
            ASSERT_EQ(op.Rotate_NearestNeighbor(degrees), 1);
            // fmod keeps the sign of its argument, so -17.5 stays negative and needs the extra 360
            // to become 342.5.
            double angle = std::fmod(degrees, 360.0);
            if (angle < 0)
                angle += 360.0;
            const double t = angle * std::numbers::pi * (1.0 / 180.0);
            // The sine and cosine are rounded to double first and only then widened. Computing
            // them in long double would give other residues and, near whole coordinates, other
            // source pixels.
            const long double c = std::cos(t), s = std::sin(t);
            const int W = static_cast<int>(w * std::fabs(std::cos(t)) + h * std::fabs(std::sin(t)));
            const int H = static_cast<int>(w * std::fabs(std::sin(t)) + h * std::fabs(std::cos(t)));
            ASSERT_EQ(dst.Width(), W);
            ASSERT_EQ(dst.Height(), H);
            // Centres and shifts are whole numbers. For the 67 x 29 image at 30 degrees the canvas
            // is 72 x 58, so cx = 33, cy = 14, dx = 2 and dy = 14.
            const int bpp = src.GetByteCount(), cx = w / 2, cy = h / 2, dx = (W - w) / 2, dy = (H - h) / 2;
            int wrong = 0;
            for (int Y = 0; Y < H; ++Y)
                for (int X = 0; X < W; ++X) {
                    const int x = X - dx, y = Y - dy;
                    // Maps a destination pixel back to its source. In the example above, (36, 28)
                    // becomes x = 34, y = 14, then fx = 33 + 0.866 = 33.866 and fy = 14 - 0.5 =
                    // 13.5, so it takes source pixel (33, 13).
                    const long double fx = cx + c * (x - cx) + s * (y - cy);
                    const long double fy = cy + c * (y - cy) - s * (x - cx);
                    const BYTE* expected = nullptr;
                    // The lower limit is -1 and not 0 because the cast truncates toward zero: a
                    // coordinate of -0.4 still picks pixel 0. Anything farther out has no source
                    // and must be 0.
                    if (fx > -1.0L && fx < w && fy > -1.0L && fy < h)
                        expected = src.GetAt(static_cast<int>(fx), static_cast<int>(fy));
                    for (int k = 0; k < bpp; ++k)
                        wrong += dst.GetAt(X, Y)[k] != (expected ? expected[k] : 0);
                }
            EXPECT_EQ(wrong, 0) << degrees;
        }
}

// The turn written out per pixel in extended precision, as the rule reads: the fast paths must pick the
// same source pixel everywhere, quarter turns and near-whole coordinates included.
TEST(CLQIPGeometry, FreeRotationPicksTheSourcePixelOfTheExactRule)
{
    for (const int model : {LQCM_GRAY8, LQCM_RGB8}) {
        for (const auto& [w, h] : {std::pair{37, 23}, std::pair{40, 40}, std::pair{301, 9}}) {
            CLQImage src = Random(model, w, h, 3);
            // 89.9999 and 359.99 lie just beside special angles and must not be treated as these.
            // All angles are within 0 to 360, so no reduction is needed before the sine and
            // cosine.
            for (const double degrees :
                 {0.1, 30.0, 45.0, 89.9999, 90.0, 123.4, 180.0, 270.0, 333.3, 359.99}) {
                CLQImage dst;
                CLQIPGeometry op;
                ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
                ASSERT_EQ(op.Rotate_NearestNeighbor(degrees), 1);
                const double t = degrees * std::numbers::pi * (1.0 / 180.0);
                const double c = std::cos(t), s = std::sin(t);
                const int W = static_cast<int>(w * std::fabs(c) + h * std::fabs(s));
                const int H = static_cast<int>(w * std::fabs(s) + h * std::fabs(c));
                ASSERT_EQ(dst.Width(), W);
                ASSERT_EQ(dst.Height(), H);
                const int cx = w / 2, cy = h / 2, dx = (W - w) / 2, dy = (H - h) / 2;
                // A residue of about 1e-16 can move a coordinate from exactly 36 to just below it,
                // and truncation then picks 35. In plain double the sum could round that residue
                // away, so the terms are added in extended precision.
                const long double lc = c, ls = s;
                const int bytes = src.GetByteCount();
                for (int Y = 0; Y < H; ++Y) {
                    for (int X = 0; X < W; ++X) {
                        const int x = X - dx, y = Y - dy;
                        const long double fx = (cx + lc * (x - cx)) + ls * (y - cy);
                        const long double fy = (cy + lc * (y - cy)) - ls * (x - cx);
                        const bool inside = fx > -1.0L && fx < w && fy > -1.0L && fy < h;
                        const int xs = inside ? static_cast<int>(fx) : 0,
                                  ys = inside ? static_cast<int>(fy) : 0;
                        for (int b = 0; b < bytes; ++b) {
                            const int want = inside && xs < w && ys < h ? src.GetLine(ys)[xs * bytes + b] : 0;
                            // Stops at the first wrong byte and reports angle, size and position,
                            // whereas FreeRotationEqualsThePerPixelFormula counts all wrong bytes.
                            ASSERT_EQ(dst.GetLine(Y)[X * bytes + b], want)
                                << degrees << " " << w << "x" << h << " at " << X << "," << Y;
                        }
                    }
                }
            }
        }
    }
}

// Flips of images large enough for their rows to be streamed, widths off the vector length.
TEST(CLQIPGeometry, LargeFlipsMoveEveryRow)
{
    for (const int model : {LQCM_GRAY8, LQCM_RGB8}) {
        CLQImage src = lqtest::Random(model, 2053, 2047, 4), dst;
        CLQIPGeometry op;
        ASSERT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 1);
        ASSERT_EQ(op.Flip(), 1);
        ASSERT_EQ(dst.Width(), src.Width());
        ASSERT_EQ(dst.Height(), src.Height());
        // Only the visible bytes of a row are compared, 2053 for gray and 6159 for colour.
        const std::size_t bytes = static_cast<std::size_t>(src.Width()) * src.GetByteCount();
        int wrong = 0;
        for (int y = 0; y < src.Height(); ++y)
            wrong += std::memcmp(dst.GetLine(y), src.GetLine(src.Height() - 1 - y), bytes) != 0;
        EXPECT_EQ(wrong, 0) << model;
    }
}
