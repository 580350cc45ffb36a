/*
 * Exercises the arc measure from its device points to its results, nominals, dimensions, hit tests
 * and archive. Most tests feed three points on a circle of radius 10 about the origin, which
 * finishes the measure, and then read values known in closed form. The view, the active part
 * system and the output settings come from the base fixture, so an arc's readings depend on both
 * its points and the system in use. Tests that change the system or add dimensions therefore keep
 * a strict order of steps.
 */
#include <gaugeengine/CGEMeasureObjectArc.h>

#include "MeasureTestView.h"

#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqdata/CLQArchiveElement.h>

namespace {

using Arc = CGEMeasureObjectArc;

// Adds one arc in the view, a feeder for it and two helpers for its dimensions. GoogleTest builds
// a new fixture for each test, so no test sees another's arc.
struct ArcTest : public MeasureTestView
{
    Arc* arc = create<Arc>(GEID_MEASURE_ARC);

    // Three points of the quarter circle of radius 10 about the origin, from `start` over `sweep`.
    void measureQuarter(Arc& into, double start = 0.0, double sweep = 90.0)
    {
        feed(into, circlePoints(0, 0, 10, 3, start, sweep));
    }

    // Answers the line count of the view's only dimension, 0 when there is none, and the negated
    // number of dimensions when there are several. Two dimensions give -2, which no expected line
    // count can match, so a group that wrongly splits shows up in the failure message.
    int dimLines()
    {
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        int dims = 0, lines = 0;
        for (int i = 0; i < view.GetObjectCount(1); ++i)
            if (CLQDIMObjectBase* dim = view.GetDIMObject(view.GetObject(i))) {
                ++dims;
                lines = static_cast<int>(dim->GetDIMData().GetInfos().GetSize());
            }
        return dims == 0 ? 0 : dims == 1 ? lines : -dims;
    }

