/*
 * Checks the five relation kinds (parallelism, perpendicularity, angularity, concentricity,
 * flatness) from selection through calculation to dimension, clone, archive and DXF output. A test
 * adds measures to the global measure manager, which also selects them, and relate builds a
 * relation from that selection in the order it was made. Manager and selection are shared state,
 * so a test that needs fresh input calls selectNone and, where old measures must go,
 * DeleteAllObjects before adding more. Relations from relate belong to the test until it releases
 * them to a manager.
 */
#include "../objects/OwningObjectManager.h"
#include "RelationTestView.h"

#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGERelationObjectAngularity.h>
#include <gaugeengine/CGERelationObjectConcentricity.h>
#include <gaugeengine/CGERelationObjectFlatness.h>
#include <gaugeengine/CGERelationObjectParallelism.h>
#include <gaugeengine/CGERelationObjectPerpendicularity.h>

#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/DimeSanitizerOptions.h>
#include <testsupport/TempDir.h>

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/entities/Block.h>
#include <dime/entities/Line.h>
#include <dime/sections/BlocksSection.h>

#include <cmath>
#include <numbers>

namespace {

// Points written with any mix of integer and decimal coordinates.
struct P : LQPoint3D
{
    P(double x, double y, double z) : LQPoint3D(x, y, z) {}
};

constexpr double kDeg = std::numbers::pi / 180.0;

// Gives a point in the plane Z = 0; polar(50, -30) is about (43.30, -25), so negative angles turn
// clockwise from the X axis.
P polar(double length, double degrees)
{
    return P(length * std::cos(degrees * kDeg), length * std::sin(degrees * kDeg), 0);
}

// Compares X and Y only, so heights need their own check. The fourth argument is a tolerance, not
// a Z coordinate.
void expectPoint(const LQPoint3D& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
}

using RelationObjectTest = RelationView;

TEST_F(RelationObjectTest, OrientationValuesFollowTheToleranceZones)
{
    // The line a0-a1 is selected first and acts as the datum, b0-b1 is the feature. A length of 0
    // means the feature's own length is used; a positive length replaces it.
    struct Case
    {
        GUID kind;
        P a0, a1, b0, b1;
        double length, angle, expected;
    };
    // Length of the line from (0, 10) to (40, 13): 40 squared plus 3 squared is 1609.
    const double s1609 = std::sqrt(1609.0);
    // The expected value is length times the sine of the deviation from the wanted direction. The
    // 40 by 3 line rises 3 over its own length, and 100 * 3 / sqrt(1609), about 7.48, over a datum
    // length of 100. The 2 by 40 line leans 2 from the perpendicular. For angularity the sense of
    // the angle counts: a line at -30 degrees with 30 wanted is 60 degrees off, giving 20 *
    // sin(60) = 10 * sqrt(3).
    const Case cases[] = {
        {GEID_RELATION_PARALLELISM, P(0, 0, 0), P(100, 0, 0), P(0, 10, 0), P(40, 13, 0), 0, 0, 3},
        {GEID_RELATION_PARALLELISM, P(0, 0, 0), P(100, 0, 0), P(0, 10, 0), P(40, 13, 0), 100, 0, 300 / s1609},
        // B selected first: the 100 long line is the feature.
        {GEID_RELATION_PARALLELISM, P(0, 10, 0), P(40, 13, 0), P(0, 0, 0), P(100, 0, 0), 0, 0, 300 / s1609},
        {GEID_RELATION_PERPENDICULARITY, P(0, 0, 0), P(100, 0, 0), P(50, 0, 0), P(52, 40, 0), 0, 0, 2},
        {GEID_RELATION_PERPENDICULARITY, P(0, 0, 0), P(100, 0, 0), P(50, 0, 0), P(52, 40, 0), 10, 0,
         20 / std::sqrt(1604.0)},
        {GEID_RELATION_ANGULARITY, P(0, 0, 0), P(100, 0, 0), P(0, 0, 0), polar(50, 30), 20, 30, 0},
        {GEID_RELATION_ANGULARITY, P(0, 0, 0), P(100, 0, 0), P(0, 0, 0), polar(50, 31), 20, 30,
         20 * std::sin(1 * kDeg)},
        {GEID_RELATION_ANGULARITY, P(0, 0, 0), P(100, 0, 0), P(0, 0, 0), polar(50, -30), 20, 30,
         10 * std::sqrt(3.0)},
    };
    for (const Case& c : cases) {
        // Each added line appends its id to the fixture's list, which is then selected as a whole.
        // Clearing the list first keeps ids of deleted measures out of the next case, where
        // exactly two lines are wanted.
        selectNone();
        GetGEMeasureObjectManager().DeleteAllObjects();
        addLines(c.a0, c.a1, c.b0, c.b1);
        // relate needs its class at compile time, so the kind in the table is turned into a type
        // by the branches below and the result is held by the common base.
        std::unique_ptr<CGERelationBase> r;
        if (CLQGUID(c.kind) == CLQGUID(GEID_RELATION_PARALLELISM))
            r = relate<CGERelationObjectParallelism>(c.length, c.angle);
        else if (CLQGUID(c.kind) == CLQGUID(GEID_RELATION_PERPENDICULARITY))
            r = relate<CGERelationObjectPerpendicularity>(c.length, c.angle);
        else
            r = relate<CGERelationObjectAngularity>(c.length, c.angle);
        ASSERT_EQ(r->IsCalcFailed(), 0);
        ASSERT_EQ(r->GetResultPointCount(), 3);
        // Round-off grows with the length that multiplies the sine, so the tolerance does too; for
        // length 0 the longest line in the table, 100, stands in.
        const double scale = c.length > 0 ? c.length : 100.0;
        EXPECT_NEAR(r->GetRelationValue(), c.expected, 1e-12 * scale) << c.expected;
    }
    // The lines of the last case are still selected, so this repeats its value of 10 * sqrt(3)
    // through the getter of the kind. The getter of a different kind must give exactly 0.
    auto r = relate<CGERelationObjectAngularity>(20, 30);
    EXPECT_NEAR(r->GetResultAngularity(), 10 * std::sqrt(3.0), 1e-12 * 20);
    EXPECT_EQ(r->GetResultParallelism(), 0.0);
}

TEST_F(RelationObjectTest, ResultPointsOfParallelAndCrossingLines)
{
    // Parallel: point 2 in the middle of the middle line over all four ends, points 0 and 1 its feet.
    addLines(P(0, 0, 0), P(10, 0, 0), P(2, 4, 0), P(14, 4, 0));
    auto parallel = relate<CGERelationObjectParallelism>();
    ASSERT_EQ(parallel->GetResultPointCount(), 3);
    // The ends span X from 0 to 14, so the middle is 7; the mean of the four ends would be 6.5.
    // The middle line lies at Y = 2, halfway between 0 and 4.
    expectPoint(parallel->GetResultPoint(2), 7, 2);
    expectPoint(parallel->GetResultPoint(0), 7, 0);
    expectPoint(parallel->GetResultPoint(1), 7, 4);

    // Crossing beyond both segments; the inputs lie at heights that the relation drops.
    selectNone();
    GetGEMeasureObjectManager().DeleteAllObjects();
    addLines(P(0, 0, 3), P(10, 0, 3), P(12, 2, -7), P(12, 12, 5));
    auto crossing = relate<CGERelationObjectPerpendicularity>();
    ASSERT_EQ(crossing->GetResultPointCount(), 3);
    // The lines would meet at (12, 0), outside both segments, and that point is not used. Points 0
    // and 1 are the segment middles (5, 0) and (12, 7), and point 2 is halfway between them: (8.5,
    // 3.5).
    expectPoint(crossing->GetResultPoint(2), 8.5, 3.5);
    expectPoint(crossing->GetResultPoint(0), 5, 0);
    expectPoint(crossing->GetResultPoint(1), 12, 7);
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(crossing->GetDevicePoint(i, g).Z, 0.0);
    // Calculating again from the stored device points must succeed and leave the result where it
    // was.
    EXPECT_EQ(crossing->Calculate(GEMCALC_ALL), 1);
    expectPoint(crossing->GetResultPoint(2), 8.5, 3.5);
}

TEST_F(RelationObjectTest, ConcentricityIsTheZoneDiameter)
{
    addCircle(10, 20);
    AlignTestMeasure* second = addCircle(10.3, 20.4);
    // The height is set apart from the X and Y offset to show that it does not enter the value:
    // the centres are 0.3 and 0.4 apart, a distance of 0.5, so the zone diameter is 1.0. The
    // height still reaches result point 1.
    second->centre = P(10.3, 20.4, 5);
    auto r = relate<CGERelationObjectConcentricity>();
    ASSERT_EQ(r->GetResultPointCount(), 3);
    EXPECT_NEAR(r->GetResultConcentricity(), 1.0, 1e-12);
    EXPECT_EQ(r->GetResultPoint(1).Z, 5.0);

    // The measure is changed in place and stays selected, so the next relate call picks up the new
    // centre without a new selection.
    second->centre = P(10, 20, 0);
    auto same = relate<CGERelationObjectConcentricity>();
    EXPECT_EQ(same->GetResultConcentricity(), 0.0);
    // The last argument is a tolerance of 0, so all three points must equal (10, 20) exactly when
    // the centres coincide.
    for (int i = 0; i < 3; ++i)
        expectPoint(same->GetResultPoint(i), 10, 20, 0);
}

TEST_F(RelationObjectTest, FlatnessIsTheMinimumZoneOfThePoints)
{
    // Three points and equal heights lie in one plane.
    for (const P& p : {P(0, 0, 1), P(7, 1, 4), P(3, 9, -2)})
        addPoint(p.X, p.Y, p.Z);
    auto three = relate<CGERelationObjectFlatness>();
    ASSERT_EQ(three->IsCalcFailed(), 0);
    EXPECT_EQ(three->GetResultPointCount(), 2);
    EXPECT_EQ(three->GetResultFlatness(), 0.0);

    selectNone();
    GetGEMeasureObjectManager().DeleteAllObjects();
    // Two equal rows in Y reduce the zone to the XZ profile. Its hull is the triangle (0, 0), (2,
    // 0), (3, 1) with area 1 and longest side sqrt(10), so the narrowest zone is 2 * 1 / sqrt(10),
    // about 0.632. A least squares plane would give about 0.67, so this input tells the two
    // methods apart.
    for (double y : {0.0, 5.0})
        for (const auto& [x, z] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {3.0, 1.0}})
            addPoint(x, y, z);
    auto bent = relate<CGERelationObjectFlatness>();
    EXPECT_NEAR(bent->GetResultFlatness(), 2 / std::sqrt(10.0), 1e-12);

