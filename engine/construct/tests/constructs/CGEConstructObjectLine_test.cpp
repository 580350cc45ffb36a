/*
 * Checks the line-type constructs (fitted line, tangent, perpendicular, parallel, bisectors, mid
 * line and gage line) against positions worked out by plain trigonometry. A test fills an option
 * record, builds reference elements with the fixture's helpers and passes both to the construct;
 * it asserts that the calculation did not fail before it reads the two ends. The static
 * QueryCanConstruct calls decide beforehand which options a selection allows, and for lines they
 * also prepare the record that the construct then uses. Results are compared through Near9, except
 * where a value has to be exact.
 */
#include <gaugeengine/CGEConstructObjectLine.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectBisectorLine.h>
#include <gaugeengine/CGEConstructObjectGageLine.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEMeasureObjectPolyline.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/GEConstructKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <numbers>

namespace {

using LineConstructs = ConstructTestView;
using L = CGEConstructObjectLine;

// The qualified call switches off virtual dispatch, so the point comes from the base class's
// version whatever the construct's own class declares. Index 0 and 1 are the two ends of a line.
LQPoint3D end(CGEMeasureBase* m, int i) { return m->CGEMeasureBase::GetResultPoint(i); }

// Angles run counter-clockwise from the X axis: polar(2, 90) is (0, 2) up to rounding, so results
// need a tolerant comparison.
LQPoint3D polar(double r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return P(r * std::cos(a), r * std::sin(a));
}

// Direction of the line's ends modulo 180 degrees.
double direction(CGEMeasureBase* m)
{
    const LQPoint3D a = end(m, 0), b = end(m, 1);
    // Goes from the first end to the second, in degrees from -180 to 180; swapping the ends
    // changes the value by 180.
    double d = std::atan2(b.Y - a.Y, b.X - a.X) * 180.0 / std::numbers::pi;
    // std::fmod keeps the sign of its first argument, hence the added 360. For -40 this gives 320
    // and then 140; the same line with swapped ends starts at 140, becomes 500 and ends at 140
    // too.
    d = std::fmod(d + 360.0, 180.0);
    return d;
}

TEST_F(LineConstructs, FitTangentPerpendicularAndParallel)
{
    CGEOptionDataLine record;
    // A polyline's points: one line through all of them.
    auto* polyline = create<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE);
    // The heights 0, 1, 1, 0 average 0.5, and their symmetry leaves no slope, which gives the
    // expectation for the fit below.
    feed(*polyline, {P(0, 0), P(2, 1), P(4, 1), P(6, 0)});
    polyline->FinishMultiMode();
    CGEMeasurePtrArray s;
    select(s, {polyline});
    // The record comes back prepared by the query. SetOption is not called for this fit, so what
    // the query leaves in the record has to be enough to construct from.
    ASSERT_EQ(L::QueryCanConstruct(s, &record), L::kFit);
    EXPECT_EQ(record.IsMultiModes(), 1);
    auto* fit = construct<L>(GEID_CONSTRUCT_LINE, &record, {polyline});
    EXPECT_EQ(polyline->IsCalcFailed(), 0);
    // One reference element yields four device points: the polyline hands over its points one by
    // one and not a single representative point.
    EXPECT_EQ(fit->GetDevicePointCount(0), 4);
    ASSERT_EQ(fit->IsCalcFailed(), 0);
    // Symmetric about x = 3: the least-squares line is y = 0.5.
    EXPECT_TRUE(Near9(end(fit, 0).Y, 0.5));
    EXPECT_TRUE(Near9(end(fit, 1).Y, 0.5));
    EXPECT_EQ(fit->HasProfileOption(), 1);