    // Sets the row's flag first and then shows or hides the dimension. The dimension's ID is
    // copied before either step, so the hide call gets the ID the row held while it was shown. A
    // missing row ends only this helper, not the calling test.
    void setShown(const GUID& element, int on)
    {
        CGEResultElement* row = arc->GetMeasureResultElement(CLQGUID(element));
        ASSERT_TRUE(row);
        const CLQGUID dim = row->GetDIMID();
        row->SetShowDiagram(on);
        if (on)
            arc->ShowDIMObject(CLQGUID(element));
        else
            arc->HideDIMObject(CLQGUID(element), dim);
    }
};

// The arc length is a quarter of 2 * pi * 10, about 15.708, but the area is that of the full
// circle, pi * 100, not of the sector. The circular mil area is the squared diameter in mils: 20
// mm / 0.0254 = 787.4016, squared 620001.24.
TEST_F(ArcTest, QuarterCircleInEitherSenseAndAnyStoredMethod)
{
    struct Case
    {
        double start, sweep;
        int method;
    };
    for (const Case& c : {Case{0, 90, 0}, Case{90, -90, 0}, Case{0, 90, 2}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep << " " << c.method);
        // A new arc for each case keeps the method and points of the previous case out of the fit.
        Arc* a = create<Arc>(GEID_MEASURE_ARC);
        a->SetCalcMethod(c.method);
        measureQuarter(*a, c.start, c.sweep);
        ASSERT_TRUE(a->IsFinished());
        ASSERT_FALSE(a->IsCalcFailed());
        // Only the size of the sweep is fixed here, since the second case runs backwards. The last
        // check of the loop still ties GetAngle to the signed value exactly.
        EXPECT_TRUE(Near12(std::fabs(a->GetResultSweepAngle()), 90.0));
        EXPECT_TRUE(Near12(a->GetResultCircumference(), 15.707963267948966));
        EXPECT_TRUE(Near12(a->GetResultArea(), 314.1592653589793));
        EXPECT_TRUE(Near12(a->GetResultCMILArea(), 620001.2400018654));
        EXPECT_TRUE(Near12(a->GetResultRadius(), 10.0));
        EXPECT_TRUE(Near12(a->GetResultDiameter(), 20.0));
        EXPECT_EQ(a->GetAngle(), a->GetResultSweepAngle());
    }
}

// With start 0 and sweep 90 the middle point lies at 45 degrees, so both its coordinates are 10 /
// sqrt(2), about 7.071. A swapped start and end would fail at the first and last point.
TEST_F(ArcTest, ResultPointsRunFromStartThroughTheMiddleToTheEnd)
{
    measureQuarter(*arc);
    LQPoint3DArray points;
    arc->GetResultPoints(points);
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[0].X, 10.0, 1e-5);
    EXPECT_NEAR(points[0].Y, 0.0, 1e-5);
    EXPECT_NEAR(points[1].X, 10.0 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(points[1].Y, 10.0 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(points[2].X, 0.0, 1e-5);
    EXPECT_NEAR(points[2].Y, 10.0, 1e-5);
    EXPECT_EQ(points[1].Z, 0.0);

    OwningObjectManager target;
    CLQGraphicObjectBase* clone = arc->GetGraphicClone(&target);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetPointCount(), 3);
    EXPECT_TRUE(clone->IsFinished());
}

// Over a sweep of 90 degrees the arc length is radius * pi / 2. Radius 10 gives 15.708, the length
// 31.416 gives back radius 20, and a length tolerance of 1.5708 gives a radius tolerance of 1. The
// area nominal again means the full circle. The arc must be measured first, because the factor
// comes from its sweep.
TEST_F(ArcTest, CircumferenceNominalIsTheArcLength)
{
    measureQuarter(*arc);
    arc->GetNominalSize(Arc::RESULT_RADIUS, 0)->SetNominal(10.0);
    EXPECT_TRUE(Near12(arc->GetNominalSize(Arc::RESULT_CIRCUMFERENCE, 0)->GetNominal(), 15.707963267948966));
    EXPECT_TRUE(Near12(arc->GetNominalSize(Arc::RESULT_AREA, 0)->GetNominal(), 314.1592653589793));
    arc->GetNominalSize(Arc::RESULT_CIRCUMFERENCE, 0)->SetNominal(31.41592653589793);
    EXPECT_TRUE(Near12(arc->GetNominalSize(Arc::RESULT_RADIUS, 0)->GetNominal(), 20.0));
    arc->GetNominalSize(Arc::RESULT_CIRCUMFERENCE, 0)->SetUpperTolerance(1.5707963267948966, 0);
    EXPECT_TRUE(Near12(arc->GetNominalSize(Arc::RESULT_RADIUS, 0)->GetUpperTolerance(), 1.0));

    // Before a sweep is measured the arc length relates to nothing and the others stay.
    Arc fresh;
    fresh.GetNominalSize(Arc::RESULT_CIRCUMFERENCE, 0)->SetNominal(5.0);
    EXPECT_EQ(fresh.GetNominalSize(Arc::RESULT_RADIUS, 0)->GetNominal(), 0.0);
    // The link is cut in this direction too: radius 2 moves the diameter to 4 but leaves the arc
    // length nominal at the 5 set above.
    fresh.GetNominalSize(Arc::RESULT_RADIUS, 0)->SetNominal(2.0);
    EXPECT_TRUE(Near12(fresh.GetNominalSize(Arc::RESULT_DIAMETER, 0)->GetNominal(), 4.0));
    EXPECT_TRUE(Near12(fresh.GetNominalSize(Arc::RESULT_CIRCUMFERENCE, 0)->GetNominal(), 5.0));
}

// Start and end angles in a turned system stay in [0, 360), so a nominal of the angle the user reads
// judges them (they once came out unwrapped: -320 and -300 for an arc the system at 330 reads from 40
// to 60, out of a nominal of 40 +/- 0.5).
TEST_F(ArcTest, AnglesInATurnedSystemStayInOneTurn)
{
    struct Case
    {
        double start, sweep, rotation; // the arc in machine degrees, the system's X axis
        double systemStart, systemEnd;
    };
    // Each expected angle is the machine angle less the rotation, brought into one turn. Start 10
    // at rotation 30 gives -20, so 340; start 10 at 330 gives -320, so 40. The third system-free
    // row wraps at its end: 350 + 40 = 390, so 30. The last row runs backwards: 60 - 330 = -270
    // gives 90, and 20 - 330 = -310 gives 50.
    const Case cases[] = {
        {40, 90, 30, 10, 100}, {10, 90, 30, 340, 70},  {10, 20, 330, 40, 60},
        {350, 40, 0, 350, 30}, {350, 40, 330, 20, 60}, {60, -40, 330, 90, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep << " at " << c.rotation);
        // Drops the system of the previous case, so the new arc is measured in machine coordinates
        // before its own system is set.
        GetGEAlignManager().RemoveAll();
        Arc* a = create<Arc>(GEID_MEASURE_ARC);
        measureQuarter(*a, c.start, c.sweep);
        ASSERT_FALSE(a->IsCalcFailed());
        // Kept to show that changing the system alters only what is read: the stored start angle
        // must stay exactly equal after the update.
        const double machineStart = a->GetStartAngleMember();
        usePartSystem(LQPointD(0, 0), c.rotation);
        // GetStartAngle and GetEndAngle must follow the new system at once, while the result
        // values are read only after UpdateAlign below.
        EXPECT_NEAR(a->GetStartAngle(), c.systemStart, 1e-9);
        EXPECT_NEAR(a->GetEndAngle(), c.systemEnd, 1e-9);
        GetGEMeasureObjectManager().UpdateAlign(GEMCALC_ALL);
        EXPECT_NEAR(a->GetResultStartAngle(), c.systemStart, 1e-9);
        EXPECT_NEAR(a->GetResultEndAngle(), c.systemEnd, 1e-9);
        EXPECT_EQ(a->GetStartAngleMember(), machineStart);
        // The nominal is set to the expected reading, so an angle that is off by a whole turn
        // would fall outside the tolerance of 0.5.
        for (const int result : {Arc::RESULT_START_ANGLE, Arc::RESULT_END_ANGLE}) {
            CGENominalSize* nominal = a->GetNominalSize(result, 0);
            ASSERT_TRUE(nominal);
            nominal->SetNominal(result == Arc::RESULT_START_ANGLE ? c.systemStart : c.systemEnd);
            nominal->SetUpperTolerance(0.5, 1);
            EXPECT_EQ(nominal->IsValid(), GERV_WITHIN) << result;
        }
    }
}

TEST_F(ArcTest, DimensionGroupsAndTheFullCircle)
{
    measureQuarter(*arc);
    struct Step
    {
        GUID element;
        int on;
        int lines; // of the one dimension; 0 none
    };
    // The rows build on each other: each starts from the dimensions the previous one left. Area
    // and circular mil share one dimension, as do sweep angle and circumference, so the second of
    // a pair adds a line and hiding one keeps the other. The dimension goes with its last line.
    const Step steps[] = {
        {GEID_RESULT_AREA, 1, 1},        {GEID_RESULT_CIRCULAR_MIL, 1, 2},
        {GEID_RESULT_AREA, 0, 1},        {GEID_RESULT_CIRCULAR_MIL, 0, 0},
        {GEID_RESULT_SWEEP_ANGLE, 1, 1}, {GEID_RESULT_CIRCUMFERENCE, 1, 2},
        {GEID_RESULT_SWEEP_ANGLE, 0, 1}, {GEID_RESULT_CIRCUMFERENCE, 0, 0},
        {GEID_RESULT_START_ANGLE, 1, 1}, {GEID_RESULT_START_ANGLE, 0, 0},
    };
    for (const Step& s : steps) {
        setShown(s.element, s.on);
        EXPECT_EQ(dimLines(), s.lines);
    }

    // Device (-10, 0) lies on the circle but off the quarter arc; a radius dimension shows the circle.
    const LQRectF offArc(189.0f, 149.0f, 2.0f, 2.0f);
    // The canvas centre is (200, 150), so device (-10, 0) falls on (190, 150), the middle of this
    // 2 by 2 rectangle.
    EXPECT_EQ(arc->HitTest(offArc), 0);
    setShown(GEID_RESULT_RADIUS, 1);
    // Called after the radius dimension is shown and before the hit test. After hiding it, the
    // test expects no hit without a second call.
    arc->PrepareDrawPath();
    EXPECT_EQ(arc->HitTest(offArc), 1);
    setShown(GEID_RESULT_RADIUS, 0);
    EXPECT_EQ(arc->HitTest(offArc), 0);
}

TEST_F(ArcTest, DimensionAnchorsOnTheCanvas)
{
    measureQuarter(*arc); // canvas centre (200, 150), radius 10, start 0, sweep 90
    struct Case
    {
        int style;
        int answer;
        LQPointF pivot;
        float pivotAngle;
    };
    // Canvas y runs down, so the device end point (0, 10) lands on (200, 140) and its angle 90
    // reads as 270. The start at angle 0 reads as 360, not 0, and the sweep of 90 becomes -90.
    // Style 101 is checked for its length, the radius, so the angle in its row is not compared.
    // Style 3 must be refused with 0.
    for (const Case& c : {Case{101, 1, LQPointF(200, 150), 0}, Case{151, 1, LQPointF(200, 150), 360},
                          Case{183, 1, LQPointF(210, 150), 360}, Case{184, 1, LQPointF(200, 140), 270},
                          Case{3, 0, LQPointF(), 0}}) {
        SCOPED_TRACE(c.style);
        CLQDIMBaseData data(static_cast<LQDIMStyle>(c.style), 0.0f, 0.0f);
        ASSERT_EQ(arc->GetDIMData(data, CLQGUID()), c.answer);
        if (!c.answer)
            continue;
        ASSERT_GE(data.GetPivotPoints().GetSize(), 1);
        EXPECT_NEAR(data.GetPivotPoints()[0].X, c.pivot.X, 1e-3);
        EXPECT_NEAR(data.GetPivotPoints()[0].Y, c.pivot.Y, 1e-3);
        if (c.style == 101) {
            EXPECT_FLOAT_EQ(data.GetPivotLength(), 10.0f);
        } else {
            EXPECT_NEAR(data.GetPivotAngle(), c.pivotAngle, 1e-3);
        }
        if (c.style == 151) {
            EXPECT_FLOAT_EQ(data.GetAngle(), -90.0f);
        }
    }
}

TEST_F(ArcTest, ArchiveRoundTripAndMissingChild)
{
    measureQuarter(*arc, 40.0, 90.0);
    CLQArchiveElement root;
    ASSERT_EQ(arc->Write(&root), 1);
    CLQArchiveElement* child = root.GetChild("Measure Object Arc Ver.2");
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->GetAttribute("Start Point"));