    // Fewer than three points fail; three at one place in XY have no line to draw.
    selectNone();
    GetGEMeasureObjectManager().DeleteAllObjects();
    addPoint(1, 1, 0);
    addPoint(2, 2, 0);
    EXPECT_EQ(relate<CGERelationObjectFlatness>()->IsCalcFailed(), 1);
    selectNone();
    GetGEMeasureObjectManager().DeleteAllObjects();
    for (double z : {0.0, 1.0, 2.0})
        addPoint(4, 4, z);
    auto stacked = relate<CGERelationObjectFlatness>();
    EXPECT_EQ(stacked->IsCalcFailed(), 1);
    EXPECT_EQ(stacked->GetResultPointCount(), 0);
}

TEST_F(RelationObjectTest, SelectionTests)
{
    CGEMeasurePtrArray measures;
    // With nothing selected every kind asked here must refuse.
    selection(measures);
    EXPECT_EQ(CGERelationObjectParallelism::QueryCanRelation(measures), 0);
    EXPECT_EQ(CGERelationObjectConcentricity::QueryCanRelation(measures), 0);
    EXPECT_EQ(CGERelationObjectFlatness::QueryCanRelation(measures), 0);

    addLine(GEID_MEASURE_LINE, P(0, 0, 0), P(1, 0, 0));
    // A constructed distance counts as a line for the orientation kinds, so it pairs with the
    // measured line. The third line added below makes the selection too large, as exactly two are
    // wanted.
    addLine(GEID_CONSTRUCT_DISTANCE, P(0, 1, 0), P(1, 1, 0));
    selection(measures);
    EXPECT_EQ(CGERelationObjectAngularity::QueryCanRelation(measures), 1);
    EXPECT_EQ(CGERelationObjectConcentricity::QueryCanRelation(measures), 0);
    addLine(GEID_MEASURE_LINE, P(0, 2, 0), P(1, 2, 0));
    selection(measures);
    EXPECT_EQ(CGERelationObjectPerpendicularity::QueryCanRelation(measures), 0);

    selectNone();
    addCircle(0, 0);
    add(GEID_MEASURE_ARC);
    selection(measures);
    EXPECT_EQ(CGERelationObjectConcentricity::QueryCanRelation(measures), 1);

    selectNone();
    addPoint(0, 0);
    addPoint(1, 0);
    selection(measures);
    EXPECT_EQ(CGERelationObjectFlatness::QueryCanRelation(measures), 0);
    // The angle does not count as the third point, so the selection is still refused. It does not
    // block it either: one more point makes flatness possible, whereas the line added after that
    // rules it out.
    add(GEID_CONSTRUCT_ANGLE);
    selection(measures);
    EXPECT_EQ(CGERelationObjectFlatness::QueryCanRelation(measures), 0);
    addPoint(0, 1);
    selection(measures);
    EXPECT_EQ(CGERelationObjectFlatness::QueryCanRelation(measures), 1);
    addLine(GEID_MEASURE_LINE, P(0, 0, 0), P(1, 0, 0));
    selection(measures);
    EXPECT_EQ(CGERelationObjectFlatness::QueryCanRelation(measures), 0);
}

