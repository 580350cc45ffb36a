/*
 * Checks the profile of grey values along one line: sampling and clipping, smoothing, derived
 * profiles, statistics, and the edge positions found from them. Create takes the samples and
 * builds the profiles, FindSteps fills one array of positions per find type, and FindSinglePoint
 * and FindSubPixelPoint turn an entry into an image point. Step images give positions that can be
 * worked out by hand. The numeric tests write extreme values straight into the profile buffers and
 * compare with plain 128-bit reference code, so faster 64-bit paths must agree with it exactly.
 */
#include <lqip/CLQProfile.h>

#include <lqdata/CLQImage.h>

#include <lqmath/Geometry2D.h>

#include <testsupport/EdgeImages.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

std::vector<float> Entries(CLQProfile& p, LQProfileFind find)
{
    // The entries are copied, so the result stays usable when a later search fills the profile's
    // arrays anew.
    const CLQFloatArray& a = p.GetFindArray(find);
    return std::vector<float>(a.GetData(), a.GetData() + a.GetSize());
}

constexpr LQProfileValue kMax = std::numeric_limits<LQProfileValue>::max();
constexpr LQProfileValue kMin = std::numeric_limits<LQProfileValue>::min();

// Brings a 128-bit result back to the profile's value type by saturating: anything above the range
// becomes kMax, anything below kMin. The references share this rule, so an overflow in the tested
// code cannot pass for a wrapped value.
LQProfileValue Clamped(__int128 v)
{
    return v > kMax ? kMax : v < kMin ? kMin : static_cast<LQProfileValue>(v);
}

// count passes of window means over [start, end), each window summed anew in 128 bits.
std::vector<LQProfileValue> WindowMeans(std::vector<LQProfileValue> v, int count, int range, int start,
                                        int end)
{
    for (int pass = 0; pass < count; ++pass) {
        // Starting from a copy keeps the values outside [start, end) unchanged. Writing to out
        // while reading v also keeps a pass from averaging values it has just produced.
        std::vector<LQProfileValue> out(v);
        for (int i = start; i < end; ++i) {
            const int lo = std::max(start, i - range), hi = std::min(end - 1, i + range);
            // A negative range puts lo above hi. Such an empty window gives 0 instead of a
            // division by its size.
            if (lo > hi) {
                out[static_cast<std::size_t>(i)] = 0;
                continue;
            }
            __int128 sum = 0;
            for (int j = lo; j <= hi; ++j)
                sum += v[static_cast<std::size_t>(j)];
            // The divisor is the shrunken window's size, not 2 * range + 1, and integer division
            // truncates toward zero: -7 over 3 values gives -2.
            out[static_cast<std::size_t>(i)] = Clamped(sum / (hi - lo + 1));
        }
        v = out;
    }
    return v;
}

LQPointF Found(CLQProfile& p, int findType, int& result)
{
    // The find type is stored in the profile's own settings and stays there, so a sub-pixel search
    // made afterwards looks for the same type. The start point (-5, -5) tells an untouched output
    // from the (0, 0) of a search that found nothing.
    p.GetProfileInfo().SetFindType(findType);
    LQPointF pt(-5.f, -5.f);
    result = p.FindSinglePoint(pt);
    return pt;
}

TEST(CLQProfile, DarkToBrightStep)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
    // The end point is excluded: from x = 20 to 80 there are 60 samples one pixel apart, the last
    // at 79.
    EXPECT_EQ(p.GetLength(), 60);
    EXPECT_EQ(p.GetPoint(0), LQPointF(20.f, 30.f));
    EXPECT_EQ(p.GetPoint(59), LQPointF(79.f, 30.f));
    EXPECT_EQ(p.FindSteps(), 1);

    ASSERT_EQ(Entries(p, LQPF_RISING_STEP).size(), 1u);
    // Entries are positions along the line, not image coordinates. The start at x = 20 has to be
    // added, so 29.5 means x = 49.5, between the last dark and the first bright column.
    EXPECT_NEAR(Entries(p, LQPF_RISING_STEP)[0], 29.5f, 0.05f);
    EXPECT_TRUE(Entries(p, LQPF_FALLING_STEP).empty());
    ASSERT_EQ(Entries(p, LQPF_BLACK_EDGE).size(), 1u);
    ASSERT_EQ(Entries(p, LQPF_WHITE_EDGE).size(), 1u);
    EXPECT_NEAR(Entries(p, LQPF_BLACK_EDGE)[0], 27.6f, 0.05f);
    EXPECT_NEAR(Entries(p, LQPF_WHITE_EDGE)[0], 30.8f, 0.05f);
    EXPECT_EQ(Entries(p, LQPF_ANY_EDGE).size(), 3u);
    // The step at 29.5 is marked on a single sample, number 30; its neighbour 29 answers -1, the
    // value for a sample without a find.
    EXPECT_EQ(p.GetFindType(30), LQPF_RISING_STEP);
    EXPECT_EQ(p.GetFindType(29), -1);

    // The sample nearest the entry, and the entry's own position along the line.
    struct
    {
        LQProfileFind find;
        int result;
        LQPointF point;
        // Sub-pixel and sample answers come from the same entry. The white edge at 30.8 gives x =
        // 50.8, or sample 31 and x = 51 when rounded. For any edge the entry nearest to the start
        // counts, which is the black one at 27.6.
        float subPixelX;
    } cases[] = {{LQPF_RISING_STEP, 1, {50.f, 30.f}, 49.5f}, {LQPF_FALLING_STEP, 0, {0.f, 0.f}, 0.f},
                 {LQPF_BLACK_EDGE, 1, {48.f, 30.f}, 47.6f},  {LQPF_CENTER_EDGE, 1, {50.f, 30.f}, 49.5f},
                 {LQPF_WHITE_EDGE, 1, {51.f, 30.f}, 50.8f},  {LQPF_ANY_EDGE, 1, {48.f, 30.f}, 47.6f}};
    for (const auto& c : cases) {
        int result = -1;
        const LQPointF pt = Found(p, c.find, result);
        EXPECT_EQ(result, c.result) << c.find;
        EXPECT_EQ(pt, c.point) << c.find;
        LQPointF sub(-5.f, -5.f);
        // Depends on Found having run just before, since that call left the wanted find type in
        // the profile's settings.
        EXPECT_EQ(p.FindSubPixelPoint(sub), c.result) << c.find;
        EXPECT_NEAR(sub.X, c.subPixelX, 0.05f) << c.find;
        EXPECT_NEAR(sub.Y, c.result ? 30.f : 0.f, 1e-4f) << c.find;
    }
    for (int t : {LQPT_INTENSITY, LQPT_GRADIENT, LQPT_LAPLACIAN, LQPT_3RD_DIFF})
        EXPECT_EQ(p.GetSmoothCount(static_cast<LQProfileType>(t)), 1);
}

