// The arc and attach-line constructs.
#include <gaugeengine/CGEConstructObjectArc.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectAttachLine.h>
#include <gaugeengine/CGEMeasureObjectPolygon.h>
#include <gaugeengine/CGEOptionDataArc.h>

#include <lqmath/GeometryConstruct.h>

#include <vector>

namespace {

using ArcAndAttach = ConstructTestView;
using L = CGEConstructObjectAttachLine;

// Indexes are positions in the selection, listed as start, through, end. They are stored without a
// range check, so a test can pass a bad order on purpose.
CGEOptionDataArc orderOf(std::vector<int> indexes)
{
    CGEOptionDataArc record;
    record.SetOption(CGEConstructObjectArc::k3Points);
    CLQIntArray order;
    for (int i : indexes)
        order.Add(i);
    record.SetPointOrders(order);
    return record;
}

TEST_F(ArcAndAttach, ArcTakesThePointOrder)
{
    // Order 2, 0, 1: start (0, 10), through (10, 0), end (0, -10): the half on the right.
    std::vector<CGEMeasureBase*> p = {point(10, 0), point(0, -10), point(0, 10)};
    CGEOptionDataArc record = orderOf({2, 0, 1});
    auto* arc = construct<CGEConstructObjectArc>(GEID_CONSTRUCT_ARC, &record, {p[0], p[1], p[2]});
    ASSERT_EQ(arc->IsCalcFailed(), 0);
    // Device points come back in role order, not selection order: group 0 holds p[2] and group 2
    // holds p[1].
    EXPECT_TRUE(Near9(arc->GetDevicePoint(0, 0), P(0, 10)));
    EXPECT_TRUE(Near9(arc->GetDevicePoint(2, 0), P(0, -10)));
    EXPECT_TRUE(Near9(arc->GetResultRadius(), 10.0));
    // Start and end are the two ends of a diameter, so both halves sweep 180 degrees. Taking the
    // magnitude keeps the test independent of the sign given to a clockwise arc.
    EXPECT_TRUE(Near9(std::fabs(arc->GetResultSweepAngle()), 180.0));
    // Orders outside the selection fail; nothing past it is read.
    for (const std::vector<int>& bad : {std::vector<int>{2, 0, 3}, std::vector<int>{-1, 0, 1}}) {
        // 3 is one past the last index of a three-measure selection and -1 is just below the
        // first, so both ends of the range are tried.
        CGEOptionDataArc r = orderOf(bad);
        EXPECT_TRUE(Failed(construct<CGEConstructObjectArc>(GEID_CONSTRUCT_ARC, &r, {p[0], p[1], p[2]})));
    }
}

TEST_F(ArcAndAttach, ArcFitsManyPointsOrAPolyline)
{
    CGEMeasurePtrArray s;
    std::vector<CGEMeasureBase*> p;
    for (const LQPoint3D& q : circlePoints(1, 2, 5, 4, 10.0, 120.0))
        p.push_back(point(q.X, q.Y));
    // Four points are answered with multi mode; the first three of the same points fall back to
    // the three-point option, so the count alone decides.
    select(s, {p[0], p[1], p[2], p[3]});
    EXPECT_EQ(CGEConstructObjectArc::QueryCanConstruct(s), CGEConstructObjectArc::kMultiPoints);
    select(s, {p[0], p[1], p[2]});
    EXPECT_EQ(CGEConstructObjectArc::QueryCanConstruct(s), CGEConstructObjectArc::k3Points);
    // One record serves both fits below, the one from separate points and the one from a single
    // polygon.
    CGEOptionDataArc multi;
    multi.SetOption(CGEConstructObjectArc::kMultiPoints);
    multi.SetMultiModes(1);
    auto* four = construct<CGEConstructObjectArc>(GEID_CONSTRUCT_ARC, &multi, {p[0], p[1], p[2], p[3]});
    ASSERT_EQ(four->IsCalcFailed(), 0);
    EXPECT_EQ(four->GetDevicePointCount(0), 4);
    EXPECT_TRUE(Near9(four->GetResultRadius(), 5.0));

    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    feed(*polygon, circlePoints(0, 0, 3, 5, 0.0, 200.0));
    // The polygon is finished after its points are fed and before it is offered as a selection.
    polygon->FinishMultiMode();
    select(s, {polygon});
    EXPECT_EQ(CGEConstructObjectArc::QueryCanConstruct(s), CGEConstructObjectArc::kMultiPoints);
    auto* fromPoly = construct<CGEConstructObjectArc>(GEID_CONSTRUCT_ARC, &multi, {polygon});
    ASSERT_EQ(fromPoly->IsCalcFailed(), 0);
    // One selected measure gives five device points: its own points are taken over, so the fit
    // does not see it as a single point.
    EXPECT_EQ(fromPoly->GetDevicePointCount(0), 5);
    // Three measures would be enough by count, but a line among the points makes the selection
    // unusable.
    select(s, {p[0], p[1], line(P(0, 0), P(1, 1))});
    EXPECT_EQ(CGEConstructObjectArc::QueryCanConstruct(s), 0);
}

TEST_F(ArcAndAttach, AttachLineCases)
{
    struct Case
    {
        LQPoint3D a0, a1, b0, b1;
        // The answer is what the selection test offers, the option what the record asks for. The
        // first two rows succeed with option 0, because the position of the crossing already
        // settles which piece is built.
        int answer;
        unsigned long option;
        LQPoint3D from, to; // expected result points
    };
    const Case cases[] = {
        // A "T": the crossing (5, 0) on the first segment; to the nearer end of the second.
        {P(0, 0), P(10, 0), P(5, 2), P(5, 8), 0x100, 0, P(5, 0), P(5, 2)},
        // On the second segment only: to the nearer end of the first.
        {P(5, 2), P(5, 8), P(0, 0), P(10, 0), 0x100, 0, P(5, 0), P(5, 2)},
        // Beyond both: from the first (0x100) or second (0x1000) line's nearer end to the crossing.
        {P(2, 0), P(10, 0), P(0, 3), P(0, 9), 0x1100, L::kAttachFirst, P(2, 0), P(0, 0)},
        {P(2, 0), P(10, 0), P(0, 3), P(0, 9), 0x1100, L::kAttachSecond, P(0, 3), P(0, 0)},
    };
    for (const Case& c : cases) {
        CGEMeasurePtrArray s;
        select(s, {line(c.a0, c.a1), line(c.b0, c.b1)});
        EXPECT_EQ(L::QueryCanConstruct(s), c.answer);
        CGEOptionDataBase record;
        record.SetOption(c.option);
        auto* attach = construct<L>(GEID_CONSTRUCT_ATTACH_LINE, &record, {s[0], s[1]});
        ASSERT_EQ(attach->IsCalcFailed(), 0);
        // The qualified name calls the base class's version without virtual dispatch. Point 0 is
        // where the piece starts and point 1 where it ends, so a reversed piece would fail.
        EXPECT_TRUE(Near9(attach->CGEMeasureBase::GetResultPoint(0), c.from));
        EXPECT_TRUE(Near9(attach->CGEMeasureBase::GetResultPoint(1), c.to));
        EXPECT_TRUE(Near9(attach->GetResultDistance(), GetDistance(c.from, c.to)));
    }
    // Crossing lines, parallel lines and a distance with a line are not offered.
    CGEMeasurePtrArray s;
    // The crossing (5, 0) lies inside both segments, so there is no gap to bridge.
    select(s, {line(P(0, 0), P(10, 0)), line(P(5, -5), P(5, 5))});
    EXPECT_EQ(L::QueryCanConstruct(s), 0);
    select(s, {line(P(0, 0), P(10, 0)), line(P(0, 5), P(10, 5))});
    EXPECT_EQ(L::QueryCanConstruct(s), 0);
    // Beyond both segments, another option has no piece to give.
    CGEOptionDataBase other;
    // The first pair below is the one the table's last two rows accept, so its failure comes from
    // the option alone.
    other.SetOption(0x1);
    EXPECT_TRUE(Failed(
        construct<L>(GEID_CONSTRUCT_ATTACH_LINE, &other, {line(P(2, 0), P(10, 0)), line(P(0, 3), P(0, 9))})));
    EXPECT_TRUE(Failed(construct<L>(GEID_CONSTRUCT_ATTACH_LINE, &other,
                                    {line(P(0, 0), P(10, 0)), line(P(0, 5), P(10, 5))})));
}

} // namespace