TEST_F(RelationObjectTest, InitialStateOfEveryKind)
{
    struct Case
    {
        // groups is the number of device point groups, minimum the points needed in group 0 (two
        // line ends, one centre or three surface points), and resultMinimum the result points
        // needed. A symbol of 0 marks a kind that is not a symbol dimension at all.
        GUID kind, result;
        int groups, minimum, resultMinimum, symbol;
    };
    const Case cases[] = {
        {GEID_RELATION_PARALLELISM, GEID_RESULT_PARALLELISM, 2, 2, 3, 110},
        {GEID_RELATION_PERPENDICULARITY, GEID_RESULT_PERPENDICULARITY, 2, 2, 3, 111},
        {GEID_RELATION_ANGULARITY, GEID_RESULT_ANGULARITY, 2, 2, 3, 112},
        {GEID_RELATION_CONCENTRICITY, GEID_RESULT_CONCENTRICITY, 2, 1, 3, 141},
        {GEID_RELATION_FLATNESS, GEID_RESULT_FLATNESS, 1, 3, 2, 0},
    };
    // The relation palette holds its tools once it was set up (CheckValid adds only what is missing).
    GetGERelationToolManager().CheckValid();
    for (const Case& c : cases) {
        CGEMeasureBase* m = GetGEMeasureObjectManager().CreateMeasure(CLQGUID(c.kind));
        ASSERT_NE(m, nullptr);
        // CreateMeasure does not put the measure into the view, so the test must own it and frees
        // it through its graphic object.
        std::unique_ptr<CLQGraphicObjectBase> owner(m->GetGraphicObject());
        EXPECT_EQ(owner->GetShape(), CLQGUID(c.kind));
        EXPECT_EQ(m->GetMeasureStep(), c.groups);
        EXPECT_EQ(m->GetDeviceMinCount(0), c.minimum);
        EXPECT_EQ(m->GetResultMinCount(), c.resultMinimum);
        EXPECT_EQ(m->GetDXFColor(), 1);
        EXPECT_EQ(owner->GetControlHandleCount(), 0);
        ASSERT_NE(m->GetMeasureResultElement(CLQGUID(c.result)), nullptr);
        ASSERT_NE(m->GetMeasureTool(), nullptr);
        EXPECT_EQ(m->GetMeasureTool()->GetToolID(), CLQGUID(c.kind));
        EXPECT_EQ(m->GetMeasureTool()->GetToolType(), GETOOL_MEASURE_PROGRAM);
        const auto* symbolic = dynamic_cast<CGEGraphicObjectSymbolDIM*>(owner.get());
        EXPECT_EQ(symbolic ? symbolic->GetGeometrySymbol() : 0, c.symbol);
        // Two groups of two points is true only of the three line relations in the table;
        // concentricity (2, 1) and flatness (1, 3) must have no orientation options.
        EXPECT_EQ(dynamic_cast<CGEOptionDataOrientation*>(m->GetOptionData()) != nullptr,
                  c.groups == 2 && c.minimum == 2);
    }
}

