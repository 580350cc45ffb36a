/*
 * Checks the gauge circle and gauge line, which place a given diameter in the vee formed by two
 * lines. The lines are fed first, then the diameter is set as option 0, and the preview must be
 * calculated after that without a Calculate call. Both share the diameter, its radius form and one
 * archive child, and differ in the result they place.
 */
#include <gaugeengine/CGEOptionObjectGageCircle.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectGageLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <lqmath/Geometry2D.h>

#include <cmath>
#include <numbers>

namespace {

using Gage = GEOptionPreview;

} // namespace

TEST_F(Gage, ARightAngleWithDiameterTwo)
{
    auto* circle = Create<CGEOptionObjectGageCircle>(GEID_OPTION_GAGE_CIRCLE);
    auto* line = Create<CGEOptionObjectGageLine>(GEID_OPTION_GAGE_LINE);
    for (CGEOptionBase* gage : std::initializer_list<CGEOptionBase*>{circle, line}) {
        Feed(*gage, {{0, 0}, {10, 0}, {0, 0}, {0, 10}});
        SetFloat(*gage, 0, 2.0f, 0);
        ASSERT_TRUE(gage->IsCalculated());
        EXPECT_EQ(gage->GetGuidePointCount(), 3);
    }
    EXPECT_NEAR(circle->GetAngle(), 90.0f, 1e-4);
    const LQPointF centre = GetMiddlePoint(circle->GetResultPoint(0, 0), circle->GetResultPoint(0, 1));
    // Radius 1 in a right angle puts the centre 1 from each leg, at (1, 1), and the touching point
    // on the first leg at (1, 0).
    EXPECT_NEAR(Dist(centre, LQPointF(1, 1)), 0.0f, 1e-5);
    EXPECT_NEAR(Dist(circle->GetGuidePoint(1), LQPointF(1, 0)), 0.0f, 1e-5);

    const LQPointF r0 = line->GetResultPoint(0, 0), r1 = line->GetResultPoint(0, 1);
    EXPECT_NEAR(Dist(r0, LQPointF(0, 0)), std::numbers::sqrt2_v<float>, 1e-5);
    EXPECT_NEAR(r0.Y, 0.0f, 1e-5);
    EXPECT_NEAR(Dist(r1, LQPointF(0, 0)), std::numbers::sqrt2_v<float>, 1e-5);
    // The line is a chord as long as the diameter with one end on each leg, both equally far from
    // the corner: legs of 1.414 span 1.414 * 1.414 = 2.
    EXPECT_NEAR(Dist(r0, r1), 2.0f, 1e-5);
}

TEST_F(Gage, ANarrowVeeHasNoGuidesAndZeroDiameterNoPreview)
{
    auto* line = Create<CGEOptionObjectGageLine>(GEID_OPTION_GAGE_LINE);
    const float t = std::tan(8.0f * std::numbers::pi_v<float> / 180.0f);
    Feed(*line, {{0, 0}, {100, 0}, {0, 0}, LQPointF(100.0f, 100.0f * t)});
    SetFloat(*line, 0, 2.0f, 0);
    ASSERT_TRUE(line->IsCalculated());
    // At 8 degrees one guide point is left instead of three and no guide is drawn, but the result
    // still is.
    EXPECT_EQ(line->GetGuidePointCount(), 1);
    line->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*line), 0);
    EXPECT_GT(ResultPoints(*line), 0);

    SetFloat(*line, 0, 0.0f, 0);
    EXPECT_FALSE(line->IsCalculated());
    auto* parallel = Create<CGEOptionObjectGageCircle>(GEID_OPTION_GAGE_CIRCLE);
    Feed(*parallel, {{0, 0}, {10, 0}, {0, 3}, {10, 3}});
    SetFloat(*parallel, 0, 2.0f, 0);
    EXPECT_FALSE(parallel->IsCalculated());
}

TEST_F(Gage, TheRadiusIsHalfTheDiameterAndBothReadTheCircleChild)
{
    auto* line = Create<CGEOptionObjectGageLine>(GEID_OPTION_GAGE_LINE);
    line->SetRadius(1.5f);
    float r = 0;
    ASSERT_EQ(line->GetRadius(r), 1);
    EXPECT_FLOAT_EQ(r, 1.5f);
    EXPECT_FLOAT_EQ(line->GetGageDiameter(), 3.0f);

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(line->Write(root), 1);
    // The line preview stores its diameter under the circle's child name, and Read relies on the
    // same name. No points were fed, so the diameter survives the round trip without them.
    EXPECT_NE(root->GetChild("Option Object Gage Circle"), nullptr);
    CGEOptionObjectGageLine read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_FLOAT_EQ(read.GetGageDiameter(), 3.0f);
}