TEST(CLQProfile, BrightToDarkStep)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 220, 20);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
    p.FindSteps();
    EXPECT_TRUE(Entries(p, LQPF_RISING_STEP).empty());
    ASSERT_EQ(Entries(p, LQPF_FALLING_STEP).size(), 1u);
    EXPECT_NEAR(Entries(p, LQPF_FALLING_STEP)[0], 29.5f, 0.05f);
    ASSERT_EQ(Entries(p, LQPF_BLACK_EDGE).size(), 1u);
    ASSERT_EQ(Entries(p, LQPF_WHITE_EDGE).size(), 1u);
    // The edges are not placed symmetrically round the step at 29.5: white comes 1.9 before it and
    // black 2.9 after it. For the rising step the distances are 1.9 and 1.3.
    EXPECT_NEAR(Entries(p, LQPF_BLACK_EDGE)[0], 32.4f, 0.05f);
    EXPECT_NEAR(Entries(p, LQPF_WHITE_EDGE)[0], 27.6f, 0.05f);
    int result = 0;
    // A position of about 29.5 lies between two samples. The falling step settles on sample 29, x
    // = 49, where the rising one settles on 30, x = 50.
    EXPECT_EQ(Found(p, LQPF_CENTER_EDGE, result), LQPointF(49.f, 30.f));
    EXPECT_EQ(result, 1);
    for (int t : {LQPT_INTENSITY, LQPT_GRADIENT, LQPT_LAPLACIAN, LQPT_3RD_DIFF})
        EXPECT_EQ(p.GetSmoothCount(static_cast<LQProfileType>(t)), 1);
}

TEST(CLQProfile, FindTypeOutsideTwoToSevenSearchesNothing)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
    for (int find : {0, 1, 8, -1, 9}) {
        int result = -1;
        // An unknown find type returns before anything is written, so the point stays at (-5, -5).
        // A known type without a match sets it to (0, 0) instead.
        EXPECT_EQ(Found(p, find, result), LQPointF(-5.f, -5.f));
        EXPECT_EQ(result, 0);
    }
    EXPECT_TRUE(Entries(p, LQPF_RISING_STEP).empty()); // FindSteps did not run
}

TEST(CLQProfile, UniformImage)
{
    CLQGImage img = lqtest::MakeGray(100, 60, [](int, int) { return 90; });
    CLQProfile p;
    // With the default gap ratio a line without contrast is refused. A ratio of 0 below switches
    // that condition off, so the flat profile gets built and can be searched.
    EXPECT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 0);

    CLQProfileInfo info;
    info.SetMinGapRatio(0.f);
    info.SetAutoLineWidth(1);
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), &info), 1);
    // Width 20 on top of the width-1 pass: 21 values per sample.
    EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[10], 21 * 90);
    LQPointF pt(-1.f, -1.f);
    EXPECT_EQ(p.FindSinglePoint(pt), 0);
    // The search ran and found no edge, so the output is reset to (0, 0) although the call returns
    // 0.
    EXPECT_EQ(pt, LQPointF(0.f, 0.f));
}

TEST(CLQProfile, SampleLinesAcrossTheSegment)
{
    // Rows 28 and 32 carry a bonus; a step gives the contrast that Create needs.
    auto value = [](int x, int y) { return (x < 50 ? 20 : 220) + (y == 28 ? 7 : 0) + (y == 32 ? 3 : 0); };
    CLQGImage img = lqtest::MakeGray(100, 60, value);
    CLQProfileInfo info;
    info.SetLineWidth(4);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), &info), 1);
    // Width-1 pass (row 30) plus offsets -2..1 (rows 28-31); row 32 is not sampled.
    EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[0], 20 + 27 + 20 + 20 + 20);

    info.SetLineWidth(1);
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), &info), 1);
    // Width 1 has the single offset 0, which is the centre line again. Together with the first
    // pass row 30 counts twice: 2 * 20 = 40.
    EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[0], 40);
    EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_SMOOTHED)[0], 40);
}

