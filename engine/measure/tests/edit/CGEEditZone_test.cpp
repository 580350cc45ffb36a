/*
 * Checks the circle, arc and line zones that decide which measured points take part in a fit. A
 * zone gets a best-fit record and an element of points, and Calculate makes one input point for
 * each. ResetDefault then fits them and sets the width, and SetDistance and SetSelection switch
 * points and fit again. The fixture's build() makes the zone and calculate() repeats the scene on
 * it, so build() has to come first. Results go back into the record, which is where most checks
 * read them. The first suite runs for the three kinds, the second has cases with known numbers.
 */
#include "EditZoneFixture.h"

#include <gaugeengine/CGEEditObjectArc.h>
#include <gaugeengine/CGEEditObjectCircle.h>
#include <gaugeengine/CGEEditObjectLine.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/Geometry3D.h>

#include <algorithm>
#include <string>

namespace {

// One zone kind with an element of eleven points of which the sixth lies 3 pixels off the element.
struct ZoneCase
{
    const char* name;
    GUID kind;
    // The fewest points that determine the figure: 3 for circle and arc, 2 for a line.
    int minCount;
    CGEBestFitInfo record;
    std::vector<LQPoint3D> points;
};

// Found by GoogleTest through the argument type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

std::vector<LQPoint3D> withOutlier(std::vector<LQPoint3D> points, LQPoint3D outlier)
{
    // Index 5 is the sixth point, so the list needs at least six. It is taken by value, which
    // leaves the caller's list unchanged.
    points[5] = outlier;
    return points;
}

std::vector<ZoneCase> zoneCases()
{
    using F = EditZoneFixture;
    std::vector<LQPoint3D> line;
    for (int i = 0; i < 11; ++i)
        line.push_back(LQPoint3D(10.0 * i, 0.0, 0.0));
    // Directions of the outliers of circle and arc. At radius 13 instead of 10 they lie 3 pixels
    // off. For the arc, 70 degrees is the middle of its span from 20 to 120. The arc's record
    // turns the other way from the view, so start 340 and sweep -100 in the record stand for start
    // 20 and sweep 100 here.
    const double a5 = 150.0 * 3.141592653589793 / 180.0, a70 = 70.0 * 3.141592653589793 / 180.0;
    return {
        {"circle", GEID_EDIT_CIRCLE, 3, F::roundRecord(LQPoint3D(50, 50, 0), 10.0),
         withOutlier(F::ring(LQPoint3D(50, 50, 0), 10, 10, 11, 0, 330),
                     LQPoint3D(50 + 13 * std::cos(a5), 50 + 13 * std::sin(a5), 0.0))},
        {"arc", GEID_EDIT_ARC, 3, F::roundRecord(LQPoint3D(50, 50, 0), 10.0, 340.0, -100.0),
         withOutlier(F::ring(LQPoint3D(50, 50, 0), 10, 10, 11, 20, 100),
                     LQPoint3D(50 + 13 * std::cos(a70), 50 + 13 * std::sin(a70), 0.0))},
        {"line", GEID_EDIT_LINE, 2, F::lineRecord(LQPoint3D(0, 0, 0), LQPoint3D(100, 0, 0)),
         withOutlier(line, LQPoint3D(50, 3, 0))},
    };
}

class EditZones : public EditZoneFixture, public ::testing::WithParamInterface<ZoneCase>
{
protected:
    // The XY distance between each input point and its projection.
    std::vector<double> deviations()
    {
        std::vector<double> out;
        // Device point 0 is the measured point and 1 its foot on the reference. Excluded points
        // are listed too, so the indices match those of the element.
        for (CGEEditBase* p : inputs())
            out.push_back(GetDistanceXY(p->GetDevicePoint(0).GetPoint(), p->GetDevicePoint(1).GetPoint()));
        return out;
    }
};

TEST_P(EditZones, TheSceneNeedsManagerRecordAndEnoughPoints)
{
    const ZoneCase& c = GetParam();
    const std::vector<LQPoint3D> few(c.points.begin(), c.points.begin() + c.minCount - 1);
    // One point short of the minimum is refused. The zone and its record remain, so the next call
    // can go on with them and succeeds.
    EXPECT_EQ(build(c.kind, c.record, few), 0);
    const std::vector<LQPoint3D> enough(c.points.begin(), c.points.begin() + c.minCount);
    EXPECT_EQ(calculate(enough), 1);
    EXPECT_EQ(static_cast<int>(inputs().size()), c.minCount);
    // Without a record, or a zone without manager.
    zone->SetBestFitInfo(nullptr);
    EXPECT_EQ(calculate(c.points), 0);
    std::unique_ptr<CGEEditBase> loose(GetGEEditObjectManager().CreateEdit(CLQGUID(c.kind)));
    // Record and points are complete here, so the missing manager alone makes both calls answer 0.
    loose->GetGraphicObject()->SetGraphicManager(nullptr);
    CGEBestFitInfo copy = c.record;
    loose->SetBestFitInfo(&copy);
    CGEDevicePointRefArray element;
    for (const LQPoint3D& p : c.points)
        element.Add(CGEDevicePoint(p, 1));
    EXPECT_EQ(loose->Calculate(element), 0);
    EXPECT_EQ(loose->ResetDefault(), 0);
}

TEST_P(EditZones, ASecondSceneReplacesTheInputPoints)
{
    const ZoneCase& c = GetParam();
    ASSERT_EQ(build(c.kind, c.record, c.points), 1);
    ASSERT_EQ(calculate(c.points), 1);
    // A scene that added to the old one would leave 22 input points here instead of 11.
    ASSERT_EQ(inputs().size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(inputs()[i]->GetDevicePoint(0).GetPoint(), c.points[i]);
        EXPECT_EQ(inputs()[i]->IsInclude(), 1);
    }
    // The projections lie on the reference: the element's points off it by 3 pixels at most.
    const std::vector<double> d = deviations();
    // The reference is still the record's figure, so the distances are known: 0 for the ten points
    // on it and 3 for the outlier, up to rounding.
    for (double x : d)
        EXPECT_LE(x, 3.0 + 1e-9);
    EXPECT_NEAR(*std::max_element(d.begin(), d.end()), 3.0, 1e-9);
}

TEST_P(EditZones, ResetPutsEveryPointInsideAZoneOnTheFit)
{
    const ZoneCase& c = GetParam();
    ASSERT_EQ(build(c.kind, c.record, c.points), 1);
    ASSERT_EQ(zone->ResetDefault(), 1);
    const std::vector<double> d = deviations();
    const double largest = *std::max_element(d.begin(), d.end());
    // The outlier pulls the fit towards itself but stays well off it. In the line case a
    // least-squares line runs at y = 3/11, which leaves the outlier about 2.73 away and the others
    // 0.27.
    EXPECT_GT(largest, 1.0);
    EXPECT_NEAR(record().GetDistanceMax(), largest, 1e-9);
    EXPECT_EQ(record().GetDistance(), record().GetDistanceMax());
    EXPECT_GT(record().GetDistanceSigma(), 0.0);
    // No tolerance is needed: the width is the largest deviation itself, and a point exactly on
    // the edge counts as inside.
    for (double x : d)
        EXPECT_LE(x, record().GetDistance());
    // The reference is the fit: the same centre for the round zones, the line through the fit's ends.
    if (CLQGUID(c.kind) != CLQGUID(GEID_EDIT_LINE)) {
        EXPECT_EQ(zone->GetDevicePoint(0).GetPoint(), zone->GetDevicePoint(1).GetPoint());
        EXPECT_EQ(zone->GetDevicePoint(1).GetPoint(), record().GetPoint(0));
    }
    EXPECT_EQ(flags(), std::vector<int>(c.points.size(), 1));
}

TEST_P(EditZones, TheDistanceExcludesOnlyWithAGoodRefit)
{
    const ZoneCase& c = GetParam();
    ASSERT_EQ(build(c.kind, c.record, c.points), 1);
    ASSERT_EQ(zone->ResetDefault(), 1);
    const double width = record().GetDistance();
    // Setting the width it already has changes nothing, which is answered with 0.
    EXPECT_EQ(zone->SetDistance(width), 0);

    // Below every deviation: nothing left to fit, no flag changes and the distance stays.
    const std::vector<double> d = deviations();
    EXPECT_EQ(zone->SetDistance(*std::min_element(d.begin(), d.end()) / 2.0), 0);
    EXPECT_EQ(flags(), std::vector<int>(c.points.size(), 1));
    EXPECT_EQ(record().GetDistance(), width);

    // Between the others and the outlier: the outlier goes, the refit lies on the element again.
    std::vector<double> others = d;
    // Erased from a copy, so d[5] still holds the deviation of the outlier for the cut.
    others.erase(others.begin() + 5);
    // Halfway between the two groups. With the line's 0.27 and 2.73 the cut is 1.5, so one point
    // falls outside.
    const double cut = (*std::max_element(others.begin(), others.end()) + d[5]) / 2.0;
    ASSERT_LT(cut, d[5]);
    EXPECT_EQ(zone->SetDistance(cut), 1);
    // The new width is kept as given and not shrunk to the largest deviation of the refit.
    EXPECT_EQ(record().GetDistance(), cut);
    std::vector<int> expected(c.points.size(), 1);
    expected[5] = 0;
    EXPECT_EQ(flags(), expected);
    if (CLQGUID(c.kind) == CLQGUID(GEID_EDIT_LINE)) {
        EXPECT_NEAR(record().GetPoint(0).Y, 0.0, 1e-9);
        EXPECT_NEAR(record().GetPoint(1).Y, 0.0, 1e-9);
    } else {
        // Without the outlier the other ten points lie exactly on the circle of radius 10, so the
        // refit finds it again.
        EXPECT_NEAR(record().GetValue(0), 10.0, 1e-9);
        EXPECT_NEAR(GetDistanceXY(record().GetPoint(0), LQPoint3D(50, 50, 0)), 0.0, 1e-9);
    }
}

TEST_P(EditZones, ExcludingTooManySwitchesThemBack)
{
    const ZoneCase& c = GetParam();
    ASSERT_EQ(build(c.kind, c.record, c.points), 1);
    std::vector<int> all;
    // Leaves minCount - 1 points included. Of eleven points a circle loses 0 to 8 and keeps 2, a
    // line loses 0 to 9 and keeps 1, which is too few for a fit.
    for (int i = 0; i + c.minCount - 1 < static_cast<int>(c.points.size()); ++i)
        all.push_back(i);
    select(all);
    // The argument is the new state of the selected points. As the fit fails, the flags have to be
    // put back and the answer is 0.
    EXPECT_EQ(zone->SetSelection(0), 0);
    EXPECT_EQ(flags(), std::vector<int>(c.points.size(), 1));
    // One fewer leaves enough for the fit.
    all.pop_back();
    select(all);
    EXPECT_EQ(zone->SetSelection(0), 1);
    const std::vector<int> after = flags();
    EXPECT_EQ(std::count(after.begin(), after.end(), 1), c.minCount);
    select(all);
    EXPECT_EQ(zone->SetSelection(1), 1);
    EXPECT_EQ(flags(), std::vector<int>(c.points.size(), 1));
}

TEST_P(EditZones, ZonesAreNeverHit)
{
    const ZoneCase& c = GetParam();
    ASSERT_EQ(build(c.kind, c.record, c.points), 1);
    zone->GetGraphicObject()->PrepareDrawPath();
    // The rectangle covers the whole zone and still answers 0, so a zone cannot take a click meant
    // for one of its input points.
    EXPECT_EQ(zone->GetGraphicObject()->HitTest(LQRectF(-1000, -1000, 2000, 2000)), 0);
    LQRectF bound;
    ASSERT_EQ(zone->GetGraphicObject()->GetBoundRect(bound, 0), 1);
    EXPECT_GT(bound.Width, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditZones, ::testing::ValuesIn(zoneCases()),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                             // The name becomes part of the test name, so it may hold letters,
                             // digits and underscores only, which is why the cases have no blanks.
                             return std::string(info.param.name);
                         });

using EditZoneFits = EditZoneFixture;

TEST_F(EditZoneFits, TheLineRefitsToTheMiddleAndSpansFromTheFirstFootToTheLast)
{
    {
        const std::vector<LQPoint3D> points = {LQPoint3D(0, 1, 0), LQPoint3D(0, -1, 0), LQPoint3D(10, 1, 0),
                                               LQPoint3D(10, -1, 0)};
        // The recorded line lies 5 to 6 pixels away from the points on purpose; a result at y = 0
        // can then only come from a new fit.
        ASSERT_EQ(build(GEID_EDIT_LINE, lineRecord(LQPoint3D(0, 5, 0), LQPoint3D(10, 6, 0)), points), 1);
        ASSERT_EQ(zone->ResetDefault(), 1);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(record().GetPoint(i).Y, 0.0, 1e-9);
        EXPECT_NEAR(record().GetDistanceMax(), 1.0, 1e-9);
        // Each point is exactly 1 away from the line. Sigma is the spread of the distances, so it
        // is 0 although the distances are not.
        EXPECT_NEAR(record().GetDistanceSigma(), 0.0, 1e-9);
        EXPECT_NEAR(GetDistanceXY(zone->GetDevicePoint(0).GetPoint(), LQPoint3D(0, 0, 0)), 0.0, 1e-9);
        EXPECT_NEAR(GetDistanceXY(zone->GetDevicePoint(1).GetPoint(), LQPoint3D(10, 0, 0)), 0.0, 1e-9);
        // The band of half width 1 about it, corners 2 and 5 at the start, 3 and 4 at the end.
        for (int corner : {2, 5})
            EXPECT_NEAR(zone->GetDevicePoint(corner).GetPoint().X, 0.0, 1e-9);
        for (int corner : {3, 4})
            EXPECT_NEAR(zone->GetDevicePoint(corner).GetPoint().X, 10.0, 1e-9);
        // Corners 2 and 5 lie on opposite sides of the line, so they are two half widths apart.
        EXPECT_NEAR(std::fabs(zone->GetDevicePoint(2).GetPoint().Y - zone->GetDevicePoint(5).GetPoint().Y),
                    2.0, 1e-9);
        EXPECT_EQ(zone->GetGraphicObject()->GetPointCount(), 8);
    }
}

TEST_F(EditZoneFits, TheRobustLineFitReachesTheRecord)
{
    const std::vector<LQPoint3D> points = {LQPoint3D(0, 0, 0),  LQPoint3D(10, 0, 0), LQPoint3D(20, 0, 0),
                                           LQPoint3D(30, 0, 0), LQPoint3D(40, 0, 0), LQPoint3D(15, 9, 0)};
    // The last argument of the record asks for the robust fit. A least-squares line would be drawn
    // towards (15, 9), whose height alone lifts the mean of the six points to 1.5.
    ASSERT_EQ(build(GEID_EDIT_LINE, lineRecord(LQPoint3D(0, 5, 0), LQPoint3D(40, 6, 0), 1), points), 1);
    ASSERT_EQ(zone->ResetDefault(), 1);
    // The Hough line through the five, not the record's old line.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(record().GetPoint(i).Y, 0.0, 0.5);
    EXPECT_NEAR(record().GetDistanceMax(), 9.0, 0.5);
    // Device point 6 holds the start of the fitted line as the record has it, hence the narrow
    // tolerance compared with the fit above.
    EXPECT_NEAR(GetDistanceXY(zone->GetDevicePoint(6).GetPoint(), record().GetPoint(0)), 0.0, 1e-12);
}

TEST_F(EditZoneFits, TheCircleRefitsBetweenTwoRings)
{
    ASSERT_EQ(
        build(GEID_EDIT_CIRCLE, roundRecord(LQPoint3D(30, 40, 0), 7.0), ring(LQPoint3D(0, 0, 0), 10, 12, 12)),
        1);
    ASSERT_EQ(zone->ResetDefault(), 1);
    auto* circle = dynamic_cast<CGEEditObjectCircle*>(zone);
    ASSERT_NE(circle, nullptr);
    // Points on radius 10 and 12 balance at 11, each 1 away, which gives a largest distance of 1
    // and a spread of 0. The recorded centre and radius are far off and must not show in the
    // result.
    EXPECT_NEAR(record().GetValue(0), 11.0, 1e-9);
    EXPECT_NEAR(circle->GetRadius(0), 11.0, 1e-9);
    EXPECT_NEAR(GetDistanceXY(record().GetPoint(0), LQPoint3D(0, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(record().GetDistanceMax(), 1.0, 1e-9);
    EXPECT_NEAR(record().GetDistanceSigma(), 0.0, 1e-9);
}

TEST_F(EditZoneFits, AnUnchangedArcRefitsToItsOwnAngles)
{
    // Recorded at start 30, sweep 60 about (50, 50); the view's y axis points down.
    const std::vector<LQPoint3D> points = ring(LQPoint3D(50, -50, 0), 10, 10, 7, -30, -60);
    ASSERT_EQ(build(GEID_EDIT_ARC, roundRecord(LQPoint3D(50, -50, 0), 10.0, 30.0, 60.0), points), 1);
    auto* arc = dynamic_cast<CGEEditObjectArc*>(zone);
    ASSERT_NE(arc, nullptr);
    // Turning the y axis over negates both angles: start 30 becomes -30, which is 330, and sweep
    // 60 becomes -60. Below, the record must get back its own 30 and 60.
    EXPECT_NEAR(arc->GetStartAngle(0), 330.0, 1e-9);
    EXPECT_NEAR(arc->GetSweepAngle(0), -60.0, 1e-9);
    ASSERT_EQ(zone->ResetDefault(), 1);
    // Value 0 of the record is the radius, 1 the start angle and 2 the sweep.
    EXPECT_NEAR(record().GetValue(1), 30.0, 1e-9);
    EXPECT_NEAR(record().GetValue(2), 60.0, 1e-9);
    EXPECT_NEAR(record().GetValue(0), 10.0, 1e-9);
    // The refit may give the same direction as -30 or as 330. Adding 720 before the remainder
    // makes both 330: -30 + 720 = 690, less 360.
    EXPECT_NEAR(std::fmod(arc->GetStartAngle(0) + 720.0, 360.0), 330.0, 1e-9);
    EXPECT_NEAR(arc->GetSweepAngle(0), -60.0, 1e-9);
    EXPECT_NEAR(record().GetDistanceMax(), 0.0, 1e-9);
}

} // namespace
