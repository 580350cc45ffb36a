/*
 * Checks the line measure from fitting points to evaluation, drawing, cloning, archiving and
 * dimensions. Each test creates a line in the test view and feeds it device points, and the line
 * fits itself once its group holds the minimum count. Most expected values come from the segment
 * (1, 1) to (4, 5), a 3-4-5 triangle with length 5. The fitted ends stay in machine coordinates,
 * while values such as the midpoint are evaluated in the part system. After a failed calculation
 * the ends are gone but the last good distance remains.
 */
#include <gaugeengine/CGEMeasureObjectLine.h>

#include "MeasureTestDimensions.h"

#include <gaugeengine/GEKindIDs.h>

#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <cmath>
#include <memory>

namespace {

using LineTest = MeasureTestView;

// The qualified name calls the base class version directly, whatever a derived class declares
// under the same name.
LQPoint3D resultPoint(CGEMeasureBase& m, int i) { return m.CGEMeasureBase::GetResultPoint(i); }

TEST_F(LineTest, TwoPointsFitFinishAndEvaluate)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetMeasureResultCount(), 7);
    feed(*line, {LQPoint3D(1, 1, 0)});
    EXPECT_FALSE(line->IsFinished());
    // The second feed adds to the first point instead of replacing it, which brings the group to
    // the two points a line needs by default.
    feed(*line, {LQPoint3D(4, 5, 0)});
    ASSERT_TRUE(line->IsFinished());
    EXPECT_EQ(line->IsCalcFailed(), 0);
    ASSERT_EQ(line->GetResultPointCount(), 2);
    EXPECT_TRUE(Near12(resultPoint(*line, 0), LQPoint3D(1, 1, 0)));
    EXPECT_TRUE(Near12(resultPoint(*line, 1), LQPoint3D(4, 5, 0)));
    EXPECT_TRUE(Near12(line->GetResultDistance(), 5.0));
    EXPECT_EQ(line->GetResultStraightness(), 0.0);
    EXPECT_EQ(line->GetResultLineProfile(), LQSizeD(0, 0));
    // The difference is start minus end, so a line that runs up and to the right has negative
    // parts: 1 - 4 = -3 and 1 - 5 = -4.
    const LQSize3D diff = line->GetResultDistanceDiff();
    EXPECT_TRUE(Near12(diff.Width, -3.0));
    EXPECT_TRUE(Near12(diff.Height, -4.0));
    EXPECT_EQ(diff.Depth, 0.0);
    EXPECT_TRUE(Near12(line->GetResultMidPoint(), LQPoint3D(2.5, 3.0, 0.0)));
    EXPECT_TRUE(Near12(line->GetResultAngle(), std::atan2(4.0, 3.0) * 180.0 / M_PI));
    // X of the polar midpoint is its distance from the origin, here about 3.905.
    EXPECT_TRUE(Near12(line->GetResultMidPolar().X, std::hypot(2.5, 3.0)));
    EXPECT_EQ(line->HasProfileOption(), 0);
    // The canvas ends: device (x, y) at (x + 200, 150 - y).
    ASSERT_EQ(line->GetPointCount(), 2);
    EXPECT_EQ(line->GetPoint(0), LQPointF(201, 149));
    EXPECT_EQ(line->GetPoint(1), LQPointF(204, 145));

    LQPoint3D mid;
    EXPECT_EQ(line->GetConstructMidPoint(&mid), 1);
    EXPECT_TRUE(Near12(mid, LQPoint3D(2.5, 3.0, 0.0)));
    // The fraction counts from the start point: 1 + (4 - 1) / 3 = 2 in X.
    EXPECT_EQ(line->GetConstructSegmentPoint(&mid, 1.0 / 3.0), 1);
    EXPECT_TRUE(Near12(mid.X, 2.0));
    LQPoint3DArray ends;
    EXPECT_EQ(line->GetConstructLine(&ends), 1);
    EXPECT_EQ(ends.GetSize(), 2);
}

// The ends take the lowest and highest Z of the group, not the heights of the outer points. Going
// from 0.2 to 0.1 the line falls, so the highest, 0.5, comes first; going from 0.1 to 0.2 it
// rises, so the lowest comes first.
TEST_F(LineTest, EndHeightsFollowTheDirectionOfMeasuring)
{
    struct Case
    {
        double z0, z1, z2, startZ, endZ;
    };
    for (const Case& c : {Case{0.2, 0.5, 0.1, 0.5, 0.1}, Case{0.1, 0.5, 0.2, 0.1, 0.5}}) {
        auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
        feed(*line, {LQPoint3D(0.0, 0.0, c.z0), LQPoint3D(1.0, 0.0, c.z1)});
        EXPECT_EQ(line->HasProfileOption(), 0);
        // A further point recalculates over the whole group.
        line->AddDevicePoint(LQPoint3D(2.0, 0.0, c.z2), -1);
        ASSERT_EQ(line->GetResultPointCount(), 2);
        EXPECT_EQ(resultPoint(*line, 0).Z, c.startZ);
        EXPECT_EQ(resultPoint(*line, 1).Z, c.endZ);
        // The height difference counts in the length: 2 along X and 0.4 in Z.
        EXPECT_TRUE(Near12(line->GetResultDistance(), std::sqrt(4.0 + 0.4 * 0.4)));
        EXPECT_EQ(line->HasProfileOption(), 1);
    }
}

