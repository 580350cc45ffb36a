/*
 * Covers the previews that build a rectangle from points, with or without a given line: geometry,
 * drawing order, failed fits, archive and clone, plus the selection tests for rectangles and
 * slots. A preview keeps all device points it was fed, and an order of five indices can choose
 * which of them serve as the five positions. Setting an order recalculates at once, whereas the
 * paths are prepared in a separate step that has to come before they are read or compared.
 */
#include <gaugeengine/CGEOptionObjectRectangle5Points.h>

#include "../../../core/tests/bases/GETestMeasure.h"
#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionObjectRectangleLine3Points.h>
#include <gaugeengine/CGEOptionObjectRectangleLineMultiPoints.h>
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>
#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQIntArray.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Rectangle5 = GEOptionPreview;

// Turns a point about the origin; (20,0) by 30 degrees becomes about (17.32, 10).
LQPointF Turn(LQPointF p, float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return LQPointF(p.X * std::cos(a) - p.Y * std::sin(a), p.X * std::sin(a) + p.Y * std::cos(a));
}

// Sends the order as an int array in a data cell under id 0x11110000. Each number is an index into
// the fed points, and its place in the list is the position it fills.
void SetOrder(CGEOptionBase& option, std::initializer_list<int> indices)
{
    CLQIntArray order;
    for (int i : indices)
        order.Add(i);
    CLQDataCell cell(order);
    option.SetOption(0x11110000, cell);
}

// The position counts within the order, not within the fed points: with order {1, 2, 3, 4, 5},
// position 4 is fed point 5.
void Select(CGEOptionBase& option, int position) { GEOptionPreview::SetBits(option, position, 0x1111); }

// The rectangle (0,0)-(20,0)-(20,10)-(0,10): two points on its bottom, one on each other side.
const LQPointF kFive[5] = {{5, 0}, {15, 0}, {20, 5}, {10, 10}, {0, 5}};
// In the order of the result points, so index k here is compared with result point k.
const LQPointF kCorners[4] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};

} // namespace

TEST_F(Rectangle5, FivePointsGiveTheCornersAndTheGuidesJoinEachPointToItsCorner)
{
    for (float degrees : {0.0f, 30.0f}) {
        SCOPED_TRACE(degrees);
        auto* option = Create<CGEOptionObjectRectangle5Points>(GEID_OPTION_RECTANGLE_5POINTS);
        ASSERT_NE(option, nullptr);
        for (const LQPointF& p : kFive)
            option->AddDevicePoint(Turn(p, degrees));
        ASSERT_EQ(option->Calculate(), 1);
        ASSERT_EQ(option->GetResultPointCount(0), 4);
        // The 30 degree pass shows that the sides need not run along the axes: corner 2 is then
        // expected near (12.32, 18.66).
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(Dist(option->GetResultPoint(0, k), Turn(kCorners[k], degrees)), 1e-4f) << k;
        Select(*option, 0);
        ASSERT_GT(FitView(*option), 0.0f);
        // Positions 0 and 1 run to corner 0, 2 to corner 1, 3 to corner 2, 4 to corner 3.
        const int corner[5] = {0, 0, 1, 2, 3};
        ASSERT_EQ(option->GetGuidePathCount(), 5);
        for (int k = 0; k < 5; ++k) {
            // Guide points 0 to 4 are the inputs and the corners follow from 5 on: position 3
            // joins guide point 3 to 5 + 2 = 7. They are read after the fit, which rescales points
            // and paths together.
            const LQPointF a = option->GetGuidePoint(k), b = option->GetGuidePoint(5 + corner[k]);
            const Gdiplus::RectF line = Bounds(option->GetGuidePath(k));
            EXPECT_NEAR(line.X, std::min(a.X, b.X), 1e-3f) << k;
            EXPECT_NEAR(line.Width, std::fabs(a.X - b.X), 1e-3f) << k;
            EXPECT_NEAR(line.Height, std::fabs(a.Y - b.Y), 1e-3f) << k;
        }
        EXPECT_GT(PathPoints(option->GetResultPath(0)), 0);
        EXPECT_EQ(option->GetSelectedPointCount(), 1);
        EXPECT_EQ(option->GetSelectedPoint(0), option->GetInputPoint(0, 0));
    }
}

