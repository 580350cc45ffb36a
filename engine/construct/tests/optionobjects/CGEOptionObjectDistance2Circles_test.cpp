/*
 * Checks the distance previews between points, lines, circles and arcs. Centres and line ends are
 * fed as points, while radii and angles go in as options or through SetRadius; Calculate then
 * fills guide, input and result points. Guide points hold the extension lines as pairs of ends and
 * result points hold the measured lines as pairs, so the tests compare pair middles and ends with
 * distances worked out by hand. The remaining tests cover what the option bits draw, the bounds,
 * the archive round trip, and the drawing order, which differs between the previews.
 */
#include <gaugeengine/CGEOptionObjectDistance2Circles.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectDistance2Arcs.h>
#include <gaugeengine/CGEOptionObjectDistance2Lines.h>
#include <gaugeengine/CGEOptionObjectDistanceCircleArc.h>
#include <gaugeengine/CGEOptionObjectDistanceLineArc.h>
#include <gaugeengine/CGEOptionObjectDistanceLineCircle.h>
#include <gaugeengine/CGEOptionObjectDistancePointArc.h>
#include <gaugeengine/CGEOptionObjectDistancePointCircle.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

namespace {

using Distance = GEOptionPreview;

// The middle of guide points i and i + 1: the point an extension line is drawn through.
LQPointF Through(const CGEOptionBase& option, int i)
{
    // Comparing the middle leaves the length of the extension line out of the check. The caller
    // must pass the first index of a pair, which is even for two circles but odd for a point or
    // line with a circle.
    return GetMiddlePoint(option.GetGuidePoint(i), option.GetGuidePoint(i + 1));
}

// Places the centres 10 apart on the X axis, so that sides can be read off as plain X values.
// Calculating is left to the caller, because some radii are meant to fail.
CGEOptionObjectDistance2Circles* TwoCircles(Distance& test, float r1, float r2)
{
    auto* option = test.Create<CGEOptionObjectDistance2Circles>(GEID_OPTION_DISTANCE_2CIRCLES);
    GEOptionPreview::Feed(*option, {{0, 0}, {10, 0}});
    GEOptionPreview::SetFloat(*option, 0x1, r1, 1);
    GEOptionPreview::SetFloat(*option, 0x10, r2, 1);
    return option;
}

} // namespace

TEST_F(Distance, TwoCirclesGiveTheirFarAndNearSides)
{
    CGEOptionObjectDistance2Circles* option = TwoCircles(*this, 2, 3);
    ASSERT_EQ(option->Calculate(), 1);
    ASSERT_EQ(option->GetGuidePointCount(), 10);
    ASSERT_EQ(option->GetResultPointCount(0), 6);
    // With radii 2 and 3 about 0 and 10 the sides are 0 - 2, 10 + 3, 0 + 2 and 10 - 3. Their
    // extension lines take guide points 2 to 9.
    const LQPointF expected[4] = {{-2, 0}, {13, 0}, {2, 0}, {7, 0}}; // far 1, far 2, near 1, near 2
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Dist(Through(*option, 2 + 2 * k), expected[k]), 0.0f, 1e-5) << k;
    // Each extension line is 1.3 times the larger radius to either side.
    EXPECT_NEAR(Dist(option->GetGuidePoint(2), option->GetGuidePoint(3)), 2 * 1.3f * 3, 1e-4);
}

