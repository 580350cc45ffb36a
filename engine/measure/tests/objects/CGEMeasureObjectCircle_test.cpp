/*
 * Exercises the circle measure from its device points to its fit, nominals and tolerances,
 * dimensions, archive and clones. Most tests feed three points of a circle of radius 5 about (10,
 * 20) and compare the results with closed-form values. Results are read in device figures, in the
 * active part system or on the canvas, and several tests check that these three stay apart.
 * Nominal sizes are linked, so setting one changes the others, and those tests need no measured
 * points. The last tests cover input that cannot be fitted and the replacement of points in an
 * existing group.
 */
#include <gaugeengine/CGEMeasureObjectCircle.h>

#include "MeasureTestView.h"

#include <gaugeengine/CGEMeasureObjectArc.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqdata/CLQArchiveElement.h>

#include <limits>

namespace {

using Circle = CGEMeasureObjectCircle;

// Holds the circle the helpers work on. A test may point `circle` at a newly created measure, and
// measureFive and setShown then act on that one.
struct CircleTest : public MeasureTestView
{
    Circle* circle = create<Circle>(GEID_MEASURE_CIRCLE);

    // Three points of radius 5 about (10, 20), scaled into the unit's figures.
    void measureFive(double scale = 1.0)
    {
        std::vector<LQPoint3D> points = circlePoints(10 * scale, 20 * scale, 5 * scale, 3, 30.0, 240.0);
        feed(*circle, points);
    }

    // Collects the view's dimensions in object order. The list is a snapshot, so it has to be
    // fetched again after a dimension is shown or hidden.
    std::vector<CLQDIMObjectBase*> dims()
    {
        std::vector<CLQDIMObjectBase*> found;
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        for (int i = 0; i < view.GetObjectCount(1); ++i)
            if (CLQDIMObjectBase* dim = view.GetDIMObject(view.GetObject(i)))
                found.push_back(dim);
        return found;
    }