// Samples between pixels are interpolated between the four around them; on whole pixels they are the pixel.
TEST(CLQProfile, SamplesBetweenPixelsAreInterpolated)
{
    // A step from column 50 for the contrast; rows from 31 on are 12 levels brighter.
    CLQGImage img =
        lqtest::MakeGray(100, 60, [](int x, int y) { return (x < 50 ? 20 : 220) + (y > 30 ? 12 : 0); });
    CLQProfileInfo info;
    info.SetLineWidth(1);
    struct
    {
        float y;
        // At y = 30.25 a quarter of the 12 extra levels applies: 20 + 3 = 23, twice 46. Sample 29
        // at x = 49.5 lies midway between 20 and 220, so 120 + 3 = 123, twice 246. At y = 31 the
        // full 12 levels count.
        LQProfileValue first, atStep; // raw samples 0 (x = 20.5) and 29 (x = 49.5): the centre line twice
    } cases[] = {{30.f, 40, 240}, {30.25f, 46, 246}, {30.5f, 52, 252}, {31.f, 64, 264}};
    for (const auto& c : cases) {
        CLQProfile p;
        ASSERT_EQ(p.Create(&img, LQPointF(20.5f, c.y), LQPointF(80.5f, c.y), &info), 1) << c.y;
        EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[0], c.first) << c.y;
        EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[29], c.atStep) << c.y;
    }
}

// The sub-pixel answer follows a blurred edge between the pixels, where the sample answer stays on them.
TEST(CLQProfile, SubPixelPointFollowsTheEdgeBetweenSamples)
{
    for (double offset : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        for (int rising : {1, 0}) {
            const double edge = 50 + offset;
            // The sign of the distance chooses which side is bright, so the same edge position is
            // tested as a rising and as a falling step.
            CLQGImage img = lqtest::MakeBlurredEdge(
                100, 60, [=](double x, double) { return rising ? x - edge : edge - x; }, 1.0, 28, 200);
            CLQProfile p;
            ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
            LQPointF sample, sub;
            ASSERT_EQ(p.FindSinglePoint(sample), 1);
            ASSERT_EQ(p.FindSubPixelPoint(sub), 1);
            // The line starts on a whole pixel and runs along a row, so a sample answer has a
            // whole X. The sub-pixel answer must follow the offset to within 0.03.
            EXPECT_EQ(sample.X, std::round(sample.X));
            EXPECT_NEAR(sub.X, edge, 0.03) << offset << " rising " << rising;
            EXPECT_EQ(sub.Y, 30.f);
        }
    }
}

TEST(CLQProfile, TwoStepsSortedAndNearestFirst)
{
    CLQGImage img = lqtest::MakeGray(100, 60, [](int x, int) { return x >= 40 && x < 65 ? 220 : 20; });
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(90.f, 30.f), nullptr), 1);
    p.FindSteps();
    const std::vector<float> centres = Entries(p, LQPF_CENTER_EDGE);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_LT(centres[0], centres[1]);
    // Columns 40 to 64 are bright, so the steps lie at x = 39.5 and 64.5; less the start at 20
    // that gives 19.5 and 44.5.
    EXPECT_NEAR(centres[0], 19.5f, 0.1f);
    EXPECT_NEAR(centres[1], 44.5f, 0.1f);
    int result = 0;
    EXPECT_EQ(Found(p, LQPF_CENTER_EDGE, result), LQPointF(40.f, 30.f));
    // Walking the other way, the edge at x = 65 is met first and now rises.
    CLQProfile back;
    ASSERT_EQ(back.Create(&img, LQPointF(90.f, 30.f), LQPointF(20.f, 30.f), nullptr), 1);
    LQPointF pt;
    ASSERT_EQ(back.FindSinglePoint(pt), 1);
    // Seen from x = 90 the step at 64.5 is 25.5 pixels away. It settles on sample 26, hence x = 64
    // and not 65.
    EXPECT_NEAR(pt.X, 64.f, 1e-4f);
    EXPECT_NEAR(pt.Y, 30.f, 1e-4f);
    EXPECT_EQ(Entries(back, LQPF_RISING_STEP).size(), 1u);
    EXPECT_EQ(Entries(back, LQPF_FALLING_STEP).size(), 1u);
}

TEST(CLQProfile, ClippingToTheInnerRectangle)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(-20.f, 30.f), LQPointF(120.f, 30.f), nullptr), 1);
    // The clipping leaves a margin of five pixels: in an image 100 wide X runs from 5 to 94. The
    // excluded end makes that 89 samples.
    EXPECT_EQ(p.GetStartPoint(), LQPointF(5.f, 30.f));
    EXPECT_EQ(p.GetEndPoint(), LQPointF(94.f, 30.f));
    EXPECT_EQ(p.GetLength(), 89);

    // A sloped segment is clipped along its line.
    ASSERT_EQ(p.Create(&img, LQPointF(0.f, 20.f), LQPointF(99.f, 40.f), nullptr), 1);
    EXPECT_FLOAT_EQ(p.GetStartPoint().X, 5.f);
    // Moving the start to x = 5 has to move Y along the slope of 20 rows over 99 columns, to about
    // 21.01. Clipping X alone would turn the line.
    EXPECT_NEAR(p.GetStartPoint().Y, 20.f + 5.f * 20.f / 99.f, 1e-4f);
    EXPECT_FLOAT_EQ(p.GetEndPoint().X, 94.f);

    // End points sharing x stop the clipping: a vertical segment at x = 2 stays as it is.
    CLQGImage rows = lqtest::MakeGray(100, 60, [](int, int y) { return y < 30 ? 20 : 220; });
    // GetSmoothCount returns a reference into the object. A count of 5 is planted so that a value
    // left from earlier use would have its chance to disturb the next profile.
    p.GetSmoothCount(LQPT_INTENSITY) = 5;
    ASSERT_EQ(p.Create(&rows, LQPointF(2.f, 10.f), LQPointF(2.f, 50.f), nullptr), 1);
    EXPECT_EQ(p.GetStartPoint(), LQPointF(2.f, 10.f));
    EXPECT_EQ(p.GetEndPoint(), LQPointF(2.f, 50.f));
    EXPECT_EQ(p.GetLength(), 40);
    LQPointF pt;
    ASSERT_EQ(p.FindSinglePoint(pt), 1);
    EXPECT_NEAR(pt.X, 2.f, 1e-4f);
    EXPECT_NEAR(pt.Y, 30.f, 1e-4f);
    // A vertical line is not clipped, so a start above the image stays outside and the call has to
    // fail.
    EXPECT_EQ(p.Create(&rows, LQPointF(2.f, -10.f), LQPointF(2.f, 50.f), nullptr), 0);
}