TEST_F(LineTest, StraightnessIsTheSpreadOfTheProfile)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    // With the default minimum the line would already be complete at two points, so the count is
    // raised to take in the whole profile.
    line->SetDeviceMinCount(4, 0);
    feed(*line,
         {LQPoint3D(0, 0, 0), LQPoint3D(1.0, 0.1, 0.0), LQPoint3D(2.0, -0.1, 0.0), LQPoint3D(3, 0, 0)});
    const LQSizeD profile = line->GetResultLineProfile();
    EXPECT_GT(profile.Width, 0.0);
    EXPECT_LT(profile.Height, 0.0);
    // Width is the largest deviation on one side of the line and Height, a negative number, the
    // largest on the other. Deviations of 0.09 and -0.09 would give a straightness of 0.18.
    EXPECT_TRUE(Near12(line->GetResultStraightness(), profile.Width - profile.Height));
}

TEST_F(LineTest, PartSystemMovesTheEvaluationNotTheResultPoints)
{
    // The part system is set before the points are fed, so the first evaluation already uses it.
    // Its origin at (10, 20) moves the midpoint (2.5, 3) to (-7.5, -17).
    usePartSystem(LQPointD(10.0, 20.0), 0.0);
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    EXPECT_TRUE(Near12(resultPoint(*line, 0), LQPoint3D(1, 1, 0)));
    const LQPoint3D mid = line->GetResultMidPoint();
    EXPECT_TRUE(Near12(mid.X, 2.5 - 10));
    EXPECT_TRUE(Near12(mid.Y, 3 - 20));
}

TEST_F(LineTest, HoughFitRastersAtTheCalibratedPixelSize)
{
    setCalibration(2.0, LQCU_UM);
    // The pixel size is held in millimetres: 2 µm per pixel gives 0.002.
    EXPECT_TRUE(Near12(CGEMeasureUnit::GetPixelSize(), 0.002));

    // The robust fit keeps to the line the points share and ignores the stray one.
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    line->SetCalcMethod(CGEMeasureObjectLine::kHoughMethod);
    line->SetDeviceMinCount(6, 0);
    // The fifth point, 0.3 above the others, is the stray one. The remaining five share Y = 1 and
    // span X from 0 to 0.8, which gives the expected length.
    feed(*line, {LQPoint3D(0, 1, 0), LQPoint3D(0.2, 1.0, 0.0), LQPoint3D(0.4, 1.0, 0.0),
                 LQPoint3D(0.6, 1.0, 0.0), LQPoint3D(0.3, 1.3, 0.0), LQPoint3D(0.8, 1.0, 0.0)});
    ASSERT_EQ(line->IsCalcFailed(), 0);
    EXPECT_NEAR(resultPoint(*line, 0).Y, 1.0, 0.01);
    EXPECT_NEAR(resultPoint(*line, 1).Y, 1.0, 0.01);
    EXPECT_NEAR(line->GetResultDistance(), 0.8, 0.01);
}

TEST_F(LineTest, BadInputFailsAndKeepsThePreviousValues)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    // A good fit comes first, so that there is a distance of 5 for the failing cases to keep.
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    ASSERT_EQ(line->IsCalcFailed(), 0);

    struct Case
    {
        const char* what;
        LQPoint3DArray points;
    };
    // Two equal points have no direction, so no line can be fitted through them.
    LQPoint3DArray coincident;
    coincident.Add(LQPoint3D(2, 2, 0));
    coincident.Add(LQPoint3D(2, 2, 0));
    LQPoint3DArray notANumber;
    notANumber.Add(LQPoint3D(2, 2, 0));
    notANumber.Add(LQPoint3D(kNaN, 2.0, 0.0));
    for (const Case& c : {Case{"coincident", coincident}, Case{"NaN", notANumber}}) {
        LQPoint3DArray points = c.points;
        line->SetDevicePoints(points);
        EXPECT_EQ(line->Calculate(GEMCALC_ALL), 0) << c.what;
        EXPECT_EQ(line->IsCalcFailed(), 1) << c.what;
        EXPECT_EQ(line->GetResultPointCount(), 0) << c.what;
        EXPECT_TRUE(Near12(line->GetResultDistance(), 5.0));
        LQPoint3D mid;
        EXPECT_EQ(line->GetConstructMidPoint(&mid), 0);
        EXPECT_EQ(line->GetGraphicClone(&GetGEMeasureObjectManager()), nullptr);
    }
    // Too few points: the count check fails before the fit.
    line->DeleteDevicePoint(0, 0);
    EXPECT_EQ(line->Calculate(GEMCALC_ALL), 0);
    EXPECT_EQ(line->IsCalcFailed(), 1);
}