TEST_F(RelationObjectTest, TheDimensionShowsOnceAndHides)
{
    addLines(P(0, 0, 0), P(10, 0, 0), P(0, 4, 0), P(10, 5, 0));
    auto owned = relate<CGERelationObjectParallelism>();
    // The manager takes the relation over with AddObject, so the unique pointer has to let go
    // first or the object would be deleted twice.
    CGERelationObjectParallelism* r = owned.release();
    GetGEMeasureObjectManager().AddObject(r);
    CGEResultElement* row = r->GetMeasureResultElement(CLQGUID(GEID_RESULT_PARALLELISM));
    ASSERT_NE(row, nullptr);
    row->SetShowDiagram(1);
    // A result id that the relation does not have must create no dimension.
    r->ShowDIMObject(CLQGUID(GEID_RESULT_FLATNESS));
    EXPECT_EQ(r->GetNestedObjects().GetSize(), 0);
    r->ShowDIMObject(CLQGUID(GEID_RESULT_PARALLELISM));
    ASSERT_EQ(r->GetNestedObjects().GetSize(), 1);
    // Kept as a copy, because hiding clears the id in the row and the lookup afterwards still
    // needs it.
    const CLQGUID dim = row->GetDIMID();
    EXPECT_NE(dim, CLQGUID());
    r->ShowDIMObject(CLQGUID(GEID_RESULT_PARALLELISM));
    EXPECT_EQ(r->GetNestedObjects().GetSize(), 1);
    // Hiding needs the matching result id as well: with the wrong one the dimension stays in the
    // view, although its own id is right.
    r->HideDIMObject(CLQGUID(GEID_RESULT_FLATNESS), dim);
    EXPECT_NE(GetGEMeasureObjectManager().FindObject(dim), nullptr);
    r->HideDIMObject(CLQGUID(GEID_RESULT_PARALLELISM), dim);
    EXPECT_EQ(GetGEMeasureObjectManager().FindObject(dim), nullptr);
    EXPECT_EQ(row->GetDIMID(), CLQGUID());
}