    // Copies the dimension's ID before the flag or the dimension changes, because the hide call
    // needs the ID held while it was shown. A missing row fails the test but returns only from
    // this helper.
    void setShown(const GUID& element, int on)
    {
        CGEResultElement* row = circle->GetMeasureResultElement(CLQGUID(element));
        ASSERT_TRUE(row);
        const CLQGUID dim = row->GetDIMID();
        row->SetShowDiagram(on);
        if (on)
            circle->ShowDIMObject(CLQGUID(element));
        else
            circle->HideDIMObject(CLQGUID(element), dim);
    }
};

TEST_F(CircleTest, FitsThreePointsInEveryOutputUnit)
{
    struct Case
    {
        LQCalibrationUnit unit;
        double scale; // device figures per millimetre
    };
    // The same physical circle is measured in both units. In micrometres the lengths grow by 1000
    // and the area by 1000 * 1000, but the circular mil area stays the same: 10 mm / 0.0254 =
    // 393.7008 mils, squared 155000.31.
    for (const Case& c : {Case{LQCU_MM, 1.0}, Case{LQCU_UM, 1000.0}}) {
        SCOPED_TRACE(c.unit);
        setOutputUnit(c.unit);
        // Created after the unit is set, so the measure starts out in that unit and its points
        // need no conversion.
        circle = create<Circle>(GEID_MEASURE_CIRCLE);
        measureFive(c.scale);
        ASSERT_TRUE(circle->IsFinished());
        EXPECT_FALSE(circle->IsCalcFailed());
        EXPECT_TRUE(Near12(circle->GetResultRadius(), 5 * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultDiameter(), 10 * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultArea(), 78.53981633974483 * c.scale * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultCircumference(), 31.41592653589793 * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultCMILArea(), 155000.31000046636));
        EXPECT_NEAR(circle->GetResultCircularity(), 0.0, 1e-12 * 5 * c.scale); // relative to the radius
        ASSERT_EQ(circle->GetResultPointCount(), 1);
        EXPECT_TRUE(Near12(circle->GetResultPoint(0).X, 10 * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultPoint(0).Y, 20 * c.scale));
        EXPECT_TRUE(Near12(circle->GetResultCenterPoint().X, 10 * c.scale));
        // The polar X is the distance of the centre from the origin, sqrt(10 * 10 + 20 * 20),
        // about 22.36 at scale 1.
        EXPECT_TRUE(Near12(circle->GetResultCenterPolar().X, std::hypot(10.0, 20.0) * c.scale));
    }
}

TEST_F(CircleTest, NonCircularContourGivesTheProfileSpread)
{
    // Four points off one circle, taken in multi-point mode until the operator finishes.
    circle->SetMultiMode(1, 0);
    // The first three points lie on the circle about (0.5, 0.5) with radius 0.707, while the
    // fourth is 1.58 from that centre. No circle passes through all four, so the circularity has
    // to be above zero.
    feed(*circle, {LQPoint3D(1, 0, 0), LQPoint3D(1, 1, 0), LQPoint3D(0, 1, 0), LQPoint3D(-1, 1, 0)});
    EXPECT_FALSE(circle->IsFinished());
    EXPECT_EQ(circle->HasProfileOption(), 1);
    // In multi-point mode the number of points does not end the measure; it stays unfinished until
    // this call.
    circle->FinishMultiMode();
    ASSERT_TRUE(circle->IsFinished());
    EXPECT_FALSE(circle->IsCalcFailed());
    // Width is the outward deviation and never negative, Height the inward one and never positive.
    // Their difference therefore adds the two sizes: 0.2 and -0.1 would give 0.3.
    const LQSizeD profile = circle->GetResultCircleProfile();
    EXPECT_GE(profile.Width, 0.0);
    EXPECT_LE(profile.Height, 0.0);
    EXPECT_TRUE(Near12(circle->GetResultCircularity(), profile.Width - profile.Height));
    EXPECT_GT(circle->GetResultCircularity(), 0.0);
}

TEST_F(CircleTest, CentreResultFollowsTheMeasuresSystemAndTheCanvasTheView)
{
    measureFive();
    // Device (10, 20) r 5 on the canvas: centre (210, 130), corners of the square a radius away.
    ASSERT_EQ(circle->GetPointCount(), 2);
    EXPECT_FLOAT_EQ(circle->GetPoint(0).X, 205.0f);
    EXPECT_FLOAT_EQ(circle->GetPoint(0).Y, 125.0f);
    EXPECT_FLOAT_EQ(circle->GetPoint(1).X, 215.0f);
    EXPECT_FLOAT_EQ(circle->GetPoint(1).Y, 135.0f);

    // The part system moves to the circle's centre, so the centre result becomes (0, 0) while
    // GetResultPoint keeps the device figures (10, 20). On the canvas the left edge moves to 200 -
    // 5 = 195.
    usePartSystem(LQPointD(10, 20), 0.0);
    GetGEMeasureObjectManager().UpdateAlign(GEMCALC_ALL);
    EXPECT_TRUE(Near12(circle->GetResultCenterPoint().X, 0.0));
    EXPECT_TRUE(Near12(circle->GetResultCenterPoint().Y, 0.0));
    EXPECT_TRUE(Near12(circle->GetResultPoint(0).X, 10.0));
    EXPECT_TRUE(Near12(circle->GetResultPoint(0).Y, 20.0));
    EXPECT_FLOAT_EQ(circle->GetPoint(0).X, 195.0f); // drawn in the active system

    // In multi-PCS mode a new system goes to the newest measure only; this one keeps its system.
    CGEAlignManager& systems = GetGEAlignManager();
    systems.SetMultiPCS(1);
    // This second circle must exist before the next system is set, because it takes the place of
    // the newest measure. If the first circle followed the system at (-5, 0), its centre would
    // read (15, 20) instead of (0, 0).
    create<Circle>(GEID_MEASURE_CIRCLE);
    usePartSystem(LQPointD(-5, 0), 0.0);
    GetGEMeasureObjectManager().UpdateAlign(GEMCALC_ALL);
    systems.SetMultiPCS(0);
    EXPECT_TRUE(Near12(circle->GetResultCenterPoint().X, 0.0));
    EXPECT_TRUE(Near12(circle->GetResultCenterPoint().Y, 0.0));
}

TEST_F(CircleTest, HitOnTheOutlineAndBoundsWhileCreating)
{
    // Two points leave the circle unfinished, and the bounds come from the points alone: x from 0
    // to 10 gives the width 10.
    feed(*circle, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0)});
    LQRectF bound;
    ASSERT_EQ(circle->GetBoundRect(bound, 0), 1); // the device points' canvas rectangle
    EXPECT_FLOAT_EQ(bound.Width, 10.0f);
    feed(*circle, {LQPoint3D(5, 5, 0)});
    ASSERT_TRUE(circle->IsFinished());
    // Centre (5, 0), radius 5: canvas centre (205, 150); the outline at (210, 150), the middle empty.
    EXPECT_EQ(circle->HitTest(LQRectF(209.5f, 149.5f, 1.0f, 1.0f)), 1);
    // A rectangle around the centre must miss, since only the outline counts as a hit and not the
    // area inside.
    EXPECT_EQ(circle->HitTest(LQRectF(204.5f, 149.5f, 1.0f, 1.0f)), 0);
    ASSERT_EQ(circle->GetBoundRect(bound, 1), 1);
    EXPECT_NEAR(bound.X, 200.0f, 1e-3);
    EXPECT_NEAR(bound.Width, 10.0f, 1e-3);
}