    // The tangent at angle a touches at c + r u(a), perpendicular to the radius.
    for (const double a : {0.0, 30.0, 135.0, 271.0}) {
        CGEOptionDataLine tangent;
        tangent.SetOption(L::kTangent);
        tangent.SetTangentAngle(a);
        auto* t = construct<L>(GEID_CONSTRUCT_LINE, &tangent, {circle(2, 3, 5)});
        ASSERT_EQ(t->IsCalcFailed(), 0);
        // Centre plus radius vector: for a = 0 this is (7, 3), for a = 30 about (6.33, 5.5).
        const LQPoint3D touch(2 + polar(5, a).X, 3 + polar(5, a).Y, 0.0);
        const LQPoint3D mid((end(t, 0).X + end(t, 1).X) / 2, (end(t, 0).Y + end(t, 1).Y) / 2, 0.0);
        // The tangent extends equally far to both sides of the point of contact, so the middle of
        // its ends is that point.
        EXPECT_TRUE(Near9(mid, touch));
        const LQPoint3D u = polar(1, a);
        // A zero dot product between the line's direction and the unit radius vector means a right
        // angle between them.
        EXPECT_TRUE(Near9((end(t, 1).X - end(t, 0).X) * u.X + (end(t, 1).Y - end(t, 0).Y) * u.Y, 0.0));
        // The tangent's length is twice the radius: one radius, here 5, to each side of the
        // contact point.
        EXPECT_TRUE(Near9(t->GetResultDistance(), 10.0));
        EXPECT_TRUE(Near9(t->GetRadius(), 5.0));
    }

    // One point and one line, in either order: the perpendicular foot and the parallel.
    struct Case
    {
        // The one option chosen from the two that the query offers.
        unsigned long option;
        // Whether the point or the line comes first in the selection; the expected ends are the
        // same either way.
        bool pointFirst;
        // Expected ends in order. The perpendicular runs from the given point (3, 4) to its foot
        // (3, 0). The parallel is the reference segment shifted by (0, 4), so it keeps the extent
        // from x = 0 to x = 10 and is not centred on the point.
        LQPoint3D p0, p1;
    };
    for (const Case& c :
         {Case{L::kPerpendicular, true, P(3, 4), P(3, 0)}, Case{L::kPerpendicular, false, P(3, 4), P(3, 0)},
          Case{L::kParallel, true, P(0, 4), P(10, 4)}, Case{L::kParallel, false, P(0, 4), P(10, 4)}}) {
        CGEMeasureBase* pt = point(3, 4);
        CGEMeasureBase* ln = line(P(0, 0), P(10, 0));
        CGEOptionDataLine pl;
        select(s, {c.pointFirst ? pt : ln, c.pointFirst ? ln : pt});
        // The answer is a bit mask with both options set, so one of them has to be chosen with
        // SetOption before constructing.
        ASSERT_EQ(L::QueryCanConstruct(s, &pl), L::kPerpendicular | L::kParallel);
        // The query also notes the type of the first element. The record therefore belongs to this
        // order of selection, and the same array is passed to AddMeasures below.
        EXPECT_EQ(pl.GetObjectType(0), c.pointFirst ? GEOBJECT_POINT : GEOBJECT_LINE);
        pl.SetOption(c.option);
        auto* made = create<L>(GEID_CONSTRUCT_LINE);
        // The options go in before the references, because the result is read directly after
        // AddMeasures with no further call to calculate.
        made->SetOptionData(pl);
        made->AddMeasures(s);
        ASSERT_EQ(made->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(end(made, 0), c.p0));
        EXPECT_TRUE(Near9(end(made, 1), c.p1));
        // The line is defined by exactly two ends, so there is no deviation to measure and the
        // comparison can be exact.
        EXPECT_EQ(made->GetResultStraightness(), 0.0);
    }
}