TEST_F(RelationObjectTest, ClonesAndGraphicClones)
{
    for (const P& p : {P(0, 0, 0), P(4, 0, 0.1), P(0, 4, 0.2), P(4, 4, 0)})
        addPoint(p.X, p.Y, p.Z);
    auto flatness = relate<CGERelationObjectFlatness>();
    std::unique_ptr<CLQGraphicObjectBase> clone(flatness->GetClone());
    auto* copy = dynamic_cast<CGERelationObjectFlatness*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDevicePointCount(0), 4);
    EXPECT_EQ(copy->GetResultPointCount(), 2);
    EXPECT_DOUBLE_EQ(copy->GetResultFlatness(), flatness->GetResultFlatness());
    // The four points are not in one plane, as the diagonals have height sums of 0 and 0.3. This
    // keeps the comparison above from passing on two zeros.
    EXPECT_GT(copy->GetResultFlatness(), 0.0);
    EXPECT_EQ(copy->GetMeasureResultCount(), 1);

    selectNone();
    addLines(P(0, 0, 0), P(10, 0, 0), P(0, 4, 0), P(10, 5, 0));
    auto angle = relate<CGERelationObjectAngularity>(5, 30);
    OwningObjectManager target;
    // The graphic clone is placed in the target manager, which owns it, so it must not be deleted
    // here. It is a plain drawing object and no longer a measure.
    CLQGraphicObjectBase* shown = angle->GetGraphicClone(&target);
    auto* lines = dynamic_cast<CGEGraphicObject2LinesEx*>(shown);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(dynamic_cast<CGEMeasureBase*>(shown), nullptr);
    EXPECT_EQ(lines->GetPointCount(), 3);
    EXPECT_EQ(lines->GetGeometrySymbol(), GESYMBOL_ANGULARITY);
    EXPECT_EQ(lines->IsFinished(), 1);
    EXPECT_EQ(target.GetObjectCount(1), 1);
    // Compared in single precision, as the drawn point need not hold all the digits of the
    // calculated one.
    EXPECT_FLOAT_EQ(lines->GetPoint(2).X, static_cast<float>(angle->GetResultPoint(2).X));

    CGERelationObjectAngularity assigned;
    assigned = *angle;
    EXPECT_DOUBLE_EQ(assigned.GetResultAngularity(), angle->GetResultAngularity());
    EXPECT_EQ(assigned.GetGeometrySymbol(), GESYMBOL_ANGULARITY);
}

