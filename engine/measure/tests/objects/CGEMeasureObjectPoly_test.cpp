/*
 * Measures closed polygons and open polylines and checks length, area, centre, failure handling,
 * archive, clones and dimensions. Both kinds collect points in multi mode: points are only stored
 * until FinishMultiMode() runs the calculation, so a test that wants results has to finish first.
 * The local helper does both steps, and the tests then read the results from the measure.
 * Finishing and succeeding are separate states: a measure with unusable points is finished,
 * reports a failed calculation and has no result points.
 */
#include <gaugeengine/CGEMeasureObjectPoly.h>

#include "MeasureTestDimensions.h"

#include <gaugeengine/GEKindIDs.h>

#include <gaugeengine/CGEMeasureObjectPolygon.h>
#include <gaugeengine/CGEMeasureObjectPolyline.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <memory>

namespace {

using PolyTest = MeasureTestView;

// Collects the points in multi mode and finishes as the program logic does.
void measure(CGEMeasureBase& m, const std::vector<LQPoint3D>& points)
{
    // The step argument -1 stands for the current step.
    for (const LQPoint3D& p : points)
        m.AddDevicePoint(p, -1);
    // A fatal assertion leaves only this helper, not the calling test; the measure then stays
    // unfinished and the caller's own checks run on it.
    ASSERT_EQ(m.CanFinishMultiMode(), 1);
    m.FinishMultiMode();
}

// The same square is entered once counter-clockwise and once clockwise. A signed area would be 100
// for one and -100 for the other, so the expected 100 for both proves that the sense is removed.
TEST_F(PolyTest, SquareInEitherSense)
{
    // Each corner has a different height, so the later check for Z = 0 shows that finishing
    // flattens the stored device points.
    const std::vector<LQPoint3D> senses[] = {
        {LQPoint3D(0, 0, 1), LQPoint3D(10, 0, 2), LQPoint3D(10, 10, 3), LQPoint3D(0, 10, 4)},
        {LQPoint3D(0, 0, 1), LQPoint3D(0, 10, 2), LQPoint3D(10, 10, 3), LQPoint3D(10, 0, 4)},
    };
    for (const auto& corners : senses) {
        auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(polygon->GetMeasureResultCount(), 5);
        feed(*polygon, corners);
        // Multi mode: nothing is calculated until the measurement is finished.
        EXPECT_FALSE(polygon->IsFinished());
        EXPECT_EQ(polygon->GetResultPointCount(), 0);
        polygon->FinishMultiMode();
        ASSERT_TRUE(polygon->IsFinished());
        ASSERT_EQ(polygon->IsCalcFailed(), 0);
        // Four corners give five result points because the centre is stored as well, at index 0.
        ASSERT_EQ(polygon->GetResultPointCount(), 5);
        EXPECT_TRUE(Near12(polygon->CGEMeasureBase::GetResultPoint(0), LQPoint3D(5, 5, 0)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(polygon->GetDevicePoint(i, 0).Z, 0.0);
        EXPECT_TRUE(Near12(polygon->GetResultCenterPoint(), LQPoint3D(5, 5, 0)));
        // The closing side counts: four sides of 10 make 40, where the open polyline over such
        // corners gives 30.
        EXPECT_TRUE(Near12(polygon->GetResultLength(), 40.0));
        EXPECT_TRUE(Near12(polygon->GetResultArea(), 100.0));
        // A circular mil is the area of a circle one mil (0.0254 mm) across, about 5.067e-4 square
        // millimetres, so 100 square millimetres make about 197352.5.
        EXPECT_TRUE(Near12(polygon->GetResultCMILArea(), 197352.52413880287));
        EXPECT_EQ(polygon->GetPointCount(), 4);
        LQPoint3DArray points;
        EXPECT_EQ(polygon->GetConstructPolyPoints(&points), 1);
        EXPECT_EQ(points.GetSize(), 4);
    }
}

// The square has sides of 10000 micrometres, which is 10 mm. The area follows the output unit and
// becomes 1e8, while the circular-mil value has to equal that of the 10 mm square, so the unit
// must be taken out before the conversion.
TEST_F(PolyTest, CircularMilDoesNotDependOnTheOutputUnit)
{
    setOutputUnit(LQCU_UM);
    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    measure(*polygon,
            {LQPoint3D(0, 0, 0), LQPoint3D(10000, 0, 0), LQPoint3D(10000, 10000, 0), LQPoint3D(0, 10000, 0)});
    EXPECT_TRUE(Near12(polygon->GetResultArea(), 1e8));
    EXPECT_TRUE(Near12(polygon->GetResultCMILArea(), 197352.52413880287));
}

// No side joins the last point to the first: three sides of 10 give 30, and the area is exactly 0
// although the points are the corners of a square.
TEST_F(PolyTest, PolylineIsOpen)
{
    auto* polyline = create<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetMeasureResultCount(), 3);
    measure(*polyline, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0), LQPoint3D(0, 10, 0)});
    ASSERT_EQ(polyline->IsCalcFailed(), 0);
    EXPECT_TRUE(Near12(polyline->GetResultLength(), 30.0));
    EXPECT_EQ(polyline->GetResultArea(), 0.0);
    LQPoint3DArray points;
    polyline->GetResultPoints(points);
    EXPECT_EQ(points.GetSize(), 4);
}