TEST(CLQProfile, BadInputFailsAndKeepsThePreviousProfile)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    LQPointF pt;
    EXPECT_EQ(p.FindSinglePoint(pt), 0); // never created
    EXPECT_EQ(p.Create(nullptr, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 0);
    CLQGImage empty;
    EXPECT_EQ(p.Create(&empty, LQPointF(0.f, 0.f), LQPointF(0.f, 0.f), nullptr), 0);
    CLQGImage colour;
    // The qualified call reaches the base class's Create and gives a gray image object an RGB8
    // buffer. The profile must therefore look at the actual colour mode and not rely on the
    // object's type.
    ASSERT_EQ(colour.CLQImage::Create(LQCM_RGB8, 100, 60, 1), 1);
    EXPECT_EQ(p.Create(&colour, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 0);

    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
    CLQProfileInfo wide;
    wide.SetLineWidth(9);
    // Outside the image (below the clipped range too): nothing changes, not even the settings.
    EXPECT_EQ(p.Create(&img, LQPointF(2.f, 30.f), LQPointF(2.f, 70.f), &wide), 0);
    EXPECT_EQ(p.GetLength(), 60);
    EXPECT_EQ(p.GetProfileInfo().GetLineWidth(), 3);
    EXPECT_EQ(p.FindSinglePoint(pt), 1);
    EXPECT_EQ(pt, LQPointF(50.f, 30.f));

    // Shorter than a pixel: no samples.
    EXPECT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(20.5f, 30.f), nullptr), 0);
    EXPECT_EQ(p.GetLength(), 0);
    EXPECT_EQ(p.FindSinglePoint(pt), 0);

    // Too little contrast: only the width-1 base is there.
    CLQGImage faint = lqtest::MakeColumnStep(100, 60, 50, 100, 120);
    // The step of 20 levels is too small for the default gap ratio. Create stops after the first
    // pass, so the length is set and sample 0 is the plain pixel value 100, but no smoothed data
    // exist. Other tests use this state for its buffers.
    EXPECT_EQ(p.Create(&faint, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 0);
    EXPECT_EQ(p.GetLength(), 60);
    EXPECT_EQ(p.CheckData(LQPT_INTENSITY, LQPD_RAW), 1);
    EXPECT_EQ(p.CheckData(LQPT_INTENSITY, LQPD_SMOOTHED), 0);
    EXPECT_EQ(p.GetData(LQPT_INTENSITY, LQPD_RAW)[0], 100);
}

TEST(CLQProfile, StrongStepOnAWideLineKeepsSignsBeyondInt32)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 0, 255);
    CLQProfileInfo info;
    // The centre pass and ten offsets add up eleven samples, so the base rises by 11 * 255 = 2805
    // at the step. The values derived from it go beyond 2147483647 in either direction.
    info.SetLineWidth(10);
    CLQProfile p;
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), &info), 1);
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_GT(p.GetMax(LQPT_LAPLACIAN, LQPD_SMOOTHED), int32Max);
    EXPECT_LT(p.GetMin(LQPT_LAPLACIAN, LQPD_SMOOTHED), -int32Max);
    EXPECT_GT(p.GetMax(LQPT_3RD_DIFF, LQPD_SMOOTHED), int32Max);
    EXPECT_GT(p.GetSum(LQPT_GRADIENT, LQPD_SMOOTHED), 0);
    // Positive before the step, negative after: the signed squares kept their signs.
    const LQProfileValue* L = p.GetData(LQPT_LAPLACIAN, LQPD_SMOOTHED);
    // Samples 28 and 31 lie on either side of the step at 29.5. A square that lost its sign would
    // be positive at both, and the sign change that marks the step would vanish.
    EXPECT_GT(L[28], 0);
    EXPECT_LT(L[31], 0);
    p.FindSteps();
    ASSERT_EQ(Entries(p, LQPF_RISING_STEP).size(), 1u);
    EXPECT_NEAR(Entries(p, LQPF_RISING_STEP)[0], 29.5f, 0.1f);
    EXPECT_TRUE(Entries(p, LQPF_FALLING_STEP).empty());
    LQPointF pt;
    ASSERT_EQ(p.FindSinglePoint(pt), 1);
    EXPECT_EQ(pt, LQPointF(50.f, 30.f));
}