// The output unit is switched first, then UpdateUnit is told the old and the new unit. The points
// grow by 1000, so the radius reads 5000, while the circular mil area describes the physical size
// and does not change.
TEST_F(CircleTest, UnitChangeConvertsThePointsAndRecalculates)
{
    measureFive();
    setOutputUnit(LQCU_UM);
    GetGEMeasureObjectManager().UpdateUnit(LQCU_MM, LQCU_UM);
    EXPECT_TRUE(Near12(circle->GetResultRadius(), 5000.0));
    EXPECT_TRUE(Near12(circle->GetResultCMILArea(), 155000.31000046636));
}

TEST_F(CircleTest, SizeNominalsDescribeOneCircle)
{
    struct Case
    {
        int result;
        double nominal;
    };
    const double r = 5.0;
    for (const Case& c : {Case{Circle::RESULT_RADIUS, r}, Case{Circle::RESULT_DIAMETER, 2 * r},
                          Case{Circle::RESULT_AREA, 78.53981633974483},
                          Case{Circle::RESULT_CIRCUMFERENCE, 31.41592653589793}}) {
        SCOPED_TRACE(c.result);
        // A new circle for each case, so the three other nominals can only come from the one set
        // here. It has no points, which shows that the links between the sizes need no
        // measurement.
        Circle fresh;
        fresh.GetNominalSize(c.result, 0)->SetNominal(c.nominal);
        EXPECT_TRUE(Near12(fresh.GetNominalSize(Circle::RESULT_RADIUS, 0)->GetNominal(), r));
        EXPECT_TRUE(Near12(fresh.GetNominalSize(Circle::RESULT_DIAMETER, 0)->GetNominal(), 2 * r));
        EXPECT_TRUE(Near12(fresh.GetNominalSize(Circle::RESULT_AREA, 0)->GetNominal(), 78.53981633974483));
        EXPECT_TRUE(
            Near12(fresh.GetNominalSize(Circle::RESULT_CIRCUMFERENCE, 0)->GetNominal(), 31.41592653589793));
    }
}

// A tolerance is converted through the circle at the limit, so the radius nominal has to be set
// first. The area limit 78.540 + 1 = 79.540 belongs to the radius 5.03173, which gives the radius
// tolerance 0.03173, twice that for the diameter and 2 * pi times that for the circumference.
TEST_F(CircleTest, SizeTolerancesFollowTheLimitCircle)
{
    circle->GetNominalSize(Circle::RESULT_RADIUS, 0)->SetNominal(5.0);
    circle->GetNominalSize(Circle::RESULT_AREA, 0)->SetUpperTolerance(1.0, 0);
    EXPECT_TRUE(
        Near12(circle->GetNominalSize(Circle::RESULT_RADIUS, 0)->GetUpperTolerance(), 0.0317303073777504));
    EXPECT_TRUE(
        Near12(circle->GetNominalSize(Circle::RESULT_DIAMETER, 0)->GetUpperTolerance(), 0.0634606147555008));
    EXPECT_TRUE(Near12(circle->GetNominalSize(Circle::RESULT_CIRCUMFERENCE, 0)->GetUpperTolerance(),
                       0.19936740110817297));

    // A lower limit below the nominal is stored as its magnitude.
    circle->GetNominalSize(Circle::RESULT_RADIUS, 0)->SetLowerTolerance(0.5, 0);
    EXPECT_TRUE(Near12(circle->GetNominalSize(Circle::RESULT_DIAMETER, 0)->GetLowerTolerance(), 1.0));
    // The lower limit circle has the radius 5 - 0.5 = 4.5 and the area 63.617, so the area
    // tolerance is 78.540 - 63.617 = 14.923.
    EXPECT_TRUE(Near12(circle->GetNominalSize(Circle::RESULT_AREA, 0)->GetLowerTolerance(),
                       78.53981633974483 - 3.141592653589793 * 4.5 * 4.5));
}