// The call never changes the size of the group: a shorter array leaves the remaining points as
// they were, and surplus points in a longer one are dropped.
TEST_F(LineTest, SetDevicePointsOverwritesOnlyTheGroup)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    LQPoint3DArray points;
    points.Add(LQPoint3D(0, 0, 0));
    line->SetDevicePoints(points);
    EXPECT_TRUE(Near12(line->GetDevicePoint(0, 0), LQPoint3D(0, 0, 0)));
    EXPECT_TRUE(Near12(line->GetDevicePoint(1, 0), LQPoint3D(4, 5, 0)));
    points.Add(LQPoint3D(3, 4, 0));
    points.Add(LQPoint3D(9, 9, 0));
    line->SetDevicePoints(points);
    EXPECT_EQ(line->GetDevicePointCount(0), 2);
    line->Calculate(GEMCALC_ALL);
    EXPECT_TRUE(Near12(line->GetResultDistance(), 5.0));
}

TEST_F(LineTest, ArchiveRoundTripAndMissingChild)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    CGEMeasureObjectLine read(&GetGEMeasureObjectManager());
    lqtest::ArchiveRoundTrip<CLQGraphicObjectBase>(*line, read);
    EXPECT_EQ(read.GetShape(), CLQGUID(GEID_MEASURE_LINE));
    EXPECT_EQ(read.GetDevicePointCount(0), 2);
    // The result points are already there after reading, before Calculate is called.
    EXPECT_EQ(read.GetResultPointCount(), 2);
    read.Calculate(GEMCALC_ALL);
    EXPECT_TRUE(Near12(read.GetResultDistance(), 5.0));

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Shape only");
    // Writing through the base class leaves out the line's own child element, and Read reports
    // that with 0.
    line->CLQGraphicObjectBase::Write(root);
    EXPECT_EQ(read.Read(root), 0);
}

TEST_F(LineTest, CloneAndGraphicClone)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    // GetClone gives a full measure that the caller has to delete, whereas GetGraphicClone below
    // makes a plain shape and adds it to the target manager.
    std::unique_ptr<CLQGraphicObjectBase> clone(line->GetClone());
    auto* copy = dynamic_cast<CGEMeasureObjectLine*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDevicePointCount(0), 2);
    EXPECT_TRUE(Near12(copy->GetResultDistance(), 5.0));
    EXPECT_EQ(copy->GetGraphicObject(), copy);

    OwningObjectManager target;
    CLQGraphicObjectBase* plain = line->GetGraphicClone(&target);
    ASSERT_NE(plain, nullptr);
    // The plain shape holds device coordinates, (4, 5), not the canvas position (204, 145) of the
    // line's own drawing.
    EXPECT_EQ(plain->GetPoint(1), LQPointF(4, 5));
    EXPECT_TRUE(plain->IsFinished());
    EXPECT_EQ(target.GetObjectCount(1), 1);
}

TEST_F(LineTest, DimensionsFollowTheDiagramFlags)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0)});
    ExpectGroupSequence(*line, GEID_RESULT_X, GEID_RESULT_Y);

    // Single elements have a dimension each; a second switch-on refreshes it instead of leaving an
    // orphan behind.
    SwitchDiagram(*line, GEID_RESULT_DISTANCE, 1);
    SwitchDiagram(*line, GEID_RESULT_STRAIGHTNESS, 1);
    SwitchDiagram(*line, GEID_RESULT_DISTANCE, 1);
    // Distance and straightness don't share a dimension, so there are two with one line each.
    EXPECT_EQ(DimensionLines(*line), (std::vector<int>{1, 1}));
    SwitchDiagram(*line, GEID_RESULT_DISTANCE, 0);
    EXPECT_EQ(DimensionLines(*line), std::vector<int>{1});
    SwitchDiagram(*line, GEID_RESULT_STRAIGHTNESS, 0);
    EXPECT_TRUE(DimensionLines(*line).empty());

    // An unknown element changes nothing.
    line->ShowDIMObject(CLQGUID(GEID_RESULT_RADIUS));
    EXPECT_TRUE(DimensionLines(*line).empty());
}

TEST_F(LineTest, GraphicCloneCarriesTheShownDimensions)
{
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    line->SetDeviceMinCount(3, 0);
    feed(*line, {LQPoint3D(0, 0, 0), LQPoint3D(1.0, 0.5, 0.0), LQPoint3D(2, 0, 0)});
    SwitchDiagram(*line, GEID_RESULT_X, 1);
    SwitchDiagram(*line, GEID_RESULT_STRAIGHTNESS, 1);
    OwningObjectManager target;
    CLQGraphicObjectBase* plain = line->GetGraphicClone(&target);
    ASSERT_NE(plain, nullptr);
    std::vector<float> lengths;
    // Nested objects can be of other kinds, so the cast picks out the dimensions. They come in the
    // order they were switched on, which puts straightness at index 1.
    for (CLQGraphicObjectBase* nested : plain->GetNestedObjects())
        if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested))
            lengths.push_back(dim->GetDIMData().GetLength().Width);
    ASSERT_EQ(lengths.size(), 2u);
    // The straightness dimension carries the deviation on one side as its length, not the whole
    // spread, and stores it as a float.
    EXPECT_FLOAT_EQ(lengths[1], static_cast<float>(line->GetResultLineProfile().Width));
}

} // namespace
