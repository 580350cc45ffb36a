/*
 * Checks the constructs that yield a single point: selection by criterion, mid point, centre point
 * and segment point. A test sets up an option record, and where needed an alignment, then adds the
 * references and reads result point 0, which stays in machine coordinates even when a turned part
 * system decides the choice. Alignments live in a manager shared across tests, so a test that
 * activates one removes it again. Selection queries, degenerate input and the round trip through
 * the archive are covered separately.
 */
#include <gaugeengine/CGEConstructObjectPoint.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectCenterPoint.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>
#include <gaugeengine/CGEMeasureObjectPolyline.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEToolType.h>
#include <gaugeengine/GEConstructKinds.h>

#include <lqdata/CLQArchiveElement.h>

namespace {

using PointConstructs = ConstructTestView;
using O = CGEConstructObjectPoint;

// The point through the base class's own version, without virtual dispatch; a point construct has
// its position at index 0.
LQPoint3D result(CGEMeasureBase* m) { return m->CGEMeasureBase::GetResultPoint(0); }

TEST_F(PointConstructs, CriteriaPickThePointInTheConstructsSystem)
{
    // Points chosen so that every criterion has a different winner; the system turned by 90 degrees
    // maps (x, y) to (y, -x).
    struct Case
    {
        // A criterion is a direction (maximum or minimum) combined with a quantity (X, Y, distance
        // or angle); the optimum is used on its own.
        unsigned long option;
        // Whether the construct is given a part system turned by 90 degrees before it calculates.
        bool turned;
        // Expected position in machine coordinates, in the turned cases too.
        LQPoint3D expected;
    };
    // For the points (5, 1), (0, 4), (4, -2), (3, 1) the distances are about 5.10, 4, 4.47 and
    // 3.16. The optimum (3, 1) is also their mean: (5 + 0 + 4 + 3) / 4 and (1 + 4 - 2 + 1) / 4.
    // Angles count from 0 to 360, so (4, -2) has 333.4 and not -26.6 degrees and wins the maximum.
    // In the turned system the X values are 1, 4, -2 and 1.
    const Case cases[] = {
        {O::kOptimum, false, P(3, 1)},
        {O::kMaximum | O::kByX, false, P(5, 1)},
        {O::kMinimum | O::kByX, false, P(0, 4)},
        {O::kMaximum | O::kByY, false, P(0, 4)},
        {O::kMinimum | O::kByY, false, P(4, -2)},
        {O::kMaximum | O::kByDistance, false, P(5, 1)},
        {O::kMinimum | O::kByDistance, false, P(3, 1)},
        // Angles from the X axis: 11.3, 90, 333.4 and 18.4 degrees.
        {O::kMaximum | O::kByAngle, false, P(4, -2)},
        {O::kMinimum | O::kByAngle, false, P(5, 1)},
        // In the turned system the largest X is the largest Y on the image.
        {O::kMaximum | O::kByX, true, P(0, 4)},
        {O::kMinimum | O::kByX, true, P(4, -2)},
    };
    for (const Case& c : cases) {
        // Adds the option to a failure message, as the cases share the same assertions.
        SCOPED_TRACE(c.option);
        CGEMeasureBase* refs[] = {point(5, 1), point(0, 4), point(4, -2), point(3, 1)};
        CGEOptionDataBase record;
        record.SetOption(c.option);
        record.SetMultiModes(1);
        auto* made = create<O>(GEID_CONSTRUCT_POINT);
        ASSERT_NE(made, nullptr);
        made->SetOptionData(record);
        // The system has to be known before AddMeasures, since that call already delivers the
        // result.
        if (c.turned)
            made->SetAlignID(usePartSystem(LQPointD(0, 0), 90.0)->GetID());
        CGEMeasurePtrArray measures;
        select(measures, {refs[0], refs[1], refs[2], refs[3]});
        made->AddMeasures(measures);
        ASSERT_EQ(made->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(result(made), c.expected));
        // The manager outlives the loop pass; a system left in it would still be there for the
        // cases that expect machine coordinates.
        GetGEAlignManager().RemoveAll();
    }
}

TEST_F(PointConstructs, TiesGoToTheEarlierPointAndUnknownSystemsAreTheActiveOne)
{
    CGEOptionDataBase record;
    record.SetOption(O::kMinimum | O::kByDistance);
    record.SetMultiModes(1);
    // Each point is exactly 5 from the origin (3, 4, 5 triangle), so no rounding can break the tie
    // and the order of selection decides.
    auto* tie = construct<O>(GEID_CONSTRUCT_POINT, &record, {point(0, 5), point(3, 4), point(-5, 0)});
    EXPECT_TRUE(Near9(result(tie), P(0, 5)));
    // An alignment id nobody knows: machine coordinates.
    record.SetOption(O::kMaximum | O::kByX);
    auto* made = create<O>(GEID_CONSTRUCT_POINT);
    made->SetOptionData(record);
    CLQGUID unknown;
    // Makes a new id under which no alignment has been registered.
    unknown.Create();
    made->SetAlignID(unknown);
    CGEMeasurePtrArray measures;
    // The two systems disagree about these points: in machine coordinates X is 1 and 7, in the
    // turned system it is 9 and 0. The winner therefore tells which system was used.
    select(measures, {point(1, 9), point(7, 0)});
    made->AddMeasures(measures);
    EXPECT_TRUE(Near9(result(made), P(7, 0))) << "none active: machine coordinates";
    // With a part system turned by 90 degrees active, (1, 9) has the largest X there.
    usePartSystem(LQPointD(0, 0), 90.0);
    // The same construct with the same unknown id is given its references again. The other result
    // shows that the fallback is looked up at each calculation and not kept from the first one.
    made->AddMeasures(measures);
    EXPECT_TRUE(Near9(result(made), P(1, 9))) << "the active system";
    GetGEAlignManager().RemoveAll();
}

TEST_F(PointConstructs, SelectionTests)
{
    CGEMeasurePtrArray s;
    select(s, {point(0, 0), point(1, 0)});
    EXPECT_EQ(O::QueryCanConstruct(s), 1);
    EXPECT_EQ(CGEConstructObjectMidPoint::QueryCanConstruct(s), 1);
    // One point leaves nothing to choose from, so at least two are required.
    select(s, {point(0, 0)});
    EXPECT_EQ(O::QueryCanConstruct(s), 0);
    // A point and a line: none of the three kinds asked here accepts a mixed selection.
    select(s, {point(0, 0), line(P(0, 0), P(1, 0))});
    EXPECT_EQ(O::QueryCanConstruct(s), 0);
    EXPECT_EQ(CGEConstructObjectSegmentPoint::QueryCanConstruct(s), 0);
    EXPECT_EQ(CGEConstructObjectCenterPoint::QueryCanConstruct(s), 0);
    select(s, {line(P(0, 0), P(1, 0)), line(P(0, 1), P(1, 1))});
    // The answer is the option to be used, not just yes or no, and it depends on the kind of
    // element selected.
    EXPECT_EQ(CGEConstructObjectSegmentPoint::QueryCanConstruct(s), CGEConstructObjectSegmentPoint::kOnLine);
    // Centre and segment points accept several circles at once, while a mid point is refused for
    // three elements.
    select(s, {circle(0, 0, 1), circle(5, 0, 2), circle(9, 9, 1)});
    EXPECT_EQ(CGEConstructObjectSegmentPoint::QueryCanConstruct(s),
              CGEConstructObjectSegmentPoint::kOnCircle);
    EXPECT_EQ(CGEConstructObjectCenterPoint::QueryCanConstruct(s), 1);
    EXPECT_EQ(CGEConstructObjectMidPoint::QueryCanConstruct(s), 0);
    // A null entry must be noticed before its type is asked for, even behind a valid circle.
    select(s, {circle(0, 0, 1), nullptr});
    EXPECT_EQ(CGEConstructObjectCenterPoint::QueryCanConstruct(s), 0);
    // A test that every element is a circle holds trivially for no elements, so an empty selection
    // has to be refused explicitly.
    s.RemoveAll();
    EXPECT_EQ(CGEConstructObjectCenterPoint::QueryCanConstruct(s), 0);
    EXPECT_EQ(CGEConstructObjectSegmentPoint::QueryCanConstruct(s), 0);
}

TEST_F(PointConstructs, CentreMiddleAndSegmentPoints)
{
    // Three circles, three centre points, each from its own circle.
    for (const LQPoint3D& c : {P(1, 2), P(-3, 4), P(10, -7)}) {
        // The second circle is a distractor at (50, 50): the result must be the centre of the
        // first reference and not a mixture of both.
        auto* centre = construct<CGEConstructObjectCenterPoint>(GEID_CONSTRUCT_CENTER_POINT, nullptr,
                                                                {circle(c.X, c.Y, 2.5), circle(50, 50, 1)});
        ASSERT_EQ(centre->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(result(centre), c));
    }
    // The middle of a line's middle and a circle's centre.
    auto* mid = construct<CGEConstructObjectMidPoint>(GEID_CONSTRUCT_MID_POINT, nullptr,
                                                      {line(P(0, 0), P(4, 2)), circle(6, 8, 1)});
    ASSERT_EQ(mid->IsCalcFailed(), 0);
    // The line's middle is (2, 1) and the circle's centre (6, 8), so the result is ((2 + 6) / 2,
    // (1 + 8) / 2) = (4, 4.5).
    EXPECT_TRUE(Near9(result(mid), P(4, 4.5)));

    CGEOptionDataSegmentPoint record;
    record.SetOption(CGEConstructObjectSegmentPoint::kOnLine);
    record.SetSegmentRatio(0.5);
    auto* half = construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &record,
                                                           {line(P(1, 1), P(5, -3))});
    ASSERT_EQ(half->IsCalcFailed(), 0);
    // Start plus ratio times difference: 1 + 0.5 * 4 = 3 and 1 - 0.5 * 4 = -1.
    EXPECT_TRUE(Near9(result(half), P(3, -1)));
    // A ratio other than one half also shows from which end it counts: a quarter of the way from
    // (0, 0) to (8, 4) is (2, 1), from the other end it would be (6, 3).
    record.SetSegmentRatio(0.25);
    auto* quarter = construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &record,
                                                              {line(P(0, 0), P(8, 4))});
    EXPECT_TRUE(Near9(result(quarter), P(2, 1)));
    // On a circle: angle 0 lies towards +X, 90 towards +Y.
    record.SetOption(CGEConstructObjectSegmentPoint::kOnCircle);
    // Centre (2, 2) and radius 3: angle 0 gives (2 + 3, 2), angle 90 gives (2, 2 + 3).
    for (const auto& [angle, expected] : {std::pair{0.0, P(5, 2)}, std::pair{90.0, P(2, 5)}}) {
        record.SetSegmentAngle(angle);
        auto* on = construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &record,
                                                             {circle(2, 2, 3)});
        ASSERT_EQ(on->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(on->GetRadius(), 3.0));
        EXPECT_TRUE(Near9(result(on), expected));
    }
}

