// The fitted shapes: slot, rectangle, ellipse, polygon and polyline constructs.
#include <gaugeengine/CGEConstructObjectSlot.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectEllipse.h>
#include <gaugeengine/CGEConstructObjectPolygon.h>
#include <gaugeengine/CGEConstructObjectPolyline.h>
#include <gaugeengine/CGEConstructObjectRectangle.h>
#include <gaugeengine/CGEMeasureObjectPolyline.h>
#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionDataSlot.h>

#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using FittedShapes = ConstructTestView;
using S = CGEConstructObjectSlot;
using R = CGEConstructObjectRectangle;

// A reference that offers a centre with the given radius.
class Round : public CGEMeasureBase
{
public:
    // Returns whatever it is given, which lets a test offer a zero radius or a centre that is not
    // a number without having to fit such a circle.
    Round(LQPoint3D centre, double radius) : m_centre(centre), m_radius(radius) {}
    int GetConstructCenterPoint(LQPoint3D* out) override
    {
        *out = m_centre;
        // Reports that a centre is available; the validity of its coordinates is left to the
        // construct that asks.
        return 1;
    }
    double GetResultRadius() override { return m_radius; }

private:
    LQPoint3D m_centre;
    double m_radius;
};

// Each inner list names the references of one group by their index in the selection. {{0, 1}, {2},
// {3}, {4}} puts the first two points on the first side and one point on each of the others.
// Indexes are passed on unchecked, so that wrong orders can be built as well.
template <class Record> Record orderedRecord(unsigned long option, std::vector<std::vector<int>> groups)
{
    Record record;
    record.SetOption(option);
    CGEInt2DArray order;
    for (const auto& g : groups) {
        CLQIntArray row;
        for (int i : g)
            row.Add(i);
        order.Add(row);
    }
    record.SetPointOrder2Ds(order);
    return record;
}

TEST_F(FittedShapes, SelectionTests)
{
    // Makes a new line on each call, so the case with two lines gets two separate elements.
    auto lineRef = [this] { return line(P(0, 0), P(10, 0)); };
    auto pts = [this](int n) {
        std::vector<CGEMeasureBase*> v;
        // Points on a parabola, of which no three lie on one straight line.
        for (int i = 0; i < n; ++i)
            v.push_back(point(i, i * i));
        return v;
    };
    struct Case
    {
        std::vector<CGEMeasureBase*> refs;
        // Expected answers of the two queries; 0 means that the selection is refused.
        int rectangle, slot;
    };
    // Exactly five points have an option of their own, seven fall under the open-ended one, and
    // four are too few. Two circles can only make a slot.
    std::vector<Case> cases = {
        {pts(5), R::k5Points, S::k5Points},
        {pts(7), R::kMultiPoints, S::kMultiPoints},
        {pts(4), 0, 0},
        {{circle(0, 0, 1), circle(10, 0, 3)}, 0, S::kTwoCircles},
        {{circle(0, 0, 1), point(1, 1)}, 0, 0},
    };
    Case withLine{pts(3), R::kLine3Points, S::kLine3Points};
    // The line comes first here and last in the next case; its place in the selection must not
    // matter.
    withLine.refs.insert(withLine.refs.begin(), lineRef());
    cases.push_back(withLine);
    Case withLineMore{pts(5), R::kLineMultiPoints, S::kLineMultiPoints};
    withLineMore.refs.push_back(lineRef());
    cases.push_back(withLineMore);
    // A second line is refused even though there are enough points.
    Case twoLines{pts(4), 0, 0};
    twoLines.refs.push_back(lineRef());
    twoLines.refs.push_back(lineRef());
    cases.push_back(twoLines);
    // Five points alone would be accepted, so it is the added circle that rules the selection out.
    Case round{pts(5), 0, 0};
    round.refs.push_back(circle(0, 0, 1));
    cases.push_back(round);
    for (const Case& c : cases) {
        CGEMeasurePtrArray s;
        for (CGEMeasureBase* m : c.refs)
            s.Add(m);
        EXPECT_EQ(R::QueryCanConstruct(s), c.rectangle);
        EXPECT_EQ(S::QueryCanConstruct(s), c.slot);
    }
}

