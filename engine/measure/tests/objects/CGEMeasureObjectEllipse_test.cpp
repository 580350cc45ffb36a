/*
 * Checks the ellipse measure on exact points of a known ellipse, so that the expected sizes follow
 * from the semi-axes alone. The fixture gives each test a new ellipse in a test view, with helpers
 * that feed it points and read back the dimension drawn for it. The three result points, centre
 * first and then the two foci, stay in the machine system, while the angle and the focus getters
 * are evaluated in the part system. A failed calculation drops the result points but keeps the
 * sizes and orientation of the last good fit.
 */
#include <gaugeengine/CGEMeasureObjectEllipse.h>

#include "MeasureTestView.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqdata/CLQArchiveElement.h>

#include <limits>

namespace {

using Ellipse = CGEMeasureObjectEllipse;

// n points of the ellipse about (cx, cy) with semi-axes a along `angle` degrees and b across it.
std::vector<LQPoint3D> ellipsePoints(double cx, double cy, double a, double b, double angle, int n)
{
    std::vector<LQPoint3D> points;
    const double u = angle * 3.141592653589793 / 180.0;
    for (int i = 0; i < n; ++i) {
        // The 0.1 radian offset keeps the points off the axis ends for the counts used here, 6 and
        // 8, so the fit has to work out the apexes instead of finding them among its input.
        const double t = 2.0 * 3.141592653589793 * i / n + 0.1;
        const double x = a * std::cos(t), y = b * std::sin(t);
        points.push_back(
            LQPoint3D(cx + x * std::cos(u) - y * std::sin(u), cy + x * std::sin(u) + y * std::cos(u), 0.0));
    }
    return points;
}

struct EllipseTest : public MeasureTestView
{
    Ellipse* ellipse = create<Ellipse>(GEID_MEASURE_ELLIPSE);

    void measure(Ellipse& into, double a = 5.0, double b = 3.0, double angle = 0.0)
    {
        feed(into, ellipsePoints(10, 20, a, b, angle, 8));
    }