TEST_F(Distance, OnlyMaximumDrawsTheFarExtensionsAndTheLineJoiningTheirFirstEnds)
{
    CGEOptionObjectDistance2Circles* option = TwoCircles(*this, 2, 3);
    ASSERT_EQ(option->Calculate(), 1);
    SetBits(*option, CGEOptionObjectDistance2Circles::kMaximum);
    option->PrepareDrawPath();
    // The comparison works both ways: paths 4 and 5 must hold points and paths 0 to 3 must be
    // empty.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PathPoints(option->GetGuidePath(i)) > 0, i >= 4) << i;
    EXPECT_EQ(PathPoints(option->GetResultPath(0)), 0);
    EXPECT_GT(PathPoints(option->GetResultPath(1)), 0);
    EXPECT_EQ(PathPoints(option->GetResultPath(2)), 0);
    LQRectF bound;
    ASSERT_EQ(option->GetBoundRect(bound, 0), 1);
    // Result points 2 and 3 are the ends of the maximum line. The bound has to take in what the
    // bits draw, not just the circles; the small margin allows for float rounding.
    for (const LQPointF& end : {option->GetResultPoint(0, 2), option->GetResultPoint(0, 3)}) {
        EXPECT_GE(end.X, bound.X - 1e-4f);
        EXPECT_LE(end.X, bound.X + bound.Width + 1e-4f);
        EXPECT_GE(end.Y, bound.Y - 1e-4f);
        EXPECT_LE(end.Y, bound.Y + bound.Height + 1e-4f);
    }
}

TEST_F(Distance, NoBitsDrawTheInputOnlyAndGiveOnlyItsExtent)
{
    CGEOptionObjectDistance2Circles* option = TwoCircles(*this, 2, 3);
    ASSERT_EQ(option->Calculate(), 1);
    SetBits(*option, 0);
    option->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*option), 0);
    EXPECT_EQ(ResultPoints(*option), 0);
    EXPECT_GT(InputPoints(*option), 0);
    LQRectF bound;
    ASSERT_EQ(option->GetBoundRect(bound, 0), 1);
    EXPECT_NEAR(bound.X, -2.0f, 1e-5); // the two circles' squares
    EXPECT_NEAR(bound.X + bound.Width, 13.0f, 1e-5);
    // The height is the larger diameter, 2 * 3. With no bit set, neither the extension lines nor
    // the result lines may enlarge the bound.
    EXPECT_NEAR(bound.Height, 6.0f, 1e-5);
}

TEST_F(Distance, OneCrossingFailsTwoCircles)
{
    // A radius of zero or below fails the whole preview, even though the other circle is usable.
    EXPECT_EQ(TwoCircles(*this, 0, 3)->Calculate(), 0);
    EXPECT_EQ(TwoCircles(*this, 2, -1)->Calculate(), 0);
}

TEST_F(Distance, PointAndLineKernelsFailWithTooFewPoints)
{
    auto* point = Create<CGEOptionObjectDistancePointCircle>(GEID_OPTION_DISTANCE_POINT_CIRCLE);
    auto* pointArc = Create<CGEOptionObjectDistancePointArc>(GEID_OPTION_DISTANCE_POINT_ARC);
    auto* line = Create<CGEOptionObjectDistanceLineCircle>(GEID_OPTION_DISTANCE_LINE_CIRCLE);
    auto* lineArc = Create<CGEOptionObjectDistanceLineArc>(GEID_OPTION_DISTANCE_LINE_ARC);
    Feed(*point, {{0, 0}});
    Feed(*pointArc, {{0, 0}});
    Feed(*line, {{0, 0}, {1, 0}});
    Feed(*lineArc, {{0, 0}, {1, 0}});
    // Each preview lacks just its last point, the centre: a point needs two points in all and a
    // line three. The radius is valid, so the missing centre is what fails, and a failed Calculate
    // must leave no points behind.
    for (CGEOptionBase* option : std::initializer_list<CGEOptionBase*>{point, pointArc, line, lineArc}) {
        option->SetRadius(2);
        EXPECT_EQ(option->Calculate(), 0);
        EXPECT_EQ(option->GetGuidePointCount() + option->GetInputPointCount() + option->GetResultPointCount(),
                  0);
    }
}