TEST_F(PointConstructs, DegenerateInputFails)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CGEOptionDataSegmentPoint segment;
    segment.SetOption(CGEConstructObjectSegmentPoint::kOnLine);
    // The line itself is valid, so only the ratio can make the calculation fail.
    segment.SetSegmentRatio(nan);
    EXPECT_TRUE(Failed(construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &segment,
                                                                 {line(P(0, 0), P(1, 0))})));
    segment.SetOption(CGEConstructObjectSegmentPoint::kOnCircle);
    // The ratio is made valid again so that only the angle is left to fail; sine and cosine of
    // infinity are NaN.
    segment.SetSegmentRatio(0.5);
    segment.SetSegmentAngle(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Failed(construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &segment,
                                                                 {circle(0, 0, 1)})));
    // A record of another class is none at all.
    CGEOptionDataBase plain;
    // The option fits the line, but this class carries no segment ratio, so the option value alone
    // must not be enough.
    plain.SetOption(CGEConstructObjectSegmentPoint::kOnLine);
    EXPECT_TRUE(Failed(construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &plain,
                                                                 {line(P(0, 0), P(1, 0))})));
    // An option outside the list; a mid point with one element only; a centre of a point.
    plain.SetOption(O::kMaximum);
    plain.SetMultiModes(1);
    EXPECT_TRUE(Failed(construct<O>(GEID_CONSTRUCT_POINT, &plain, {point(0, 0), point(1, 1)})));
    EXPECT_TRUE(
        Failed(construct<CGEConstructObjectMidPoint>(GEID_CONSTRUCT_MID_POINT, nullptr, {point(0, 0)})));
    EXPECT_TRUE(Failed(
        construct<CGEConstructObjectCenterPoint>(GEID_CONSTRUCT_CENTER_POINT, nullptr, {point(0, 0)})));
}