    // Returns the line count of the one dimension in the view, 0 if there is none, and the negated
    // number of dimensions if there are several. Two dimensions give -2, which can't pass for a
    // line count.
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
};

TEST_F(EllipseTest, FitsSizesInTheOutputUnitAndCircularMils)
{
    struct Case
    {
        LQCalibrationUnit unit;
        double a, b, area, cmil;
    };
    // A circular mil is the area of a circle one mil across, so an ellipse has the product of its
    // two diameters in mils. The inch case gives 400 * 200 = 80000, and 10 mm by 6 mm gives 60 /
    // 0.0254² = 93000.186.
    for (const Case& c : {Case{LQCU_MM, 5.0, 3.0, 47.12388980384689, 93000.1860002798},
                          Case{LQCU_INCH, 0.2, 0.1, 0.06283185307179587, 79999.9999999207}}) {
        SCOPED_TRACE(c.unit);
        setOutputUnit(c.unit);
        Ellipse* e = create<Ellipse>(GEID_MEASURE_ELLIPSE);
        measure(*e, c.a, c.b);
        ASSERT_TRUE(e->IsFinished());
        ASSERT_FALSE(e->IsCalcFailed());
        EXPECT_TRUE(Near12(e->GetResultMajorRadius(), c.a));
        EXPECT_TRUE(Near12(e->GetResultMinorRadius(), c.b));
        EXPECT_TRUE(Near12(e->GetResultMajorDiameter(), 2 * c.a));
        EXPECT_TRUE(Near12(e->GetResultMinorDiameter(), 2 * c.b));
        // This is the distance between the two foci, not from the centre to one of them: 8 for
        // semi-axes 5 and 3.
        EXPECT_TRUE(Near12(e->GetResultFocusDistance(), 2 * std::sqrt(c.a * c.a - c.b * c.b)));
        EXPECT_TRUE(Near12(e->GetResultArea(), c.area));
        EXPECT_TRUE(Near12(e->GetResultCMILArea(), c.cmil));
        ASSERT_EQ(e->GetResultPointCount(), 3);
        EXPECT_TRUE(Near12(e->GetResultPoint(0).X, 10.0));
    }
}

TEST_F(EllipseTest, SixthPointCalculates)
{
    const std::vector<LQPoint3D> points = ellipsePoints(10, 20, 5, 3, 0, 6);
    for (int i = 0; i < 5; ++i) {
        ellipse->AddDevicePoint(points[static_cast<std::size_t>(i)], -1);
        EXPECT_FALSE(ellipse->IsFinished());
        EXPECT_EQ(ellipse->GetResultPointCount(), 0);
    }
    // No call to Calculate is needed, because adding the sixth point fits and finishes the
    // ellipse.
    ellipse->AddDevicePoint(points[5], -1);
    EXPECT_TRUE(ellipse->IsFinished());
    EXPECT_EQ(ellipse->GetResultPointCount(), 3);
    EXPECT_EQ(ellipse->GetPointCount(), 6); // the apex points on the canvas
}

TEST_F(EllipseTest, RotatedSystemTurnsTheFocalDirection)
{
    measure(*ellipse, 5.0, 3.0, 20.0);
    const LQPoint3D f1 = ellipse->GetResultPoint(1);
    usePartSystem(LQPointD(0, 0), 30.0);
    // The ellipse was fitted before the part system changed, so its evaluation has to be brought
    // up to date before the foci and the angle are read.
    GetGEMeasureObjectManager().UpdateAlign(GEMCALC_ALL);
    const LQPoint3D t1 = ellipse->GetResultFocusPoint1();
    const LQPoint3D t2 = ellipse->GetResultFocusPoint2();
    const double expected = std::atan2(t2.Y - t1.Y, t2.X - t1.X) * 180.0 / 3.141592653589793;
    const double angle = ellipse->GetResultAngle();
    // Comparing through the cosine accepts angles that differ by a full turn, such as 350 and -10
    // degrees.
    EXPECT_NEAR(std::cos((angle - expected) * 3.141592653589793 / 180.0), 1.0, 1e-12);
    // 20 degrees in the machine system, 30 less in the part system (either way along the axis).
    EXPECT_NEAR(std::fabs(std::sin((angle + 10.0) * 3.141592653589793 / 180.0)), 0.0, 1e-9);
    EXPECT_EQ(ellipse->GetResultPoint(1).X, f1.X); // result points stay in the machine system

    // The drawn major axis (apex points 0 and 1) runs through the drawn foci.
    LQPointF c0, c1;
    CGEHelper::ConvertToGraphicPoint(f1, c0, &GetGEMeasureObjectManager(), 1);
    CGEHelper::ConvertToGraphicPoint(ellipse->GetResultPoint(2), c1, &GetGEMeasureObjectManager(), 1);
    const LQPointF p0 = ellipse->GetPoint(0), p1 = ellipse->GetPoint(1);
    // The cross product is the axis length times the distance of the focus from the axis. For an
    // axis 10 units long, a tolerance of 1e-2 allows 0.001 units, which leaves room for float
    // canvas coordinates.
    const double cross = (p1.X - p0.X) * (c0.Y - p0.Y) - (p1.Y - p0.Y) * (c0.X - p0.X);
    EXPECT_NEAR(cross, 0.0, 1e-2);
    EXPECT_NEAR((p1.X - p0.X) * (c1.Y - p0.Y) - (p1.Y - p0.Y) * (c1.X - p0.X), 0.0, 1e-2);
}

// Nominals are linked without any measured points: a radius sets its diameter and the area, and a
// diameter sets its radius and the area.
TEST_F(EllipseTest, AxisNominalsKeepRadiusDiameterAndArea)
{
    ellipse->GetNominalSize(Ellipse::RESULT_MINOR_RADIUS, 0)->SetNominal(3.0);
    ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_RADIUS, 0)->SetNominal(5.0);
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_DIAMETER, 0)->GetNominal(), 10.0));
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_AREA, 0)->GetNominal(), 47.12388980384689));
    // Lower tolerances are positive amounts below the nominal. A minor radius of 2.9 instead of 3
    // takes the area from 15 pi to 14.5 pi, a tolerance of 0.5 pi.
    ellipse->GetNominalSize(Ellipse::RESULT_MINOR_RADIUS, 0)->SetLowerTolerance(0.1, 0);
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_MINOR_DIAMETER, 0)->GetLowerTolerance(), 0.2));
    EXPECT_TRUE(
        Near12(ellipse->GetNominalSize(Ellipse::RESULT_AREA, 0)->GetLowerTolerance(), 1.5707963267948966));

    ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_DIAMETER, 0)->SetNominal(12.0);
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_RADIUS, 0)->GetNominal(), 6.0));
    EXPECT_TRUE(
        Near12(ellipse->GetNominalSize(Ellipse::RESULT_AREA, 0)->GetNominal(), 18 * 3.141592653589793));
    // Half of the diameter's tolerance goes to the radius. The area tolerance is the area at the
    // upper limit less the nominal one: 19.5 pi - 18 pi = 1.5 pi.
    ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_DIAMETER, 0)->SetUpperTolerance(1.0, 0);
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_MAJOR_RADIUS, 0)->GetUpperTolerance(), 0.5));
    EXPECT_TRUE(Near12(ellipse->GetNominalSize(Ellipse::RESULT_AREA, 0)->GetUpperTolerance(),
                       3.141592653589793 * 6.5 * 3 - 18 * 3.141592653589793));
}

