/*
 * Measures single points and checks what the object then reports: the combined position, its
 * canvas point, the nominals, the dimensions and the archive form. A test creates the measure in
 * the view, feeds it device points where a result is needed, and reads the values back from the
 * same object. A failed calculation leaves the last good value in place, so validity is checked
 * through the failure flag and the number of result points.
 */
#include <gaugeengine/CGEMeasureObjectPoint.h>

#include "MeasureTestDimensions.h"

#include <gaugeengine/GEKindIDs.h>

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

namespace {

using PointTest = MeasureTestView;

// One point is enough to finish. A further point adds no second result but moves the single one to
// the mean: (1, 2, 3) and (3, 4, 5) give (2, 3, 4).
TEST_F(PointTest, FirstPointFinishesAndLaterPointsRecombine)
{
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetMeasureResultCount(), 2);
    feed(*point, {LQPoint3D(1, 2, 3)});
    ASSERT_TRUE(point->IsFinished());
    EXPECT_TRUE(Near12(point->GetResultPoint(), LQPoint3D(1, 2, 3)));
    // Z is reported: its row is supported.
    ASSERT_NE(point->GetNominal(CGEMeasureObjectPoint::kPoint, 2), nullptr);
    EXPECT_EQ(point->GetPointCount(), 1);
    // The view maps device (x, y) to (x + 200, 150 - y), so (1, 2) is drawn at (201, 148).
    EXPECT_EQ(point->GetPoint(0), LQPointF(201, 148));

    feed(*point, {LQPoint3D(3, 4, 5)});
    EXPECT_EQ(point->GetResultPointCount(), 1);
    EXPECT_TRUE(Near12(point->GetResultPoint(), LQPoint3D(2, 3, 4)));
    EXPECT_TRUE(Near12(point->GetResultPolar().X, std::hypot(2.0, 3.0)));
    LQPoint3D out;
    // A null output only asks whether a point is available and gets the same answer as a real one.
    EXPECT_EQ(point->GetConstructPoint(nullptr), 1);
    EXPECT_EQ(point->GetConstructPoint(&out), 1);
    EXPECT_TRUE(Near12(out, LQPoint3D(2, 3, 4)));
    LQPoint3DArray points;
    // The list form is flat: Z is 0 here although GetResultPoint() gives 4.
    point->GetResultPoints(points);
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_TRUE(Near12(points[0], LQPoint3D(2, 3, 0)));
}

TEST_F(PointTest, PartSystemShiftsTheResultNotTheResultPoint)
{
    usePartSystem(LQPointD(10.0, 20.0), 0.0);
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*point, {LQPoint3D(1, 2, 3)});
    // The qualified call reads the stored point in machine coordinates. The class's own
    // GetResultPoint() applies the part system: 1 - 10 = -9, 2 - 20 = -18, and Z is untouched.
    EXPECT_TRUE(Near12(point->CGEMeasureBase::GetResultPoint(0), LQPoint3D(1, 2, 3)));
    EXPECT_TRUE(Near12(point->GetResultPoint(), LQPoint3D(-9, -18, 3)));
}

TEST_F(PointTest, PointAndPolarNominalsDescribeOnePoint)
{
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    // Either form of the nominal rewrites the other: (0, 2) is radius 2 at 90 degrees, and radius
    // 3 at 180 degrees is (-3, 0).
    point->ChangedPointNominal(LQPointD(0, 2));
    EXPECT_EQ(point->GetNominal(CGEMeasureObjectPoint::kPolar, 0)->GetNominal(), 2.0);
    EXPECT_EQ(point->GetNominal(CGEMeasureObjectPoint::kPolar, 1)->GetNominal(), 90.0);
    point->ChangedPolarNominal(LQPointD(3, 180));
    EXPECT_EQ(point->GetNominal(CGEMeasureObjectPoint::kPoint, 0)->GetNominal(), -3.0);
    // Compared exactly, so the conversion may not leave the tiny remainder that 3 * sin(pi) has in
    // doubles.
    EXPECT_EQ(point->GetNominal(CGEMeasureObjectPoint::kPoint, 1)->GetNominal(), 0.0);
}

TEST_F(PointTest, NaNFailsAndKeepsThePreviousValue)
{
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*point, {LQPoint3D(1, 2, 3)});
    LQPoint3DArray bad;
    bad.Add(LQPoint3D(kNaN, 0.0, 0.0));
    bad.Add(LQPoint3D(7, 7, 7));
    point->SetDevicePoints(bad);
    // The array holds two points but the group keeps its one, so only the NaN gets in and (7, 7,
    // 7) is dropped.
    EXPECT_EQ(point->GetDevicePointCount(0), 1);
    EXPECT_EQ(point->Calculate(GEMCALC_ALL), 0);
    EXPECT_EQ(point->IsCalcFailed(), 1);
    EXPECT_EQ(point->GetResultPointCount(), 0);
    // The old value stays readable after the failure; only the flag and the empty result list tell
    // that it is stale.
    EXPECT_TRUE(Near12(point->GetResultPoint(), LQPoint3D(1, 2, 3)));
    EXPECT_EQ(point->GetConstructPoint(nullptr), 0);
    EXPECT_EQ(point->GetGraphicClone(&GetGEMeasureObjectManager()), nullptr);
}

TEST_F(PointTest, ArchiveRoundTripAndMissingChild)
{
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*point, {LQPoint3D(1, 2, 3)});
    CGEMeasureObjectPoint read(&GetGEMeasureObjectManager());
    lqtest::ArchiveRoundTrip<CLQGraphicObjectBase>(*point, read);
    EXPECT_TRUE(Near12(read.GetDevicePoint(0, 0), LQPoint3D(1, 2, 3)));
    EXPECT_TRUE(Near12(read.GetResultPoint(), LQPoint3D(1, 2, 3)));

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Shape only");
    // The qualified call writes the shape part alone, so Read() finds no element of the measure
    // itself and must answer 0.
    point->CLQGraphicObjectBase::Write(root);
    EXPECT_EQ(read.Read(root), 0);
}

TEST_F(PointTest, DimensionFollowsTheDiagramFlags)
{
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*point, {LQPoint3D(1, 2, 3)});
    ExpectGroupSequence(*point, GEID_RESULT_X, GEID_RESULT_Z);
}

} // namespace