TEST_F(Distance, PointAndCircleAverageMarksThePointAndJoinsTheCentre)
{
    auto* option = Create<CGEOptionObjectDistancePointCircle>(GEID_OPTION_DISTANCE_POINT_CIRCLE);
    Feed(*option, {{0, 0}, {10, 0}});
    option->SetRadius(3);
    ASSERT_EQ(option->Calculate(), 1);
    ASSERT_EQ(option->GetGuidePointCount(), 7);
    // The three guide points before this pair belong to the measured point, which is why the pairs
    // start at 3 here and not at 2.
    EXPECT_NEAR(Dist(Through(*option, 3), LQPointF(13, 0)), 0.0f, 1e-5); // the far side
    EXPECT_NEAR(Dist(Through(*option, 5), LQPointF(7, 0)), 0.0f, 1e-5);  // the near side
    option->PrepareDrawPath();
    EXPECT_GT(PathPoints(option->GetGuidePath(0)), 0); // the extension line through the point
    // No bits were set, so these paths show the default option: the mark on the point is drawn,
    // guide path 2 stays empty, and the result line runs the full 10 from the point to the centre.
    const Gdiplus::RectF mark = Bounds(option->GetGuidePath(1));
    EXPECT_NEAR(mark.Width, 8.0f, 1e-3);
    EXPECT_EQ(PathPoints(option->GetGuidePath(2)), 0);
    const Gdiplus::RectF joined = Bounds(option->GetResultPath(0));
    EXPECT_NEAR(joined.Width, 10.0f, 1e-3);
}

TEST_F(Distance, LineAndCircleMeasureFromTheFootOfTheCentre)
{
    auto* option = Create<CGEOptionObjectDistanceLineArc>(GEID_OPTION_DISTANCE_LINE_ARC);
    Feed(*option, {{-5, 0}, {5, 0}, {2, 10}});
    option->SetRadius(4);
    SetFloat(*option, 0x100, 30, 1);
    SetFloat(*option, 0x10000, -120, 1);
    EXPECT_FLOAT_EQ(option->GetStartAngle(), 30);
    EXPECT_FLOAT_EQ(option->GetSweepAngle(), -120);
    ASSERT_EQ(option->Calculate(), 1);
    EXPECT_NEAR(Dist(option->GetResultPoint(0, 0), LQPointF(2, 0)), 0.0f, 1e-5);
    EXPECT_EQ(option->GetInputPointCount(0), 4);
    // The far side is the centre's 10 plus the radius 4. It lies at 90 degrees, outside the arc
    // that runs from 30 down to -90, so the distance is taken to the full circle and not to the
    // drawn part.
    EXPECT_NEAR(Dist(Through(*option, 3), LQPointF(2, 14)), 0.0f, 1e-5);
    option->PrepareDrawPath();
    EXPECT_GT(PathPoints(option->GetInputPath(2)), 0);
}

TEST_F(Distance, LineAndLineTakeTheirEndsInOrder)
{
    auto* option = Create<CGEOptionObjectDistance2Lines>(GEID_OPTION_DISTANCE_2LINES);
    Feed(*option, {{0, 0}, {10, 0}, {0, 4}, {10, 4}});
    ASSERT_EQ(option->Calculate(), 1);
    // Pairs of one point on each line: the first ends, the middles, then the last ends.
    const LQPointF expected[6] = {{0, 0}, {0, 4}, {5, 0}, {5, 4}, {10, 0}, {10, 4}};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(Dist(option->GetResultPoint(0, i), expected[i]), 0.0f, 1e-4) << i;
    SetBits(*option, CGEOptionObjectDistance2Lines::kMinimum);
    option->PrepareDrawPath();
    EXPECT_GT(PathPoints(option->GetResultPath(0)), 0);
    EXPECT_EQ(PathPoints(option->GetResultPath(1)) + PathPoints(option->GetResultPath(2)), 0);

    auto* crossing = Create<CGEOptionObjectDistance2Lines>(GEID_OPTION_DISTANCE_2LINES);
    Feed(*crossing, {{0, 0}, {10, 2}, {0, 6}, {10, 4}});
    ASSERT_EQ(crossing->Calculate(), 1);
    // The gap narrows from 6 at x = 0 to 2 at x = 10, yet the first pair still lies left of the
    // third. The pairs follow the order of the ends, not the size of the gap.
    EXPECT_LT(crossing->GetResultPoint(0, 0).X, crossing->GetResultPoint(0, 4).X);
}

