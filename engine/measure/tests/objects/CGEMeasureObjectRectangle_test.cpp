/*
 * Measures rectangles and slots from five points and checks the figure, its nominals, dimensions,
 * archive, clones and failure cases. Both classes share a body with four steps: two points on the
 * first side, then one on each of the others, and the fifth point finishes the figure and
 * calculates it. The helpers build points that lie exactly on a known figure 20 wide and 10 high,
 * so the expected values follow from plain geometry. Results stay in machine coordinates, and the
 * accessors for centre and angle turn them into the part system.
 */
#include <gaugeengine/CGEMeasureObjectRectangle.h>

#include "MeasureTestView.h"

#include <gaugeengine/CGEMeasureObjectSlot.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdisplay/CLQDIMObjectBase.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Being a macro, it expands at the check itself, so a failure names that line and not one in a
// helper.
#define EXPECT_NEAR12(actual, expected) EXPECT_TRUE(Near12(actual, expected))

// Turns the point counter-clockwise about the origin, then scales it. For example (10, 5) at 30
// degrees and scale 1 becomes (8.660 - 2.5, 5 + 4.330) = (6.160, 9.330).
LQPoint3D rotated(double x, double y, double degrees, double scale)
{
    const double a = degrees * 3.141592653589793 / 180.0;
    return LQPoint3D(scale * (x * std::cos(a) - y * std::sin(a)), scale * (x * std::sin(a) + y * std::cos(a)),
                     0.0);
}

using FigureView = MeasureTestView;

// Feeds the points as the program logic does: each to the current step.
void measurePoints(CGEMeasureBase& measure, const std::vector<LQPoint3D>& points)
{
    // The order of the points decides which side each belongs to, because the measure moves on by
    // itself once a step has its count: 2, 1, 1, 1.
    for (const LQPoint3D& p : points)
        measure.AddDevicePoint(p, -1);
}

// Two points on the first side, one on each other side of a figure (width 20, height 10 before the
// rotation), its lower left corner at the origin.
std::vector<LQPoint3D> rectanglePoints(double degrees, double scale)
{
    // Before the rotation the points lie on y = 0 (twice), x = 20, y = 10 and x = 0. They avoid
    // the corners, which the calculation has to find by intersecting the sides.
    return {rotated(2, 0, degrees, scale), rotated(15, 0, degrees, scale), rotated(20, 4, degrees, scale),
            rotated(7, 10, degrees, scale), rotated(0, 6, degrees, scale)};
}

// The slot of the same frame: straight sides y = 0 and y = 10 from x = 0 to 20, end arcs of radius 5.
std::vector<LQPoint3D> slotPoints(double degrees, double scale)
{
    // Offset of a point 45 degrees below the axis on the right end arc: 5 * 0.7071 = 3.536, so
    // around the centre (20, 5) it is (23.536, 1.464). The last point, (-5, 5), is the outermost
    // one of the left arc around (0, 5).
    const double s = 5.0 * std::sqrt(0.5);
    return {rotated(3, 0, degrees, scale), rotated(16, 0, degrees, scale),
            rotated(20 + s, 5 - s, degrees, scale), rotated(9, 10, degrees, scale),
            rotated(-5, 5, degrees, scale)};
}

// One figure with its expected values. The lengths are the same 20 by 10 in every case, so only
// the kind, the rotation and the unit vary.
struct FitCase
{
    const char* name;
    bool slot;
    double degrees;
    LQCalibrationUnit unit;
    double scale; // device units per millimetre
    // In square millimetres. The test multiplies it by the scale twice, so 200 becomes 2e8 in
    // micrometres. A slot adds the circle made by its two end arcs: 200 + 25 * pi = 278.54.
    double area;
    // Not scaled by the test, because this value must not depend on the output unit.
    double cmil;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// Joins the view fixture with the parameter access, as the view itself knows nothing of
// parameters.
class FigureFit : public FigureView, public ::testing::WithParamInterface<FitCase>
{
};

// Takes each figure from the points through the calculation to the canvas. As the input is exact,
// any difference beyond rounding is an error of the calculation.
TEST_P(FigureFit, FiveExactPointsGiveTheFigure)
{
    const FitCase& c = GetParam();
    setOutputUnit(c.unit);
    // The two branches have different pointer types, so one is cast to the shared body to give the
    // conditional a common type.
    CGEMeasureRectangleBody* measure =
        c.slot ? static_cast<CGEMeasureRectangleBody*>(create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT))
               : create<CGEMeasureObjectRectangle>(GEID_MEASURE_RECTANGLE);
    ASSERT_TRUE(measure);
    std::vector<LQPoint3D> points =
        c.slot ? slotPoints(c.degrees, c.scale) : rectanglePoints(c.degrees, c.scale);
    // One point gets a height, so that the flattening checked further down can be seen.
    points[0].Z = 3.0;
    measurePoints(*measure, points);

