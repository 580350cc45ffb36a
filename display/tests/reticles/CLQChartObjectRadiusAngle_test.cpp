/*
 * Checks the reticle that combines circles from an interval record with angle lines from an angle
 * record. Both records belong to one style, and the tests change them through the object's own
 * copy and then call ResetData to rebuild the figure. A zero angle or an unusable interval removes
 * only its own part, but a missing angle record suppresses the whole reticle.
 */
#include <lqdisplay/CLQChartObjectRadiusAngle.h>

#include "ChartTestFixture.h"

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <cmath>
#include <limits>

using namespace charttest;

namespace {

using ChartRadiusAngle = ChartOnDisplay;

// Gives the tests member pointers to the protected arrays, which work on the real object since
// they have the base class's type.
struct PeekRadiusAngle : CLQChartObjectRadiusAngle
{
    using CLQChartObjectRadiusAngle::m_angles;
    using CLQChartObjectRadiusAngle::m_circles;
};

} // namespace

TEST_F(ChartRadiusAngle, CirclesAnglesAndAStackHeightOfItsOneLabel)
{
    auto* interval = Record<CLQChartIntervalData>(LQGUID_CHART_RADIUSANGLE, LQCT_INTERVAL);
    interval->SetPos(60.0f);
    interval->SetName("R");
    auto* object = static_cast<CLQChartObjectRadiusAngle*>(Create(LQGUID_CHART_RADIUSANGLE));
    // Radii 60, 120, 180 and 240 are below 250; the next, 300, is not.
    EXPECT_EQ((object->*(&PeekRadiusAngle::m_circles)).GetSize(), 4) << "the top corners are 250 away";
    EXPECT_EQ((object->*(&PeekRadiusAngle::m_angles)).GetCount(), 3);
    // Two axes plus two lines for each of the three angles.
    EXPECT_EQ(Segments(object).size(), 2u + 6u);
    auto* style = static_cast<CLQChartObjectBaseProperty*>(object->GetObjectProperty());
    // The angle labels stand elsewhere and add nothing, so the stack is as high as the interval
    // label alone.
    EXPECT_FLOAT_EQ(object->GetTextHeight(),
                    CLQGraphicObjectDrawUtil::GetStringBound("R : 60", style->GetLogFont()).Height);

    // Without an angle to draw: no angle lines and no angle labels, the circles stay.
    static_cast<CLQChartAngleData*>(style->GetChartData(LQCT_ANGLE))->SetAngle(CLQDMS(0));
    object->ResetData();
    EXPECT_EQ(Segments(object).size(), 2u);
    EXPECT_EQ((object->*(&PeekRadiusAngle::m_circles)).GetSize(), 4);
}

TEST_F(ChartRadiusAngle, DamagedValuesDrawNothingInsteadOfGarbage)
{
    auto* object = static_cast<CLQChartObjectRadiusAngle*>(Create(LQGUID_CHART_RADIUSANGLE));
    auto* style = static_cast<CLQChartObjectBaseProperty*>(object->GetObjectProperty());
    // NaN fails ordinary comparisons and infinity passes a test for positive, so each needs to be
    // caught before the radii are stepped.
    for (const float pos :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f}) {
        static_cast<CLQChartIntervalData*>(style->GetChartData(LQCT_INTERVAL))->SetPos(pos);
        object->ResetData();
        EXPECT_EQ((object->*(&PeekRadiusAngle::m_circles)).GetSize(), 0);
    }
    style->SetOffset(LQPointF(std::numeric_limits<float>::quiet_NaN(), 1.0f));
    object->ResetData();
    EXPECT_EQ(object->GetPoint(0), LQPointF(200.0f, 150.0f)) << "an offset that is not finite is none";
    // Without its angle record the kind draws nothing at all.
    style->GetChartDataArray().DeleteAll();
    // Only the interval record goes back in, so the angle record is the one that is absent.
    style->SetChartData(style->CreateChartData(LQCT_INTERVAL));
    object->ResetData();
    // Zero segments means that even the two axes are left out.
    EXPECT_EQ(Segments(object).size(), 0u);
    EXPECT_EQ(object->GetTextHeight(), 0.0f);
}