TEST_F(FittedShapes, SlotFromTwoCircles)
{
    CGEOptionDataSlot record;
    record.SetOption(S::kTwoCircles);
    // The radii 1 and 3 average to 2 and the centres are 10 apart. The width is the distance of
    // the centres, the height 2 * 2 = 4, and the area a full circle of radius 2 plus a 10 by 4
    // rectangle: 4 pi + 40.
    auto* slot = construct<S>(GEID_CONSTRUCT_SLOT, &record, {circle(1, 2, 1), circle(1, 12, 3)});
    ASSERT_EQ(slot->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(slot->GetResultRadius(), 2.0));
    EXPECT_TRUE(Near9(slot->GetResultWidth(), 10.0));
    EXPECT_TRUE(Near9(slot->GetResultHeight(), 4.0));
    EXPECT_TRUE(Near9(slot->GetResultArea(), 4.0 * std::numbers::pi + 40.0));
    // The sides, the two centres and their middle.
    ASSERT_EQ(slot->GetResultPointCount(), 7);
    EXPECT_EQ(slot->GetCurrentStep(), 1);
    EXPECT_TRUE(Near9(slot->CGEMeasureBase::GetResultPoint(4), P(1, 2)));
    EXPECT_TRUE(Near9(slot->CGEMeasureBase::GetResultPoint(6), P(1, 7)));
    // Points 0 and 3 lie opposite each other on the two sides, so their distance is the slot's
    // height.
    EXPECT_TRUE(Near9(
        GetDistance(slot->CGEMeasureBase::GetResultPoint(0), slot->CGEMeasureBase::GetResultPoint(3)), 4.0));
    // A re-read slot keeps the radius it calculates from.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Slot");
    ASSERT_EQ(slot->Write(root), 1);
    S read;
    ASSERT_EQ(read.Read(root), 1);
    // The slot that was read has no circles to ask, and its centres only give the length. The area
    // comes out right only if the radius of 2 was stored too.
    ASSERT_EQ(read.CGEMeasureBase::Calculate(GEMCALC_ALL), 1);
    EXPECT_TRUE(Near9(read.GetResultArea(), 4.0 * std::numbers::pi + 40.0));

    // Coincident centres, no radius and a centre that is not a number fail.
    EXPECT_TRUE(Failed(construct<S>(GEID_CONSTRUCT_SLOT, &record, {circle(1, 2, 1), circle(1, 2, 3)})));
    // Each object has one defect: dot and far are 10 apart but have no radius, while lost has a
    // valid radius and a NaN coordinate.
    Round dot(P(0, 0), 0.0), far(P(10, 0), 0.0), lost(LQPoint3D(std::nan(""), 0.0, 0.0), 1.0);
    EXPECT_TRUE(Failed(construct<S>(GEID_CONSTRUCT_SLOT, &record, {&dot, &far})));
    EXPECT_TRUE(Failed(construct<S>(GEID_CONSTRUCT_SLOT, &record, {circle(1, 2, 1), &lost})));
}

TEST_F(FittedShapes, RectangleAndSlotTakeTheirPointOrder)
{
    // The unit square's sides: first side 0-1, then one point on each other side.
    std::vector<CGEMeasureBase*> p = {point(0, 0), point(4, 0), point(4, 1), point(2, 3), point(0, 2)};
    auto record = orderedRecord<CGEOptionDataRectangle>(R::k5Points, {{0, 1}, {2}, {3}, {4}});
    auto* rect = construct<R>(GEID_CONSTRUCT_RECTANGLE, &record, {p[0], p[1], p[2], p[3], p[4]});
    ASSERT_EQ(rect->IsCalcFailed(), 0);
    // The product is checked so that the test does not depend on which side counts as the width.
    EXPECT_TRUE(Near9(rect->GetResultWidth() * rect->GetResultHeight(), 12.0));

    // A line and three points: the line's two ends form the first group.
    auto lineRecord = orderedRecord<CGEOptionDataRectangle>(R::kLine3Points, {{3}, {0}, {1}, {2}});
    auto* fromLine =
        construct<R>(GEID_CONSTRUCT_RECTANGLE, &lineRecord, {p[2], p[3], p[4], line(P(0, 0), P(4, 0))});
    ASSERT_EQ(fromLine->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(fromLine->GetResultArea(), 12.0));
    // The point index comes first and the group second: this is the second point of the first
    // group, the far end of the line.
    EXPECT_TRUE(Near9(fromLine->GetDevicePoint(1, 0), P(4, 0)));

    // Orders naming an index outside the selection, or more groups than the figure has, fail before
    // anything is read.
    for (const auto& groups : std::vector<std::vector<std::vector<int>>>{
             {{0, 1}, {2}, {3}, {5}}, {{0, 1}, {-1}, {3}, {4}}, {{0, 1}, {2}, {3}, {4}, {0}}, {}}) {
        // The orders fail for different reasons: index 5 is just past the five references, -1 lies
        // before them, the third has a fifth group, and the last has no groups.
        auto bad = orderedRecord<CGEOptionDataRectangle>(R::k5Points, groups);
        EXPECT_TRUE(Failed(construct<R>(GEID_CONSTRUCT_RECTANGLE, &bad, {p[0], p[1], p[2], p[3], p[4]})));
        auto badSlot = orderedRecord<CGEOptionDataSlot>(S::k5Points, groups);
        EXPECT_TRUE(Failed(construct<S>(GEID_CONSTRUCT_SLOT, &badSlot, {p[0], p[1], p[2], p[3], p[4]})));
    }
    // Four references allow the indexes 0 to 3, so 7 names none of them.
    auto badLine = orderedRecord<CGEOptionDataRectangle>(R::kLine3Points, {{7}, {0}, {1}, {2}});
    EXPECT_TRUE(Failed(construct<R>(GEID_CONSTRUCT_RECTANGLE, &badLine, {p[2], p[3], p[4], p[0]})));

    // A slot of five points: the end arcs take one point each.
    std::vector<CGEMeasureBase*> q = {point(0, 0), point(10, 0), point(12, 1), point(5, 2), point(-2, 1)};
    auto slotRecord = orderedRecord<CGEOptionDataSlot>(S::k5Points, {{0, 1}, {2}, {3}, {4}});
    auto* slot = construct<S>(GEID_CONSTRUCT_SLOT, &slotRecord, {q[0], q[1], q[2], q[3], q[4]});
    ASSERT_EQ(slot->IsCalcFailed(), 0);
    // Groups 1 and 3 are the end arcs. One point each is enough, since the sides already determine
    // the radius.
    EXPECT_EQ(slot->GetDeviceMinCount(1), 1);
    EXPECT_EQ(slot->GetDeviceMinCount(3), 1);
    EXPECT_TRUE(Near9(slot->GetResultRadius(), 1.0));
}