TEST(CLQProfile, SmoothDataWindowsShrinkAtTheEnds)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    // The piece from x = 20 to 26 is uniformly dark, so Create returns 0, yet it has set the
    // length to 6. SmoothData works on the caller's arrays and needs no more than that.
    ASSERT_EQ(p.Create(&img, LQPointF(20.f, 30.f), LQPointF(26.f, 30.f), nullptr), 0); // no contrast
    ASSERT_EQ(p.GetLength(), 6);
    const LQProfileValue src[6] = {9, 0, 0, -7, 3, 100};
    LQProfileValue dst[6] = {};
    p.SmoothData(dst, src, 1, 1, 1, 5);
    // [1, 5) only; means truncate toward zero; outside values come from the source.
    const LQProfileValue once[6] = {9, 0, -2, -1, -2, 100};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], once[i]) << i;
    // Zero passes copy the source unchanged. An end of -1 stands for the full length of the
    // profile.
    p.SmoothData(dst, src, 0, 1, 0, -1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], src[i]);
    p.SmoothData(dst, src, 2, 1, 0, -1);
    // Pass 1: 4 3 -2 -1 32 51; pass 2: 3 1 0 9 27 41.
    const LQProfileValue twice[6] = {3, 1, 0, 9, 27, 41};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], twice[i]) << i;
}

// The running window sum must give what summing each window anew gives, also where the sums leave 64 bits.
TEST(CLQProfile, SmoothDataEqualsWindowMeansOfEveryWindow)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    // The result is not checked because just the length matters here. Clipping to x = 5 to 94
    // leaves 89 samples, above the 60 that the next check demands.
    p.Create(&img, LQPointF(2.f, 30.f), LQPointF(98.f, 30.f), nullptr);
    const int n = p.GetLength();
    ASSERT_GT(n, 60);
    std::mt19937_64 rng(7);
    std::vector<LQProfileValue> src(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<LQProfileValue>(rng());
        // Each seventh value is an extreme, the lowest at even and the highest at odd indices. Of
        // the others, those not divisible by 3 are small and the rest span 64 bits, so a running
        // sum has to recover small values after huge ones have left the window.
        src[static_cast<std::size_t>(i)] = i % 7 == 0 ? (i % 2 ? kMax : kMin) : i % 3 ? r % 1000 : r;
    }
    auto reference = WindowMeans;
    const struct
    {
        // The range of 200 exceeds the profile's length, so each window covers everything. The
        // range of -1 makes the windows empty, which must write 0 in [3, 9) and leave the rest as
        // in the source.
        int count, range, start, end;
    } cases[] = {{1, 0, 0, n}, {1, 1, 0, n}, {3, 2, 5, n - 4}, {2, 7, 0, n}, {1, 200, 0, n}, {2, -1, 3, 9}};
    for (const auto& c : cases) {
        std::vector<LQProfileValue> dst(static_cast<std::size_t>(n));
        p.SmoothData(dst.data(), src.data(), c.count, c.range, c.start, c.end);
        EXPECT_EQ(dst, reference(src, c.count, c.range, c.start, c.end))
            << c.count << " passes, range " << c.range << ", [" << c.start << ", " << c.end << ")";
    }
}

// Sample points are exactly the displacement points of the profile's direction, at every angle.
TEST(CLQProfile, SamplePointsAreTheDisplacementPointsOfTheDirection)
{
    CLQGImage img = lqtest::MakeColumnStep(200, 200, 100, 20, 220);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(1.f, 198.f);
    for (int k = 0; k < 40; ++k) {
        const LQPointF a(coord(rng), coord(rng)), b(coord(rng), coord(rng));
        CLQProfile p;
        // The result is ignored: a line with too little contrast is refused but still has its
        // start, end and samples, and the loop below checks those.
        p.Create(&img, a, b, nullptr);
        const float angle = GetLineRAD(p.GetStartPoint(), p.GetEndPoint());
        for (int i = 0; i < p.GetLength(); ++i)
            ASSERT_EQ(p.GetPoint(i), GetDisplacementPoint(p.GetStartPoint(), angle, static_cast<float>(i)))
                << k << " " << i;
    }
}

// Where the sums of the widest window provably fit 64 bits the smoothing runs in 64 bits; at that bound and
// just past it both ways must give the window means.
TEST(CLQProfile, SmoothDataAtTheBoundOfNarrowSums)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    p.Create(&img, LQPointF(2.f, 30.f), LQPointF(98.f, 30.f), nullptr);
    const int n = p.GetLength();
    std::mt19937_64 rng(11);
    for (int range : {0, 1, 2, 5}) {
        // The largest magnitude for which 2 * range + 1 values still sum to at most kMax. For
        // range 1 that is kMax / 3: three such values give kMax - 1, three values one larger give
        // kMax + 2.
        const LQProfileValue bound = kMax / (2 * range + 1);
        // Past the bound: no value is, for single-value windows.
        const LQProfileValue past = range ? bound + 1 : bound;
        for (LQProfileValue limit : {bound, past, LQProfileValue(300)}) {
            std::vector<LQProfileValue> src(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                // Runs of the limit's sign so that whole windows reach it, between random values below it.
                const LQProfileValue sign = (i / 9) % 2 ? -1 : 1;
                const auto r = static_cast<LQProfileValue>(rng() % static_cast<std::uint64_t>(limit));
                // Three indices in four hold the limit, so a window of three values can reach the
                // largest sum. The sign changes after nine indices, which tests the negative side
                // as well.
                src[static_cast<std::size_t>(i)] = i % 4 ? sign * limit : r * sign;
            }
            for (int count : {1, 3}) {
                std::vector<LQProfileValue> dst(static_cast<std::size_t>(n));
                p.SmoothData(dst.data(), src.data(), count, range, 0, n);
                EXPECT_EQ(dst, WindowMeans(src, count, range, 0, n))
                    << "range " << range << ", limit " << limit << ", " << count << " passes";
            }
        }
    }
}

