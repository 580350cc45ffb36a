/*
 * Feeds device points to the circle-tangent, arc-tangent, point-line and multi-point line previews
 * and checks their geometry, paths and pixels. The usual route is to create a preview through the
 * fixture, feed it, call Calculate, set display bits, prepare the paths and render into a small
 * bitmap. Path checks need PrepareDrawPath after the bits are set. The arc test also sends a
 * preview through an archive, and static checks cover the selection test and the pixel size.
 */
#include <gaugeengine/CGEOptionObjectLineMultiPoints.h>

#include "../../../core/tests/bases/GETestMeasure.h"
#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionObjectLineArc.h>
#include <gaugeengine/CGEOptionObjectLineCircle.h>
#include <gaugeengine/CGEOptionObjectLinePointLine.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQUPP.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <memory>
#include <vector>

namespace {

using Lines = GEOptionPreview;

} // namespace

// Whole turns drop out and the sign stays, as with std::fmod: 450 leaves 90, -450 leaves -90
// rather than 270, and 720 leaves 0.
TEST_F(Lines, TangentAnglesKeepTheirSignWithinATurn)
{
    auto* tangent = Create<CGEOptionObjectLineCircle>(GEID_OPTION_LINE_CIRCLE);
    const float cases[][2] = {{450, 90}, {-450, -90}, {359, 359}, {720, 0}, {-30, -30}};
    for (const auto& c : cases) {
        SetFloat(*tangent, 0x1, c[0], 0);
        EXPECT_FLOAT_EQ(tangent->GetTangentAngle(), c[1]) << c[0];
    }
    SetFloat(*tangent, 0x10, 45, 0); // another id is ignored
    // The -30 is what the last table row left behind, so reordering the rows changes this
    // expectation.
    EXPECT_FLOAT_EQ(tangent->GetTangentAngle(), -30);
}

TEST_F(Lines, TheTangentIsDrawnFromTheAngleAtPaintTime)
{
    auto* tangent = Create<CGEOptionObjectLineCircle>(GEID_OPTION_LINE_CIRCLE);
    Feed(*tangent, {{0, 0}});
    tangent->SetRadius(5);
    ASSERT_EQ(tangent->Calculate(), 1);
    LQPointF e1, e2;
    // With centre (0,0), radius 5 and no angle set, the tangent stands upright at X 5. Its length
    // is twice the radius, so the ends are 10 apart in Y.
    ASSERT_EQ(tangent->GetTangentLine(1.0f, e1, e2), 1);
    EXPECT_NEAR(e1.X, 5.0f, 1e-5);
    EXPECT_NEAR(e2.X, 5.0f, 1e-5);
    EXPECT_NEAR(std::fabs(e1.Y - e2.Y), 10.0f, 1e-4);

    auto* collapsed = Create<CGEOptionObjectLineCircle>(GEID_OPTION_LINE_CIRCLE);
    Feed(*collapsed, {{3, 4}});
    // Without a radius the calculation still succeeds, but both further input points fall on the
    // centre and there is no tangent to give.
    ASSERT_EQ(collapsed->Calculate(), 1);
    EXPECT_EQ(collapsed->GetInputPoint(0, 1), LQPointF(3, 4));
    EXPECT_EQ(collapsed->GetInputPoint(0, 2), LQPointF(3, 4));
    EXPECT_EQ(collapsed->GetTangentLine(1.0f, e1, e2), 0);

    auto* none = Create<CGEOptionObjectLineArc>(GEID_OPTION_LINE_ARC);
    EXPECT_EQ(none->Calculate(), 0);
}

TEST_F(Lines, TheArcTangentDrawsItsArcOverTheCircle)
{
    auto* tangent = Create<CGEOptionObjectLineArc>(GEID_OPTION_LINE_ARC);
    Feed(*tangent, {{20, 20}});
    tangent->SetRadius(10);
    SetFloat(*tangent, 0x10, 0, 1);
    SetFloat(*tangent, 0x100, 90, 1);
    EXPECT_FLOAT_EQ(tangent->GetSweepAngle(), 90);
    ASSERT_EQ(tangent->Calculate(), 1);
    // Set after Calculate with no second call: the drawing must pick the angle up by itself. Y
    // runs down in the bitmap, so 90 degrees puts the contact at (20, 20 - 10).
    SetFloat(*tangent, 0x1, 90, 0);
    tangent->PrepareDrawPath();
    EXPECT_GT(PathPoints(tangent->GetInputPath(1)), 0);
    MemoryDc dc(40, 40);
    Render(*tangent, dc);
    EXPECT_EQ(dc.At(20, 10), 0xFF0000u); // the tangent at 360 - 90 degrees touches the top
    EXPECT_EQ(dc.At(20, 30), 0x404040u); // the arc over the bottom of its circle

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(tangent->Write(root), 1);
    CGEOptionObjectLineArc read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_FLOAT_EQ(read.GetSweepAngle(), 90);
    EXPECT_FLOAT_EQ(read.GetTangentAngle(), 90);
    root->RemoveChild(root->GetChild("Option Object Line Arc"));
    EXPECT_EQ(read.Read(root), 0);
}

