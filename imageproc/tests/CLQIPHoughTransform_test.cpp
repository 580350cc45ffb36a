/*
 * Checks a Hough line detector from its bin layout up to the lines it reports. Small grey images
 * are drawn by hand and bound with SetImage. The tests then vote into an accumulator whose rows
 * are angles and whose columns are distance bins, and read back either raw cells or the angle and
 * distance records. Expected votes come from hand arithmetic, from a scalar rewrite of the voting
 * formula, or from a second run by another route. Binding an image comes before voting or
 * detecting, and a new binding discards the earlier votes and records.
 */
#include <lqip/CLQIPHoughTransform.h>

#include <lqdata/CLQDWImage.h>
#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <mfc/CRect.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The tests set just the pixels that are meant to vote, so the others have to start at 0; a stray
// value would add votes of its own at every angle.
CLQGImage grayImage(int w, int h)
{
    CLQGImage img;
    img.Create(w, h, 1);
    return img;
}

// The angle picks the row and the distance bin the column. The row pointer is cast because a cell
// is a 32-bit count, so r steps in DWORDs and not in bytes.
DWORD cell(const CLQDWImage& acc, int r, int t) { return reinterpret_cast<const DWORD*>(acc.GetLine(t))[r]; }

// The lines found, as (angle in degrees, distance in pixels).
std::vector<std::pair<float, float>> lines(CLQIPHoughTransform& hough)
{
    // One record holds one angle with possibly several distances, so it gives one pair per
    // distance. The detector's order is kept, and tests rely on it when they index the result.
    std::vector<std::pair<float, float>> out;
    for (const CLQThetaRho* record : *hough.GetThetaRhoArray())
        for (int r : record->m_rhos)
            out.emplace_back(hough.t2T(record->m_theta) * 180.0f / kPi, hough.r2R(r));
    return out;
}

} // namespace

TEST(CLQIPHoughTransform, BindingSizesTheAccumulatorByTheDiagonal)
{
    // A 3 x 4 image has the diagonal 5, so distances run from -5 up to 5 in 10 bins of one pixel:
    // bin 0 is -5 and bin 9 is 4. The 360 rows cover half a turn in steps of half a degree, which
    // makes row 1 pi / 360 and row 90 45 degrees.
    CLQGImage img = grayImage(3, 4);
    CLQIPHoughTransform hough;
    ASSERT_EQ(hough.SetImage(&img), 1);
    const CLQDWImage* acc = hough.GetAccumulator();
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc, hough.GetDstImage());
    EXPECT_EQ(acc->GetColorModel(), LQCM_GRAY32);
    EXPECT_EQ(acc->Width(), 10);
    EXPECT_EQ(acc->Height(), 360);
    EXPECT_FLOAT_EQ(hough.r2R(0), -5.0f);
    EXPECT_FLOAT_EQ(hough.r2R(9), 4.0f);
    EXPECT_FLOAT_EQ(hough.t2T(1), kPi / 360.0f);
    EXPECT_EQ(hough.R2r(-5.0f), 0);
    // Both conversions have to agree on every bin: a rounding slip in either would move a line to
    // the neighbouring distance.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(hough.R2r(hough.r2R(k)), k);
    EXPECT_EQ(hough.T2t(hough.t2T(90)), 90);
    EXPECT_EQ(hough.SetImage(nullptr), 0);
}

TEST(CLQIPHoughTransform, APixelVotesItsWeightForEveryAngle)
{
    CLQGImage img = grayImage(3, 4);
    // At the origin x cos + y sin is 0 whatever the angle, so the vote falls in bin (0 + 5) * 10 /
    // 10 = 5 of each row. The cell grows by the pixel's value, 100, and not by 1.
    img.SetAt(0, 0, 100);
    CLQIPHoughTransform hough;
    hough.SetImage(&img);
    ASSERT_EQ(hough.HoughTransform(), 1);
    EXPECT_EQ(hough.CheckTransformed(), 1);
    const CLQDWImage& acc = *hough.GetAccumulator();
    for (int t = 0; t < 360; ++t)
        for (int r = 0; r < 10; ++r)
            ASSERT_EQ(cell(acc, r, t), r == 5 ? 100u : 0u) << r << ", " << t;
    EXPECT_FLOAT_EQ(hough.COS(0), 1.0f);
    EXPECT_FLOAT_EQ(hough.SIN(0), 0.0f);
}

