/*
 * Tests the slot previews, whose outline is two parallel sides joined by two round ends, for five
 * points, for many points and for their line forms. Points are fed in, the multi-point forms also
 * get index lists for side, arc, side, arc, and Calculate then gives four result points, two for
 * each straight side. The round ends are not among those four points, so the extent is checked
 * separately. Further tests look at drawn pixels, at a copy and at an archive round trip.
 */
#include <gaugeengine/CGEOptionObjectSlot5Points.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>
#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQIntArray.h>

#include <cmath>
#include <memory>

namespace {

using Slot = GEOptionPreview;

// Whether the segments a-b and c-d are the same, either way round.
bool SameSegment(LQPointF a, LQPointF b, LQPointF c, LQPointF d, float tolerance)
{
    // Both pairings are tried because the direction in which a side is stored does not matter to
    // the callers.
    return (Dist(a, c) < tolerance && Dist(b, d) < tolerance) ||
           (Dist(a, d) < tolerance && Dist(b, c) < tolerance);
}

// Takes the expected ends of the first side as a, b and of the second as c, d. Result points 0 and
// 1 have to form the first and 2 and 3 the second, so the sides may not change places though each
// may be reversed. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSides(const CGEOptionBase& option, LQPointF a, LQPointF b, LQPointF c, LQPointF d)
{
    ASSERT_GE(option.GetResultPointCount(0), 4);
    const LQPointF p[4] = {option.GetResultPoint(0, 0), option.GetResultPoint(0, 1),
                           option.GetResultPoint(0, 2), option.GetResultPoint(0, 3)};
    EXPECT_TRUE(SameSegment(p[0], p[1], a, b, 1e-3f));
    EXPECT_TRUE(SameSegment(p[2], p[3], c, d, 1e-3f));
    // The outline runs round: the second side starts where the first one ends.
    EXPECT_LT(Dist(p[1], p[2]), Dist(p[1], p[3]));
}

// Group 0 uses id 0x10000 and each later group the next hex digit. A second call for the same
// group replaces its list.
void SetList(CGEOptionBase& option, int side, std::initializer_list<int> indices)
{
    CLQIntArray list;
    for (int i : indices)
        list.Add(i);
    CLQDataCell cell(list);
    option.SetOption(0x10000ul << (4 * side), cell);
}

} // namespace

TEST_F(Slot, FivePointsGiveTheSidesAndTheExtentReachesRoundTheArcs)
{
    auto* option = Create<CGEOptionObjectSlot5Points>(GEID_OPTION_SLOT_5POINTS);
    ASSERT_NE(option, nullptr);
    // Side, side, arc, side, arc.
    Feed(*option, {{5, 0}, {15, 0}, {25, 5}, {10, 10}, {-5, 5}});
    ASSERT_EQ(option->Calculate(), 1);
    // The sides lie 10 apart, so the radius is 5. The arc points at x = 25 and x = -5 put the arc
    // centres at x = 20 and x = 0, where the straight sides end.
    ExpectSides(*option, {0, 0}, {20, 0}, {20, 10}, {0, 10});
    LQRectF bound;
    ASSERT_EQ(option->GetBoundRect(bound, 0), 1);
    EXPECT_NEAR(bound.X, -5.0f, 1e-3f);
    EXPECT_NEAR(bound.Y, 0.0f, 1e-3f);
    EXPECT_NEAR(bound.X + bound.Width, 25.0f, 1e-3f);
    EXPECT_NEAR(bound.Y + bound.Height, 10.0f, 1e-3f);
}

TEST_F(Slot, FivePointsDrawMarkersAndTheOutlineButNoGuides)
{
    auto* option = Create<CGEOptionObjectSlot5Points>(GEID_OPTION_SLOT_5POINTS);
    // Sides y = 10 and y = 30, arc centres x = 20 and x = 60, in pixels.
    Feed(*option, {{30, 10}, {50, 10}, {70, 20}, {40, 30}, {10, 20}});
    ASSERT_EQ(option->Calculate(), 1);
    EXPECT_EQ(option->GetGuidePointCount(), 9); // kept, never drawn
    GEOptionPreview::SetBits(*option, 0, 0x1111);
    option->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*option), 0);
    for (int k = 0; k < 5; ++k)
        EXPECT_GT(PathPoints(option->GetInputPath(k)), 2) << k;
    MemoryDc dc(80, 40);
    Render(*option, dc);
    // The point lies midway between the inputs at x = 30 and x = 50, clear of their markers, so
    // its red can only be the outline.
    EXPECT_EQ(dc.At(40, 10), 0xFF0000u); // the outline's side
    EXPECT_EQ(dc.At(20, 30), 0xFF0000u);
    EXPECT_EQ(dc.At(70, 20), 0x404040u); // a marker over the end arc
    EXPECT_EQ(dc.At(30, 10), 0x00FF00u); // the selected point
    // These points lie inside the slot, where a fill or a drawn guide could leave colour. For
    // example, (65, 15) is about 7.1 from the arc centre (60, 20), within the radius of 10.
    for (LQPointF inside : {LQPointF(65, 15), LQPointF(45, 15), LQPointF(15, 15), LQPointF(35, 25)})
        EXPECT_EQ(dc.At(static_cast<int>(inside.X), static_cast<int>(inside.Y)), 0x000000u);
}

