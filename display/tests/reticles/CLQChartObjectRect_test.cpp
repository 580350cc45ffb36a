/*
 * Checks the rectangle reticle when one or both of its sides are not positive. A side that is not
 * positive drops its pair of lines, and the centre cross is sized from the side that remains. With
 * no usable side, lines, cross and label all disappear.
 */
#include <lqdisplay/CLQChartObjectRect.h>

#include "ChartTestFixture.h"

using namespace charttest;

namespace {

using ChartRect = ChartOnDisplay;

} // namespace

TEST_F(ChartRect, AHeightAloneGivesTheTwoHorizontalLinesAndACrossOfPointFourE)
{
    Record<CLQChartIntervalsData>(LQGUID_CHART_RECT, LQCT_INTERVALS)->SetPoses(LQSizeF(0.0f, 5.0f));
    // The height 5 divided by 0.5 gives e = 10, so the lines lie at 150 - 10 and 150 + 10.
    m.SetUPP(LQSizeF(1.0f, 0.5f)); // e = 10 drawing units
    CLQChartObjectBase* rect = Create(LQGUID_CHART_RECT);
    std::vector<float> across;
    std::vector<Segment> cross;
    for (const Segment& s : Segments(rect)) {
        EXPECT_FALSE(Vertical(s) && (s.y0 == 0.0f || s.y1 == 0.0f)) << "no vertical lines";
        // The rectangle's horizontal lines run from right to left over the full width; what does
        // not match is taken as part of the centre cross.
        if (Horizontal(s) && s.x0 == 400.0f && s.x1 == 0.0f)
            across.push_back(s.y0);
        else
            cross.push_back(s);
    }
    EXPECT_EQ(across, (std::vector<float>{140.0f, 160.0f}));
    ASSERT_EQ(cross.size(), 2u);
    for (const Segment& s : cross) {
        // Length and midpoint are checked instead of end points, so the slant of the cross does
        // not matter.
        EXPECT_NEAR(std::hypot(s.x1 - s.x0, s.y1 - s.y0), 4.0f, 1e-4) << "0.4 x e";
        EXPECT_NEAR((s.x0 + s.x1) / 2.0f, 200.0f, 1e-4);
        EXPECT_NEAR((s.y0 + s.y1) / 2.0f, 150.0f, 1e-4);
    }
    EXPECT_GT(Text(rect)->GetPointCount(), 0);
}

TEST_F(ChartRect, NoPositiveValueDrawsNothing)
{
    // Zero and a negative value count alike as no side.
    Record<CLQChartIntervalsData>(LQGUID_CHART_RECT, LQCT_INTERVALS)->SetPoses(LQSizeF(0.0f, -3.0f));
    CLQChartObjectBase* rect = Create(LQGUID_CHART_RECT);
    EXPECT_EQ(Segments(rect).size(), 0u);
    EXPECT_EQ(Text(rect)->GetPointCount(), 0);
    EXPECT_EQ(rect->GetTextHeight(), 0.0f);
}
