/*
 * Checks the previews that draw circles or arcs: from three lines, from three ordered points, and
 * fitted to many points. Points are fed in, the calculated circles are read back as pairs of
 * result points, and the option bits, the point order or the selected index are then changed to
 * see what is recalculated or drawn. Calculate reports whether the preview as a whole worked,
 * while HasCircle answers for a single fitting method. The last test covers which selections each
 * preview accepts.
 */
#include <gaugeengine/CGEOptionObjectCircle3Lines.h>

#include "../../../core/tests/bases/GETestMeasure.h"
#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionObjectArc3Points.h>
#include <gaugeengine/CGEOptionObjectCircleMultiPoints.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQIntArray.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Circles = GEOptionPreview;

// Result points 2k and 2k + 1 span circle k in X, so their difference is its diameter. It is
// signed: swapped points would give a negative value.
float Side(const CGEOptionBase& option, int circle)
{
    return option.GetResultPoint(0, 2 * circle + 1).X - option.GetResultPoint(0, 2 * circle).X;
}

void SetOrder(CGEOptionBase& option, std::initializer_list<int> order)
{
    CLQIntArray values;
    for (int i : order)
        values.Add(i);
    CLQDataCell cell(values);
    option.SetOption(0x11110000, cell);
}

} // namespace

TEST_F(Circles, TheThreeFourFiveTriangleGivesItsFiveCircles)
{
    auto* circles = Create<CGEOptionObjectCircle3Lines>(GEID_OPTION_CIRCLE_3LINES);
    Feed(*circles, {{0, 0}, {3, 0}, {0, 0}, {0, 4}, {3, 0}, {0, 4}});
    ASSERT_EQ(circles->Calculate(), 1);
    // Diameters, not radii. The area is 6 and half the perimeter 6, so the inscribed radius is 6 /
    // 6 = 1 and the escribed ones are 6 / (6 - 3) = 2, 6 / (6 - 4) = 3 and 6 / (6 - 5) = 6. The
    // hypotenuse 5 is the circumscribed diameter.
    const float sides[5] = {5, 2, 4, 6, 12}; // circumscribed, inscribed, escribed on sides 3, 4 and 5
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(Side(*circles, k), sides[k], 1e-4) << k;
    EXPECT_EQ(circles->GetGuidePointCount(), 3);

    SetBits(*circles, 0);
    circles->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*circles), 0);
    EXPECT_EQ(ResultPoints(*circles), 0);
    SetBits(*circles, 0x100000);
    circles->PrepareDrawPath();
    EXPECT_GT(PathPoints(circles->GetResultPath(3)), 0);
    EXPECT_EQ(PathPoints(circles->GetResultPath(0)), 0);
    EXPECT_GT(GuidePoints(*circles), 0);
}

TEST_F(Circles, ParallelSidesGiveNoThreeLinePreview)
{
    auto* circles = Create<CGEOptionObjectCircle3Lines>(GEID_OPTION_CIRCLE_3LINES);
    Feed(*circles, {{0, 0}, {3, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 4}});
    EXPECT_EQ(circles->Calculate(), 0);
}

TEST_F(Circles, TheArcUsesTheFirstThreePointsInItsOrder)
{
    auto* arc = Create<CGEOptionObjectArc3Points>(GEID_OPTION_ARC_3POINTS);
    Feed(*arc, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {7, 7}});
    ASSERT_EQ(arc->Calculate(), 1);
    EXPECT_EQ(arc->GetInputPointCount(0), 3);
    float r = 0;
    ASSERT_EQ(arc->GetRadius(r), 1);
    EXPECT_NEAR(r, 10.0f, 1e-4);
    EXPECT_NEAR(arc->GetStartAngle(), 0.0f, 1e-3);

    // Moving the third point to the front starts the arc there.
    SetOrder(*arc, {2, 0, 1});
    // Calculate is not called again: setting the order has to bring the arc up to date by itself.
    ASSERT_TRUE(arc->IsCalculated());
    EXPECT_NEAR(arc->GetStartAngle(), 180.0f, 1e-3);
    EXPECT_EQ(arc->GetInputPoint(0, 0), LQPointF(-10, 0));

    // An order of two entries is ignored; one naming a point the preview was not given has no arc.
    SetOrder(*arc, {1, 0});
    EXPECT_EQ(arc->GetPointOrder().GetSize(), 3);
    EXPECT_NEAR(arc->GetStartAngle(), 180.0f, 1e-3);
    // Three entries, so unlike the short order this one is taken. Only five points were fed, index
    // 9 names none of them, and the earlier arc must not survive.
    SetOrder(*arc, {0, 1, 9});
    EXPECT_FALSE(arc->IsCalculated());
    EXPECT_EQ(arc->GetResultPointCount(0), 0);
}