TEST_F(Distance, ArcsTakeTheirAnglesAndArchiveThemInTheirOwnChild)
{
    auto* arcs = Create<CGEOptionObjectDistance2Arcs>(GEID_OPTION_DISTANCE_2ARCS);
    // The ids come in twos, first arc then second: radii 2 and 3, start angles 10 and 20, sweeps
    // 30 and 40. All are set before the points are fed.
    const unsigned long ids[6] = {0x1, 0x10, 0x100, 0x1000, 0x10000, 0x100000};
    const float values[6] = {2, 3, 10, 20, 30, 40};
    for (int i = 0; i < 6; ++i)
        SetFloat(*arcs, ids[i], values[i], 1);
    EXPECT_FLOAT_EQ(arcs->GetRadius2(), 3);
    EXPECT_FLOAT_EQ(arcs->GetStartAngle(1), 20);
    EXPECT_FLOAT_EQ(arcs->GetSweepAngle(1), 40);
    Feed(*arcs, {{0, 0}, {10, 0}});
    ASSERT_EQ(arcs->Calculate(), 1);
    SetBits(*arcs, 0x111);

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(arcs->Write(root), 1);
    CGEOptionObjectDistance2Arcs read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetOption(), 0x111u);
    EXPECT_FLOAT_EQ(read.GetSweepAngle(0), 30);
    // Calculate is never called on the object that was read, so Read itself must leave the guide
    // points in place.
    EXPECT_EQ(read.GetGuidePointCount(), 10);
    root->RemoveChild(root->GetChild("Option Object Distance 2Arcs"));
    EXPECT_EQ(read.Read(root), 0);

    auto* mixed = Create<CGEOptionObjectDistanceCircleArc>(GEID_OPTION_DISTANCE_CIRCLE_ARC);
    SetFloat(*mixed, 0x100, 15, 1);
    SetFloat(*mixed, 0x10000, 45, 1);
    EXPECT_FLOAT_EQ(mixed->GetStartAngle(), 15);
    EXPECT_FLOAT_EQ(mixed->GetSweepAngle(), 45);
}

TEST_F(Distance, TheCommonOrderDrawsTheResultOverTheInput)
{
    auto* option = Create<CGEOptionObjectDistance2Circles>(GEID_OPTION_DISTANCE_2CIRCLES);
    Feed(*option, {{10, 20}, {30, 20}});
    SetFloat(*option, 0x1, 6, 1);
    SetFloat(*option, 0x10, 6, 1);
    ASSERT_EQ(option->Calculate(), 1);
    option->PrepareDrawPath();
    MemoryDc dc(40, 40);
    Render(*option, dc);
    // (16, 20) is the first circle's edge, 10 + 6, and also lies on the line between the centres.
    // Red there means that the result was drawn after the input.
    EXPECT_EQ(dc.At(16, 20), 0xFF0000u); // the average line crosses the first circle
}

TEST_F(Distance, ThePointOrderDrawsTheGuideOverTheInput)
{
    auto* option = Create<CGEOptionObjectDistancePointCircle>(GEID_OPTION_DISTANCE_POINT_CIRCLE);
    Feed(*option, {{10, 20}, {30, 20}});
    option->SetRadius(6);
    ASSERT_EQ(option->Calculate(), 1);
    option->PrepareDrawPath();
    MemoryDc dc(40, 40);
    Render(*option, dc);
    // The translucent blue mark on the point is laid over the point's grey dot (off the result line).
    const DWORD mark = dc.At(10, 17);
    EXPECT_NE(mark, 0x404040u);
    EXPECT_GT(mark & 0xFFu, (mark >> 16) & 0xFFu);
}