TEST_F(Rectangle5, TheOrderPicksFiveOfTheShapePointsAndBadOrdersAreRefused)
{
    auto* option = Create<CGEOptionObjectRectangle5Points>(GEID_OPTION_RECTANGLE_5POINTS);
    // A sixth point far off the rectangle, first in the list.
    option->AddDevicePoint(LQPointF(40, 40));
    for (const LQPointF& p : kFive)
        option->AddDevicePoint(p);
    // Leaves out index 0, the point at (40,40), which would otherwise pull the rectangle out of
    // shape.
    SetOrder(*option, {1, 2, 3, 4, 5});
    ASSERT_EQ(option->IsCalculated(), 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_LT(Dist(option->GetResultPoint(0, k), kCorners[k]), 1e-4f) << k;

    SetOrder(*option, {0, 1, 2}); // too short: the old order and result stay
    EXPECT_EQ(option->GetPointOrder().GetSize(), 5);
    EXPECT_EQ(option->GetPointOrder()[0], 1);
    EXPECT_LT(Dist(option->GetResultPoint(0, 2), kCorners[2]), 1e-4f);

    // Indices the preview was not given fail the calculation and select nothing.
    SetOrder(*option, {1, 2, 3, 4, 6});
    // Six points were fed, so 6 is one past the last index. Unlike the short list, this order does
    // not leave the old result standing.
    EXPECT_EQ(option->IsCalculated(), 0);
    EXPECT_EQ(option->GetResultPointCount(0), 0);
    SetOrder(*option, {-1, 2, 3, 4, 5});
    EXPECT_EQ(option->IsCalculated(), 0);
    SetOrder(*option, {1, 2, 3, 4, 5});
    // The valid positions are 0 to 4; these lie just past each end and far beyond.
    for (int position : {5, -1, 1000}) {
        Select(*option, position);
        EXPECT_EQ(option->GetSelectedPointCount(), 0) << position;
    }
    Select(*option, 4);
    EXPECT_EQ(option->GetSelectedPoint(0), kFive[4]);
    CLQDataCell ignored(3);
    option->SetOption(0x1, ignored); // 0x1 is a selection id too
    EXPECT_EQ(option->GetSelectedIndex(), 3);
    option->SetOption(0x2, ignored); // no known bit: nothing changes
    EXPECT_EQ(option->GetSelectedIndex(), 3);
}

TEST_F(Rectangle5, SelectionTestsCountPointsAndBringTheLineToTheFront)
{
    // Owns the measures of all cases; the selection arrays are given raw pointers to them.
    std::vector<std::unique_ptr<GETestMeasure>> owned;
    using Test = int (*)(CGEMeasurePtrArray&);
    struct Case
    {
        const char* name;
        Test test;
        std::vector<GUID> kinds;
        int expected;
    };
    const GUID P = GEID_MEASURE_POINT, L = GEID_MEASURE_LINE, C = GEID_MEASURE_CIRCLE,
               D = GEID_CONSTRUCT_DISTANCE;
    const Test five = CGEOptionObjectRectangle5Points::QueryCanConstruct;
    const Test multi = CGEOptionObjectRectangleMultiPoints::QueryCanConstruct;
    const Test line3 = CGEOptionObjectRectangleLine3Points::QueryCanConstruct;
    const Test slotLine3 = CGEOptionObjectSlotLine3Points::QueryCanConstruct;
    const Test lineMulti = CGEOptionObjectRectangleLineMultiPoints::QueryCanConstruct;
    const Test slotLineMulti = CGEOptionObjectSlotLineMultiPoints::QueryCanConstruct;
    // The five-point test takes five points or more, but a line among them spoils it. The 3-point
    // line forms want one line or distance and exactly three points, and skip other kinds such as
    // circles. The many-point line forms want at least four points, so {P, L, P, P, C} fails with
    // three.
    const Case cases[] = {
        {"five points", five, {P, P, P, P, P}, 1},
        {"six points", five, {P, P, P, P, P, P}, 1},
        {"four points", five, {P, P, P, P}, 0},
        {"a line among points", five, {P, P, P, P, P, L}, 0},
        {"multi: five points", multi, {P, P, P, P, P}, 1},
        {"line and three points", line3, {P, P, L, P}, 1},
        {"distance and three points", line3, {P, D, P, P}, 1},
        {"a circle is not counted", line3, {P, C, P, L, P}, 1},
        {"two lines", line3, {L, P, P, L, P}, 0},
        {"four points with the line", line3, {L, P, P, P, P}, 0},
        {"only three elements", line3, {L, P, P}, 0},
        {"slot: line and three points", slotLine3, {P, P, P, L}, 1},
        {"line and four points", lineMulti, {P, P, L, P, P}, 1},
        {"line and three points for many", lineMulti, {P, L, P, P, C}, 0},
        {"slot: line and six points", slotLineMulti, {P, P, P, P, P, P, L}, 1},
    };
    for (const Case& c : cases) {
        CGEMeasurePtrArray selected;
        for (const GUID& kind : c.kinds) {
            owned.push_back(std::make_unique<GETestMeasure>(kind, 1, 0));
            selected.Add(owned.back().get());
        }
        // Copied first because an accepting test reorders the array it is given.
        std::vector<CGEMeasureBase*> before(selected.GetData(), selected.GetData() + selected.GetSize());
        EXPECT_EQ(c.test(selected), c.expected) << c.name;
        if (c.expected &&
            (c.test == line3 || c.test == slotLine3 || c.test == lineMulti || c.test == slotLineMulti)) {
            // The line first, the others in their order.
            std::vector<CGEMeasureBase*> moved;
            for (CGEMeasureBase* m : before)
                if (CGEHelper::IsLineObject(m) || CGEHelper::IsDistanceObject(m))
                    moved.insert(moved.begin(), m);
                else
                    moved.push_back(m);
            // An accepted selection holds one line or distance, so inserting at the front gives
            // the full result: {P, P, L, P} must become {L, P, P, P}, with the points still in
            // their order.
            EXPECT_EQ(
                std::vector<CGEMeasureBase*>(selected.GetData(), selected.GetData() + selected.GetSize()),
                moved)
                << c.name;
        }
    }
}

TEST_F(Rectangle5, DrawsGuidesThenTheRectangleThenThePointsThenTheSelection)
{
    auto* option = Create<CGEOptionObjectRectangle5Points>(GEID_OPTION_RECTANGLE_5POINTS);
    // The rectangle (5,5)-(35,25) in pixels.
    Feed(*option, {{12, 5}, {28, 5}, {35, 15}, {20, 25}, {5, 15}});
    ASSERT_EQ(option->Calculate(), 1);
    // Position 3 is the point (20,25), whose pixel is looked at below. Selecting comes before
    // PrepareDrawPath so that the mark has a path.
    Select(*option, 3);
    option->PrepareDrawPath();
    MemoryDc dc(40, 30);
    Render(*option, dc);
    EXPECT_EQ(dc.At(6, 5), 0xFF0000u);   // the guides from (12,5) and (28,5) to the corner lie under the side
    EXPECT_EQ(dc.At(28, 5), 0x404040u);  // a point's marker over the side
    EXPECT_EQ(dc.At(20, 25), 0x00FF00u); // the selected mark over its marker
    EXPECT_EQ(dc.At(20, 15), 0x000000u);
}

TEST_F(Rectangle5, AFailedFitShowsOnlyThePointsAndTheSelection)
{
    auto* option = Create<CGEOptionObjectRectangle5Points>(GEID_OPTION_RECTANGLE_5POINTS);
    // The first side's two points coincide: no direction.
    Feed(*option, {{10, 10}, {10, 10}, {30, 10}, {20, 25}, {5, 15}});
    EXPECT_EQ(option->Calculate(), 0);
    // Only the five points remain as guide points, since a failed fit has no corners to add.
    EXPECT_EQ(option->GetGuidePointCount(), 5);
    Select(*option, 2);
    option->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*option), 0);
    EXPECT_EQ(ResultPoints(*option), 0);
    MemoryDc dc(40, 30);
    Render(*option, dc);
    EXPECT_EQ(dc.At(20, 25), 0x404040u);
    EXPECT_EQ(dc.At(30, 10), 0x00FF00u);
    // (20,10) lies between the coinciding points at (10,10) and the one at (30,10), so a side or
    // guide joining them would show here.
    EXPECT_EQ(dc.At(20, 10), 0x000000u);
    LQRectF bound;
    ASSERT_EQ(option->GetBoundRect(bound, 0), 1); // the points only
    // The points run from X 5 to X 30, hence width 25; the marks do not widen the box.
    EXPECT_FLOAT_EQ(bound.X, 5.0f);
    EXPECT_FLOAT_EQ(bound.Width, 25.0f);
}