TEST_F(RelationObjectTest, DevicePointsAreOnlyOverwritten)
{
    addCircle(1, 2);
    addCircle(3, 4);
    auto r = relate<CGERelationObjectConcentricity>();
    LQPoint3DArray points;
    points.Add(P(9, 9, 9));
    points.Add(P(8, 8, 8));
    points.Add(P(7, 7, 7));
    // Each circle gives its group one point. Of the three points passed, only the first replaces
    // the point of group 0; the others are dropped, no point is added, and group 1 keeps its X of
    // 3.
    r->SetDevicePoints(points);
    EXPECT_EQ(r->GetDevicePointCount(0), 1);
    EXPECT_EQ(r->GetDevicePoint(0, 0).X, 9.0);
    EXPECT_EQ(r->GetDevicePoint(0, 1).X, 3.0);
    LQPoint3DArray results;
    r->GetResultPoints(results);
    ASSERT_EQ(results.GetSize(), 3);
    EXPECT_EQ(results[2].Z, 0.0);
}

TEST_F(RelationObjectTest, EveryKindSurvivesTheArchive)
{
    addLines(P(0, 0, 0), P(10, 0, 0), P(0, 4, 0), P(10, 5, 0));
    auto angle = relate<CGERelationObjectAngularity>(7, 15);
    selectNone();
    addCircle(1, 2);
    addCircle(1.5, 2);
    auto concentric = relate<CGERelationObjectConcentricity>();
    selectNone();
    for (const P& p : {P(0, 0, 0), P(4, 0, 0.1), P(0, 4, 0.2), P(4, 4, 0)})
        addPoint(p.X, p.Y, p.Z);
    auto flat = relate<CGERelationObjectFlatness>();
    // The casts give the list one element type, so that the three kinds can share the same round
    // trip.
    for (CGERelationBase* r :
         {static_cast<CGERelationBase*>(angle.get()), static_cast<CGERelationBase*>(concentric.get()),
          static_cast<CGERelationBase*>(flat.get())}) {
        CLQArchiveElement element;
        ASSERT_EQ(r->Write(&element), 1);
        CGEMeasureBase* read = GetGEMeasureObjectManager().CreateMeasure(r->GetGraphicObject()->GetShape());
        ASSERT_NE(read, nullptr);
        std::unique_ptr<CLQGraphicObjectBase> owner(read->GetGraphicObject());
        ASSERT_EQ(read->Read(&element), 1);
        auto* back = dynamic_cast<CGERelationBase*>(read);
        ASSERT_NE(back, nullptr);
        // Checked before Calculate, so this is the value as stored. The later check after
        // Calculate shows that the device points were stored too and lead to the same value.
        EXPECT_DOUBLE_EQ(back->GetRelationValue(), r->GetRelationValue());
        EXPECT_EQ(back->GetResultPointCount(), r->GetResultPointCount());
        EXPECT_EQ(back->GetMeasureStep(), r->GetMeasureStep());
        EXPECT_EQ(back->GetMeasureResultCount(), 1);
        EXPECT_EQ(back->Calculate(GEMCALC_ALL), 1);
        EXPECT_NEAR(back->GetRelationValue(), r->GetRelationValue(), 1e-12);
        // Another kind's element lacks this kind's child.
        CLQArchiveElement other;
        ASSERT_EQ(r->Write(&other), 1);
        CGERelationObjectPerpendicularity wrong;
        EXPECT_EQ(wrong.Read(&other), 0);
    }
    auto* option = dynamic_cast<CGEOptionDataOrientation*>(angle->GetOptionData());
    ASSERT_NE(option, nullptr);
    // The datum length and angle differ from the defaults of relate (0 and 0), so reading back 7
    // and 15 shows that the options themselves were stored.
    CLQArchiveElement element;
    angle->Write(&element);
    CGERelationObjectAngularity back;
    ASSERT_EQ(back.Read(&element), 1);
    auto* readOption = dynamic_cast<CGEOptionDataOrientation*>(back.GetOptionData());
    ASSERT_NE(readOption, nullptr);
    EXPECT_EQ(readOption->GetDatumLength(), 7.0);
    EXPECT_EQ(readOption->GetDatumAngle(), 15.0);
}