TEST_F(Lines, MultiPointsNeedThreePointsOrAPolyFirst)
{
    std::vector<std::unique_ptr<GETestMeasure>> owned;
    auto make = [&](const CLQGUID& kind) {
        owned.push_back(std::make_unique<GETestMeasure>(kind, 1, 0));
        return owned.back().get();
    };
    CGEMeasurePtrArray two, polygonFirst;
    two.Add(make(GEID_MEASURE_POINT));
    two.Add(make(GEID_MEASURE_POINT));
    polygonFirst.Add(make(GEID_MEASURE_POLYGON));
    polygonFirst.Add(make(GEID_MEASURE_POINT));
    EXPECT_EQ(CGEOptionObjectLineMultiPoints::QueryCanConstruct(two), 0);
    EXPECT_EQ(CGEOptionObjectLineMultiPoints::QueryCanConstruct(polygonFirst), 1);
    two.Add(make(GEID_MEASURE_POINT));
    EXPECT_EQ(CGEOptionObjectLineMultiPoints::QueryCanConstruct(two), 1);

    auto* fit = Create<CGEOptionObjectLineMultiPoints>(GEID_OPTION_LINE_MULTI_POINTS);
    Feed(*fit, {{0, 0}, {5, 0}});
    EXPECT_EQ(fit->Calculate(), 0);
}

TEST_F(Lines, BothFitsFollowCollinearPoints)
{
    auto* fit = Create<CGEOptionObjectLineMultiPoints>(GEID_OPTION_LINE_MULTI_POINTS);
    Feed(*fit, {{0, 10}, {10, 10}, {20, 10}, {30, 10}, {40, 10}});
    ASSERT_EQ(fit->Calculate(), 1);
    // The fitted lines share one result group; on collinear input each of these four points must
    // lie at Y 10 within half a pixel.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(fit->GetResultPoint(0, i).Y, 10.0f, 0.5f) << i;
    SetBits(*fit, CGEOptionObjectLineMultiPoints::kHough);
    fit->PrepareDrawPath();
    EXPECT_EQ(PathPoints(fit->GetResultPath(0)), 0);
    EXPECT_GT(PathPoints(fit->GetResultPath(1)), 0);
}

TEST_F(Lines, ThePixelSizeComesFromTheCalibration)
{
    EXPECT_DOUBLE_EQ(CGEOptionObjectLineMultiPoints::GetPixelSize(nullptr, LQCU_MM), 1.0);
    CLQCalibration calibration;
    ASSERT_EQ(calibration.SetUPP(LQCU_UM, CLQUPP(2.0, 2.0)), 1);
    // 2 micrometres a pixel, asked for in millimetres, is 2 / 1000 = 0.002; without a calibration
    // the size is 1.
    EXPECT_NEAR(CGEOptionObjectLineMultiPoints::GetPixelSize(&calibration, LQCU_MM), 0.002, 1e-12);
}

TEST_F(Lines, PointAndLineDrawOnlyTheInputWithoutBitsAndFailOnTheLine)
{
    auto* perpendicular = Create<CGEOptionObjectLinePointLine>(GEID_OPTION_LINE_POINT_LINE);
    Feed(*perpendicular, {{20, 5}, {2, 30}, {38, 30}});
    ASSERT_EQ(perpendicular->Calculate(), 1);
    // The foot of the perpendicular from (20,5) on the level line Y 30 keeps X 20.
    EXPECT_EQ(perpendicular->GetResultPoint(0, 1), LQPointF(20, 30));
    SetBits(*perpendicular, 0);
    perpendicular->PrepareDrawPath();
    EXPECT_EQ(ResultPoints(*perpendicular), 0);
    MemoryDc dc(40, 40);
    Render(*perpendicular, dc);
    EXPECT_EQ(dc.At(20, 5), 0x404040u);
    // (20,18) lies between the point and its foot, so a drawn perpendicular would colour it.
    EXPECT_EQ(dc.At(20, 18), 0x000000u);

    auto* onLine = Create<CGEOptionObjectLinePointLine>(GEID_OPTION_LINE_POINT_LINE);
    Feed(*onLine, {{10, 30}, {2, 30}, {38, 30}});
    EXPECT_EQ(onLine->Calculate(), 0);
}