    ASSERT_TRUE(measure->GetGraphicObject()->IsFinished());
    EXPECT_EQ(measure->IsCalcFailed(), 0);
    // The list holds the corners first and the centre last, at index 6.
    ASSERT_EQ(measure->GetResultPointCount(), 7);
    EXPECT_NEAR12(measure->GetResultWidth(), 20.0 * c.scale);
    EXPECT_NEAR12(measure->GetResultHeight(), 10.0 * c.scale);
    EXPECT_NEAR12(measure->GetResultArea(), c.area * c.scale * c.scale);
    EXPECT_NEAR12(measure->GetResultCMILArea(), c.cmil);
    if (c.slot) {
        EXPECT_NEAR12(measure->GetResultRadius(), 5.0 * c.scale);
    }
    // The direction of the axis: along the rectangle's first side; from the slot's first end arc to its
    // second, against the first side.
    EXPECT_NEAR12(std::remainder(measure->GetResultAngle() - c.degrees - (c.slot ? 180.0 : 0.0), 360.0), 0.0);
    // The middle of the frame is (10, 5) for both kinds: the slot's end arcs reach out equally far
    // on both sides.
    const LQPoint3D centre = rotated(10, 5, c.degrees, c.scale);
    EXPECT_NEAR12(measure->GetResultCenterPoint().X, centre.X);
    EXPECT_NEAR12(measure->GetResultCenterPoint().Y, centre.Y);
    EXPECT_NEAR12(measure->GetResultCenterPolar().X, std::hypot(centre.X, centre.Y));
    // The stored device points are flat after the first calculation.
    EXPECT_EQ(measure->GetDevicePoint(0, 0).Z, 0.0);

    // The canvas holds the outline: the view maps device (x, y) to (x + 200, 150 - y).
    CLQGraphicObjectBase* shape = measure->GetGraphicObject();
    ASSERT_EQ(shape->GetPointCount(), 4);
    // The first four result points are the outline, so point 0 of the canvas is compared with
    // result 0. Canvas points are stored as floats, hence the wide tolerance.
    const LQPoint3D corner = measure->GetResultPoint(0);
    EXPECT_NEAR(shape->GetPoint(0).X, corner.X + 200.0, 1e-3);
    EXPECT_NEAR(shape->GetPoint(0).Y, 150.0 - corner.Y, 1e-3);
}

