#include <lqip/LQLineBestFitHT.h>

#include <lqdata/CLQGImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Distance of p from the line a x + b y + c = 0.
float offLine(const LQPointF& p, float a, float b, float c)
{
    return std::fabs(a * p.X + b * p.Y + c) / std::sqrt(a * a + b * b);
}

// The engine's call: 720 angle bins, a raster of at most 1600 cells.
constexpr int kAngles = 720;
constexpr int kRaster = 1600;

} // namespace

TEST(LQLineBestFitHT, TwoPointsComeBackAsGiven)
{
    const LQPointD two[] = {LQPointD(1.25, 2.5), LQPointD(1.25, 2.5)};
    LQPointD a, b;
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, two, 2, kAngles, kRaster, 1.0), 1);
    EXPECT_EQ(a, two[0]);
    EXPECT_EQ(b, two[1]);
}

TEST(LQLineBestFitHT, InputThatCannotBeRasterised)
{
    const LQPointF same[] = {LQPointF(3.0f, 4.0f), LQPointF(3.0f, 4.0f), LQPointF(3.0f, 4.0f)};
    const LQPointF spread[] = {LQPointF(0.0f, 0.0f), LQPointF(1.0f, 1.0f), LQPointF(2.0f, 2.0f)};
    const LQPointF bad[] = {LQPointF(0.0f, 0.0f), LQPointF(NAN, 1.0f), LQPointF(2.0f, 2.0f)};
    LQPointF a, b;
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, same, 3, kAngles, kRaster, 1.0f), 0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, spread, 1, kAngles, kRaster, 1.0f), 0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, static_cast<const LQPointF*>(nullptr), 5, kAngles, kRaster, 1.0f),
              0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, spread, 3, kAngles, kRaster, 0.0f), 0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, spread, 3, kAngles, kRaster, -1.0f), 0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, spread, 3, kAngles, 0, 1.0f), 0);
    EXPECT_EQ(LQF_GetLineBestFitHT(a, b, bad, 3, kAngles, kRaster, 1.0f), 0);
}

TEST(LQLineBestFitHT, PointsOnALineGiveItsCoveredStretch)
{
    std::vector<LQPointF> pts;
    for (int x = 0; x <= 10; ++x)
        pts.emplace_back(static_cast<float>(x), 2.0f * x + 1.0f);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), 11, kAngles, kRaster, 1.0f), 2);
    EXPECT_NEAR(a.X, 0.0f, 0.5f);
    EXPECT_NEAR(a.Y, 1.0f, 0.5f);
    EXPECT_NEAR(b.X, 10.0f, 0.5f);
    EXPECT_NEAR(b.Y, 21.0f, 0.5f);
    EXPECT_LT(offLine(a, 2.0f, -1.0f, 1.0f), 0.5f);
    EXPECT_LT(offLine(b, 2.0f, -1.0f, 1.0f), 0.5f);

    // The same points as 3-D doubles: z is 0 in both results.
    std::vector<LQPoint3D> pts3;
    for (const LQPointF& p : pts)
        pts3.emplace_back(double(p.X), double(p.Y), 7.0);
    LQPoint3D a3, b3;
    ASSERT_EQ(LQF_GetLineBestFitHT(a3, b3, pts3.data(), 11, kAngles, kRaster, 1.0), 2);
    EXPECT_EQ(a3.Z, 0.0);
    EXPECT_EQ(b3.Z, 0.0);
    EXPECT_NEAR(a3.X, a.X, 1e-5);
    EXPECT_NEAR(b3.Y, b.Y, 1e-5);
}

TEST(LQLineBestFitHT, AFarPointDoesNotPullTheLine)
{
    // Ten points on y = 0.5 x + 3 and one far above; the line follows the ten, and the far point's
    // projection still bounds the stretch.
    std::vector<LQPointF> pts;
    for (int i = 0; i < 10; ++i)
        pts.emplace_back(4.0f * i, 0.5f * 4.0f * i + 3.0f);
    pts.emplace_back(48.0f, 60.0f);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), 11, kAngles, kRaster, 1.0f), 2);
    EXPECT_LT(offLine(a, 0.5f, -1.0f, 3.0f), 0.75f);
    EXPECT_LT(offLine(b, 0.5f, -1.0f, 3.0f), 0.75f);
    EXPECT_NEAR(a.X, 0.0f, 0.75f);
    // The far point (48, 60) projects on the line near x = 48 + (60 - 27) * 0.5 / 1.25 = 61.2.
    EXPECT_NEAR(b.X, 61.2f, 1.0f);
}

TEST(LQLineBestFitHT, VerticalLineIsBoundedAlongY)
{
    std::vector<LQPointF> pts;
    for (int i = 0; i < 12; ++i)
        pts.emplace_back(5.0f, 2.0f + 3.0f * i);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), 12, kAngles, kRaster, 1.0f), 2);
    EXPECT_NEAR(a.X, 5.0f, 0.5f);
    EXPECT_NEAR(b.X, 5.0f, 0.5f);
    EXPECT_NEAR(a.Y, 2.0f, 0.5f);
    EXPECT_NEAR(b.Y, 35.0f, 0.5f);
}