TEST_F(Circles, TheSelectedPointStaysWithinTheThreeInputs)
{
    auto* arc = Create<CGEOptionObjectArc3Points>(GEID_OPTION_ARC_3POINTS);
    Feed(*arc, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}});
    ASSERT_EQ(arc->Calculate(), 1);
    SetBits(*arc, 2, 0x10);
    ASSERT_EQ(arc->GetSelectedPointCount(), 1);
    EXPECT_EQ(arc->GetSelectedPoint(0), LQPointF(-10, 0));
    // Index 3 was fed as a fourth point but is not among the three inputs. The cast turns -1 into
    // the largest unsigned long, so the range check has to cope with that as well.
    for (int index : {3, -1, 1 << 30}) {
        SetBits(*arc, static_cast<unsigned long>(index), 0x1);
        EXPECT_EQ(arc->GetSelectedPointCount(), 0) << index;
    }
}

TEST_F(Circles, TheArcDrawsResultThenInputThenSelected)
{
    auto* arc = Create<CGEOptionObjectArc3Points>(GEID_OPTION_ARC_3POINTS);
    // These points lie on a circle of radius 10 about (20, 20). The two pixels tested below are
    // fed points on the arc itself, so their colour shows which layer was drawn last.
    Feed(*arc, {{30, 20}, {20, 30}, {10, 20}});
    ASSERT_EQ(arc->Calculate(), 1);
    SetBits(*arc, 0, 0x1);
    arc->PrepareDrawPath();
    MemoryDc dc(40, 40);
    Render(*arc, dc);
    EXPECT_EQ(dc.At(30, 20), 0x00FF00u); // the selected mark over the input dot over the arc
    EXPECT_EQ(dc.At(20, 30), 0x404040u); // the input dot over the arc
}

TEST_F(Circles, MultiPointsOnAnExactCircleFindFourEqualCircles)
{
    auto* fit = Create<CGEOptionObjectCircleMultiPoints>(GEID_OPTION_CIRCLE_MULTI_POINTS);
    Feed(*fit, {{5, 0}, {3, 4}, {0, 5}, {-4, 3}, {-5, 0}, {-3, -4}, {0, -5}, {4, -3}});
    ASSERT_EQ(fit->Calculate(), 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fit->HasCircle(k), 1) << k;
        // Stricter than it looks: Side returns a float, and floats near 10 are about 1e-6 apart,
        // so 1e-9 passes only when the diameter is exactly 10.
        EXPECT_NEAR(Side(*fit, k) / 2.0, 5.0, 1e-9) << k;
    }
    EXPECT_EQ(fit->HasCircle(4), 0);
    EXPECT_EQ(fit->HasCircle(-1), 0);
}

TEST_F(Circles, AMethodThatFoundNoCircleDrawsNothing)
{
    auto* fit = Create<CGEOptionObjectCircleMultiPoints>(GEID_OPTION_CIRCLE_MULTI_POINTS);
    Feed(*fit, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}); // collinear: no method finds a circle
    // Success here does not mean that a circle exists. With enough points Calculate returns 1 even
    // if every method fails, so HasCircle has to be asked for each one.
    ASSERT_EQ(fit->Calculate(), 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fit->HasCircle(k), 0);
    SetBits(*fit, 0x1111);
    fit->PrepareDrawPath();
    EXPECT_EQ(ResultPoints(*fit), 0);
    EXPECT_GT(InputPoints(*fit), 0);

    auto* few = Create<CGEOptionObjectCircleMultiPoints>(GEID_OPTION_CIRCLE_MULTI_POINTS);
    // These three points do define a circle, yet the fit refuses them: it wants at least four.
    Feed(*few, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(few->Calculate(), 0);
}

TEST_F(Circles, SelectionTestsOfTheCirclePreviews)
{
    std::vector<std::unique_ptr<GETestMeasure>> owned;
    auto make = [&](const CLQGUID& kind) {
        owned.push_back(std::make_unique<GETestMeasure>(kind, 1, 0));
        return owned.back().get();
    };
    CGEMeasurePtrArray points, polyFirst, lines;
    for (int i = 0; i < 4; ++i)
        points.Add(make(GEID_MEASURE_POINT));
    polyFirst.Add(make(GEID_MEASURE_POLYLINE));
    polyFirst.Add(make(GEID_MEASURE_POINT));
    for (int i = 0; i < 3; ++i)
        lines.Add(make(GEID_MEASURE_LINE));
    EXPECT_EQ(CGEOptionObjectCircleMultiPoints::QueryCanConstruct(points), 1);
    // A polyline followed by one point is accepted although only two measures are selected, so the
    // minimum of four applies to single points. The three-point arc does not take a polyline.
    EXPECT_EQ(CGEOptionObjectCircleMultiPoints::QueryCanConstruct(polyFirst), 1);
    EXPECT_EQ(CGEOptionObjectArc3Points::QueryCanConstruct(points), 1);
    EXPECT_EQ(CGEOptionObjectArc3Points::QueryCanConstruct(polyFirst), 0);
    EXPECT_EQ(CGEOptionObjectCircle3Lines::QueryCanConstruct(lines), 1);
    EXPECT_EQ(CGEOptionObjectCircle3Lines::QueryCanConstruct(points), 0);
    points.RemoveAt(0);
    EXPECT_EQ(CGEOptionObjectCircleMultiPoints::QueryCanConstruct(points), 0);
}