TEST_F(Rectangle5, TheLineFormDrawsItsLineAndSelectsItsFirstFreePoint)
{
    auto* option = Create<CGEOptionObjectRectangleLine3Points>(GEID_OPTION_RECTANGLE_LINE_3POINTS);
    ASSERT_NE(option, nullptr);
    // Positions 0 and 1 are the line's ends, so the first free point is position 2.
    EXPECT_EQ(option->GetSelectedIndex(), 2);
    EXPECT_EQ(option->GetInputPathCount(), 4);
    // The line's end points first, then the three points.
    Feed(*option, {{12, 5}, {28, 5}, {35, 15}, {20, 25}, {5, 15}});
    ASSERT_EQ(option->Calculate(), 1);
    Select(*option, 2);
    EXPECT_EQ(option->GetSelectedPoint(0), LQPointF(35, 15));
    option->PrepareDrawPath();
    // The line uses up two points for one path, which is why five points give four paths: one
    // two-point line and three markers, whose outlines have more points.
    EXPECT_EQ(PathPoints(option->GetInputPath(0)), 2);
    for (int k = 1; k < 4; ++k)
        EXPECT_GT(PathPoints(option->GetInputPath(k)), 2) << k;
    MemoryDc dc(40, 30);
    Render(*option, dc);
    // (20,5) is on the given line from (12,5) to (28,5) and also on the rectangle's side; grey
    // there means the input is drawn after the result.
    EXPECT_EQ(dc.At(20, 5), 0x404040u); // the line over the red side
    EXPECT_EQ(dc.At(20, 25), 0x404040u);
}

