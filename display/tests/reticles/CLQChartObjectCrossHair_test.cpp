/*
 * Checks the line segments of a cross hair at zoom 2: the two axes, and the ticks that an interval
 * above zero adds along them. Interval, UPP and zoom together give the tick distance in drawing
 * units. Labels live in a separate path, so hiding them leaves the segments as they are.
 */
#include <lqdisplay/CLQChartObjectCrossHair.h>

#include "ChartTestFixture.h"

using namespace charttest;

namespace {

// Zoom 2 over the 400 x 300 canvas: drawing coordinates 800 x 600, centre (400, 300).
struct CrossHairZoomed : ChartOnDisplay
{
    CrossHairZoomed() : ChartOnDisplay(2.0f) {}
};

} // namespace

TEST_F(CrossHairZoomed, PosZeroShowsTheAxesOnly)
{
    CLQChartObjectBase* cross = Create(LQGUID_CHART_CROSSHAIR);
    const std::vector<Segment> s = Segments(cross);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(Horizontal(s[0]) && s[0].y0 == 300.0f && s[0].x0 == 0.0f && s[0].x1 == 800.0f);
    EXPECT_TRUE(Vertical(s[1]) && s[1].x0 == 400.0f && s[1].y0 == 0.0f && s[1].y1 == 600.0f);
    // With an interval of zero there are no ticks and so no tick labels either.
    EXPECT_EQ(Text(cross)->GetPointCount(), 0);
}

TEST_F(CrossHairZoomed, TicksStepFromTheCentreInCalibratedUnitsAndStopAtTheBorderOrAfter49)
{
    Record<CLQChartIntervalData>(LQGUID_CHART_CROSSHAIR, LQCT_INTERVAL)->SetPos(10.0f);
    // Across 10 / 2 x zoom 2 = 10, up and down 10 / 4 x zoom 2 = 5.
    m.SetUPP(LQSizeF(2.0f, 4.0f)); // steps of 10 drawing units across, 5 up and down
    CLQChartObjectBase* cross = Create(LQGUID_CHART_CROSSHAIR);
    std::vector<float> across, upDown;
    for (const Segment& s : Segments(cross)) {
        // A tick reaches 8 drawing units to each side of its axis; the axes themselves span the
        // whole canvas and match neither branch.
        if (Vertical(s) && s.y0 == 292.0f && s.y1 == 308.0f)
            across.push_back(s.x0);
        else if (Horizontal(s) && s.x0 == 392.0f && s.x1 == 408.0f)
            upDown.push_back(s.y0);
    }
    // Left then right, each ending at the first tick outside; x = 0 and x = 800 are inside.
    ASSERT_EQ(across.size(), 80u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_FLOAT_EQ(across[i], 400.0f - 10.0f * (i + 1));
        EXPECT_FLOAT_EQ(across[40 + i], 400.0f + 10.0f * (i + 1));
    }
    ASSERT_EQ(upDown.size(), 98u) << "60 ticks would fit; 49 per direction are drawn";
    EXPECT_FLOAT_EQ(upDown[48], 300.0f - 5.0f * 49);
    EXPECT_FLOAT_EQ(upDown[97], 300.0f + 5.0f * 49);
    EXPECT_GT(Text(cross)->GetPointCount(), 0);

    static_cast<CLQChartObjectBaseProperty*>(cross->GetObjectProperty())->SetDisplayText(0);
    // A changed style flag takes effect when the paths are rebuilt.
    cross->PrepareDrawPath();
    EXPECT_EQ(Text(cross)->GetPointCount(), 0);
    // 2 axes + 80 ticks across + 98 up and down = 180.
    EXPECT_EQ(Segments(cross).size(), 180u);
}