TEST_F(PointConstructs, KindsToolsAndArchive)
{
    // Each kind's row of the table, its tool copy and DXF colour.
    int points = 0;
    // The comparison yields 1 or 0, so the sum counts the rows of point type. Adding a point kind
    // to the table means changing the number below.
    for (const GEConstructKind& k : GE_CONSTRUCT_KINDS)
        points += k.type == GEOBJECT_POINT;
    EXPECT_EQ(points, 5);
    // Created without references: colour, tool and result object have to exist before anything is
    // calculated.
    auto* mid = create<CGEMeasureBase>(GEID_CONSTRUCT_MID_POINT);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->GetDXFColor(), 1);
    ASSERT_NE(mid->GetMeasureTool(), nullptr);
    EXPECT_EQ(mid->GetMeasureTool()->GetToolType(), GETOOL_MEASURE);
    // The tool carries the id of the construct kind, which distinguishes it from other tools of
    // the same type.
    EXPECT_EQ(mid->GetMeasureTool()->GetToolID(), CLQGUID(GEID_CONSTRUCT_MID_POINT));
    auto* point0 = dynamic_cast<CGEResultPoint*>(mid->GetResults()[0]);
    ASSERT_NE(point0, nullptr);

    // Saved and read back: the construct class again, the radius with it.
    CGEOptionDataSegmentPoint record;
    record.SetOption(CGEConstructObjectSegmentPoint::kOnCircle);
    // At 30 degrees on radius 4 the point is about (3.46, 2). The coordinates differ and neither
    // is zero, so lost or swapped values would be noticed after reading.
    record.SetSegmentAngle(30.0);
    auto* circlePoint =
        construct<CGEConstructObjectSegmentPoint>(GEID_CONSTRUCT_SEGMENT_POINT, &record, {circle(0, 0, 4)});
    CLQArchiveElement element;
    ASSERT_EQ(circlePoint->Write(&element), 1);
    // The construct writes a child element of its own; the last step of this test removes it
    // again.
    ASSERT_NE(element.GetChild(GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT), nullptr);
    // The stored kind picks the class.
    CLQGraphicObjectBase* back =
        GetGEMeasureObjectManager().CreateObject(CLQGUID(GEID_CONSTRUCT_SEGMENT_POINT));
    auto* again = dynamic_cast<CGEConstructObjectSegmentPoint*>(back);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->Read(&element), 1);
    EXPECT_TRUE(Near9(again->GetRadius(), 4.0));
    EXPECT_TRUE(Near9(result(again), result(circlePoint)));
    // Without its own child it is not read.
    element.RemoveChild(element.GetChild(GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT));
    // Reading into an object that already holds valid data still has to report the missing child.
    EXPECT_EQ(again->Read(&element), 0);
    // back and again point to the same object, so it is deleted once.
    delete back;
}

} // namespace