TEST(CLQIPHoughTransform, TheVoteMatchesTheFormulaOnAnyPixelSet)
{
    // Enough pixels to spread the vote over threads; the sum must not depend on how it was split.
    CLQGImage img = grayImage(260, 190);
    // A fixed seed gives the same picture on each run. Unsigned overflow wraps by definition, so
    // the sequence is the same everywhere.
    unsigned seed = 7;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 260; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte is below 110 for roughly 43 % of the pixels. Those get a value of 1 to
            // 255, so a chosen pixel is never 0 and does vote.
            if ((seed >> 24) < 110)
                img.SetAt(x, y, static_cast<BYTE>(1 + (seed >> 8) % 255));
        }
    // The right and bottom edges are exclusive, which is why the loops below run over x 5..249 and
    // y 3..179.
    img.SetAOIRect(CRect(5, 3, 250, 180));
    CLQIPHoughTransform hough;
    hough.SetImage(&img);
    hough.HoughTransform();
    const CLQDWImage& acc = *hough.GetAccumulator();

    std::vector<DWORD> expected(static_cast<std::size_t>(acc.Width()) * acc.Height(), 0);
    // Bin 0 stands for minus the diagonal, so the range is read back from the detector. The factor
    // inv is then bins per pixel: for the 3 x 4 image above it would be 10 / (5 + 5) = 1.
    const float minRho = hough.r2R(0);
    const float diagonal = -minRho;
    const float inv = static_cast<float>(acc.Width()) / (diagonal + diagonal);
    for (int y = 3; y < 180; ++y)
        for (int x = 5; x < 250; ++x) {
            const BYTE v = img.GetAt(x, y);
            if (!v)
                continue;
            for (int t = 0; t < acc.Height(); ++t) {
                // The sum stays in float and in this order. Another order or double precision
                // could round a value near a half into the next bin, and the cells are compared
                // for exact equality.
                const float value =
                    (static_cast<float>(x) * hough.COS(t) + static_cast<float>(y) * hough.SIN(t) - minRho) *
                    inv;
                const int r = static_cast<int>(std::round(value));
                if (r >= 0 && r < acc.Width())
                    expected[static_cast<std::size_t>(t) * acc.Width() + r] += v;
            }
        }
    // Mismatches are counted, so a failure reports one number instead of a message for each of the
    // many cells.
    long long differing = 0;
    for (int t = 0; t < acc.Height(); ++t)
        for (int r = 0; r < acc.Width(); ++r)
            differing += cell(acc, r, t) != expected[static_cast<std::size_t>(t) * acc.Width() + r];
    EXPECT_EQ(differing, 0);
}