// The names become part of the test names, so they have to be unique and free of blanks and
// punctuation. The rotated and micrometre rows repeat the area and circular-mil values of their
// plain row, since neither rotation nor unit may change them.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureFit,
    ::testing::Values(
        FitCase{"Rectangle", false, 0.0, LQCU_MM, 1.0, 200.0, 394705.04827760573},
        FitCase{"RectangleRotated", false, 30.0, LQCU_MM, 1.0, 200.0, 394705.04827760573},
        FitCase{"RectangleMicrometres", false, 0.0, LQCU_UM, 1000.0, 200.0, 394705.04827760573},
        FitCase{"Slot", true, 0.0, LQCU_MM, 1.0, 278.53981633974485, 549705.3582780721},
        FitCase{"SlotRotated", true, -30.0, LQCU_MM, 1.0, 278.53981633974485, 549705.3582780721},
        FitCase{"SlotMicrometres", true, 0.0, LQCU_UM, 1000.0, 278.53981633974485, 549705.3582780721}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(FigureView, ResultsFollowTheMeasuresCoordinateSystem)
{
    auto* slot = create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT);
    ASSERT_TRUE(slot);
    // Set before the points are fed, and turned by the same 30 degrees as the slot, so the slot
    // lies along the axis of the part system.
    CGEAlignBase* system = usePartSystem(LQPointD(3.0, 4.0), 30.0);
    measurePoints(*slot, slotPoints(30.0, 1.0));
    ASSERT_EQ(slot->GetResultPointCount(), 7);
    // The slot's axis runs against its first side: 30 + 180 in the machine system, less the 30 of
    // the part system, is 180. The remainder brings the difference into -180 to 180, so an angle a
    // full turn away passes as well.
    EXPECT_NEAR12(std::remainder(slot->GetResultAngle() - 180.0, 360.0), 0.0);
    LQPoint3D centre = slot->GetResultPoint(6);
    // Changes the point in place, turning the machine centre into the value that the accessor
    // should report.
    system->GetGeometryDatum().TransformPoint(centre);
    EXPECT_NEAR12(slot->GetResultCenterPoint().X, centre.X);
    EXPECT_NEAR12(slot->GetResultCenterPoint().Y, centre.Y);
    // The result point stays in the machine system.
    EXPECT_NEAR12(slot->GetResultPoint(6).X, rotated(10, 5, 30.0, 1.0).X);
}

// Sets a size's nominal or tolerance as the operator does: the row tells the measure.
void setNominal(CGEMeasureBase& m, int result, double value)
{
    // Goes through the row and not through a setter of the measure, so the dependent rows are
    // updated only if the row passes the change on.
    m.GetNominalSize(result, 0)->SetNominal(value);
}
void setUpper(CGEMeasureBase& m, int result, double value)
{
    m.GetNominalSize(result, 0)->SetUpperTolerance(value, 0);
}
// The lower tolerance is given as a positive amount below the nominal: 0.1 on a width of 20 allows
// 19.9.
void setLower(CGEMeasureBase& m, int result, double value)
{
    m.GetNominalSize(result, 0)->SetLowerTolerance(value, 0);
}

// The area row is worked out from the sides, including its tolerances, which come from the extreme
// sizes: 20.1 * 10.2 - 200 = 5.02 above and 200 - 19.9 * 9.8 = 4.98 below. No points are measured,
// so nominals do not depend on a result.
TEST_F(FigureView, RectangleAreaNominalFollowsItsSides)
{
    CGEMeasureObjectRectangle rectangle;
    const auto& at = CGEMeasureObjectRectangle::kLayout;
    setNominal(rectangle, at.width, 20.0);
    setNominal(rectangle, at.height, 10.0);
    EXPECT_NEAR12(rectangle.GetNominal(at.area, 0)->GetNominal(), 200.0);
    setUpper(rectangle, at.width, 0.1);
    setUpper(rectangle, at.height, 0.2);
    EXPECT_NEAR12(rectangle.GetNominalSize(at.area, 0)->GetUpperTolerance(), 5.02000000000001);
    setLower(rectangle, at.width, 0.1);
    setLower(rectangle, at.height, 0.2);
    EXPECT_NEAR12(rectangle.GetNominalSize(at.area, 0)->GetLowerTolerance(), 4.97999999999999);
    // Checked again because entering the lower tolerances must leave the upper one alone.
    EXPECT_NEAR12(rectangle.GetNominalSize(at.area, 0)->GetUpperTolerance(), 5.02000000000001);
}