TEST_F(RelationObjectTest, TheDXFBlockHoldsTheLineInDrawingCoordinates)
{
    addLines(P(0, 0, 0), P(10, 0, 0), P(0, 4, 0), P(10, 5, 0));
    auto owned = relate<CGERelationObjectAngularity>(5, 10);
    // Without a model and block to write into, the call returns null and must not fail.
    EXPECT_EQ(owned->WriteDXF(nullptr, nullptr), nullptr);
    OwningObjectManager drawing;
    drawing.AddObject(owned.release());
    CGERelationObjectAngularity* r = dynamic_cast<CGERelationObjectAngularity*>(drawing.GetObject(0));
    r->SetFinished(1);
    // The angle is state of the global manager and is used both by the file writer and by
    // GEConvertDXFPoints. It must stay set until the expected points are converted, and goes back
    // to 0 so that later tests are not turned.
    GetGEMeasureObjectManager().SetDXFTheta(90.0);
    lqtest::TempDir dir;
    const std::string path = dir.File("relation.dxf");
    ASSERT_EQ(drawing.WriteDXF(CString(path.c_str())), 1);
    LQPoint3DArray expected;
    expected.Add(r->GetResultPoint(0));
    expected.Add(r->GetResultPoint(1));
    GEConvertDXFPoints(expected);
    GetGEMeasureObjectManager().SetDXFTheta(0.0);
    // Turned by 90 degrees: (x, y) becomes (-y, x).
    EXPECT_NEAR(expected[0].X, -r->GetResultPoint(0).Y, 1e-12);
    EXPECT_NEAR(expected[0].Y, r->GetResultPoint(0).X, 1e-12);

    dimeInput in;
    ASSERT_TRUE(in.setFile(path.c_str()));
    dimeModel model;
    ASSERT_TRUE(model.read(&in));
    dimeBlock* block = nullptr;
    // A name matches when it begins with "Angularity", since rfind from position 0 can only find
    // it at the start. The block belongs to the model, so the pointer is valid only while the
    // model lives.
    for (int i = 0; i < model.getNumSections(); ++i)
        if (auto* blocks = dynamic_cast<dimeBlocksSection*>(model.getSection(i)))
            for (int j = 0; j < blocks->getNumBlocks(); ++j)
                if (std::string(blocks->getBlock(j)->getName()).rfind("Angularity", 0) == 0)
                    block = blocks->getBlock(j);
    ASSERT_NE(block, nullptr);
    EXPECT_GT(std::string(block->getName()).size(), std::string("Angularity").size());
    // The block holds just the line from result point 0 to result point 1, in that order; the
    // middle point 2 is not written.
    ASSERT_EQ(block->getNumEntities(), 1);
    auto* line = dynamic_cast<const dimeLine*>(block->getEntity(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getColorNumber(), 1);
    for (int i = 0; i < 2; ++i) {
        // The tolerance is wider than for the conversion above, because these coordinates have
        // been through the file.
        EXPECT_NEAR(line->getCoords(i).x, expected[i].X, 1e-4);
        EXPECT_NEAR(line->getCoords(i).y, expected[i].Y, 1e-4);
        EXPECT_EQ(line->getCoords(i).z, 0.0f);
    }
}

} // namespace