TEST_F(Rectangle5, TheOrderAndSelectionSurviveTheArchiveAndTheClone)
{
    auto* option = Create<CGEOptionObjectRectangle5Points>(GEID_OPTION_RECTANGLE_5POINTS);
    option->AddDevicePoint(LQPointF(40, 40));
    for (const LQPointF& p : kFive)
        option->AddDevicePoint(p);
    SetOrder(*option, {1, 2, 3, 4, 5});
    Select(*option, 3);
    option->PrepareDrawPath();

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(option->Write(root), 1);
    ASSERT_NE(root->GetChild("Option Object Rectangle 5Points"), nullptr);
    CGEOptionObjectRectangle5Points read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetSelectedIndex(), 3);
    ASSERT_EQ(read.GetPointOrder().GetSize(), 5);
    EXPECT_EQ(read.GetPointOrder()[4], 5);
    // Corner 1 comes out right only if the order was read as well: the stray first point would
    // otherwise take position 0.
    ASSERT_EQ(read.Calculate(), 1);
    EXPECT_LT(Dist(read.GetResultPoint(0, 1), kCorners[1]), 1e-4f);

    std::unique_ptr<CLQGraphicObjectBase> clone(option->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectRectangle5Points*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetShape(), CLQGUID(GEID_OPTION_RECTANGLE_5POINTS));
    EXPECT_EQ(copy->GetSelectedIndex(), 3);
    EXPECT_EQ(copy->GetPointOrder()[0], 1);
    copy->PrepareDrawPath();
    const Gdiplus::RectF a = Bounds(option->GetResultPath(0)), b = Bounds(copy->GetResultPath(0));
    EXPECT_FLOAT_EQ(a.X, b.X);
    EXPECT_FLOAT_EQ(a.Width, b.Width);
    EXPECT_EQ(GuidePoints(*copy), GuidePoints(*option));

    // A damaged file whose option part holds no point groups still calculates from the shape's points.
    CLQArchiveElement* child = root->GetChild("Option Object Rectangle 5Points");
    // Each group is removed and then added back empty, so the child is present but carries no
    // points of its own.
    for (const char* groups : {"Input Points", "Result Points"}) {
        child->RemoveChild(child->GetChild(groups));
        child->AddChild(groups);
    }
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetInputIndex(), 0);
    EXPECT_EQ(read.Calculate(), 1);

    // Without its child nothing is read, and a stored order that is missing leaves none.
    root->RemoveChild(root->GetChild("Option Object Rectangle 5Points"));
    // The object still held an order from the last successful read; the failed read empties it,
    // and the calculation then fails too.
    EXPECT_EQ(read.Read(root), 0);
    EXPECT_EQ(read.GetPointOrder().GetSize(), 0);
    EXPECT_EQ(read.Calculate(), 0);
}