// Radius and height describe one size, so a change to either moves the other and then the area.
// Tolerances follow the same rule: 0.5 on the radius is 1.0 on the height, and 0.2 on the height
// is 0.1 on the radius.
TEST_F(FigureView, SlotHeightStaysTwiceItsRadius)
{
    CGEMeasureObjectSlot slot;
    const auto& at = CGEMeasureObjectSlot::kLayout;
    setNominal(slot, at.width, 20.0);
    setNominal(slot, at.radius, 5.0);
    EXPECT_NEAR12(slot.GetNominal(at.height, 0)->GetNominal(), 10.0);
    // The straight part plus the full circle of the two end arcs: 20 * 10 + 25 * pi.
    EXPECT_NEAR12(slot.GetNominal(at.area, 0)->GetNominal(), 200.0 + 25.0 * 3.141592653589793);

    setNominal(slot, at.height, 12.0);
    EXPECT_NEAR12(slot.GetNominal(at.radius, 0)->GetNominal(), 6.0);
    EXPECT_NEAR12(slot.GetNominal(at.area, 0)->GetNominal(), 240.0 + 36.0 * 3.141592653589793);

    setUpper(slot, at.radius, 0.5);
    EXPECT_NEAR12(slot.GetNominalSize(at.height, 0)->GetUpperTolerance(), 1.0);
    // The largest slot has height 13 and radius 6.5, which gives 392.73 against the nominal
    // 353.10, so 39.63. The width has no tolerance and stays at 20. The value is kept to compare
    // with later.
    const double areaUpper = slot.GetNominalSize(at.area, 0)->GetUpperTolerance();
    EXPECT_NEAR12(areaUpper,
                  20.0 * 13.0 + 3.141592653589793 * 6.5 * 6.5 - (240.0 + 36.0 * 3.141592653589793));
    setLower(slot, at.height, 0.2);
    EXPECT_NEAR12(slot.GetNominalSize(at.radius, 0)->GetLowerTolerance(), 0.1);
    // The smallest slot, with height 11.8 and radius 5.9, has 345.36, so the amount below the
    // nominal is 7.74, reported without a sign.
    EXPECT_NEAR12(
        slot.GetNominalSize(at.area, 0)->GetLowerTolerance(),
        std::fabs(20.0 * 11.8 + 3.141592653589793 * 5.9 * 5.9 - (240.0 + 36.0 * 3.141592653589793)));
    // Compared exactly: the lower side must not cause the upper one to be recalculated into
    // something else.
    EXPECT_EQ(slot.GetNominalSize(at.area, 0)->GetUpperTolerance(), areaUpper);
}

// Dimensions hang below the measure's graphic object as nested objects, so their number is the
// number shown.
int dimensionCount(CGEMeasureBase& m)
{
    return static_cast<int>(m.GetGraphicObject()->GetNestedObjects().GetSize());
}

// Looks at the first nested object only and needs at least one, so callers check dimensionCount()
// before. The answer -1 means that the object is not a dimension.
int lineCount(CGEMeasureBase& m)
{
    auto* dim = dynamic_cast<CLQDIMObjectBase*>(m.GetGraphicObject()->GetNestedObjects()[0]);
    return dim ? static_cast<int>(dim->GetDIMData().GetInfos().GetSize()) : -1;
}

// Switches one result row in the diagram as the display would: first the flag, then the dimension.
void show(CGEMeasureBase& m, const GUID& element, int on)
{
    CGEResultElement* row = m.GetMeasureResultElement(CLQGUID(element));
    ASSERT_TRUE(row);
    // Copied before anything changes, because hiding needs the ID of the dimension and the row's
    // ID is empty afterwards.
    const CLQGUID dim = row->GetDIMID();
    row->SetShowDiagram(on);
    if (on)
        m.ShowDIMObject(CLQGUID(element));
    else
        m.HideDIMObject(CLQGUID(element), dim);
}

// Area and circular mil are two lines of one dimension. It appears with the first of them, grows
// from one line to two, shrinks when either is hidden, and goes only with the last.
TEST_F(FigureView, AreaGroupSharesOneDimension)
{
    for (const GUID& kind : {GEID_MEASURE_RECTANGLE, GEID_MEASURE_SLOT}) {
        // Made through the manager by kind, so one body serves both classes. The new object is
        // added to the manager in a step of its own.
        CGEMeasureBase* m =
            GetGEMeasureObjectManager().GetMeasure(GetGEMeasureObjectManager().CreateObject(CLQGUID(kind)));
        ASSERT_TRUE(m);
        GetGEMeasureObjectManager().AddObject(m->GetGraphicObject());
        measurePoints(*m,
                      CLQGUID(kind) == CLQGUID(GEID_MEASURE_SLOT) ? slotPoints(0, 1) : rectanglePoints(0, 1));
        show(*m, GEID_RESULT_AREA, 1);
        ASSERT_EQ(dimensionCount(*m), 1);
        EXPECT_EQ(lineCount(*m), 1);
        show(*m, GEID_RESULT_CIRCULAR_MIL, 1);
        ASSERT_EQ(dimensionCount(*m), 1);
        EXPECT_EQ(lineCount(*m), 2);
        // Hiding the row that created the dimension must not remove it while the other row still
        // uses it.
        show(*m, GEID_RESULT_AREA, 0);
        ASSERT_EQ(dimensionCount(*m), 1);
        EXPECT_EQ(lineCount(*m), 1);
        show(*m, GEID_RESULT_CIRCULAR_MIL, 0);
        EXPECT_EQ(dimensionCount(*m), 0);
        // A hidden row must not keep the ID of a dimension that is gone.
        EXPECT_EQ(m->GetMeasureResultElement(CLQGUID(GEID_RESULT_CIRCULAR_MIL))->GetDIMID(), CLQGUID());
    }
}

