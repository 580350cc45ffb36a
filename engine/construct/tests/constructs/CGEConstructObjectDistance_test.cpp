/*
 * Checks the distance constructs: which two points they join for each option, what the selection
 * test offers for a pair, and the archive round trip. Pairs with a point or a circle go to D,
 * pairs of lines to DX. The selection test of D answers for both, returning DX options for two
 * lines, while constructing D from two lines fails. Expected lengths come from plane geometry and
 * from the radii of the fitted circles.
 */
#include <gaugeengine/CGEConstructObjectDistance.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/GEConstructKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <cmath>
#include <numbers>

namespace {

using D = CGEConstructObjectDistance;
using DX = CGEConstructObjectDistanceEx;
using Distances = ConstructTestView;

// Indexes 0 and 1 are the ends of the distance; 2 is the point LineToLine checks on the mid line.
LQPoint3D at(CGEMeasureBase* m, int i) { return m->CGEMeasureBase::GetResultPoint(i); }

TEST_F(Distances, PointsLinesAndCirclesByOption)
{
    // Circle of radius 5 about (10, 0) (fitted from three points: compare with its own radius).
    CGEMeasureBase* c = circle(10, 0, 5);
    const double r = c->GetResultRadius();
    struct Case
    {
        CGEMeasureBase* first;
        unsigned long option;
        LQPoint3D from, to;
    };
    // With r = 5 the point rows measure 10 to the centre, 5 to the near side and 15 to the far
    // side. For the line x = 0 the starting point is the foot of the perpendicular from the
    // centre, again (0, 0).
    const Case cases[] = {
        {point(0, 0), D::kCentre, P(0, 0), P(10, 0)},
        {point(0, 0), D::kMinimum, P(0, 0), P(10 - r, 0)},
        {point(0, 0), D::kMaximum, P(0, 0), P(10 + r, 0)},
        {line(P(0, -20), P(0, 20)), D::kCentre, P(0, 0), P(10, 0)},
        {line(P(0, -20), P(0, 20)), D::kMinimum, P(0, 0), P(10 - r, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option);
        CGEOptionDataDistance record;
        record.SetOption(k.option);
        auto* made = construct<D>(GEID_CONSTRUCT_DISTANCE, &record, {k.first, c});
        ASSERT_EQ(made->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(at(made, 0), k.from));
        EXPECT_TRUE(Near9(at(made, 1), k.to));
        EXPECT_TRUE(Near9(made->GetResultDistance(), std::hypot(k.to.X - k.from.X, k.to.Y - k.from.Y)));
    }
    // Two circles: the gap (16) and the extent (256) along the centre line.
    CGEMeasureBase* small = circle(0, 0, 1);
    const double s = small->GetResultRadius();
    CGEOptionDataDistance record;
    record.SetOption(D::kMinimum);
    EXPECT_TRUE(
        Near9(construct<D>(GEID_CONSTRUCT_DISTANCE, &record, {small, c})->GetResultDistance(), 10 - r - s));
    record.SetOption(D::kMaximum);
    EXPECT_TRUE(
        Near9(construct<D>(GEID_CONSTRUCT_DISTANCE, &record, {small, c})->GetResultDistance(), 10 + r + s));
    // A line through the centre with 16 has no direction to measure in.
    record.SetOption(D::kMinimum);
    EXPECT_TRUE(Failed(construct<D>(GEID_CONSTRUCT_DISTANCE, &record, {line(P(0, 0), P(20, 0)), c})));
    // Two lines are not this kind's.
    EXPECT_TRUE(Failed(
        construct<D>(GEID_CONSTRUCT_DISTANCE, &record, {line(P(0, 0), P(1, 0)), line(P(0, 1), P(1, 1))})));
}

TEST_F(Distances, SelectionTestsOfferWhatThePairAllows)
{
    CGEMeasurePtrArray s;
    CGEOptionDataDistance record;
    select(s, {point(0, 0), circle(10, 0, 5)});
    // The record is optional here: the answer is the same with null.
    EXPECT_EQ(D::QueryCanConstruct(s, nullptr), 273);
    EXPECT_EQ(D::QueryCanConstruct(s, &record), 273);
    select(s, {circle(0, 0, 2), circle(0, 0, 5)});
    // Equal centres leave no centre line along which a gap or an extent could be measured.
    EXPECT_EQ(D::QueryCanConstruct(s, &record), D::kCentre); // concentric
    select(s, {point(0, 0), point(3, 4)});
    EXPECT_EQ(D::QueryCanConstruct(s, &record), D::kCentre);
    select(s, {line(P(0, 0), P(10, 0)), line(P(0, 2), P(10, 2))});
    EXPECT_EQ(D::QueryCanConstruct(s, &record), DX::kParallel);
    // The record also notes that the pair is two lines, which is the case that belongs to DX.
    EXPECT_NE(record.IsLineDistance(), 0);
    // The second line rises by 3 over 10, so the two are no longer parallel.
    select(s, {line(P(0, 0), P(10, 0)), line(P(0, 2), P(10, 5))});
    EXPECT_EQ(D::QueryCanConstruct(s, &record), DX::kCrossing);
    select(s, {point(0, 0)});
    EXPECT_EQ(D::QueryCanConstruct(s, &record), 0);
}

TEST_F(Distances, LineToLine)
{
    // Parallel lines 2 apart: the distance through the middle of their mid line, whatever the option.
    for (unsigned long option : {DX::kParallel, DX::kFirstPoints, DX::kMiddles}) {
        CGEOptionDataDistance record;
        record.SetOption(option);
        auto* made = construct<DX>(GEID_CONSTRUCT_DISTANCE_EX, &record,
                                   {line(P(0, 0), P(10, 0)), line(P(2, 2), P(14, 2))});
        ASSERT_EQ(made->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(made->GetResultDistance(), 2));
        // The mid line is y = 1. Its middle comes from the combined extent of both segments, x
        // from 0 to 14, which gives 7; the mean of the two midpoints, 5 and 8, would be 6.5.
        EXPECT_TRUE(Near9(at(made, 2), P(7, 1)));
    }
    // Crossing lines y = 0 and y = x: first points (1, 0) and (1, 1) from the bisector of 22.5 degrees.
    CGEOptionDataDistance record;
    record.SetOption(DX::kFirstPoints);
    auto* made = construct<DX>(GEID_CONSTRUCT_DISTANCE_EX, &record,
                               {line(P(1, 0), P(10, 0)), line(P(1, 1), P(10, 10))});
    ASSERT_EQ(made->IsCalcFailed(), 0);
    // Half of the 45 degrees between the lines, the angle each line makes with the bisector.
    const double h = 22.5 * std::numbers::pi / 180;
    // The first points are 1 and sqrt(2) from the crossing and lie on opposite sides of the
    // bisector, so their offsets add up: about 0.383 + 0.541 = 0.924.
    EXPECT_TRUE(Near9(made->GetResultDistance(), std::sin(h) + std::sqrt(2.0) * std::sin(h)));
    record.SetOption(0x4);
    EXPECT_TRUE(Failed(construct<DX>(GEID_CONSTRUCT_DISTANCE_EX, &record,
                                     {line(P(1, 0), P(10, 0)), line(P(1, 1), P(10, 10))})));

    // Saved and read back with their own elements.
    CLQArchiveElement element;
    ASSERT_EQ(made->Write(&element), 1);
    EXPECT_NE(element.GetChild(GE_ARCHIVE_CONSTRUCT_DISTANCE_EX), nullptr);
    auto* back = create<DX>(GEID_CONSTRUCT_DISTANCE_EX);
    ASSERT_EQ(back->Read(&element), 1);
    // Group 1 holds the second line's two end points, so the input came back with the object.
    EXPECT_EQ(back->GetDevicePointCount(1), 2);
}

} // namespace