TEST_F(EllipseTest, AreaAndCircularMilShareOneDimension)
{
    measure(*ellipse);
    struct Step
    {
        GUID element;
        int on;
        int lines;
    };
    // The steps build on each other, and the last number is the line count after the step. Area
    // and circular mils share one dimension, as do the X and Y of a focus, and it goes when its
    // last line is switched off.
    const Step steps[] = {
        {GEID_RESULT_AREA, 1, 1},         {GEID_RESULT_CIRCULAR_MIL, 1, 2}, {GEID_RESULT_AREA, 0, 1},
        {GEID_RESULT_CIRCULAR_MIL, 0, 0}, {GEID_RESULT_FOCUS_1_X, 1, 1},    {GEID_RESULT_FOCUS_1_Y, 1, 2},
        {GEID_RESULT_FOCUS_1_X, 0, 1},    {GEID_RESULT_FOCUS_1_Y, 0, 0},    {GEID_RESULT_MAJOR_RADIUS, 1, 1},
        {GEID_RESULT_MAJOR_RADIUS, 0, 0},
    };
    for (const Step& s : steps) {
        CGEResultElement* row = ellipse->GetMeasureResultElement(CLQGUID(s.element));
        ASSERT_TRUE(row);
        // The id is fetched before the flag and the dimension change, since HideDIMObject needs it
        // to name the dimension.
        const CLQGUID dim = row->GetDIMID();
        row->SetShowDiagram(s.on);
        if (s.on)
            ellipse->ShowDIMObject(CLQGUID(s.element));
        else
            ellipse->HideDIMObject(CLQGUID(s.element), dim);
        EXPECT_EQ(dimLines(), s.lines);
    }
}

TEST_F(EllipseTest, FociServeAsALine)
{
    LQPoint3DArray line;
    EXPECT_EQ(ellipse->GetConstructLine(&line), 0);
    EXPECT_EQ(line.GetSize(), 0);
    measure(*ellipse);
    // A null array just asks whether the line is available, which takes a finished fit.
    EXPECT_EQ(ellipse->GetConstructLine(nullptr), 1);
    ASSERT_EQ(ellipse->GetConstructFocusPoints(&line), 1);
    ASSERT_EQ(line.GetSize(), 2);
    EXPECT_TRUE(Near12(line[0].X, ellipse->GetResultPoint(1).X));
    EXPECT_TRUE(Near12(line[1].X, ellipse->GetResultPoint(2).X));
    EXPECT_TRUE(Near12(std::fabs(line[1].X - line[0].X), 8.0));
}

TEST_F(EllipseTest, ArchiveKeepsTheOrientation)
{
    measure(*ellipse, 5.0, 3.0, 20.0);
    CLQArchiveElement root;
    ASSERT_EQ(ellipse->Write(&root), 1);
    Ellipse copy;
    ASSERT_EQ(copy.Read(&root), 1);
    // The comparison is exact, so the archive must not round the angle.
    EXPECT_EQ(copy.GetOrientation(), ellipse->GetOrientation());
    EXPECT_TRUE(Near12(copy.GetResultArea(), 47.12388980384689));

    // Without "Angle" the orientation stays; without the child the read fails.
    root.GetChild("Measure Object Ellipse Ver.2")->RemoveAttribute("Angle");
    Ellipse other;
    ASSERT_EQ(other.Read(&root), 1);
    EXPECT_EQ(other.GetOrientation(), 0.0);
    // The qualified call writes the base class part alone, which leaves out the ellipse's own
    // child element.
    CLQArchiveElement shapeOnly;
    ellipse->CLQGraphicObjectBase::Write(&shapeOnly);
    EXPECT_EQ(other.Read(&shapeOnly), 0);

    OwningObjectManager target;
    CLQGraphicObjectBase* clone = ellipse->GetGraphicClone(&target);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetPointCount(), 6);
}

TEST_F(EllipseTest, BadPointsFailWithoutResultPoints)
{
    measure(*ellipse);
    const double orientation = ellipse->GetOrientation();
    LQPoint3DArray points;
    for (const LQPoint3D& p : ellipsePoints(10, 20, 5, 3, 0, 8))
        points.Add(p);
    // One NaN among eight otherwise good points is enough to make the whole calculation fail.
    points[3].X = std::numeric_limits<double>::quiet_NaN();
    ellipse->SetDevicePoints(points);
    EXPECT_EQ(ellipse->Calculate(GEMCALC_ALL), 0);
    EXPECT_TRUE(ellipse->IsCalcFailed());
    EXPECT_EQ(ellipse->GetResultPointCount(), 0);
    EXPECT_TRUE(Near12(ellipse->GetResultMajorRadius(), 5.0));
    EXPECT_EQ(ellipse->GetOrientation(), orientation);
    LQPoint3DArray out;
    ellipse->GetResultPoints(out);
    EXPECT_EQ(out.GetSize(), 0);
    OwningObjectManager target;
    EXPECT_EQ(ellipse->GetGraphicClone(&target), nullptr);
    // The drawn points are rebuilt from the result points, so none remain after a failed fit.
    ellipse->ResetDrawPoints();
    EXPECT_EQ(ellipse->GetPointCount(), 0);
    EXPECT_EQ(ellipse->GetConstructCenterPoint(nullptr), 0);
}

} // namespace