// Unlike the area group, radius and width have a dimension each, so the count goes 1, 2, 1, 0 and
// hiding one leaves the other.
TEST_F(FigureView, SlotRadiusDimensionComesAndGoes)
{
    auto* slot = create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT);
    ASSERT_TRUE(slot);
    measurePoints(*slot, slotPoints(0, 1));
    show(*slot, GEID_RESULT_RADIUS, 1);
    EXPECT_EQ(dimensionCount(*slot), 1);
    show(*slot, GEID_RESULT_WIDTH, 1);
    EXPECT_EQ(dimensionCount(*slot), 2);
    show(*slot, GEID_RESULT_RADIUS, 0);
    EXPECT_EQ(dimensionCount(*slot), 1);
    show(*slot, GEID_RESULT_WIDTH, 0);
    EXPECT_EQ(dimensionCount(*slot), 0);
}

// A slot stores its radius in an element of its own beside the shared part. The attribute is
// optional when reading, but the element is required.
TEST_F(FigureView, ArchiveKeepsTheFigure)
{
    auto* slot = create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT);
    ASSERT_TRUE(slot);
    measurePoints(*slot, slotPoints(0, 1));
    CGEMeasureObjectSlot read;
    lqtest::ArchiveRoundTrip(*slot, read);
    EXPECT_EQ(read.GetRadius(), slot->GetRadius());
    EXPECT_EQ(read.GetResultPointCount(), 7);
    EXPECT_NEAR12(read.GetResultArea(), slot->GetResultArea());

    // Without its radius the slot keeps its own; without its child the read fails.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Settings");
    ASSERT_EQ(slot->Write(root), 1);
    CLQArchiveElement* own = root->GetChild("Measure Object Slot Ver.2");
    ASSERT_TRUE(own);
    own->RemoveAttribute("Radius");
    // A fresh slot has radius 0, so the 0 after the successful read shows that the lacking
    // attribute left the value untouched.
    CGEMeasureObjectSlot kept;
    EXPECT_EQ(kept.Read(root), 1);
    EXPECT_EQ(kept.GetRadius(), 0.0);
    root->RemoveChild(own);
    EXPECT_EQ(kept.Read(root), 0);

    CGEMeasureObjectRectangle rectangle;
    measurePoints(rectangle, rectanglePoints(0, 1));
    CGEMeasureObjectRectangle rectangleRead;
    lqtest::ArchiveRoundTrip(rectangle, rectangleRead);
    EXPECT_NEAR12(rectangleRead.GetResultWidth(), 20.0);
    CLQArchiveManager other;
    CLQArchiveElement* slotRoot = other.AddRootElement("Settings");
    ASSERT_EQ(slot->Write(slotRoot), 1);
    // The element is looked up by the name of the class, so a rectangle must refuse the archive of
    // a slot even though both share the same body.
    EXPECT_EQ(rectangleRead.Read(slotRoot), 0);
}