// The raw base sums interpolated samples of the centre line and of every sample line of the width; lines
// that leave the image (or come closer than a pixel to its border) take the border rule per sample, the
// others are read straight from the rows. Both must give the rule's values.
TEST(CLQProfile, RawBaseEqualsTheSampleRuleInsideAndAtTheBorder)
{
    const CLQImage noise = lqtest::Random(LQCM_GRAY8, 90, 70, 5);
    CLQGImage img;
    // Random returns a plain CLQImage. The cast assigns it to the base part of img, which then
    // offers the gray image's own access methods.
    static_cast<CLQImage&>(img) = noise;
    auto sample = [&](LQPointF q) -> LQProfileValue {
        const CPoint p = q;
        // A sample point outside the image counts as 0 and is not moved to the border.
        if (!img.PtInImage(p.x, p.y))
            return 0;
        const double fx = std::floor(double(q.X)), fy = std::floor(double(q.Y));
        const double wx = q.X - fx, wy = q.Y - fy;
        auto at = [&](double x, double y) {
            // Only the neighbours are clamped: for a point in the last column fx + 1 would be 90,
            // so column 89 serves for both and no pixel beyond the image is read.
            return img.GetAt(std::clamp(static_cast<int>(x), 0, img.Width() - 1),
                             std::clamp(static_cast<int>(y), 0, img.Height() - 1));
        };
        const double top = at(fx, fy) * (1 - wx) + at(fx + 1, fy) * wx;
        const double bottom = at(fx, fy + 1) * (1 - wx) + at(fx + 1, fy + 1) * wx;
        // Rounding happens once, after both interpolations and separately for each sample.
        // Rounding the rows first, or just the sum over the lines, could differ by a level.
        return std::lround(top * (1 - wy) + bottom * wy);
    };
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(0.f, 89.99f), y(0.f, 69.99f);
    struct
    {
        LQPointF a, b;
    } fixed[] = {
        {{5.f, 5.f}, {84.f, 5.f}},    {{5.f, 64.f}, {5.f, 5.f}},       {{6.f, 30.f}, {84.f, 30.f}},
        {{5.f, 64.f}, {84.f, 64.f}},  {{84.f, 5.f}, {84.f, 64.f}},     {{20.f, 6.f}, {70.f, 63.f}},
        {{84.5f, 6.f}, {5.f, 63.5f}}, {{5.f, 20.25f}, {84.f, 20.75f}}, {{6.5f, 40.5f}, {80.5f, 40.5f}}};
    int compared = 0;
    for (int k = 0; k < 60; ++k) {
        // The first nine rounds use the fixed lines, the other 51 random ones. The random
        // generator is not advanced during the fixed rounds.
        const bool random = k >= static_cast<int>(std::size(fixed));
        const LQPointF a = random ? LQPointF(x(rng), y(rng)) : fixed[k].a;
        const LQPointF b = random ? LQPointF(x(rng), y(rng)) : fixed[k].b;
        for (int width : {1, 2, 3, 4, 7, 12}) {
            CLQProfileInfo info;
            info.SetLineWidth(width);
            CLQProfile p;
            if (!p.Create(&img, a, b, &info))
                continue;
            const LQPointF start = p.GetStartPoint();
            const float angle = GetLineRAD(start, p.GetEndPoint());
            const float across = angle + std::numbers::pi_v<float> / 2;
            const LQProfileValue* base = p.GetData(LQPT_INTENSITY, LQPD_RAW);
            for (int i = 0; i < p.GetLength(); ++i) {
                LQProfileValue want = sample(GetDisplacementPoint(start, angle, static_cast<float>(i)));
                // The offsets always number width, with the extra one on the negative side for
                // even widths: 4 gives -2 to 1, 3 gives -1 to 1. The centre line from the
                // statement above comes on top.
                for (int off = -(width / 2); off < width - width / 2; ++off) {
                    const LQPointF origin = GetDisplacementPoint(start, across, static_cast<float>(off));
                    want += sample(GetDisplacementPoint(origin, angle, static_cast<float>(i)));
                }
                ASSERT_EQ(base[i], want) << k << " width " << width << " sample " << i;
            }
            ++compared;
        }
    }
    // Refused lines are skipped, so this count keeps the test from passing with hardly anything
    // compared. At most 60 * 6 = 360 profiles are possible.
    EXPECT_GT(compared, 250);
}