TEST(CLQIPHoughTransform, AGivenSourceVotesAsTheBoundImage)
{
    // With and without a region of its own, an image handed to the transform votes where the same image
    // bound to it does.
    for (bool region : {false, true}) {
        CLQGImage img = grayImage(120, 90);
        // The steps 37 and 11 share no factor with 120 and 90, so positions repeat after 360
        // rounds. The last 40 rounds overwrite the first 40 pixels: i = 360 puts 161 where i = 0
        // had put 1.
        for (int i = 0; i < 400; ++i)
            img.SetAt((i * 37) % 120, (i * 11) % 90, static_cast<BYTE>(1 + i % 200));
        if (region)
            img.SetAOIRect(CRect(10, 5, 100, 70));
        CLQIPHoughTransform bound;
        bound.SetImage(&img);
        ASSERT_EQ(bound.HoughTransform(), 1);
        const CLQDWImage& expected = *bound.GetAccumulator();

        // The copy has to carry the region along, which the next line asserts; without it the
        // second round would compare a limited vote with an unlimited one.
        const CLQGImage other = img;
        ASSERT_EQ(other.GetAOIRegion() != nullptr, region);
        // Copying gives an accumulator of the right size, but with the votes already in it. They
        // are cleared first, otherwise a call that did nothing would pass. The name expected
        // refers to the detector's own accumulator, so the comparison also needs that one left
        // unchanged.
        CLQDWImage acc = expected;
        for (int t = 0; t < acc.Height(); ++t)
            std::memset(acc.GetLine(t), 0, static_cast<std::size_t>(acc.Width()) * sizeof(DWORD));
        ASSERT_EQ(bound.HoughTransform(&acc, const_cast<CLQGImage*>(&other)), 1);
        long long differing = 0;
        for (int t = 0; t < acc.Height(); ++t)
            for (int r = 0; r < acc.Width(); ++r)
                differing += cell(acc, r, t) != cell(expected, r, t);
        EXPECT_EQ(differing, 0) << region;
    }
}

TEST(CLQIPHoughTransform, BoundLineEndsOnTheRectangle)
{
    struct Case
    {
        float theta, rho;
        float x1, y1, x2, y2;
    };
    // At 45 degrees a distance of 5 / sqrt(2) is the line x + y = 5, which cuts the square at (0,
    // 5) and (5, 0).
    const float r45 = 5.0f / std::sqrt(2.0f);
    // Distances 12 and -4 at angle 0 lie beside the square and are pulled to its edges x = 10 and
    // x = 0. The last case is x + y = 100: with y held at 10 both ends come out as (90, 10), and
    // the call still returns 1.
    const Case cases[] = {
        {0.0f, 3.0f, 3, 0, 3, 10},  {0.0f, 12.0f, 10, 0, 10, 10}, {0.0f, -4.0f, 0, 0, 0, 10},
        {kPi / 4, r45, 0, 5, 5, 0}, {kPi / 2, 4.0f, 0, 4, 10, 4}, {kPi / 4, 20 * r45, 90, 10, 90, 10},
    };
    for (const Case& c : cases) {
        LQPointF a, b;
        EXPECT_EQ(LQF_GetBoundLine(a, b, c.theta, c.rho, LQRectF(0.0f, 0.0f, 10.0f, 10.0f)), 1);
        EXPECT_NEAR(a.X, c.x1, 1e-3) << c.theta << " " << c.rho;
        EXPECT_NEAR(a.Y, c.y1, 1e-3) << c.theta << " " << c.rho;
        EXPECT_NEAR(b.X, c.x2, 1e-3) << c.theta << " " << c.rho;
        EXPECT_NEAR(b.Y, c.y2, 1e-3) << c.theta << " " << c.rho;
    }
}