// Covers both ways to copy: GetClone() gives another full measure, GetGraphicClone() a plain shape
// without measuring behaviour.
TEST_F(FigureView, CloneCopiesTheSlotRadius)
{
    auto* slot = create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT);
    ASSERT_TRUE(slot);
    measurePoints(*slot, slotPoints(0, 1));
    std::unique_ptr<CLQGraphicObjectBase> clone(slot->GetClone());
    auto* copy = dynamic_cast<CGEMeasureObjectSlot*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetRadius(), slot->GetRadius());
    EXPECT_NEAR12(copy->GetResultRadius(), 5.0);
    // The measure is its own graphic object, so the clone has to point to itself and not back to
    // the slot it came from.
    EXPECT_EQ(copy->GetGraphicObject(), copy);

    EXPECT_EQ(slot->GetConstructLine(nullptr), 1);
    LQPoint3DArray line;
    ASSERT_EQ(slot->GetConstructLine(&line), 1);
    ASSERT_EQ(line.GetSize(), 2);
    // The centres of the first end arc, then of the second.
    EXPECT_NEAR12(line[0].X, 20.0);
    EXPECT_NEAR12(line[1].X, 0.0);

    // The annotation clone: a plain slot in device units with the shown dimensions.
    OwningObjectManager target;
    // Switched on before cloning, since the clone is expected to carry along the one dimension
    // that is shown.
    show(*slot, GEID_RESULT_WIDTH, 1);
    CLQGraphicObjectBase* plain = slot->GetGraphicClone(&target);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetShape(), CLQGUID(LQGUID_GRAPHIC_SLOT));
    ASSERT_EQ(plain->GetPointCount(), 4);
    // Device units mean no canvas mapping: Y is the result's own value and not 150 - y.
    EXPECT_FLOAT_EQ(plain->GetPoint(2).Y, static_cast<float>(slot->GetResultPoint(2).Y));
    EXPECT_EQ(plain->GetNestedObjects().GetSize(), 1);
    // A plain manager does not free its objects.
}

// The results are put in by hand to stop at five of seven. That is enough for the four corners of
// a rectangle, but not for the axis or for the centre at index 6.
TEST_F(FigureView, WithoutResultPointsNothingIsRead)
{
    auto* rectangle = create<CGEMeasureObjectRectangle>(GEID_MEASURE_RECTANGLE);
    ASSERT_TRUE(rectangle);
    for (int i = 0; i < 5; ++i)
        rectangle->AddResultPoint(LQPoint3D(double(i), double(i), 0.0));
    EXPECT_EQ(rectangle->GetConstructLine(nullptr), 0);
    EXPECT_EQ(rectangle->GetConstructCenterPoint(nullptr), 0);
    EXPECT_EQ(rectangle->GetConstructRectangle(nullptr), 1);
    // With the list emptied, the readers have to return nothing and not touch an index that no
    // longer exists.
    rectangle->ResetResultPoints();
    LQPoint3DArray points;
    rectangle->GetResultPoints(points);
    EXPECT_EQ(points.GetSize(), 0);
    OwningObjectManager target;
    EXPECT_EQ(rectangle->GetGraphicClone(&target), nullptr);
    rectangle->ResetDrawPoints();
    EXPECT_EQ(rectangle->GetPointCount(), 0);
}

// Each case spoils a good figure and calculates again. The call must fail, clear the result points
// and leave the width of 20 from before.
TEST_F(FigureView, BadPointsFailAndKeepThePreviousValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        // Index of the step whose stored points are changed.
        int group;
        LQPoint3D point;    // replaces the first point of the group
        bool onSecondPoint; // the first point moved onto the second instead
    } cases[] = {
        {"not a number", 2, LQPoint3D(nan, 1.0, 0.0), false},
        {"infinite", 0, LQPoint3D(std::numeric_limits<double>::infinity(), 0.0, 0.0), false},
        // The first side has no direction.
        {"side without length", 0, LQPoint3D(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool isSlot : {false, true}) {
            std::unique_ptr<CGEMeasureRectangleBody> m;
            if (isSlot)
                m = std::make_unique<CGEMeasureObjectSlot>();
            else
                m = std::make_unique<CGEMeasureObjectRectangle>();
            measurePoints(*m, isSlot ? slotPoints(0, 1) : rectanglePoints(0, 1));
            ASSERT_EQ(m->GetResultPointCount(), 7);
            // A reference to the stored points, so the change is made in place and nothing is
            // calculated until the explicit call below.
            LQPoint3DArray& group = *m->GetDevicePointArray(c.group);
            // Moving onto the second point works for group 0 only, as the other groups hold a
            // single point.
            group[0] = c.onSecondPoint ? group[1] : c.point;
            EXPECT_EQ(m->Calculate(GEMCALC_ALL), 0);
            EXPECT_EQ(m->IsCalcFailed(), 1);
            EXPECT_EQ(m->GetResultPointCount(), 0);
            EXPECT_NEAR12(m->GetResultWidth(), 20.0);
        }
    }

    // Too few points: the base fails the count check.
    CGEMeasureObjectRectangle rectangle;
    // Two points fill the first side and leave the other three steps empty.
    measurePoints(rectangle, {LQPoint3D(0.0, 0.0, 0.0), LQPoint3D(1.0, 0.0, 0.0)});
    EXPECT_EQ(rectangle.Calculate(GEMCALC_ALL), 0);
    EXPECT_EQ(rectangle.IsCalcFailed(), 1);
}