// Signed squares, differences and statistics take 64-bit arithmetic where it provably suffices; at the
// limits of the 64-bit range they must give what the rule gives in wider arithmetic.
TEST(CLQProfile, SquaresAndStatisticsAtThe64BitLimits)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    p.Create(&img, LQPointF(2.f, 30.f), LQPointF(98.f, 30.f), nullptr);
    const int n = p.GetLength();
    // One more than this, squared, already exceeds kMax, so the set around it has values on both
    // sides of the limit.
    constexpr LQProfileValue root = 3037000499; // the largest magnitude whose square fits
    std::mt19937_64 rng(13);
    const struct
    {
        const char* name;
        std::vector<LQProfileValue> values;
    } sets[] = {
        {"small", {3, -7, 0, 255, -255, 1000}},
        {"square limit", {root, -root, root + 1, -root - 1, root - 1, 1 - root}},
        {"64-bit limits", {kMax, kMin, kMax - 1, kMin + 1, 0, -1}},
        {"random",
         {static_cast<LQProfileValue>(rng()), static_cast<LQProfileValue>(rng()),
          static_cast<LQProfileValue>(rng() >> 20), -static_cast<LQProfileValue>(rng() >> 33)}},
    };
    for (const auto& set : sets) {
        std::vector<LQProfileValue> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] = set.values[static_cast<std::size_t>(i) % set.values.size()];
        // GetData gives the profile's own buffer, not a copy. Writing to it replaces the values
        // that SquareData and Set3rdDiff then work on.
        LQProfileValue* data = p.GetData(LQPT_LAPLACIAN, LQPD_SMOOTHED);
        std::copy(v.begin(), v.end(), data);
        p.SquareData(LQPT_LAPLACIAN, LQPD_SMOOTHED);
        const int start = std::max(p.GetStartIndex(LQPT_LAPLACIAN), 0);
        const int end = std::min(p.GetEndIndex(LQPT_LAPLACIAN), n);
        __int128 sum = 0;
        LQProfileValue hi = kMin, lo = kMax;
        for (int i = start; i < end; ++i) {
            const __int128 sq = __int128(v[static_cast<std::size_t>(i)]) * v[static_cast<std::size_t>(i)];
            // The square is clamped before the sign is applied, so kMin becomes -kMax and not
            // kMin. Zero takes the factor -1 but stays 0.
            const LQProfileValue want = (v[static_cast<std::size_t>(i)] > 0 ? 1 : -1) * Clamped(sq);
            ASSERT_EQ(data[i], want) << set.name << " " << i;
            sum += want;
            hi = std::max(hi, want);
            lo = std::min(lo, want);
        }
        // The statistics must describe the squared values, so SquareData may not leave those of
        // the earlier contents in place. The sum saturates, while the mean below is taken from the
        // full sum before clamping.
        EXPECT_EQ(p.GetSum(LQPT_LAPLACIAN, LQPD_SMOOTHED), Clamped(sum)) << set.name;
        EXPECT_EQ(p.GetMax(LQPT_LAPLACIAN, LQPD_SMOOTHED), hi) << set.name;
        EXPECT_EQ(p.GetMin(LQPT_LAPLACIAN, LQPD_SMOOTHED), lo) << set.name;
        EXPECT_EQ(p.GetMean(LQPT_LAPLACIAN, LQPD_SMOOTHED),
                  static_cast<float>(static_cast<double>(sum) / (end - start)))
            << set.name;

        // The third difference of those values, saturating where it leaves 64 bits.
        std::copy(v.begin(), v.end(), data);
        p.Set3rdDiff(0);
        const LQProfileValue* t = p.GetData(LQPT_3RD_DIFF, LQPD_RAW);
        // Entry i needs value i + 1, so the loop stops at n - 1 even where the valid range reaches
        // further. Neighbours such as kMax and kMin differ by more than 64 bits hold and must
        // saturate.
        for (int i = std::max(p.GetStartIndex(LQPT_3RD_DIFF), 0);
             i < std::min(p.GetEndIndex(LQPT_3RD_DIFF), n - 1); ++i)
            ASSERT_EQ(t[i],
                      Clamped(__int128(v[static_cast<std::size_t>(i) + 1]) - v[static_cast<std::size_t>(i)]))
                << set.name << " " << i;
    }
}

// The noise estimate sums absolute differences of neighbours in 64 bits when the values allow it; near that
// bound and beyond it, it must give the rule's estimate.
TEST(CLQProfile, SmoothCountAtTheBoundOfNarrowSums)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    p.Create(&img, LQPointF(2.f, 30.f), LQPointF(98.f, 30.f), nullptr);
    const int n = p.GetLength();
    auto reference = [&](const LQProfileValue* v, int range) {
        const int start = std::max(p.GetStartIndex(LQPT_INTENSITY), 0);
        const int end = std::min(p.GetEndIndex(LQPT_INTENSITY), n);
        std::vector<LQProfileValue> d;
        double total = 0;
        for (int i = start; i < end; ++i) {
            // The lower end of the window stops at 0, not at start, so samples before the valid
            // range take part as neighbours. The upper end stops at the range's own end.
            const int lo = std::max(0, i - range), hi = std::min(end - 1, i + range);
            __int128 sum = 0;
            for (int j = lo; j <= hi; ++j)
                sum += v[i] > v[j] ? __int128(v[i]) - v[j] : __int128(v[j]) - v[i];
            d.push_back(Clamped(sum / (hi - lo + 1)));
            total += static_cast<double>(d.back());
        }
        // The divisor is the full length n, not the number of estimates. Where the valid range is
        // shorter than the profile this lowers the threshold used below.
        const float mean = static_cast<float>(total / n);
        double below = 0;
        int count = 0;
        for (LQProfileValue x : d)
            if (static_cast<float>(x) < mean) {
                below += static_cast<double>(x);
                ++count;
            }
        // The result is the mean of the estimates below the overall mean, which keeps strong steps
        // from counting as noise: 1, 1 and 10 over a length of 3 average 4, and the result is 1.
        // If none lies below, the overall mean is returned.
        return count ? static_cast<float>(below / count) : mean;
    };
    std::mt19937_64 rng(17);
    for (int range : {1, 3}) {
        // Two values of opposite sign can differ by twice the limit, and a window adds up to 2 *
        // range + 1 such differences. Both factors are divided out, so at this bound the sum still
        // fits.
        const LQProfileValue bound = kMax / 2 / (2 * range + 1);
        for (LQProfileValue limit :
             {bound, bound + 1, kMax / (2 * range + 1), kMax / 2, kMax, LQProfileValue(5000)}) {
            LQProfileValue* v = p.GetData(LQPT_INTENSITY, LQPD_RAW);
            // Mostly the limit with alternating signs, so that windows reach the largest sums.
            for (int i = 0; i < n; ++i) {
                const auto r = static_cast<LQProfileValue>(rng() % static_cast<std::uint64_t>(limit));
                // Odd and even indices carry opposite signs, so neighbours differ by the largest
                // amount. Each fifth value is random to keep the estimates from all being alike.
                // The limit is at most kMax, so negating it cannot overflow.
                v[i] = i % 5 == 0 ? (i % 3 ? r : -r) : i % 2 ? limit : -limit;
            }
            // The range is set through the returned reference and read by FindSmoothCount, so it
            // has to be in place before the call.
            p.GetSmoothRange(LQPT_INTENSITY) = range;
            EXPECT_EQ(p.FindSmoothCount(), reference(v, range)) << "range " << range << ", limit " << limit;
        }
    }
}