TEST_F(FittedShapes, EllipseFromPointsOrAPolyline)
{
    // Builds a finished polyline with the given number of corners on a circle of radius 5.
    auto polyline = [this](int corners) {
        auto* m = create<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE);
        feed(*m, circlePoints(0, 0, 5, corners, 0.0, 300.0));
        m->FinishMultiMode();
        return m;
    };
    struct Case
    {
        int corners, answer;
    };
    // Offered from seven result points (the centroid and six corners) on.
    for (const Case& c : {Case{5, 0}, Case{6, 1}, Case{7, 1}}) {
        CGEMeasurePtrArray s;
        s.Add(polyline(c.corners));
        // A new record per case, so a flag set for six corners cannot be mistaken for the answer
        // to another count.
        CGEOptionDataBase record;
        EXPECT_EQ(CGEConstructObjectEllipse::QueryCanConstruct(s, &record), c.answer) << c.corners;
        // The query marks the record as multi-mode only when it accepts the selection.
        EXPECT_EQ(record.IsMultiModes(), c.answer);
    }
    // Points on the ellipse x^2/16 + y^2/4 = 1.
    std::vector<CGEMeasureBase*> refs;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. For i = 1 the point is about (2.83, 1.41), and 8 / 16 + 2 / 4 = 1
        // confirms that it lies on the ellipse.
        const double a = i * 45.0 * std::numbers::pi / 180.0;
        refs.push_back(point(4 * std::cos(a), 2 * std::sin(a)));
    }
    CGEMeasurePtrArray s;
    for (CGEMeasureBase* m : refs)
        s.Add(m);
    CGEOptionDataBase record;
    ASSERT_EQ(CGEConstructObjectEllipse::QueryCanConstruct(s, &record), 1);
    EXPECT_EQ(record.IsMultiModes(), 1);
    auto* ellipse = create<CGEConstructObjectEllipse>(GEID_CONSTRUCT_ELLIPSE);
    // The record is used just as the query left it, with no option set by hand.
    ellipse->SetOptionData(record);
    ellipse->AddMeasures(s);
    ASSERT_EQ(ellipse->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(ellipse->GetResultMajorRadius(), 4.0));
    EXPECT_TRUE(Near9(ellipse->GetResultMinorRadius(), 2.0));
    // Five points are too few.
    CGEMeasurePtrArray five;
    for (int i = 0; i < 5; ++i)
        five.Add(refs[static_cast<size_t>(i)]);
    // The record can be left out when only the answer is wanted.
    EXPECT_EQ(CGEConstructObjectEllipse::QueryCanConstruct(five), 0);
}

TEST_F(FittedShapes, PolygonAndPolylineCloseOneMultiModeGroup)
{
    // A right triangle with legs 4 and 3, so its area is 4 * 3 / 2 = 6. No option record is needed
    // for this kind.
    auto* polygon = construct<CGEConstructObjectPolygon>(GEID_CONSTRUCT_POLYGON, nullptr,
                                                         {point(0, 0), point(4, 0), point(4, 3)});
    ASSERT_EQ(polygon->IsCalcFailed(), 0);
    // The three references end up together in group 0 and not in one group each.
    EXPECT_EQ(polygon->GetDevicePointCount(0), 3);
    EXPECT_TRUE(Near9(polygon->GetResultArea(), 6.0));
    auto* polyline = construct<CGEConstructObjectPolyline>(
        GEID_CONSTRUCT_POLYLINE, nullptr, {point(0, 0), point(4, 0), point(4, 3), point(0, 3)});
    ASSERT_EQ(polyline->IsCalcFailed(), 0);
    // The length is 4 + 3 + 4 = 11. The way back from (0, 3) to (0, 0) would add 3 and is not
    // counted, so the polyline stays open.
    EXPECT_TRUE(Near9(polyline->GetResultLength(), 11.0));
    EXPECT_TRUE(Failed(construct<CGEConstructObjectPolygon>(GEID_CONSTRUCT_POLYGON, nullptr, {point(0, 0)})));
    CGEMeasurePtrArray mixed;
    // Two points alone do not make up for the line among them: the query refuses the whole
    // selection.
    select(mixed, {point(0, 0), point(1, 0), line(P(0, 0), P(0, 1))});
    EXPECT_EQ(CGEConstructObjectPolyline::QueryCanConstruct(mixed), 0);
}

} // namespace