TEST_F(CircleTest, RadiusAndDiameterTolerancesStayInProportionWhateverTheRounding)
{
    // Three decimals: the diameter nominal 10.005 gives the radius nominal 5.003 (area 78.618,
    // circumference 31.432); a limit circle through both rounded nominals would give the diameter 0.021
    // for a radius tolerance of 0.01.
    SetDecimals(3);
    // One tolerance entered on one side, and the tolerances expected for all four sizes on that
    // same side.
    struct Case
    {
        int source;
        double x;
        int upper;
        double radius, diameter, area, circumference;
    };
    // First row: the limit radius 5.003 + 0.01 = 5.013 has the area 78.949 and the circumference
    // 31.498, which lie 0.331 and 0.066 above the rounded nominals. The diameter tolerance is
    // simply twice 0.01. From an area, radius and diameter are each rounded from the limit circle:
    // 79.618 gives 5.034 and 10.068, so 0.031 and 0.063, not exactly double.
    const Case cases[] = {
        {Circle::RESULT_RADIUS, 0.01, 1, 0.01, 0.02, 0.331, 0.066},
        {Circle::RESULT_RADIUS, 0.01, 0, 0.01, 0.02, 0.298, 0.06},
        {Circle::RESULT_DIAMETER, 0.03, 1, 0.015, 0.03, 0.488, 0.097},
        {Circle::RESULT_DIAMETER, 0.03, 0, 0.015, 0.03, 0.455, 0.091},
        {Circle::RESULT_AREA, 1.0, 1, 0.031, 0.063, 1.0, 0.199},
        {Circle::RESULT_AREA, 1.0, 0, 0.032, 0.064, 1.0, 0.201},
        {Circle::RESULT_CIRCUMFERENCE, 0.1, 1, 0.015, 0.032, 0.503, 0.1},
        {Circle::RESULT_CIRCUMFERENCE, 0.1, 0, 0.016, 0.032, 0.497, 0.1},
    };
    // Takes the measure base, so the circle and the arc run through the same checks. The circle's
    // result numbers are used for both, so the arc has to number its radius, diameter and area
    // results alike.
    auto check = [](CGEMeasureBase& m, const Case& c, bool withCircumference) {
        m.GetNominalSize(Circle::RESULT_DIAMETER, 0)->SetNominal(10.005);
        // The expected figures hold only for the radius nominal 5.003, which is 10.005 / 2 =
        // 5.0025 rounded to three decimals. If that fails, the assertion leaves the lambda before
        // misleading tolerance errors follow.
        ASSERT_DOUBLE_EQ(m.GetNominalSize(Circle::RESULT_RADIUS, 0)->GetNominal(), 5.003);
        CGENominalSize* source = m.GetNominalSize(c.source, 0);
        if (c.upper)
            source->SetUpperTolerance(c.x, 0);
        else
            source->SetLowerTolerance(c.x, 0);
        auto tolerance = [&](int result) {
            CGENominalSize* size = m.GetNominalSize(result, 0);
            return c.upper ? size->GetUpperTolerance() : size->GetLowerTolerance();
        };
        EXPECT_NEAR(tolerance(Circle::RESULT_RADIUS), c.radius, 1e-12);
        EXPECT_NEAR(tolerance(Circle::RESULT_DIAMETER), c.diameter, 1e-12);
        EXPECT_NEAR(tolerance(Circle::RESULT_AREA), c.area, 1e-12);
        if (withCircumference) {
            EXPECT_NEAR(tolerance(Circle::RESULT_CIRCUMFERENCE), c.circumference, 1e-12);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << (c.upper ? " upper" : " lower"));
        Circle fresh;
        check(fresh, c, true);
        // The arc shares the propagation; before a sweep is measured it has no arc length to relate.
        if (c.source != Circle::RESULT_CIRCUMFERENCE) {
            CGEMeasureObjectArc arc;
            check(arc, c, false);
        }
    }
}