// Statistics computed when asked for are those computed as the profile is built, for every profile and
// variant, on the same object profile after profile, and the search finds the same points.
TEST(CLQProfile, StatisticsOnDemandEqualTheStatisticsOfEachBuild)
{
    const CLQImage noise = lqtest::Random(LQCM_GRAY8, 120, 90, 21, 8);
    CLQGImage img = lqtest::MakeGray(
        120, 90, [&](int x, int y) { return (x + y / 3 < 60 ? 40 : 200) + noise.GetLine(y)[x] / 16; });
    // Both objects live through the whole loop. Statistics kept from an earlier line would
    // otherwise go unnoticed on the object that computes them on demand.
    CLQProfile eager, onDemand;
    onDemand.SetStatisticsOnDemand(1);
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> x(0.f, 119.f), y(0.f, 89.f);
    int built = 0;
    for (int k = 0; k < 160; ++k) {
        // One draw after the other: the order of a call's arguments differs between compilers.
        const float ax = x(rng), ay = y(rng), bx = x(rng), by = y(rng);
        const LQPointF a(ax, ay), b(bx, by);
        const int result = eager.Create(&img, a, b, nullptr);
        ASSERT_EQ(onDemand.Create(&img, a, b, nullptr), result) << k;
        if (!result)
            continue;
        ++built;
        LQPointF pe, pd;
        // The search comes before the getters, while the second object has not yet been asked for
        // its statistics from here. In the reverse order the getters would have filled them in and
        // hidden a search that used missing ones.
        ASSERT_EQ(onDemand.FindSubPixelPoint(pd), eager.FindSubPixelPoint(pe)) << k;
        EXPECT_EQ(pd, pe) << k;
        for (int t = 0; t < LQPT_COUNT; ++t)
            for (int d = 0; d < LQPD_COUNT; ++d) {
                const auto type = static_cast<LQProfileType>(t);
                const auto data = static_cast<LQProfileData>(d);
                EXPECT_EQ(onDemand.GetMax(type, data), eager.GetMax(type, data)) << k << " " << t << d;
                // Maximum, minimum, sum, mean and deviation are compared exactly, floats included,
                // so both ways have to use the same arithmetic in the same order.
                EXPECT_EQ(onDemand.GetMin(type, data), eager.GetMin(type, data)) << k << " " << t << d;
                EXPECT_EQ(onDemand.GetSum(type, data), eager.GetSum(type, data)) << k << " " << t << d;
                EXPECT_EQ(onDemand.GetMean(type, data), eager.GetMean(type, data)) << k << " " << t << d;
                EXPECT_EQ(onDemand.GetStdDev(type, data), eager.GetStdDev(type, data)) << k << " " << t << d;
            }
    }
    // Random lines without enough contrast are skipped above; this makes sure that enough of the
    // 160 were really compared.
    EXPECT_GT(built, 40) << built;
}

// Ranges at the int limits: every window is the whole range, or empty; nothing wraps.
TEST(CLQProfile, SmoothingRangesAtTheIntLimits)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfile p;
    p.Create(&img, LQPointF(20.f, 30.f), LQPointF(30.f, 30.f), nullptr);
    const int n = p.GetLength();
    // The line lies in the dark part and lacks contrast, but its ten samples exist, which is what
    // src and the buffers below rely on.
    ASSERT_EQ(n, 10);
    const std::vector<LQProfileValue> src = {4, -9, kMax, 7, kMax, 0, 1, -3, kMax, 8};
    // Three of the values are kMax, so the sum needs 128 bits. Divided by 10 it fits again, and as
    // each window covers the whole range, each output is that same mean.
    __int128 total = 0;
    for (LQProfileValue v : src)
        total += v;
    std::vector<LQProfileValue> dst(src.size());
    // Adding INT_MAX to an index above 0 would wrap to a negative number and make the window
    // empty, so its ends have to be limited without overflow.
    p.SmoothData(dst.data(), src.data(), 1, std::numeric_limits<int>::max(), 0, n);
    EXPECT_EQ(dst, std::vector<LQProfileValue>(src.size(), Clamped(total / n)));

    LQProfileValue* raw = p.GetData(LQPT_INTENSITY, LQPD_RAW);
    std::copy(src.begin(), src.end(), raw);
    for (int range : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        p.GetSmoothRange(LQPT_INTENSITY) = range;
        // At INT_MAX each window is the whole range and at INT_MIN it is empty. Neither may lead
        // to a division by zero, which would show up as infinity or NaN.
        EXPECT_TRUE(std::isfinite(p.FindSmoothCount())) << range;
    }
    p.GetSmoothRange(LQPT_INTENSITY) = std::numeric_limits<int>::min();
    EXPECT_EQ(p.FindSmoothCount(), 0.0f); // empty windows: every estimate is 0
}

} // namespace