TEST(CLQIPHoughTransform, DetectsAHorizontalAndAVerticalLine)
{
    // The horizontal line has 100 pixels and stops 10 short of both sides; the vertical one has 90
    // and spans the full height.
    CLQGImage img = grayImage(120, 90);
    for (int x = 10; x < 110; ++x)
        img.SetAt(x, 30, 255);
    for (int y = 0; y < 90; ++y)
        img.SetAt(70, y, 255);
    CLQIPHoughTransform hough;
    hough.SetImage(&img);
    ASSERT_EQ(hough.DetectLine(), 1);
    EXPECT_EQ(hough.CheckDetectLine(), 1);
    auto found = lines(hough);
    ASSERT_EQ(found.size(), 2u);
    // The vertical line's angle lies at the end of the angle range, where the smoothing loses less of
    // its votes: it comes first although it is the shorter one.
    EXPECT_NEAR(found[0].first, 0.0f, 0.6f);
    // The tolerances allow about one step of the accumulator: half a degree in angle and one pixel
    // in distance.
    EXPECT_NEAR(found[0].second, 70.0f, 1.0f);
    EXPECT_NEAR(found[1].first, 90.0f, 0.6f);
    EXPECT_NEAR(found[1].second, 30.0f, 1.0f);

    // End points lie on the image border less one pixel.
    const CLQThetaRho& horizontal = *(*hough.GetThetaRhoArray())[1];
    ASSERT_EQ(horizontal.m_firstPoints.GetSize(), 1);
    EXPECT_NEAR(horizontal.m_firstPoints[0].X, 0.0f, 1e-3);
    EXPECT_NEAR(horizontal.m_secondPoints[0].X, 119.0f, 1e-3);
    EXPECT_NEAR(horizontal.m_firstPoints[0].Y, 30.0f, 1.0f);
    const CLQThetaRho& vertical = *(*hough.GetThetaRhoArray())[0];
    EXPECT_NEAR(vertical.m_firstPoints[0].Y, 0.0f, 1e-3);
    EXPECT_NEAR(vertical.m_secondPoints[0].Y, 89.0f, 1e-3);

    // Detecting again reuses the vote and replaces the records.
    const auto* votes = reinterpret_cast<const DWORD*>(hough.GetAccumulator()->GetData());
    const std::vector<DWORD> before(votes, votes + hough.GetAccumulator()->GetDataSize() / 4);
    ASSERT_EQ(hough.DetectLine(), 1);
    EXPECT_EQ(lines(hough), found);
    EXPECT_TRUE(std::equal(before.begin(), before.end(),
                           reinterpret_cast<const DWORD*>(hough.GetAccumulator()->GetData())));
    // Both records hold one distance, so this is a tie, and the first record wins it.
    EXPECT_EQ(hough.GetMaxRhoCountTR(), (*hough.GetThetaRhoArray())[0]);
}

TEST(CLQIPHoughTransform, AReusedDetectorVotesForItsNewImage)
{
    // The two images differ in size and in line direction. Votes kept from the first would put a
    // line near 90 degrees at the front, while the second must give 0 degrees.
    CLQGImage first = grayImage(80, 60);
    for (int x = 0; x < 80; ++x)
        first.SetAt(x, 20, 200);
    CLQGImage second = grayImage(100, 70);
    for (int y = 0; y < 70; ++y)
        second.SetAt(40, y, 200);

    CLQIPHoughTransform hough;
    hough.SetImage(&first);
    ASSERT_EQ(hough.DetectLine(), 1);
    hough.SetImage(&second);
    EXPECT_EQ(hough.CheckTransformed(), 0);
    EXPECT_EQ(hough.CheckDetectLine(), 0);
    // After rebinding the record array is still there but empty, so a caller can ask for its size
    // before the next detection.
    EXPECT_EQ(hough.GetThetaRhoArray()->GetSize(), 0);
    ASSERT_EQ(hough.DetectLine(), 1);
    const auto found = lines(hough);
    ASSERT_FALSE(found.empty());
    EXPECT_NEAR(found[0].first, 0.0f, 0.6f);
    EXPECT_NEAR(found[0].second, 40.0f, 1.0f);
}

TEST(CLQIPHoughTransform, RefusesWhatItCannotVoteOn)
{
    CLQIPHoughTransform hough;
    EXPECT_EQ(hough.DetectLine(), 0); // nothing bound

    CLQGImage empty = grayImage(50, 50);
    hough.SetImage(&empty);
    EXPECT_EQ(hough.DetectLine(), 0); // no votes, no angle
    EXPECT_EQ(hough.CheckDetectLine(), 0);

    // The refusal comes from the vote itself: HoughTransform returns 0 for a colour image, and
    // DetectLine fails with it. The SetImage results are not checked here, since the later calls
    // are what must fail.
    CLQImage colour;
    colour.Create(LQCM_RGB8, 20, 20, 1);
    hough.SetImage(&colour);
    EXPECT_EQ(hough.HoughTransform(), 0);
    EXPECT_EQ(hough.DetectLine(), 0);

    CLQImage none;
    hough.SetImage(&none);
    EXPECT_EQ(hough.DetectLine(), 0);
}