TEST_F(Slot, TheLineFormSelectsItsFirstFreePointAndDrawsItsLine)
{
    auto* option = Create<CGEOptionObjectSlotLine3Points>(GEID_OPTION_SLOT_LINE_3POINTS);
    ASSERT_NE(option, nullptr);
    // Read before a point is fed: points 0 and 1 are the ends of the line, so the selection starts
    // at 2.
    EXPECT_EQ(option->GetSelectedIndex(), 2);
    Feed(*option, {{30, 10}, {50, 10}, {70, 20}, {40, 30}, {10, 20}});
    ASSERT_EQ(option->Calculate(), 1);
    ExpectSides(*option, {20, 10}, {60, 10}, {60, 30}, {20, 30});
    option->PrepareDrawPath();
    EXPECT_EQ(PathPoints(option->GetInputPath(0)), 2);
}

TEST_F(Slot, ManyPointsFitTheSlotAndACopyHasNoSideColours)
{
    auto* option = Create<CGEOptionObjectSlotMultiPoints>(GEID_OPTION_SLOT_MULTI_POINTS);
    ASSERT_NE(option, nullptr);
    // This is the x and y offset, about 7.07, of a point at 45 degrees on an arc of radius 10.
    const float s = std::sqrt(0.5f) * 10.0f;
    // Side y = 10, arc about (60, 20), side y = 30, arc about (20, 20), radius 10.
    Feed(*option, {{25, 10},
                   {40, 10},
                   {55, 10},
                   {70, 20},
                   {60 + s, 20 + s},
                   {55, 30},
                   {30, 30},
                   {10, 20},
                   {20 - s, 20 - s}});
    // The groups go round the slot as side, arc, side, arc and together use each of the nine
    // points once.
    SetList(*option, 0, {0, 1, 2});
    SetList(*option, 1, {3, 4});
    SetList(*option, 2, {5, 6});
    SetList(*option, 3, {7, 8});
    for (int k = 0; k < 4; ++k) {
        CLQDataCell colour(0x00FF00);
        option->SetInfo(0x10ul << (4 * k), colour);
    }
    ASSERT_EQ(option->Calculate(), 1);
    ExpectSides(*option, {20, 10}, {60, 10}, {60, 30}, {20, 30});
    LQRectF bound;
    ASSERT_EQ(option->GetBoundRect(bound, 0), 1);
    // The extent includes the round ends: the arc centres at x = 20 and x = 60 reach 10 further to
    // each side.
    EXPECT_NEAR(bound.X, 10.0f, 1e-2f);
    EXPECT_NEAR(bound.X + bound.Width, 70.0f, 1e-2f);

    std::unique_ptr<CLQGraphicObjectBase> clone(option->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectSlotMultiPoints*>(clone.get());
    ASSERT_NE(copy, nullptr);
    copy->PrepareDrawPath();
    MemoryDc dc(80, 40);
    Render(*copy, dc);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(copy->GetSidePen(k), nullptr) << k;
    // (40, 10) is itself an input point, so a marker would have covered the outline here. (40, 12)
    // is off the outline but close enough to fall within a marker.
    EXPECT_EQ(dc.At(40, 10), 0xFF0000u); // the outline, and no green marker over it
    EXPECT_EQ(dc.At(40, 12), 0x000000u);
}

TEST_F(Slot, SlotsStoreTheRectangleChildren)
{
    struct Case
    {
        GUID kind;
        const char* child;
    };
    const Case cases[] = {
        {GEID_OPTION_SLOT_5POINTS, "Option Object Rectangle 5Points"},
        {GEID_OPTION_SLOT_LINE_3POINTS, "Option Object Rectangle 5Points"},
        {GEID_OPTION_SLOT_MULTI_POINTS, "Option Object Rectangle MultiPoints"},
        {GEID_OPTION_SLOT_LINE_MULTI_POINTS, "Option Object Rectangle MultiPoints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        CGEOptionBase* option = manager.CreateOption(CLQGUID(c.kind));
        ASSERT_NE(option, nullptr);
        Feed(*option, {{30, 10}, {50, 10}, {70, 20}, {40, 30}, {10, 20}});
        // Gives the groups points 0, 2, 3 and 4, one each. The call after the loop then widens
        // group 0 to points 0 and 1, so both points of the first side are used. The five-point
        // kinds get the same lists and still have to calculate.
        for (int k = 0; k < 4; ++k)
            SetList(*option, k, {k == 0 ? 0 : k + 1});
        SetList(*option, 0, {0, 1});
        ASSERT_EQ(option->Calculate(), 1);
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("Preview");
        ASSERT_EQ(option->GetGraphicObject()->Write(root), 1);
        EXPECT_NE(root->GetChild(c.child), nullptr);
        // The object made here is owned by the test and is filled through the graphic interface,
        // so the option interface has to be asked for before it can calculate.
        std::unique_ptr<CLQGraphicObjectBase> read(manager.CreateObject(CLQGUID(c.kind)));
        ASSERT_EQ(read->Read(root), 1);
        CGEOptionBase* back = manager.GetOptionObject(read.get());
        ASSERT_EQ(back->Calculate(), 1);
        EXPECT_LT(Dist(back->GetResultPoint(0, 0), option->GetResultPoint(0, 0)), 1e-4f);
    }
}