TEST(LQLineBestFitHT, AWideSpreadIsShrunkIntoTheRaster)
{
    // 3200 units with cells of one unit: the raster is 1601 cells long (k = 0.5), so a cell is two
    // units and the fit is good to about one cell.
    std::vector<LQPointF> pts;
    for (int i = 0; i <= 64; ++i)
        pts.emplace_back(50.0f * i, 0.25f * 50.0f * i - 100.0f);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), static_cast<int>(pts.size()), kAngles, kRaster, 1.0f),
              2);
    EXPECT_LT(offLine(a, 0.25f, -1.0f, -100.0f), 2.0f);
    EXPECT_LT(offLine(b, 0.25f, -1.0f, -100.0f), 2.0f);
    EXPECT_NEAR(a.X, 0.0f, 2.0f);
    EXPECT_NEAR(b.X, 3200.0f, 2.0f);
}

TEST(LQLineBestFitHT, CalibratedUnitsScaleTheCells)
{
    // Points in micrometres at 0.5 um per pixel: the raster has two cells per unit.
    std::vector<LQPointD> pts;
    for (int i = 0; i <= 20; ++i)
        pts.emplace_back(100.0 + i, 40.0 - 0.5 * i);
    LQPointD a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), 21, kAngles, kRaster, 0.5), 2);
    EXPECT_NEAR(a.X, 100.0, 0.3);
    EXPECT_NEAR(a.Y, 40.0, 0.3);
    EXPECT_NEAR(b.X, 120.0, 0.3);
    EXPECT_NEAR(b.Y, 30.0, 0.3);
}

TEST(LQLineBestFitHT, RectangleFormWorksInThePointsUnits)
{
    std::vector<LQPointF> pts;
    for (int x = 0; x <= 10; ++x)
        pts.emplace_back(100.0f + x, 2.0f * x + 51.0f);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), 11, LQRectF(100.0f, 0.0f, 10.0f, 200.0f), kAngles,
                                   kRaster, 1.0f),
              2);
    EXPECT_NEAR(a.X, 100.0f, 1e-3);
    EXPECT_NEAR(a.Y, 51.0f, 0.75f);
    EXPECT_NEAR(b.X, 110.0f, 1e-3);
    EXPECT_NEAR(b.Y, 71.0f, 0.75f);
}

TEST(LQLineBestFitHT, EdgePointsOfABlurredNoisyEdgeFitTheTrueLine)
{
    // A dark-to-bright edge along x = 40.3 + 0.1 y, blurred (a 3-pixel ramp) and with noise of +-8 gray
    // levels. Each row's edge point is the centroid of its gradient; the fit through them must lie within
    // half a pixel of the true line at both ends (the raster holds the points to the nearest cell; the
    // fit reaches about 0.16 pixel here).
    constexpr int kW = 100, kH = 120;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> noise(-8, 8);
    const auto edgeX = [](float y) { return 40.3f + 0.1f * y; };
    CLQGImage img;
    ASSERT_TRUE(img.Create(kW, kH, 1));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float t = std::clamp((x + 0.5f - edgeX(y + 0.5f)) / 3.0f + 0.5f, 0.0f, 1.0f);
            img.SetAt(x, y,
                      static_cast<BYTE>(std::clamp(static_cast<int>(40 + 160 * t) + noise(rng), 0, 255)));
        }
    std::vector<LQPointF> pts;
    for (int y = 0; y < kH; ++y) {
        // Centroid of the gradient within 3 pixels of its largest step.
        int peak = 1;
        for (int x = 1; x < kW; ++x)
            if (img.GetAt(x, y) - img.GetAt(x - 1, y) > img.GetAt(peak, y) - img.GetAt(peak - 1, y))
                peak = x;
        double sum = 0, moment = 0;
        for (int x = std::max(peak - 3, 1); x <= std::min(peak + 3, kW - 1); ++x) {
            const int g = std::max(img.GetAt(x, y) - img.GetAt(x - 1, y), 0);
            sum += g;
            moment += g * static_cast<double>(x);
        }
        if (sum > 0)
            pts.emplace_back(static_cast<float>(moment / sum), y + 0.5f);
    }
    ASSERT_GT(pts.size(), 100u);
    LQPointF a, b;
    ASSERT_EQ(LQF_GetLineBestFitHT(a, b, pts.data(), static_cast<int>(pts.size()), kAngles, kRaster, 1.0f),
              2);
    // True line: x - 0.1 y - 40.3 = 0.
    EXPECT_LT(offLine(a, 1.0f, -0.1f, -40.3f), 0.5f);
    EXPECT_LT(offLine(b, 1.0f, -0.1f, -40.3f), 0.5f);
}