TEST_F(LineConstructs, SelectionTests)
{
    CGEMeasurePtrArray s;
    struct Case
    {
        std::vector<CGEMeasureBase*> refs;
        // Expected answers of the three queries; 0 means that the selection is refused.
        int line, bisector, gage;
    };
    // The two pairs that cross far outside have their crossing at the origin, 100 units before
    // either segment begins. They differ only in the angle between the lines, so 5 against 30
    // degrees alone decides between one bisector and two.
    const Case cases[] = {
        {{point(0, 0), point(1, 0)}, L::kFit, 0, 0},
        {{point(0, 0), point(1, 0), point(2, 1)}, L::kFit, 0, 0},
        {{circle(0, 0, 1), circle(5, 5, 1)}, L::kTangent, 0, 0},
        {{point(0, 0), circle(5, 5, 1)}, 0, 0, 0},
        // Parallel: the mid line; crossing inside: both bisectors.
        {{line(P(0, 0), P(4, 0)), line(P(0, 3), P(4, 3))}, 0, CGEConstructObjectBisectorLine::kMidLine, 1},
        {{line(P(-2, 0), P(4, 0)), line(P(0, -2), P(0, 3))}, 0, 0x110, 1},
        // Crossing far outside both segments at 5 degrees: one bisector only.
        {{line(P(100, 0), P(110, 0)), line(polar(100, 5), polar(110, 5))},
         0,
         CGEConstructObjectBisectorLine::kBisector1,
         1},
        // Crossing far outside at 30 degrees: both.
        {{line(P(100, 0), P(110, 0)), line(polar(100, 30), polar(110, 30))}, 0, 0x110, 1},
        {{line(P(0, 0), P(1, 0))}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The array is shared by the cases, so the former selection must go first.
        s.RemoveAll();
        for (CGEMeasureBase* m : c.refs)
            s.Add(m);
        // A fresh record for each case, so that a multi-mode flag set by one query cannot show up
        // in the next.
        CGEOptionDataLine record;
        EXPECT_EQ(L::QueryCanConstruct(s, &record), c.line);
        // The condition reads as (more than two references and a line is possible) ? 1 : 0. In
        // this table only the selection of three points satisfies it.
        EXPECT_EQ(record.IsMultiModes(), c.refs.size() > 2 && c.line ? 1 : 0);
        EXPECT_EQ(CGEConstructObjectBisectorLine::QueryCanConstruct(s), c.bisector);
        EXPECT_EQ(CGEConstructObjectGageLine::QueryCanConstruct(s), c.gage);
    }
}

TEST_F(LineConstructs, BisectorsAndMidLine)
{
    // Segments from the crossing (1, 2) towards 20 and 80 degrees: the bisectors run at 50 and 140.
    const LQPoint3D x = P(1, 2);
    // Shifts a polar point so that its angle is measured at the crossing and not at the origin.
    auto at = [&](double r, double a) { return P(x.X + polar(r, a).X, x.Y + polar(r, a).Y); };
    CGEOptionDataBase record;
    for (const auto& [option, expected] : {std::pair{CGEConstructObjectBisectorLine::kBisector1, 50.0},
                                           std::pair{CGEConstructObjectBisectorLine::kBisector2, 140.0}}) {
        record.SetOption(option);
        // The bisectors follow from (20 + 80) / 2 = 50 and 50 + 90 = 140 degrees. The segments are
        // 4 and 5 long, so a result that depended on their lengths would miss these angles.
        auto* b = construct<CGEConstructObjectBisectorLine>(
            GEID_CONSTRUCT_BISECTOR_LINE, &record, {line(at(1, 20), at(5, 20)), line(at(1, 80), at(6, 80))});
        ASSERT_EQ(b->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(direction(b), expected));
        // Through the crossing.
        const LQPoint3D a = end(b, 0), e = end(b, 1);
        // The cross product divided by the line's length is the distance of the crossing from the
        // line; it is zero wherever the two ends lie along the line.
        EXPECT_TRUE(Near9(
            ((e.X - a.X) * (x.Y - a.Y) - (e.Y - a.Y) * (x.X - a.X)) / std::hypot(e.X - a.X, e.Y - a.Y), 0.0));
    }
    record.SetOption(CGEConstructObjectBisectorLine::kMidLine);
    auto* mid = construct<CGEConstructObjectBisectorLine>(GEID_CONSTRUCT_BISECTOR_LINE, &record,
                                                          {line(P(0, 0), P(4, 0)), line(P(1, 4), P(6, 4))});
    ASSERT_EQ(mid->IsCalcFailed(), 0);
    // Halfway between y = 0 and y = 4. The two segments are offset and differ in length, so only
    // height and direction are checked, not where the mid line begins and ends.
    EXPECT_TRUE(Near9(end(mid, 0).Y, 2.0));
    EXPECT_TRUE(Near9(end(mid, 1).Y, 2.0));
    EXPECT_TRUE(Near9(direction(mid), 0.0));
}

TEST_F(LineConstructs, GageLineSpansTheOpening)
{
    CGEOptionDataGage gage;
    gage.SetGageDistance(2.0);
    auto* right = construct<CGEConstructObjectGageLine>(GEID_CONSTRUCT_GAGE_LINE, &gage,
                                                        {line(P(1, 0), P(5, 0)), line(P(0, 1), P(0, 5))});
    ASSERT_EQ(right->IsCalcFailed(), 0);
    // At a right angle half the opening is 45 degrees, so the ends lie 2 / (2 sin 45) = 1.414 from
    // the crossing, one on each line.
    EXPECT_TRUE(Near9(end(right, 0), P(std::sqrt(2.0), 0)));
    EXPECT_TRUE(Near9(end(right, 1), P(0, std::sqrt(2.0))));
    EXPECT_TRUE(Near9(right->GetResultDistance(), 2.0));
    // Random openings 2h: the ends lie at G / (2 sin h) from the crossing.
    unsigned seed = 7u;
    for (int round = 0; round < 20; ++round) {
        // Unsigned arithmetic wraps around by definition, so the sequence is the same in every run
        // and a failing round can be repeated.
        seed = seed * 1103515245u + 12345u;
        // Ranges from 5.00 to 174.99 degrees, which keeps clear of 0 and 180, where the two lines
        // would be parallel and have no crossing.
        const double opening = 5.0 + static_cast<double>((seed >> 8) % 17000u) / 100.0;
        // Ranges from 0.50 to 3.49, so the gage distance is positive in every round.
        const double g = 0.5 + static_cast<double>((seed >> 4) % 300u) / 100.0;
        gage.SetGageDistance(g);
        auto* made = construct<CGEConstructObjectGageLine>(
            GEID_CONSTRUCT_GAGE_LINE, &gage,
            {line(P(0.5, 0), P(40, 0)), line(polar(0.5, opening), polar(40, opening))});
        ASSERT_EQ(made->IsCalcFailed(), 0) << opening;
        // The crossing and the two ends form an isosceles triangle with base g. Half the base is r
        // times the sine of half the opening: for g = 1 and 60 degrees, r = 1 / (2 * 0.5) = 1.
        const double r = g / (2.0 * std::sin(opening / 2.0 * std::numbers::pi / 180.0));
        EXPECT_TRUE(Near9(end(made, 0), P(r, 0)));
        EXPECT_TRUE(Near9(end(made, 1), polar(r, opening)));
        EXPECT_TRUE(Near9(made->GetResultDistance(), g));
    }
    // Exact comparisons on purpose: std::sin of the double nearest to pi is about 1.2e-16 and not
    // 0. Quarter turns must come out exact, also for negative angles and beyond a full turn, as
    // 450 = 360 + 90.
    EXPECT_EQ(CGEConstructObjectGageLine::SineOfDegrees(180.0), 0.0);
    EXPECT_EQ(CGEConstructObjectGageLine::SineOfDegrees(-90.0), -1.0);
    EXPECT_EQ(CGEConstructObjectGageLine::SineOfDegrees(450.0), 1.0);
}

TEST_F(LineConstructs, DegenerateInputFails)
{
    CGEOptionDataGage gage;
    gage.SetGageDistance(2.0);
    CGEOptionDataBase bisector;
    // Bisector and gage distance are valid here, so the failures that follow can only come from
    // the lines.
    bisector.SetOption(CGEConstructObjectBisectorLine::kBisector1);
    // Parallel lines for the gage or a crossing bisector.
    EXPECT_TRUE(Failed(construct<CGEConstructObjectGageLine>(
        GEID_CONSTRUCT_GAGE_LINE, &gage, {line(P(0, 0), P(4, 0)), line(P(0, 2), P(4, 2))})));
    // A line of no length delivers nothing.
    EXPECT_TRUE(Failed(construct<CGEConstructObjectBisectorLine>(
        GEID_CONSTRUCT_BISECTOR_LINE, &bisector, {line(P(0, 0), P(4, 0)), line(P(1, 1), P(1, 1))})));
    // These lines cross at a right angle, so only the distance can cause the failure. Comparisons
    // such as g <= 0 are false for NaN, so a plain range check would not catch it.
    gage.SetGageDistance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Failed(construct<CGEConstructObjectGageLine>(
        GEID_CONSTRUCT_GAGE_LINE, &gage, {line(P(1, 0), P(4, 0)), line(P(0, 1), P(0, 4))})));
    // A point on the line has no distinct perpendicular foot... it is its own foot, so use no line at all.
    CGEOptionDataLine pl;
    // The option needs one point and one line; two points give it nothing to be perpendicular to.
    pl.SetOption(L::kPerpendicular);
    EXPECT_TRUE(Failed(construct<L>(GEID_CONSTRUCT_LINE, &pl, {point(0, 0), point(1, 1)})));
    // A tangent record of the wrong class is no record.
    CGEOptionDataGage wrong;
    // The option value is that of a tangent and the circle is valid, so the class of the record
    // alone decides. It has no tangent angle to read.
    wrong.SetOption(L::kTangent);
    EXPECT_TRUE(Failed(construct<L>(GEID_CONSTRUCT_LINE, &wrong, {circle(0, 0, 2)})));
}