    // Starts unmeasured, so whatever it holds after Read comes from the archive. Stored angles and
    // points must match exactly; the sweep is compared through Near12.
    Arc copy;
    ASSERT_EQ(copy.Read(&root), 1);
    EXPECT_EQ(copy.GetStartAngleMember(), arc->GetStartAngleMember());
    EXPECT_EQ(copy.GetEndAngleMember(), arc->GetEndAngleMember());
    EXPECT_EQ(copy.GetStartPoint().X, arc->GetStartPoint().X);
    EXPECT_EQ(copy.GetEndPoint().Y, arc->GetEndPoint().Y);
    EXPECT_TRUE(Near12(copy.GetResultSweepAngle(), arc->GetResultSweepAngle()));

    std::unique_ptr<CLQGraphicObjectBase> clone(arc->GetClone());
    auto* cloned = dynamic_cast<Arc*>(clone.get());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->GetEndAngleMember(), arc->GetEndAngleMember());

    CLQArchiveElement shapeOnly;
    // The qualified call skips the arc's own Write and stores only the base shape. The arc's child
    // element is then absent, and Read must report 0.
    arc->CLQGraphicObjectBase::Write(&shapeOnly);
    EXPECT_EQ(copy.Read(&shapeOnly), 0);
}

// A failed fit keeps the old radius but gives no result points, so a reader must check
// IsCalcFailed before using a value. The new points (0, 0), (1, 2) and (2, 4) lie on one line,
// through which no circle passes.
TEST_F(ArcTest, FailedFitKeepsValuesAndReadsNoCentre)
{
    measureQuarter(*arc);
    LQPoint3DArray collinear;
    for (int i = 0; i < 3; ++i)
        collinear.Add(LQPoint3D(1.0 * i, 2.0 * i, 0.0));
    arc->SetDevicePoints(collinear);
    EXPECT_EQ(arc->Calculate(GEMCALC_ALL), 0);
    EXPECT_TRUE(arc->IsCalcFailed());
    EXPECT_EQ(arc->GetResultPointCount(), 0);
    EXPECT_TRUE(Near12(arc->GetResultRadius(), 10.0));
    LQPoint3DArray out;
    arc->GetResultPoints(out);
    EXPECT_EQ(out.GetSize(), 0);
    OwningObjectManager target;
    EXPECT_EQ(arc->GetGraphicClone(&target), nullptr);
    arc->ResetDrawPoints();
    EXPECT_EQ(arc->GetPointCount(), 0);
    // Without a centre the call must answer 0 before it writes through the null pointer.
    EXPECT_EQ(arc->GetConstructSegmentPoint(nullptr, 0.0), 0);
}

} // namespace