// Both kinds need three points that are not on one line, the open polyline included. The failure
// shows only after finishing, since CanFinishMultiMode() still answers 1 for these inputs.
TEST_F(PolyTest, TooFewOrDegeneratePointsFailButFinish)
{
    struct Case
    {
        const char* what;
        std::vector<LQPoint3D> points;
    };
    for (const GUID& kind : {GEID_MEASURE_POLYGON, GEID_MEASURE_POLYLINE})
        for (const Case& c :
             {Case{"two", {LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0)}},
              Case{"collinear", {LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0), LQPoint3D(2, 0, 0)}},
              Case{"NaN", {LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0), LQPoint3D(0.0, kNaN, 0.0)}}}) {
            // Created through the base class, so one loop body serves both kinds.
            auto* m = create<CGEMeasureBase>(kind);
            measure(*m, c.points);
            EXPECT_TRUE(m->GetGraphicObject()->IsFinished()) << c.what;
            EXPECT_EQ(m->IsCalcFailed(), 1) << c.what;
            EXPECT_EQ(m->GetResultPointCount(), 0) << c.what;
            // With no result points the null query for a centre answers 0, and there is nothing to
            // clone.
            EXPECT_EQ(m->GetConstructCenterPoint(nullptr), 0) << c.what;
            EXPECT_EQ(m->GetGraphicClone(&GetGEMeasureObjectManager()), nullptr) << c.what;
        }
}

// The replacement points (0, 0) to (3, 3) are as many as before but lie on one line. Calculate()
// fails, and the area of 100 from the square stays readable beside the failure flag.
TEST_F(PolyTest, FailureKeepsThePreviousValues)
{
    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    measure(*polygon, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0), LQPoint3D(0, 10, 0)});
    LQPoint3DArray line;
    for (int i = 0; i < 4; ++i)
        line.Add(LQPoint3D(double(i), double(i), 0.0));
    polygon->SetDevicePoints(line);
    EXPECT_EQ(polygon->Calculate(GEMCALC_ALL), 0);
    EXPECT_EQ(polygon->IsCalcFailed(), 1);
    EXPECT_TRUE(Near12(polygon->GetResultArea(), 100.0));
}

TEST_F(PolyTest, ArchiveRoundTripAndMissingChild)
{
    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    measure(*polygon, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0), LQPoint3D(0, 10, 0)});
    CGEMeasureObjectPolygon read(&GetGEMeasureObjectManager());
    lqtest::ArchiveRoundTrip<CLQGraphicObjectBase>(*polygon, read);
    EXPECT_EQ(read.GetShape(), CLQGUID(GEID_MEASURE_POLYGON));
    EXPECT_EQ(read.GetDevicePointCount(0), 4);
    // The points alone must be enough to work the figure out again after reading.
    EXPECT_EQ(read.Calculate(GEMCALC_ALL), 1);
    EXPECT_TRUE(Near12(read.GetResultArea(), 100.0));

    CGEMeasureObjectPolyline other(&GetGEMeasureObjectManager());
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Polygon");
    polygon->Write(root);
    // The polyline reads the shape part but finds no element of its own.
    EXPECT_EQ(other.Read(root), 0);
    // Reading the polygon's shape part must not turn the polyline into a polygon, even though the
    // read fails.
    EXPECT_EQ(other.GetShape(), CLQGUID(GEID_MEASURE_POLYLINE));
}

TEST_F(PolyTest, CloneKeepsTheClassAndTheMeasure)
{
    auto* polyline = create<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE);
    measure(*polyline, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0)});
    // The caller owns the clone. The cast proves that it kept its class, and the length 10 + 10 =
    // 20 that its results came along.
    std::unique_ptr<CLQGraphicObjectBase> clone(polyline->GetClone());
    auto* copy = dynamic_cast<CGEMeasureObjectPolyline*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Near12(copy->GetResultLength(), 20.0));
    OwningObjectManager target;
    // Unlike GetClone(), this makes a graphic object for another manager, with one point and one
    // handle per vertex.
    CLQGraphicObjectBase* plain = polyline->GetGraphicClone(&target);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetPointCount(), 3);
    EXPECT_EQ(plain->GetControlHandleCount(), 3);
}

TEST_F(PolyTest, DimensionFollowsTheDiagramFlags)
{
    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    measure(*polygon, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0), LQPoint3D(0, 10, 0)});
    ExpectGroupSequence(*polygon, GEID_RESULT_X, GEID_RESULT_Y);
    // The circular-mil area alone makes the dimension with that one line.
    SwitchDiagram(*polygon, GEID_RESULT_CIRCULAR_MIL, 1);
    // One entry per dimension, holding its number of lines: a single dimension with a single line.
    EXPECT_EQ(DimensionLines(*polygon), std::vector<int>{1});

    auto* polyline = create<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE);
    measure(*polyline, {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 10, 0)});
    ExpectGroupSequence(*polyline, GEID_RESULT_LENGTH, GEID_RESULT_X);
    // The open contour has no area to show.
    EXPECT_EQ(polyline->GetMeasureResultElement(CLQGUID(GEID_RESULT_AREA)), nullptr);
}

} // namespace