TEST_F(LineConstructs, StoredMovedAndReused)
{
    CGEOptionDataLine record;
    record.SetOption(L::kTangent);
    // At 90 degrees the tangent touches the circle at (0, 2) and runs horizontally.
    record.SetTangentAngle(90.0);
    CGEMeasureObjectCircle* ref = circle(0, 0, 2);
    auto* t = construct<L>(GEID_CONSTRUCT_LINE, &record, {ref});
    ASSERT_EQ(t->IsCalcFailed(), 0);
    // Copies taken before the circle changes, to compare with later.
    const LQPoint3D before0 = end(t, 0), before1 = end(t, 1);
    // Moving the reference leaves the construct in place.
    LQPoint3DArray moved;
    for (const LQPoint3D& p : circlePoints(10, 10, 2, 3, 90.0))
        moved.Add(p);
    ref->SetDevicePoints(moved);
    // The check of the centre that follows shows that the circle really moved; without it, an
    // unchanged tangent would prove nothing.
    ref->Calculate(GEMCALC_ALL);
    EXPECT_TRUE(Near9(ref->GetResultCenterPoint(), P(10, 10)));
    EXPECT_TRUE(Near9(end(t, 0), before0));
    EXPECT_TRUE(Near9(end(t, 1), before1));
    // A constructed line serves as reference: the middle of its ends.
    auto* mid = construct<CGEConstructObjectMidPoint>(GEID_CONSTRUCT_MID_POINT, nullptr, {t, point(0, 0)});
    ASSERT_EQ(mid->IsCalcFailed(), 0);
    // The tangent's ends have their middle at (0, 2); halfway from there to (0, 0) is (0, 1).
    EXPECT_TRUE(Near9(mid->CGEMeasureBase::GetResultPoint(0), P(0, 1)));
    // Saved and read back as its construct class with its radius; without its child it is not read.
    CLQArchiveElement element;
    ASSERT_EQ(t->Write(&element), 1);
    // CreateObject returns a general object chosen by the id. The cast gives null if it is of
    // another class, which the next line checks before the pointer is used.
    auto* again = dynamic_cast<L*>(GetGEMeasureObjectManager().CreateObject(CLQGUID(GEID_CONSTRUCT_LINE)));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->Read(&element), 1);
    EXPECT_TRUE(Near9(again->GetRadius(), 2.0));
    EXPECT_TRUE(Near9(end(again, 0), before0));
    // The rest of the element stays as written, so the refusal to read depends on this one child.
    element.RemoveChild(element.GetChild(GE_ARCHIVE_CONSTRUCT_LINE));
    EXPECT_EQ(again->Read(&element), 0);
    // Objects made directly by the manager's CreateObject are deleted by the test, unlike those
    // from construct().
    delete again;
}

} // namespace