// New points replace stored ones one by one and never enlarge a group: of the five given, two
// reach the slot's first side and the next group keeps its one.
TEST_F(FigureView, SetDevicePointsStaysInsideItsGroup)
{
    CGEMeasureObjectSlot slot;
    measurePoints(slot, slotPoints(0, 1));
    LQPoint3DArray longer;
    for (int i = 0; i < 5; ++i)
        longer.Add(LQPoint3D(double(i), -1.0, 0.0));
    slot.SetDevicePoints(longer);
    EXPECT_EQ(slot.GetDevicePointCount(0), 2);
    // The second measured point had X = 16, so the 1 shows that the value was really replaced.
    EXPECT_EQ(slot.GetDevicePoint(1, 0).X, 1.0);
    EXPECT_EQ(slot.GetDevicePointCount(1), 1);

    CGEMeasureObjectRectangle rectangle;
    slot.SetDevicePoints(0, longer); // the slot has no group form
    // Numbers outside the four groups, above or below, are ignored; only -1 has a meaning of its
    // own.
    rectangle.SetDevicePoints(9, longer);
    rectangle.SetDevicePoints(-2, longer);
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(rectangle.GetDevicePointCount(group), 0);
    // Into the current step, as measured points go: the fifth completes the figure.
    rectangle.SetDevicePoints(-1, longer);
    // The five points spread over the steps as 2 + 1 + 1 + 1.
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(rectangle.GetDevicePointCount(group), group == 0 ? 2 : 1);
    // Only finishing is checked. The points all lie on y = -1 and are no real rectangle.
    EXPECT_EQ(rectangle.IsFinished(), 1);
}

// Both classes need 2 points for the first step and 1 for the last, and 7 result points before the
// figure counts as calculated. The slot has one result row more than the rectangle.
TEST_F(FigureView, StepsAndDefaultMinimumCounts)
{
    CGEMeasureObjectSlot slot;
    CGEMeasureObjectRectangle rectangle;
    for (CGEMeasureRectangleBody* m :
         {static_cast<CGEMeasureRectangleBody*>(&slot), static_cast<CGEMeasureRectangleBody*>(&rectangle)}) {
        EXPECT_EQ(m->GetMeasureStep(), 4);
        EXPECT_EQ(m->GetDeviceMinCount(0), 2);
        EXPECT_EQ(m->GetDeviceMinCount(3), 1);
        EXPECT_EQ(m->GetDefaultMinCount(0), 2);
        EXPECT_EQ(m->GetResultMinCount(), 7);
    }
    EXPECT_EQ(slot.GetMeasureResultCount(), 8);
    EXPECT_EQ(rectangle.GetMeasureResultCount(), 7);
    EXPECT_EQ(rectangle.GetDefaultMinCount(3), 1);
    EXPECT_EQ(slot.GetDefaultMinCount(3), 1);
    // In multi mode the answer follows the argument: 3 now gives 3 where it gave 1 before, and 7
    // gives 7, which shows that it is not simply the count passed here.
    slot.SetMultiMode(1, 3);
    EXPECT_EQ(slot.GetDefaultMinCount(3), 3);
    EXPECT_EQ(slot.GetDefaultMinCount(7), 7);
}

} // namespace
