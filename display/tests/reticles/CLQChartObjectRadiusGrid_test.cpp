/*
 * Checks the two reticles made of concentric circles: one with circles only, and one that adds
 * grid lines below its horizontal axis. Circle counts follow from the distance between the centre
 * and the canvas corners, with an upper limit of 50. The stored rectangles describe full circles;
 * that the radius grid draws just their upper halves shows only in the pixels of the last test.
 */
#include <lqdisplay/CLQChartObjectRadiusGrid.h>

#include "ChartTestFixture.h"

#include <lqdisplay/CLQChartObjectRadius.h>

#include <testsupport/MemoryDc.h>

#include <gdi/GdiplusGraphics.h>

#include <cmath>

using namespace charttest;

namespace {

using ChartRadius = ChartOnDisplay;

// Each class has its own m_circles, so each needs its own type to reach it.
struct PeekRadiusGrid : CLQChartObjectRadiusGrid
{
    using CLQChartObjectRadiusGrid::m_circles;
};
struct PeekRadius : CLQChartObjectRadius
{
    using CLQChartObjectRadius::m_circles;
};

} // namespace

TEST_F(ChartRadius, ARadiusGridInTheLowerHalfReachesTheFartherTopCornerAndGridsBelowTheAxis)
{
    // The offset has to be in the shared style before Create, which copies it into the object.
    Style(LQGUID_CHART_RADIUSGRID)->SetOffset(LQPointF(0.0f, 100.0f)); // centre (200, 250)
    Record<CLQChartIntervalsData>(LQGUID_CHART_RADIUSGRID, LQCT_INTERVALS)->SetPoses(LQSizeF(30.0f, 20.0f));
    auto* grid = static_cast<CLQChartObjectRadiusGrid*>(Create(LQGUID_CHART_RADIUSGRID));
    const LQRectFArray& circles = grid->*(&PeekRadiusGrid::m_circles);
    // From (200, 250) a top corner is about 320 away, so radii 30 to 300 fit and 330 does not.
    const float far = std::hypot(200.0f, 250.0f);
    ASSERT_EQ(circles.GetSize(), 10);
    for (int k = 0; k < 10; ++k) {
        const float r = 30.0f * (k + 1);
        EXPECT_LT(r, far);
        EXPECT_FLOAT_EQ(circles[k].X, 200.0f - r);
        EXPECT_FLOAT_EQ(circles[k].Y, 250.0f - r);
        EXPECT_FLOAT_EQ(circles[k].Width, 2.0f * r);
    }
    int vertical = 0;
    std::vector<float> horizontal;
    for (const Segment& s : Segments(grid)) {
        // The vertical axis at x = 200 is left out; the other vertical lines must start on the
        // horizontal axis at 250 and end at the canvas bottom.
        if (Vertical(s) && s.x0 != 200.0f) {
            EXPECT_EQ(s.y0, 250.0f);
            EXPECT_EQ(s.y1, 300.0f);
            ++vertical;
        } else if (Horizontal(s) && s.y0 != 250.0f) {
            horizontal.push_back(s.y0);
        }
    }
    // 200 / 30 allows six lines to each side, from x = 20 to x = 380.
    EXPECT_EQ(vertical, 12); // x = 200 -/+ 30 k inside 0..400
    // Steps of 20 below 250 give 270 and 290; 310 is off the canvas.
    EXPECT_EQ(horizontal, (std::vector<float>{270.0f, 290.0f}));
}

TEST_F(ChartRadius, RadiusCirclesPassTheFarthestCornerAndStopAtFifty)
{
    auto* record = Record<CLQChartIntervalData>(LQGUID_CHART_RADIUS, LQCT_INTERVAL);
    record->SetPos(100.0f);
    auto* radius = static_cast<CLQChartObjectRadius*>(Create(LQGUID_CHART_RADIUS));
    EXPECT_EQ((radius->*(&PeekRadius::m_circles)).GetSize(), 2) << "250 to the corners: 100 and 200";
    // This writes to the shared record, which the existing object no longer reads, so the count
    // must stay at 2.
    record->SetPos(0.5f);
    radius->ResetData();
    EXPECT_EQ((radius->*(&PeekRadius::m_circles)).GetSize(), 2) << "the style is the object's own copy";
    static_cast<CLQChartIntervalData*>(
        static_cast<CLQChartObjectBaseProperty*>(radius->GetObjectProperty())->GetChartData(LQCT_INTERVAL))
        ->SetPos(0.5f);
    radius->ResetData();
    // At a step of 0.5 about 500 circles would fit within 250; the limit stops them at 50.
    EXPECT_EQ((radius->*(&PeekRadius::m_circles)).GetSize(), 50);
}

TEST_F(ChartRadius, XorRadiusGridDrawsUpperHalvesOnlyAndTwiceRestores)
{
    Record<CLQChartIntervalsData>(LQGUID_CHART_RADIUSGRID, LQCT_INTERVALS)->SetPoses(LQSizeF(30.0f, 20.0f));
    Style(LQGUID_CHART_RADIUSGRID)->SetShow(1);
    Style(LQGUID_CHART_RADIUSGRID)->SetLineXOR(1);
    Style(LQGUID_CHART_RADIUSGRID)->SetDisplayText(0);
    Create(LQGUID_CHART_RADIUSGRID); // centre (200, 150)
    MemoryDc dc(kW, kH);
    const RECT all{0, 0, kW, kH};
    FillSolidRect(dc.dc, &all, RGB(40, 90, 160));
    const DWORD ground = dc.At(0, 0);
    // Each call uses a Graphics of its own that is gone before the pixels are read.
    auto draw = [&] {
        Gdiplus::Graphics g(dc.dc);
        m.Draw(g, 1.0f);
    };
    draw();
    // Off the axes and the grid lines, only pixels above the horizontal axis change.
    int above = 0, below = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The remainder is negative left of x = 200 but still 0 on a grid line, for example
            // (170 - 200) % 30, so one test serves both sides.
            const bool onLine = (x - 200) % 30 == 0 || y == 150 || (y > 150 && (y - 150) % 20 == 0);
            if (!onLine && dc.At(x, y) != ground)
                (y < 150 ? above : below) += 1;
        }
    // Without this check a reticle that draws nothing would pass the one for the lower half.
    EXPECT_GT(above, 100);
    EXPECT_EQ(below, 0);
    draw();
    int changed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            changed += dc.At(x, y) != ground;
    // The second pass compares every pixel, lines and axes included, because XOR restores a pixel
    // only if both passes hit it equally often.
    EXPECT_EQ(changed, 0);
}