// The point (3, 4) has the polar radius 5. Setting the angle to 90 degrees keeps that radius, so
// the point becomes (0, 5).
TEST_F(CircleTest, CentreNominalsConvertBetweenCartesianAndPolar)
{
    circle->GetNominal(Circle::RESULT_POINT, 0)->SetNominal(3.0);
    circle->GetNominal(Circle::RESULT_POINT, 1)->SetNominal(4.0);
    EXPECT_FLOAT_EQ(circle->GetNominal(Circle::RESULT_POLAR, 0)->GetNominal(), 5.0f);
    circle->GetNominal(Circle::RESULT_POLAR, 1)->SetNominal(90.0);
    EXPECT_NEAR(circle->GetNominal(Circle::RESULT_POINT, 0)->GetNominal(), 0.0, 1e-6);
    EXPECT_FLOAT_EQ(circle->GetNominal(Circle::RESULT_POINT, 1)->GetNominal(), 5.0f);
}

TEST_F(CircleTest, DimensionGroupsShowOneDimensionPerGroup)
{
    measureFive();
    struct Step
    {
        GUID element;
        int on;
        std::size_t dims;
        int lines; // of the first dimension
    };
    // The rows are cumulative. X and Y share a dimension, as do area and circular mil, so their
    // second element adds a line. Radius and diameter have a dimension each, so showing both gives
    // two dimensions of one line. In rows without a dimension the line count is not compared.
    const Step steps[] = {
        {GEID_RESULT_X, 1, 1, 1},      {GEID_RESULT_Y, 1, 1, 2},
        {GEID_RESULT_X, 0, 1, 1},      {GEID_RESULT_Y, 0, 0, 0},
        {GEID_RESULT_AREA, 1, 1, 1},   {GEID_RESULT_CIRCULAR_MIL, 1, 1, 2},
        {GEID_RESULT_AREA, 0, 1, 1},   {GEID_RESULT_CIRCULAR_MIL, 0, 0, 0},
        {GEID_RESULT_RADIUS, 1, 1, 1}, {GEID_RESULT_DIAMETER, 1, 2, 1},
        {GEID_RESULT_RADIUS, 0, 1, 1}, {GEID_RESULT_DIAMETER, 0, 0, 0},
    };
    for (const Step& s : steps) {
        setShown(s.element, s.on);
        const std::vector<CLQDIMObjectBase*> found = dims();
        ASSERT_EQ(found.size(), s.dims);
        if (!found.empty()) {
            EXPECT_EQ(found[0]->GetDIMData().GetInfos().GetSize(), s.lines);
        }
    }
    // An element no group holds does nothing.
    circle->ShowDIMObject(CLQGUID(GEID_RESULT_LENGTH));
    EXPECT_TRUE(dims().empty());
}

TEST_F(CircleTest, ArchiveRoundTripAndMissingChild)
{
    measureFive();
    circle->GetNominalSize(Circle::RESULT_RADIUS, 0)->SetNominal(5.0);
    CLQArchiveElement root;
    ASSERT_EQ(circle->Write(&root), 1);
    ASSERT_TRUE(root.GetChild("Measure Object Circle Ver.2"));

    // Starts without points or nominals, so the three points, the radius and the diameter nominal
    // must all come from the archive. The diameter nominal 10 follows from the radius nominal 5
    // set before writing.
    Circle copy;
    ASSERT_EQ(copy.Read(&root), 1);
    EXPECT_EQ(copy.GetDevicePointCount(0), 3);
    EXPECT_TRUE(Near12(copy.GetResultRadius(), 5.0));
    EXPECT_TRUE(Near12(copy.GetNominalSize(Circle::RESULT_DIAMETER, 0)->GetNominal(), 10.0));
    EXPECT_EQ(copy.GetResultPointCount(), 1);

    CLQArchiveElement shapeOnly;
    // The cast selects the graphic base, and the qualified call writes only that part. Without the
    // circle's own child element Read must answer 0.
    static_cast<CLQGraphicObjectBase&>(*circle).CLQGraphicObjectBase::Write(&shapeOnly);
    EXPECT_EQ(copy.Read(&shapeOnly), 0);
}

TEST_F(CircleTest, CloneCopiesBothParts)
{
    measureFive();
    std::unique_ptr<CLQGraphicObjectBase> clone(circle->GetClone());
    auto* copy = dynamic_cast<Circle*>(clone.get());
    ASSERT_TRUE(copy);
    // The copy's measure part must refer to the copy's own graphic part; a pointer taken over from
    // the source would outlive or alter the wrong object.
    EXPECT_EQ(copy->GetGraphicObject(), copy);
    EXPECT_TRUE(Near12(copy->GetResultArea(), 78.53981633974483));
    EXPECT_EQ(copy->GetDevicePointCount(0), 3);
}