TEST(CLQIPHoughTransform, AccumulatorAndLineImages)
{
    CLQGImage blank = grayImage(20, 10);
    CLQIPHoughTransform hough;
    hough.SetImage(&blank);
    CLQGImage tr;
    // No transform has been run yet, so GetTRImage has to vote by itself. Without votes the
    // picture is a uniform 1, not 0.
    ASSERT_EQ(hough.GetTRImage(tr), 1);
    ASSERT_EQ(tr.Width(), hough.GetAccumulator()->Width());
    ASSERT_EQ(tr.Height(), 360);
    for (int y = 0; y < tr.Height(); ++y)
        for (int x = 0; x < tr.Width(); ++x)
            ASSERT_EQ(tr.GetAt(x, y), 1);

    CLQGImage img = grayImage(60, 40);
    for (int x = 0; x < 60; ++x)
        img.SetAt(x, 25, 255);
    hough.SetImage(&img);
    CLQGImage drawn;
    ASSERT_EQ(hough.GetLineImage(drawn, 0.99f), 1);
    ASSERT_EQ(drawn.Width(), 60);
    int onLine = 0, elsewhere = 0;
    // Rows 24 to 26 count as the line, which leaves room for a stroke that is wider than one pixel
    // or off by one row.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            (std::abs(y - 25) <= 1 ? onLine : elsewhere) += drawn.GetAt(x, y) != 0;
    EXPECT_GE(onLine, 55);
    EXPECT_EQ(elsewhere, 0);
    // tr still holds the picture for the 20 x 10 image, so the loops below take its size anew. The
    // strongest cell is expected at 255.
    ASSERT_EQ(hough.GetTRImage(tr), 1);
    int full = 0;
    for (int y = 0; y < tr.Height(); ++y)
        for (int x = 0; x < tr.Width(); ++x)
            full += tr.GetAt(x, y) == 255;
    EXPECT_GE(full, 1);

    // A 10 x 10 image does not have the accumulator's size, and the inverse transform must refuse
    // it.
    CLQGImage wrongSize = grayImage(10, 10);
    EXPECT_EQ(hough.IHoughTransform(&wrongSize, nullptr, 0.5f), 0);
}

TEST(CLQIPHoughTransform, RefineFillsAMissingLineOfAnEvenSpacing)
{
    // The gaps are 10, 20 and 10; the double gap is read as one missing line, and 30 is put in.
    CLQThetaRho record;
    for (int r : {10, 20, 40, 50})
        record.m_rhos.Add(r);
    ASSERT_EQ(record.RefineRhoSameDivision(), 1);
    EXPECT_EQ(std::vector<int>(record.m_rhos.begin(), record.m_rhos.end()),
              (std::vector<int>{10, 20, 30, 40, 50}));

    // An odd bin off the spacing is dropped.
    CLQThetaRho odd;
    for (int r : {10, 20, 30, 34, 40, 50, 60})
        odd.m_rhos.Add(r);
    ASSERT_EQ(odd.RefineRhoSameDivision(), 1);
    EXPECT_EQ(std::vector<int>(odd.m_rhos.begin(), odd.m_rhos.end()),
              (std::vector<int>{10, 20, 30, 40, 50, 60}));

    // Two distances leave a single gap, which cannot show a repeated spacing. The call returns 0
    // and both entries stay.
    CLQThetaRho two;
    two.m_rhos.Add(10);
    two.m_rhos.Add(30);
    EXPECT_EQ(two.RefineRhoSameDivision(), 0);
    EXPECT_EQ(two.m_rhos.GetSize(), 2);
}