// The clone's two points are the ends of the horizontal diameter, (5, 20) and (15, 20). They are
// device figures, unlike the circle's own canvas points, which are the corners of its square with
// y turned over.
TEST_F(CircleTest, GraphicCloneSpansTheDiameterInDeviceUnits)
{
    measureFive();
    OwningObjectManager target;
    CLQGraphicObjectBase* clone = circle->GetGraphicClone(&target);
    ASSERT_TRUE(clone);
    EXPECT_EQ(target.GetObjectCount(1), 1);
    ASSERT_EQ(clone->GetPointCount(), 2);
    EXPECT_FLOAT_EQ(clone->GetPoint(0).X, 5.0f);
    EXPECT_FLOAT_EQ(clone->GetPoint(1).X, 15.0f);
    EXPECT_FLOAT_EQ(clone->GetPoint(1).Y, 20.0f);
}

// Both cases use the same circle, so the second starts from an already failed state and must still
// find the radius 5 of the first good fit. The old values remain readable, and only the failed
// flag and the missing result point tell that they are out of date.
TEST_F(CircleTest, BadInputFailsAndKeepsThePreviousValues)
{
    measureFive();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::vector<LQPoint3D> points;
    };
    const Case cases[] = {
        {"collinear", {LQPoint3D(0, 0, 0), LQPoint3D(1, 1, 0), LQPoint3D(2, 2, 0)}},
        {"not a number", {LQPoint3D(0, 0, 0), LQPoint3D(nan, 1.0, 0.0), LQPoint3D(2, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LQPoint3DArray points;
        for (const LQPoint3D& p : c.points)
            points.Add(p);
        circle->SetDevicePoints(points);
        EXPECT_EQ(circle->Calculate(GEMCALC_ALL), 0);
        EXPECT_TRUE(circle->IsCalcFailed());
        EXPECT_EQ(circle->GetResultPointCount(), 0);
        EXPECT_TRUE(Near12(circle->GetResultRadius(), 5.0));
        // Without a centre nothing reads one.
        LQPoint3DArray out;
        circle->GetResultPoints(out);
        EXPECT_EQ(out.GetSize(), 0);
        OwningObjectManager target;
        EXPECT_EQ(circle->GetGraphicClone(&target), nullptr);
        circle->ResetDrawPoints();
        EXPECT_EQ(circle->GetPointCount(), 0);
        // With no centre the call has to answer 0 without using the null pointer.
        EXPECT_EQ(circle->GetConstructCenterPoint(nullptr), 0);
    }

    // Too few points: the count check fails before any fit.
    Circle two;
    two.AddDevicePoint(LQPoint3D(0, 0, 0), 0);
    two.AddDevicePoint(LQPoint3D(1, 0, 0), 0);
    EXPECT_EQ(two.Calculate(GEMCALC_ALL), 0);
    EXPECT_TRUE(two.IsCalcFailed());

    // A good group again clears the flag.
    LQPoint3DArray good;
    for (const LQPoint3D& p : circlePoints(10, 20, 5, 3, 30.0, 240.0))
        good.Add(p);
    // The failed state must not stick: new points in the same group and another Calculate are
    // enough to recover.
    circle->SetDevicePoints(good);
    EXPECT_EQ(circle->Calculate(GEMCALC_ALL), 1);
    EXPECT_FALSE(circle->IsCalcFailed());
}

// SetDevicePoints replaces points by index and never changes the size of the group. Of five points
// only the first three are taken, so index 2 holds (2, 2) and the rest are dropped. A single point
// then replaces index 0 alone, and index 1 keeps (1, 1) from the call before.
TEST_F(CircleTest, DevicePointsAreOverwrittenWithinTheGroupOnly)
{
    measureFive();
    LQPoint3DArray more;
    for (int i = 0; i < 5; ++i)
        more.Add(LQPoint3D(i, i, 0));
    circle->SetDevicePoints(more);
    ASSERT_EQ(circle->GetDevicePointCount(0), 3);
    EXPECT_EQ(circle->GetDevicePoint(2, 0).X, 2.0);

    LQPoint3DArray one;
    one.Add(LQPoint3D(7, 7, 0));
    circle->SetDevicePoints(one);
    EXPECT_EQ(circle->GetDevicePoint(0, 0).X, 7.0);
    EXPECT_EQ(circle->GetDevicePoint(1, 0).X, 1.0);
    EXPECT_EQ(circle->HasProfileOption(), 0);
}

} // namespace
